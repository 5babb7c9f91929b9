#include "lib/pieces.h"

#include <cmath>

#include "foundation/asset_manifest.h"
#include "lib/wimsel.h"

namespace {

constexpr int kCell = kStripFrameSize;
constexpr int kLoop = kIdleFrames - 1;  // frames in one seamless cycle

// The pose of idle behaviour `set` at phase t in [0, 1); every curve is periodic in t.
WimselPose IdlePose(int set, int frame) {
  const double t = double(frame % kLoop) / kLoop;
  const double wave = std::sin(2 * M_PI * t);
  const double wave2 = std::cos(2 * M_PI * t);
  WimselPose pose;
  switch (set) {
    case 1:  // breathe: a slow swell and settle
      pose.sy = 1.0 + 0.045 * wave;
      pose.sx = 1.0 - 0.035 * wave;
      break;
    case 2: {  // blink
      static constexpr double kLids[kLoop] = {1, 1, 1, 0.45, 0, 0.5};
      pose.left_open = pose.right_open = kLids[frame % kLoop];
      pose.sy = 1.0 + 0.015 * wave;
      break;
    }
    case 3:  // look left and right
      pose.look_x = wave;
      pose.tilt = 2.5 * wave;
      break;
    case 4: {  // bounce: up in the air, squash on landing
      const double h = std::fabs(std::sin(M_PI * t));
      pose.dy = -5.0 * h;
      const double squash = frame % kLoop == 0 ? 1 : 0;
      pose.sy = 1.0 - 0.1 * squash + 0.04 * h;
      pose.sx = 1.0 + 0.09 * squash - 0.03 * h;
      pose.look_y = -0.4 * h;
      pose.smile = 0.7;
      break;
    }
    case 5:  // wobble: the jelly sways side to side
      pose.tilt = 7.0 * wave;
      pose.sx = 1.0 + 0.03 * wave2;
      pose.sy = 1.0 - 0.03 * wave2;
      pose.look_x = -0.5 * wave;
      break;
    case 6: {  // grin: the smile opens wide and closes again
      const double g = 0.5 - 0.5 * wave2;
      pose.smile = 0.4 + 0.6 * g;
      pose.mouth_open = g;
      pose.left_open = pose.right_open = 1.0 - 0.3 * g;
      pose.sy = 1.0 + 0.02 * g;
      break;
    }
    case 7:  // look around in a circle
      pose.look_x = wave;
      pose.look_y = -wave2 * 0.8;
      break;
    case 8: {  // wink with the right eye, a cheeky grin
      static constexpr double kLid[kLoop] = {1, 1, 0.4, 0, 0.4, 1};
      pose.right_open = kLid[frame % kLoop];
      pose.smile = 0.6 + 0.3 * (1 - kLid[frame % kLoop]);
      pose.tilt = -3.0 * (1 - kLid[frame % kLoop]);
      break;
    }
    default: {  // set 9: a happy little hop on the spot with squeezed eyes
      const double h = 0.5 - 0.5 * wave2;
      pose.dy = -3.0 * h;
      pose.squint = h > 0.6;
      pose.smile = 0.6 + 0.4 * h;
      pose.mouth_open = h > 0.6 ? 0.6 : 0;
      pose.sx = 1.0 + 0.03 * (1 - h);
      pose.sy = 1.0 - 0.03 * (1 - h);
      break;
    }
  }
  return pose;
}

// Droplets of the pop: direction, speed and size, the same for every colour.
struct Droplet {
  double angle, speed, size;
};
constexpr Droplet kDroplets[] = {
    {-90, 1.0, 6.0},  {-52, 0.8, 5.0}, {-18, 1.0, 5.6},  {18, 0.75, 4.6},  {52, 0.95, 5.4},
    {92, 0.65, 4.8},  {128, 0.9, 5.2}, {162, 1.0, 5.8},  {198, 0.78, 4.6}, {232, 0.95, 5.4},
    {-72, 0.45, 3.6}, {8, 0.42, 3.4},  {145, 0.48, 3.6}, {262, 0.5, 3.4},  {75, 0.4, 3.2},
};

void DrawDroplet(cairo_t* cr, int colour, double x, double y, double r, double angle, double stretch,
                 double alpha) {
  const Rgba base = colour == 8 ? kRainbowPalette[int(std::fabs(angle)) / 7 % 7] : WimselColour(colour);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle * M_PI / 180);
  // A drop pulled into a teardrop along its flight.
  cairo_pattern_t* p = cairo_pattern_create_radial(-r * 0.3, -r * 0.3, r * 0.1, 0, 0, r * 1.1);
  AddStop(p, 0, Lighter(base, 0.6), alpha);
  AddStop(p, 0.5, base, alpha);
  AddStop(p, 1, Darker(base, 0.35), alpha);
  cairo_set_source(cr, p);
  EllipsePath(cr, -r * (stretch - 1) * 0.5, 0, r * stretch, r);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  EllipsePath(cr, -r * 0.1, -r * 0.4, r * 0.35, r * 0.25);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8 * alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawPopFrame(cairo_t* cr, int colour, int frame) {
  if (frame <= 2) {
    // Swell and brighten, eyes squeezed shut in anticipation.
    WimselPose pose;
    const double s = 1.0 + 0.07 * (frame + 1);
    pose.sx = s;
    pose.sy = s * (1.0 - 0.02 * frame);
    pose.dy = 1.0 * frame;
    pose.squint = true;
    pose.smile = 0.8;
    pose.mouth_open = 0.3 * frame;
    pose.glow = 0.15 * (frame + 1);
    DrawWimsel(cr, colour, pose);
    return;
  }
  // Frames 3 to 8: the body bursts into a splash, droplets fly out, shrink and fade.
  const double t = (frame - 3) / 5.0;  // 0 at the burst, 1 at the last visible frame
  const double cx = 30;
  const double cy = 31;
  if (frame <= 4) {
    // The splash: a wobbly blob of the body's colour, then its thinning remnant.
    const double r = frame == 3 ? 23 : 13;
    const double alpha = frame == 3 ? 1.0 : 0.7;
    cairo_new_path(cr);
    for (int i = 0; i <= 48; ++i) {
      const double a = 2 * M_PI * i / 48;
      const double wobble = 1.0 + 0.16 * std::sin(7 * a + 0.5) + 0.08 * std::sin(13 * a);
      cairo_line_to(cr, cx + r * wobble * std::cos(a), cy + r * wobble * std::sin(a));
    }
    cairo_close_path(cr);
    const Rgba base = colour == 8 ? Hex(0xd8c8ff) : WimselColour(colour);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 2, cx, cy, r * 1.2);
    AddStop(p, 0, Lighter(base, 0.85), alpha);
    AddStop(p, 0.55, Lighter(base, 0.3), alpha);
    AddStop(p, 1, base, alpha * 0.6);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  if (frame <= 5) {
    const double ring = 14 + 7 * (frame - 3);
    cairo_arc(cr, cx, cy, ring, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85 - 0.3 * (frame - 3));
    cairo_set_line_width(cr, 3.5 - (frame - 3));
    cairo_stroke(cr);
  }
  const double travel = 9 + 18 * std::sqrt(t);
  for (const Droplet& d : kDroplets) {
    const double a = d.angle * M_PI / 180;
    const double dist = travel * d.speed;
    const double fall = 6 * t * t;  // gravity pulls the droplets down late on
    const double r = d.size * (1.0 - 0.6 * t);
    DrawDroplet(cr, colour, cx + dist * std::cos(a), cy + dist * std::sin(a) + fall, r, d.angle,
                1.0 + 0.5 * (1 - t), 1.0 - 0.5 * t);
  }
}

}  // namespace

std::shared_ptr<Canvas> DrawIdleStrip(int set, int colour) {
  auto strip = Canvas::Create(kCell * kIdleFrames, kCell);
  cairo_t* cr = strip->Cr();
  for (int frame = 0; frame < kIdleFrames; ++frame) {
    cairo_save(cr);
    cairo_translate(cr, frame * kCell, 0);
    cairo_rectangle(cr, 0, 0, kCell, kCell);
    cairo_clip(cr);
    DrawWimsel(cr, colour, IdlePose(set, frame));
    cairo_restore(cr);
  }
  return strip;
}

std::shared_ptr<Canvas> DrawDieStrip(int colour) {
  auto strip = Canvas::Create(kCell * kDieFrames, kCell);
  cairo_t* cr = strip->Cr();
  // The last frame is held until the piece is removed, so it stays empty.
  for (int frame = 0; frame < kDieFrames - 1; ++frame) {
    cairo_save(cr);
    cairo_translate(cr, frame * kCell, 0);
    cairo_rectangle(cr, 0, 0, kCell, kCell);
    cairo_clip(cr);
    DrawPopFrame(cr, colour, frame);
    cairo_restore(cr);
  }
  return strip;
}
