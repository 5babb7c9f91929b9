/*
 * Draws one round jelly character with cairo, as vector shapes stacked from back to front.
 * DrawWimsel maps a 60-unit cell to the wanted size, lays the ground shadow, moves into a frame
 * centred on the body, then paints body, highlights, cheeks, eyes and mouth. The helpers work in
 * that body frame, with y growing downwards, and rely on the transform set before they are called.
 * BodyPath is the one source of the silhouette, so fill, outline and rim light match. Colour 8 is
 * the multi-coloured case and takes its own branch for fill and outline.
 */
#include "lib/wimsel.h"

#include <cmath>

namespace {

constexpr double kBodyRadius = 24.5;  // in a 60-pixel cell

// The body outline: a ball slightly flattened where it sits, wider at the bottom.
void BodyPath(cairo_t* cr, double r) {
  // Drops any path in progress and leaves the new outline as the current path, for the caller to
  // fill, clip or stroke.
  cairo_new_path(cr);
  const int steps = 72;
  for (int i = 0; i <= steps; ++i) {
    const double a = 2 * M_PI * i / steps;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // s > 0 is the lower half (y grows downwards).
    const double wide = 1.0 + 0.07 * std::max(0.0, s);
    // The fourth power keeps the flattening near the very bottom: s = 0.5 gives 0.991, s = 1 gives
    // 0.86. The lowest point is therefore 0.86 r, or 21.07 for r = 24.5, while the top stays at
    // -r. DrawWimsel repeats the 0.86 to find the feet, so the two must change together.
    const double flat = s > 0 ? 1.0 - 0.14 * s * s * s * s : 1.0;
    cairo_line_to(cr, c * r * wide, s * r * flat);
  }
  cairo_close_path(cr);
}

void FillBody(cairo_t* cr, int colour, double r, double glow) {
  if (colour == 8) {
    // Diagonal bands of every colour, so the all-colours piece reads at a glance.
    cairo_save(cr);
    BodyPath(cr, r);
    cairo_clip(cr);
    cairo_pattern_t* bands = cairo_pattern_create_linear(-r, -r, r, r);
    const int n = int(std::size(kRainbowPalette));
    for (int i = 0; i < n; ++i) {
      // Two stops of the same colour keep the middle 70% of a band flat; the 30% between
      // neighbouring bands blends.
      AddStop(bands, (i + 0.15) / n, Lighter(kRainbowPalette[i], glow * 0.5));
      AddStop(bands, (i + 0.85) / n, Lighter(kRainbowPalette[i], glow * 0.5));
    }
    cairo_set_source(cr, bands);
    cairo_paint(cr);
    cairo_pattern_destroy(bands);
    // Shade towards the rim like the single-colour bodies.
    cairo_pattern_t* shade = cairo_pattern_create_radial(-r * 0.3, -r * 0.35, r * 0.2, 0, 0, r * 1.05);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(shade, 0.6, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.1, 0, 0.2, 0.35);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    // Also lifts the body clip, which would otherwise cut off everything drawn afterwards.
    cairo_restore(cr);
    return;
  }
  const Rgba base = Lighter(WimselColour(colour), glow * 0.5);
  cairo_pattern_t* p = cairo_pattern_create_radial(-r * 0.3, -r * 0.35, r * 0.1, 0, 0, r * 1.05);
  AddStop(p, 0, Lighter(base, 0.55));
  AddStop(p, 0.45, base);
  AddStop(p, 1, Darker(base, 0.38));
  cairo_set_source(cr, p);
  BodyPath(cr, r);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

Rgba OutlineColour(int colour) { return colour == 8 ? Hex(0x4a2a7a) : Darker(WimselColour(colour), 0.6); }

// Picks one of three forms: squint wins over open, then a nearly shut lid, then the full eye. The
// left flag matters only to the chevrons.
void DrawEye(cairo_t* cr, double x, double y, double open, const WimselPose& pose, bool left) {
  const double rx = 7.0;
  const double ry = 8.4;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (pose.squint) {
    // Happy squeezed eyes: chevrons pointing inwards.
    const double d = left ? 1 : -1;
    // With d = 1 the tip lies to the right, with d = -1 to the left, so both tips point at the
    // nose.
    cairo_move_to(cr, x - 4 * d, y - 4);
    cairo_line_to(cr, x + 3 * d, y);
    cairo_line_to(cr, x - 4 * d, y + 4);
    cairo_set_source_rgb(cr, 0.12, 0.08, 0.15);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    return;
  }
  // The limit also keeps the pupil clip below valid: at 0.15 the half-height is 1.26, leaving 0.66
  // after the 0.6 inset.
  if (open < 0.15) {
    // Shut: a lid line curving down.
    cairo_move_to(cr, x - rx, y + 0.5);
    cairo_curve_to(cr, x - rx * 0.4, y + 3.5, x + rx * 0.4, y + 3.5, x + rx, y + 0.5);
    cairo_set_source_rgb(cr, 0.12, 0.08, 0.15);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    return;
  }
  const double h = ry * open;
  // At open = 0.5, h is 4.2 and the centre drops 2.52, so the top edge falls by 6.72 but the
  // bottom edge rises by only 1.68.
  const double cy = y + (ry - h) * 0.6;  // the lid comes down from the top
  EllipsePath(cr, x, cy, rx, h);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.12, 0.08, 0.15);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Pupil, clipped to the eye white.
  cairo_save(cr);
  EllipsePath(cr, x, cy, rx - 0.6, h - 0.6);
  cairo_clip(cr);
  // The pupil is placed from y, not cy, so a closing lid covers it instead of pushing it down. At
  // look_x = 1 it reaches 2.6 + 4.2 = 6.8 from the centre, past the 6.4 clip, and its edge is
  // trimmed.
  const double px = x + pose.look_x * 2.6;
  const double py = y + 1.2 + pose.look_y * 2.8;
  EllipsePath(cr, px, py, 4.2, 5.0);
  cairo_set_source_rgb(cr, 0.1, 0.06, 0.14);
  cairo_fill(cr);
  EllipsePath(cr, px - 1.3, py - 1.8, 1.5, 1.6);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  EllipsePath(cr, px + 1.5, py + 1.6, 0.7, 0.7);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawMouth(cairo_t* cr, const WimselPose& pose, const Rgba& outline) {
  const double y = 9.0;
  // A smile of 0.5 gives a half-width of 6 and a bend of 3.5. Below -0.375 the bend turns negative
  // and the line becomes a frown, while fabs still widens it.
  const double w = 4.0 + 4.0 * std::fabs(pose.smile);
  const double bend = 1.5 + 4.0 * pose.smile;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (pose.mouth_open > 0.05) {
    const double open = pose.mouth_open * (3 + 3 * pose.smile);
    cairo_move_to(cr, -w, y);
    cairo_curve_to(cr, -w * 0.5, y + 1, w * 0.5, y + 1, w, y);
    cairo_curve_to(cr, w * 0.7, y + bend + open, -w * 0.7, y + bend + open, -w, y);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.35, 0.05, 0.12);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The tongue is centred below the lower lip so that the clip leaves only its top. With smile
    // 0.5 and mouth_open 1, the lip dips 6 below y, while the tongue is centred at 7.1 and starts
    // at 3.4.
    EllipsePath(cr, 0, y + bend * 0.75 + open, w * 0.55, open * 0.6 + 1);
    cairo_set_source_rgb(cr, 1.0, 0.45, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    // Clipping consumed the mouth path, so it is built again for the outline. Both copies must
    // stay identical.
    cairo_move_to(cr, -w, y);
    cairo_curve_to(cr, -w * 0.5, y + 1, w * 0.5, y + 1, w, y);
    cairo_curve_to(cr, w * 0.7, y + bend + open, -w * 0.7, y + bend + open, -w, y);
    cairo_close_path(cr);
    SetSource(cr, outline);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    return;
  }
  cairo_move_to(cr, -w, y);
  cairo_curve_to(cr, -w * 0.5, y + bend, w * 0.5, y + bend, w, y);
  cairo_set_source_rgb(cr, 0.16, 0.06, 0.12);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
}

}  // namespace

// Numbers outside 1 to 7 share the last colour, so code that treats 8 specially has to test for it
// itself.
Rgba WimselColour(int colour) {
  switch (colour) {
    case 1:
      return Hex(0xe8303f);  // red
    case 2:
      return Hex(0x3cc24a);  // green
    case 3:
      return Hex(0x2f78e8);  // blue
    case 4:
      return Hex(0xff8a1c);  // orange
    case 5:
      return Hex(0xf7d31e);  // yellow
    case 6:
      return Hex(0xff6ec4);  // pink
    case 7:
      return Hex(0x9447d6);  // purple
    default:
      return Hex(0xb0a0ff);  // rainbow: an average for outlines and droplets
  }
}

void DrawWimsel(cairo_t* cr, int colour, const WimselPose& pose, double size) {
  // Line widths and pose offsets are scaled too, so a pose looks the same at any size.
  const double k = size / 60.0;
  const double r = kBodyRadius;
  cairo_save(cr);
  cairo_scale(cr, k, k);

  // Ground shadow stays on the ground while the body moves.
  if (pose.shadow > 0) {
    // Lifting the body shrinks the shadow: dy = -3 gives 0.8, and from dy = -6 upwards it stays at
    // 0.6. A positive dy leaves it at full size.
    const double spread = 1.0 - std::min(0.4, std::max(0.0, -pose.dy) / 15.0);
    SoftEllipseShadow(cr, 30 + pose.dx * 0.5, 55.5, 19 * spread * pose.sx, 3.6 * spread, 0.32 * pose.shadow);
  }

  // Body frame: origin at the bottom centre, then at the body centre.
  const double bottom = 30 + r * 0.86 + 1.5;
  // Cairo applies the latest transform to points first: the feet move to the origin, then come
  // squash, tilt and placement. In this order the feet stay put while the body squashes or leans.
  cairo_translate(cr, 30 + pose.dx, bottom + pose.dy);
  cairo_rotate(cr, pose.tilt * M_PI / 180);
  cairo_scale(cr, pose.sx, pose.sy);
  cairo_translate(cr, 0, -r * 0.86);

  const Rgba outline = OutlineColour(colour);
  FillBody(cr, colour, r, pose.glow);
  // FillBody has used up its path in either branch, so the outline needs a new one.
  BodyPath(cr, r);
  SetSource(cr, outline);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);

  // Jelly shine: a broad soft highlight and a sharp glint.
  Gloss(cr, -6, -13, 12, 7.5, 0.75);
  EllipsePath(cr, 12.5, -12, 2.2, 3.2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_fill(cr);
  // A faint rim light along the bottom.
  cairo_save(cr);
  BodyPath(cr, r);
  cairo_clip(cr);
  // The centre at 0.95 r lies below the body's lowest point at 0.86 r, so the clip leaves just a
  // thin upper sliver of this ellipse.
  EllipsePath(cr, 0, r * 0.95, r * 0.75, 5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_fill(cr);
  cairo_restore(cr);

  // Cheeks.
  for (double side : {-1.0, 1.0}) {
    EllipsePath(cr, side * 13.5, 5.5, 3.6, 2.2);
    cairo_set_source_rgba(cr, 1, 0.35, 0.45, colour == 1 || colour == 6 ? 0.3 : 0.42);
    cairo_fill(cr);
  }

  DrawEye(cr, -8.2, -3.5, pose.left_open, pose, true);
  DrawEye(cr, 8.2, -3.5, pose.right_open, pose, false);
  DrawMouth(cr, pose, outline);
  cairo_restore(cr);
}
