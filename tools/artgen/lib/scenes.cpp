/*
 * Paints the large pictures: the landscape backdrop, slime, load bar, logos, and the pause, exit
 * and menu pictures. Each is built in layers from back to front, and the order of the drawing
 * calls decides what overlaps. Scattered details such as clouds, flowers, bubbles and stars take
 * their values from a seeded SceneRandom, so adding or removing a draw shifts everything placed
 * after it from the same generator. DrawBackdropScene feeds both the backdrop halves and the
 * dimmed pause screen, while PlaceWimsel puts posed figures into the logo, pause, exit and menu
 * pictures.
 */
#include "lib/scenes.h"

#include <cmath>
#include <cstdint>

#include "lib/wimsel.h"

namespace {

// Park-Miller minimal standard generator: fixed seeds make every run identical.
class SceneRandom {
 public:
  // The seed must not be 0 or a multiple of 2147483647, because the state would then become 0 and
  // stay there, making every draw 0.
  explicit SceneRandom(uint32_t seed) : state_(seed) {}
  double Next() {
    // The product can reach about 1.0e14, so it needs 64 bits before the remainder brings it back
    // below 2^31. From a valid seed the state stays between 1 and 2147483646, and the result
    // therefore lies strictly between 0 and 1. A state of 1, for example, becomes 48271 and
    // returns about 0.0000225.
    state_ = uint32_t((uint64_t(state_) * 48271u) % 2147483647u);
    return state_ / 2147483647.0;
  }
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  uint32_t state_;
};

// The puffs are offsets and radii in units of s, spread 1.3 times wider in x. For s = 30 the
// second puff sits 42.9 to the left and 10.5 down, with radius 21. All five go into one path and
// are filled once, so overlaps do not turn more opaque than the rest.
void Cloud(cairo_t* cr, double x, double y, double s, double alpha) {
  const double puffs[][3] = {
      {0, 0, 1.0}, {-1.1, 0.35, 0.7}, {1.1, 0.3, 0.75}, {-0.5, -0.45, 0.75}, {0.55, -0.4, 0.8}};
  for (const auto& p : puffs) {
    // Without a new sub-path, cairo would join the end of one circle to the start of the next with
    // a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + p[0] * s * 1.3, y + p[1] * s, p[2] * s, 0, 2 * M_PI);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
}

// A hill line across the scene as a sum of slow waves, filled down to the bottom.
void Hill(cairo_t* cr, double base, double amp, double phase, double freq, const Rgba& top,
          const Rgba& bottom, double width) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 600);
  // The weights 0.6 and 0.4 add up to 1, so the line stays within amp of base: base 380 and amp 40
  // give y from 340 to 420. The gradient can therefore start at base - amp, the highest possible
  // crest. Steps of 4 land exactly on the right edge for a width of 1100, and the 600 used for the
  // bottom is the scene's height.
  for (int x = 0; x <= int(width); x += 4) {
    const double y =
        base - amp * (0.6 * std::sin(x * freq + phase) + 0.4 * std::sin(x * freq * 2.3 + phase * 1.7));
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, width, 600);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, base - amp, 0, 600);
  AddStop(p, 0, top);
  AddStop(p, 1, bottom);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Repeats the formula in Hill so that things can be set on its line. The two must stay identical,
// and callers must pass the same base, amp, phase and freq as the hill they stand on, or trees and
// flowers will drift off it.
double HillY(double x, double base, double amp, double phase, double freq) {
  return base - amp * (0.6 * std::sin(x * freq + phase) + 0.4 * std::sin(x * freq * 2.3 + phase * 1.7));
}

// A round lollipop tree standing on a hill.
void Tree(cairo_t* cr, double x, double ground, double size, const Rgba& crown) {
  // The trunk rises 1.2 sizes from the ground, and the crown's lower edge is at 0.8, so the crown
  // hides the trunk's top. At size 30 the trunk is 36 high and the crown spans 24 to 57 above the
  // ground.
  cairo_rectangle(cr, x - size * 0.08, ground - size * 1.2, size * 0.16, size * 1.2);
  SetSource(cr, Hex(0x9a7a6a));
  cairo_fill(cr);
  cairo_arc(cr, x, ground - size * 1.35, size * 0.55, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(x - size * 0.2, ground - size * 1.55, size * 0.1, x,
                                                   ground - size * 1.35, size * 0.6);
  AddStop(p, 0, Lighter(crown, 0.35));
  AddStop(p, 1, crown);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Layers a shadow, the body, a gold border and a thin inner line. The border is centred on the
// edge and reaches 2.5 inwards, so the inner line, inset by 8, stays clear of it.
void Panel(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectPath(cr, x + 4, y + 6, w, h, 26);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_fill(cr);
  RoundedRectPath(cr, x, y, w, h, 26);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(p, 0, Hex(0x7a4fd0));
  AddStop(p, 1, Hex(0x4a2a98));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetSource(cr, Hex(0xffd64a));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  RoundedRectPath(cr, x + 8, y + 8, w - 16, h - 16, 20);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Moves the origin to (x, y) for one figure and then puts it back, so callers can give canvas
// coordinates. They treat the point as the figure's top left corner, subtracting half the size to
// centre it.
void PlaceWimsel(cairo_t* cr, int colour, const WimselPose& pose, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  DrawWimsel(cr, colour, pose, size);
  cairo_restore(cr);
}

}  // namespace

std::shared_ptr<Canvas> DrawBackdropScene() {
  constexpr double kWidth = 1100;
  auto c = Canvas::Create(1100, 600);
  cairo_t* cr = c->Cr();
  // Sky: a soft morning gradient, lighter at the horizon.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 420);
  // The gradient ends at y = 420, the lowest point the farthest hill line can reach. Its last
  // colour continues below that, where the hills cover it.
  AddStop(sky, 0, Hex(0x7fb4ec));
  AddStop(sky, 0.6, Hex(0xb8d8f4));
  AddStop(sky, 1, Hex(0xf6e6d8));
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // A hazy sun.
  cairo_pattern_t* sun = cairo_pattern_create_radial(820, 150, 20, 820, 150, 220);
  // The glow fades to zero alpha at radius 220 and stays zero beyond it, so painting the whole
  // canvas changes nothing outside the sun.
  cairo_pattern_add_color_stop_rgba(sun, 0, 1, 0.98, 0.85, 0.9);
  cairo_pattern_add_color_stop_rgba(sun, 0.25, 1, 0.95, 0.8, 0.35);
  cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.95, 0.8, 0);
  cairo_set_source(cr, sun);
  cairo_paint(cr);
  cairo_pattern_destroy(sun);

  // Clouds, trees, flowers and light circles all draw from this one generator in turn, so changing
  // the number of clouds also moves everything after them.
  SceneRandom random(20260101);
  for (int i = 0; i < 9; ++i) {
    Cloud(cr, random.Range(30, 1070), random.Range(50, 230), random.Range(22, 40), random.Range(0.55, 0.8));
  }
  // Hills from far to near; far ones bluish, near ones soft green.
  Hill(cr, 380, 40, 0.5, 0.006, Hex(0xb4c4e8), Hex(0xd6dcf0), kWidth);
  // The values 430, 35, 2.1 and 0.008 are repeated in the tree loop's HillY call and must change
  // together with it.
  Hill(cr, 430, 35, 2.1, 0.008, Hex(0x9fd4a4), Hex(0x86c090), kWidth);
  for (int i = 0; i < 16; ++i) {
    // Trees stand 68 apart with up to 18 of shift either way, so neighbours keep at least 32
    // between their trunks and the last one stays left of x = 1068.
    const double x = 30 + i * 68 + random.Range(-18, 18);
    const Rgba crowns[] = {Hex(0xf59ab8), Hex(0x9ed86a), Hex(0xffc870), Hex(0xb4a0ee)};
    // The extra 8 sinks the trunk's foot below the hill line, so no gap shows on a slope.
    Tree(cr, x, HillY(x, 430, 35, 2.1, 0.008) + 8, random.Range(22, 34),
         Mix(crowns[i % 4], Hex(0xa0c8a0), 0.25));
  }
  Hill(cr, 500, 30, 4.0, 0.005, Hex(0x84c878), Hex(0x5aa860), kWidth);
  // Flowers dotted over the nearest hill.
  for (int i = 0; i < 90; ++i) {
    const double x = random.Range(0, kWidth);
    // A flower lies 10 to 110 below the hill line. Where the line is low this can pass y = 600,
    // and such flowers fall outside the canvas.
    const double y = HillY(x, 500, 30, 4.0, 0.005) + random.Range(10, 110);
    const Rgba petals[] = {Hex(0xffffff), Hex(0xffe27a), Hex(0xff9ac8), Hex(0xc0a8ff)};
    cairo_arc(cr, x, y, random.Range(1.6, 3.2), 0, 2 * M_PI);
    SetSource(cr, petals[i % 4], 0.85);
    cairo_fill(cr);
  }
  // Gentle bokeh circles keep the scene lively but quiet.
  for (int i = 0; i < 26; ++i) {
    cairo_arc(cr, random.Range(0, kWidth), random.Range(0, 600), random.Range(8, 30), 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, random.Range(0.05, 0.12));
    cairo_fill(cr);
  }
  return c;
}

std::shared_ptr<Canvas> DrawBackdropHalf(int half) {
  // The scene is drawn on the first call and kept for later ones, so both halves come from the
  // same picture and meet without a seam. half must be 0 or 1, giving an offset of 0 or 550 into
  // the 1100-wide scene.
  static const std::shared_ptr<Canvas> scene = DrawBackdropScene();
  auto c = Canvas::Create(550, 600);
  c->Blit(*scene, half * 550, 0);
  return c;
}

std::shared_ptr<Canvas> DrawSlime() {
  // The game centres the slime on its position, so the core sits at the centre.
  constexpr double kCx = 160, kCy = 128, kA = 153, kB = 113;
  auto c = Canvas::Create(320, 256);
  cairo_t* cr = c->Cr();
  // The outline wobbles outwards only, so the ellipse (kA, kB) stays fully covered.
  cairo_new_path(cr);
  for (int i = 0; i <= 180; ++i) {
    const double a = 2 * M_PI * i / 180;
    const double bump = 3.5 + 2.5 * std::sin(5 * a + 0.7) + 1.5 * std::sin(11 * a);
    const double x = kCx + (kA + bump * 0.5) * std::cos(a);
    double y = kCy + (kB + bump) * std::sin(a);
    // Drips hang from the lower edge.
    if (std::sin(a) > 0) {
      // The twelfth power narrows each crest of the sine into a thin drip: a sine of 1 gives up to
      // 14 pixels, but 0.8 gives only about 1. The max with 0 is needed because an even power
      // would turn the negative half into drips as well. The factor sin(a) shortens drips towards
      // the sides.
      const double drip = std::pow(std::max(0.0, std::sin(7 * a + 1.1)), 12) * 14 * std::sin(a);
      y += drip;
    }
    // Wobble and drip together could take y to about 262, so points are held at least 1 pixel
    // inside the 320 x 256 canvas; a drip that is too long gets a flat end.
    cairo_line_to(cr, std::min(319.0, std::max(1.0, x)), std::min(255.0, std::max(1.0, y)));
  }
  cairo_close_path(cr);
  cairo_pattern_t* body = cairo_pattern_create_radial(kCx - 40, kCy - 45, 10, kCx, kCy, kA);
  AddStop(body, 0, Hex(0xd4ff8a));
  AddStop(body, 0.5, Hex(0x7ad83a));
  AddStop(body, 1, Hex(0x3e9a1e));
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  SetSource(cr, Hex(0x2a6a12));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Opaque shine and bubbles, lighter green rather than see-through white.
  // Drawn over the opaque core, so the see-through shine keeps it opaque.
  Gloss(cr, kCx - 40, kCy - 60, 62, 26, 0.8);
  Gloss(cr, kCx + 72, kCy - 48, 13, 8, 0.9);
  SceneRandom random(77);
  for (int i = 0; i < 14; ++i) {
    const double a = random.Range(0, 2 * M_PI);
    // Bubble centres stay within 0.8 of the core ellipse, at least 22.6 from its edge, and radii
    // stay below 9, so a bubble never crosses the outline.
    const double d = random.Range(0.1, 0.8);
    const double x = kCx + kA * d * std::cos(a);
    const double y = kCy + kB * d * std::sin(a);
    const double r = random.Range(3, 9);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetSource(cr, Hex(0x9ae860));
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.35, 0, 2 * M_PI);
    SetSource(cr, Hex(0xf0ffd8));
    cairo_fill(cr);
  }
  return c;
}

std::shared_ptr<Canvas> DrawLoadBar() {
  auto c = Canvas::Create(600, 60);
  cairo_t* cr = c->Cr();
  // The radius of 24 is half the bar's height, which makes the ends full half circles.
  RoundedRectPath(cr, 3, 6, 594, 48, 24);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 600, 0);
  AddStop(p, 0, Hex(0xff5fa8));
  AddStop(p, 0.5, Hex(0xb45cf0));
  AddStop(p, 1, Hex(0x4a8cff));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // Candy stripes.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  for (double x = -60; x < 640; x += 28) {
    cairo_move_to(cr, x, 60);
    cairo_line_to(cr, x + 14, 60);
    cairo_line_to(cr, x + 44, 0);
    cairo_line_to(cr, x + 30, 0);
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_fill(cr);
  cairo_restore(cr);
  SetSource(cr, Hex(0x2a1450));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A highlight over the upper part of the bar, from y = 11 to 25, with half-round ends of its
  // own.
  RoundedRectPath(cr, 16, 11, 568, 14, 7);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
  cairo_fill(cr);
  return c;
}

namespace {

// Stars are kept out of the rows [free_top, free_bottom), where the load bar goes.
void LogoBackground(cairo_t* cr, double w, double h, uint32_t seed, double free_top = 0,
                    double free_bottom = 0) {
  cairo_pattern_t* bg = cairo_pattern_create_radial(w / 2, h * 0.4, 10, w / 2, h * 0.45, w * 0.75);
  AddStop(bg, 0, Hex(0x6a4ad0));
  AddStop(bg, 0.6, Hex(0x32207a));
  AddStop(bg, 1, Hex(0x180c3a));
  cairo_set_source(cr, bg);
  cairo_paint(cr);
  cairo_pattern_destroy(bg);
  SceneRandom random(seed);
  // One star is tried per 6000 square pixels: 80 on the 800 x 600 logo and 6 on the 320 x 120 one.
  for (int i = 0; i < int(w * h / 6000); ++i) {
    const double x = random.Range(0, w);
    const double y = random.Range(0, h);
    // The margin of 6 exceeds the largest star radius of 4, so no star's tip reaches into the
    // band. A skipped star takes no size or opacity draw, so moving the band also changes the
    // stars after it. With the default band of 0 to 0, the top 6 rows still stay empty.
    if (y > free_top - 6 && y < free_bottom + 6) continue;
    StarPath(cr, x, y, random.Range(1.5, 4), 0.6, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, random.Range(0.2, 0.6));
    cairo_fill(cr);
  }
}

// Golden lettering for the studio name and the pause title.
TextStyle GoldStyle(double size) {
  TextStyle style;
  style.size = size;
  style.top = Hex(0xfff6b0);
  style.bottom = Hex(0xffa628);
  style.outline = Hex(0x3a1a00);
  // Outline and shadow grow with the letters, so the lettering keeps its look at any size: 42
  // gives an outline of 3 and a shadow of 3.5.
  style.outline_width = size / 14;
  style.shadow = size / 12;
  return style;
}

void StudioName(cairo_t* cr, double cx, double cy, double size) {
  DrawText(cr, "Quorvane", cx, cy, GoldStyle(size));
}

}  // namespace

std::shared_ptr<Canvas> DrawLogoLarge() {
  auto c = Canvas::Create(800, 600);
  cairo_t* cr = c->Cr();
  // The band from 500 to 560 is 60 high, the same height as the load bar's picture.
  LogoBackground(cr, 800, 600, 4242, 500, 560);
  StudioName(cr, 400, 215, 118);
  TextStyle sub;
  sub.size = 30;
  sub.top = Hex(0xffffff);
  sub.bottom = Hex(0xd8d0ff);
  sub.outline = Hex(0x22104a);
  sub.outline_width = 3;
  sub.shadow = 2;
  DrawText(cr, "g a m e s", 400, 305, sub);
  // A row of Wimsels cheering the loading on, well above the bar's strip.
  for (int i = 0; i < 7; ++i) {
    WimselPose pose;
    pose.smile = 0.9;
    pose.mouth_open = i % 2 == 0 ? 0.7 : 0;
    pose.squint = i == 3;
    pose.look_y = -0.6;
    // The outer figures look towards the middle: the first gets 0.9, the middle one 0 and the last
    // -0.9.
    pose.look_x = (i - 3) * -0.3;
    pose.tilt = (i - 3) * 4;
    const double size = i == 3 ? 120 : 96;
    // The figures are centred 100 apart around x = 400. The vertical offsets line up the bottoms
    // despite the different sizes: 334 + 120 and 358 + 96 both give 454, well above the star-free
    // band.
    PlaceWimsel(cr, i + 1, pose, 400 - size / 2 + (i - 3) * 100, 350 + (i == 3 ? -16 : 8), size);
  }
  return c;
}

std::shared_ptr<Canvas> DrawLogoSmall() {
  auto c = Canvas::Create(320, 120);
  cairo_t* cr = c->Cr();
  RoundedRectPath(cr, 2, 2, 316, 116, 24);
  cairo_save(cr);
  // The clip rounds the background's corners and leaves the rest of the canvas transparent. It is
  // lifted again before the figure and the name are drawn, so neither can be cut by it.
  cairo_clip(cr);
  LogoBackground(cr, 320, 120, 99);
  cairo_restore(cr);
  WimselPose pose;
  pose.smile = 0.9;
  PlaceWimsel(cr, 8, pose, 6, 22, 76);
  StudioName(cr, 196, 58, 42);
  return c;
}

std::shared_ptr<Canvas> DrawPausedScreen() {
  auto c = Canvas::Create(800, 600);
  cairo_t* cr = c->Cr();
  // The scene, dimmed to a dusky blue: the game sleeps.
  const auto scene = DrawBackdropScene();
  // The scene is 300 wider than this canvas, so shifting it left by 150 shows its middle.
  cairo_set_source_surface(cr, scene->Surface(), -150, 0);
  cairo_paint(cr);
  // At 0.62 opacity the tint leaves 38 percent of the scene showing through.
  cairo_set_source_rgba(cr, 0.08, 0.06, 0.25, 0.62);
  cairo_paint(cr);
  Panel(cr, 130, 110, 540, 380);
  DrawText(cr, "Game Paused", 400, 185, GoldStyle(60));
  // A dozing Wimsel.
  WimselPose pose;
  pose.left_open = pose.right_open = 0;
  pose.smile = 0.3;
  pose.sy = 0.95;
  pose.sx = 1.05;
  PlaceWimsel(cr, 3, pose, 325, 225, 150);
  TextStyle zzz;
  zzz.size = 24;
  zzz.outline_width = 3;
  DrawText(cr, "z", 468, 270, zzz);
  zzz.size = 34;
  DrawText(cr, "Z", 494, 245, zzz);
  TextStyle hint;
  hint.size = 32;
  hint.outline_width = 3.5;
  DrawText(cr, "Click to resume", 400, 425, hint);
  return c;
}

std::shared_ptr<Canvas> DrawExitPicture() {
  auto c = Canvas::Create(278, 200);
  cairo_t* cr = c->Cr();
  // Three Wimsels, sad to see the player go, one with a tear.
  struct Figure {
    int colour;
    double x, y, size, look;
  };
  // Drawn in this order, so the large middle figure comes last and overlaps the other two. It is
  // centred at 56 + 83 = 139, half the canvas width, and the outer two look inwards.
  const Figure figures[] = {{3, -6, 58, 140, 0.5}, {6, 144, 58, 140, -0.5}, {5, 56, 12, 166, 0}};
  for (const Figure& f : figures) {
    WimselPose pose;
    pose.smile = -0.7;
    pose.look_x = f.look;
    pose.look_y = -0.7;
    pose.left_open = pose.right_open = 0.85;
    PlaceWimsel(cr, f.colour, pose, f.x, f.y, f.size);
  }
  // The tear on the front one's cheek.
  cairo_save(cr);
  cairo_translate(cr, 98, 112);
  cairo_scale(cr, 1.6, 1.6);
  cairo_move_to(cr, 4, 0);
  cairo_curve_to(cr, 0, 8, -2, 12, 2, 15);
  cairo_curve_to(cr, 6, 17, 9, 13, 7, 8);
  cairo_close_path(cr);
  // The scale is undone before stroking, so the tear's outline stays 1.2 wide instead of growing
  // to 1.92; the finished path keeps its enlarged shape.
  cairo_restore(cr);
  SetSource(cr, Hex(0x7ac8ff));
  cairo_fill_preserve(cr);
  SetSource(cr, Hex(0x1a4a90));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  return c;
}

std::shared_ptr<Canvas> DrawMenuPicture() {
  auto c = Canvas::Create(267, 160);
  cairo_t* cr = c->Cr();
  // Four cheerful Wimsels waiting for the game to resume.
  struct Figure {
    int colour;
    double x, y, size;
    int set;
  };
  const Figure figures[] = {
      {2, 0, 62, 92, 0}, {7, 175, 62, 92, 1}, {4, 48, 22, 100, 2}, {1, 118, 16, 106, 3}};
  // The outer pair is drawn first and the inner pair over it. set picks the expression: 0 on the
  // left and 1 on the right look inwards with opposite tilts, 0 and 2 open their mouths, and 3
  // squints.
  for (const Figure& f : figures) {
    WimselPose pose;
    pose.smile = 0.8;
    pose.mouth_open = f.set % 2 == 0 ? 0.6 : 0;
    pose.squint = f.set == 3;
    pose.look_x = f.set == 0 ? 0.8 : (f.set == 1 ? -0.8 : 0.2);
    pose.tilt = f.set == 0 ? 6 : (f.set == 1 ? -6 : 0);
    PlaceWimsel(cr, f.colour, pose, f.x, f.y, f.size);
  }
  return c;
}
