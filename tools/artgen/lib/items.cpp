/*
 * Draws the item pictures, the highlight, the flare and the strip of symbol marks as cairo vector
 * shapes. Each drawing function makes a new transparent canvas, paints it from back to front and
 * hands it over, sharing no state with the others. The usual sequence is shadow, filled body,
 * outline and gloss, and since later shapes cover earlier ones, moving a step changes the picture.
 * Bodies are filled with the path preserved so that Outline can stroke the very same shape.
 */
#include "lib/items.h"

#include <cmath>

#include "foundation/asset_manifest.h"

namespace {

// Side of an item picture in pixels. The shapes below use literal coordinates meant for this size,
// so changing it alone would crop them or leave empty space, not scale them.
constexpr int kItem = 50;

// Strokes the current path and clears it, so a fill of the same shape must come first and preserve
// the path. The line width and round join stay set on the context for later strokes.
void Outline(cairo_t* cr, const Rgba& c, double width) {
  SetSource(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The inner radius is a quarter of the outer, which makes four thin rays: r = 6 gives 1.5.
void Sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
  StarPath(cr, x, y, r, r * 0.25, 4);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
}

}  // namespace

std::shared_ptr<Canvas> DrawBlankItem() {
  // A smooth stone block: inert, grey, clearly not a piece.
  auto c = Canvas::Create(kItem, kItem);
  cairo_t* cr = c->Cr();
  // The same 44-pixel square as the body but 2 pixels lower, so only a strip along the bottom
  // shows once the opaque body covers it.
  RoundedRectPath(cr, 3, 4, 44, 44, 9);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, 46);
  AddStop(p, 0, Hex(0xc9ced8));
  AddStop(p, 1, Hex(0x7d8596));
  cairo_set_source(cr, p);
  RoundedRectPath(cr, 3, 2, 44, 44, 9);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr, Hex(0x4b5262), 2);
  // Bevel and a couple of cracks.
  RoundedRectPath(cr, 8, 7, 34, 34, 6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, 14, 12);
  // The second move starts a separate sub-path, so both cracks are drawn by one stroke.
  cairo_line_to(cr, 19, 19);
  cairo_line_to(cr, 17, 25);
  cairo_move_to(cr, 36, 30);
  cairo_line_to(cr, 31, 35);
  cairo_set_source_rgba(cr, 0.2, 0.22, 0.3, 0.6);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  Gloss(cr, 20, 11, 12, 5, 0.45);
  return c;
}

std::shared_ptr<Canvas> DrawBombItem() {
  auto c = Canvas::Create(kItem, kItem);
  cairo_t* cr = c->Cr();
  SoftEllipseShadow(cr, 25, 46, 16, 3.5, 0.35);
  // Fuse cap and fuse.
  cairo_move_to(cr, 32, 13);
  // The fuse is drawn before the cap so that the cap hides its lower end.
  cairo_curve_to(cr, 35, 6, 40, 5, 42, 8);
  SetSource(cr, Hex(0x8a6a3a));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 30, 15);
  cairo_rotate(cr, 0.6);
  RoundedRectPath(cr, -5, -4, 10, 8, 2);
  // The path has already been turned, so restoring here leaves the cap tilted by 0.6 radians,
  // about 34 degrees, and returns later shapes to plain coordinates.
  cairo_restore(cr);
  SetSource(cr, Hex(0x5a6070));
  cairo_fill(cr);
  // Body.
  cairo_pattern_t* p = cairo_pattern_create_radial(18, 21, 2, 23, 28, 19);
  AddStop(p, 0, Hex(0x6c7389));
  AddStop(p, 0.5, Hex(0x2b2f3d));
  AddStop(p, 1, Hex(0x0d0e14));
  cairo_set_source(cr, p);
  cairo_arc(cr, 23, 29, 17, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr, Hex(0x05060a), 1.5);
  Gloss(cr, 18, 20, 7, 4, 0.55);
  // Spark.
  StarPath(cr, 43, 7, 6.5, 2.5, 6);
  SetSource(cr, Hex(0xffb020));
  cairo_fill(cr);
  // The expression converts 0.3 radians to about 17.2 degrees, so the inner points do not line up
  // with the outer ones, which repeat every 60 degrees.
  StarPath(cr, 43, 7, 3.5, 1.5, 6, 0.3 * 180 / M_PI);  // turned 0.3 radians against the outer spark
  SetSource(cr, Hex(0xfff6a0));
  cairo_fill(cr);
  return c;
}

std::shared_ptr<Canvas> DrawTntItem() {
  auto c = Canvas::Create(kItem, kItem);
  cairo_t* cr = c->Cr();
  SoftEllipseShadow(cr, 25, 46, 19, 3.5, 0.35);
  // Three red sticks bound together.
  for (int i = 0; i < 3; ++i) {
    // The sticks start at 7, 19.3 and 31.6 and are 12 wide, leaving a gap of 0.3 between them; the
    // last ends at 43.6.
    const double x = 7 + i * 12.3;
    // Gradient coordinates are absolute, so each stick needs its own pattern for the light stripe
    // to fall at the same place across it.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + 12, 0);
    AddStop(p, 0, Hex(0x9c1420));
    AddStop(p, 0.35, Hex(0xf04a4a));
    AddStop(p, 1, Hex(0x8a1018));
    cairo_set_source(cr, p);
    RoundedRectPath(cr, x, 12, 12, 33, 3);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Outline(cr, Hex(0x4a060c), 1.2);
    EllipsePath(cr, x + 6, 12.5, 5.2, 2.0);
    SetSource(cr, Hex(0xe9c89a));
    cairo_fill(cr);
  }
  // Fuse.
  cairo_move_to(cr, 25, 12);
  cairo_curve_to(cr, 25, 6, 31, 4, 35, 6);
  SetSource(cr, Hex(0x3a2a1a));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  StarPath(cr, 37, 6, 5.5, 2.2, 6);
  SetSource(cr, Hex(0xffb020));
  cairo_fill(cr);
  // Label band.
  RoundedRectPath(cr, 5, 23, 40, 13, 2);
  // The band comes after the sticks and the fuse, and at 5 to 45 it reaches past the sticks on
  // both sides, so it seems to wrap around them.
  SetSource(cr, Hex(0xfff1c8));
  cairo_fill_preserve(cr);
  Outline(cr, Hex(0x4a060c), 1.2);
  // DrawText normally adds a gradient, outline and shadow. Equal top and bottom colours make the
  // fill flat, a hairline in the band's colour hides the outline, and a zero shadow skips that
  // pass, leaving plain small letters.
  TextStyle label;
  label.size = 11.5;
  label.top = Hex(0x2a1010);
  label.bottom = Hex(0x2a1010);
  label.outline = Hex(0xfff1c8);
  label.outline_width = 0.1;
  label.shadow = 0;
  DrawText(cr, "TNT", 25, 29.6, label);
  return c;
}

std::shared_ptr<Canvas> DrawRainbowItem() {
  // A crystal orb with a rainbow swirl inside: fires a colour pick.
  auto c = Canvas::Create(kItem, kItem);
  cairo_t* cr = c->Cr();
  SoftEllipseShadow(cr, 25, 46, 16, 3.5, 0.35);
  const double cx = 25, cy = 25, r = 19;
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // The clip gives the orb its round edge, so the wedges and the shading can run past it.
  cairo_clip(cr);
  // The wedge count follows the palette, so each colour gets an equal share: seven colours take
  // about 51 degrees each.
  const int n = int(std::size(kRainbowPalette));
  for (int i = 0; i < n; ++i) {
    // Curved wedges, turned a little each step, make a pinwheel of colours.
    const double a0 = 2 * M_PI * i / n;
    const double a1 = 2 * M_PI * (i + 1) / n;
    cairo_move_to(cr, cx, cy);
    // Two pixels beyond the orb's radius, so that the clip alone forms the edge and no gap shows
    // at the rim.
    cairo_arc(cr, cx, cy, r + 2, a0, a1);
    cairo_close_path(cr);
    SetSource(cr, kRainbowPalette[i]);
    cairo_fill(cr);
  }
  cairo_pattern_t* shade = cairo_pattern_create_radial(cx - 6, cy - 7, 2, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(shade, 0.45, 1, 1, 1, 0.1);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.1, 0, 0.25, 0.45);
  cairo_set_source(cr, shade);
  // Paint covers everything inside the clip; without the clip it would tint the whole square.
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  // The clip has to end before the rim is stroked, or the outer half of the line would be cut off.
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  Outline(cr, Hex(0x3a2060), 1.8);
  Gloss(cr, cx - 4, cy - 10, 10, 5, 0.7);
  Sparkle(cr, 36, 14, 6, 0.95);
  Sparkle(cr, 15, 34, 3.5, 0.8);
  return c;
}

std::shared_ptr<Canvas> DrawStarItem() {
  auto c = Canvas::Create(kItem, kItem);
  cairo_t* cr = c->Cr();
  SoftEllipseShadow(cr, 25, 46, 16, 3.5, 0.35);
  StarPath(cr, 25, 26, 22, 10, 5);
  // The gradient's outer circle shares the star's centre and its radius of 22, so the darkest
  // orange falls on the tips.
  cairo_pattern_t* p = cairo_pattern_create_radial(20, 18, 2, 25, 26, 22);
  AddStop(p, 0, Hex(0xfffbd0));
  AddStop(p, 0.45, Hex(0xffd21f));
  AddStop(p, 1, Hex(0xe07a00));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr, Hex(0x8a4200), 1.8);
  // Inner bevel.
  StarPath(cr, 25, 26, 14, 6.5, 5);
  // A star of about 0.64 times the size around the same centre, lightened so that the middle seems
  // raised.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
  cairo_fill(cr);
  Sparkle(cr, 38, 11, 5, 0.95);
  return c;
}

std::shared_ptr<Canvas> DrawArrowItem() {
  // A green badge with a bold arrow: pops just its own cell.
  auto c = Canvas::Create(kItem, kItem);
  cairo_t* cr = c->Cr();
  SoftEllipseShadow(cr, 25, 46, 16, 3.5, 0.35);
  cairo_pattern_t* p = cairo_pattern_create_radial(19, 17, 2, 25, 25, 20);
  AddStop(p, 0, Hex(0xb4ffc0));
  AddStop(p, 0.5, Hex(0x22b84a));
  AddStop(p, 1, Hex(0x0d6a2a));
  cairo_set_source(cr, p);
  // A disc of radius 19 inside a gradient of radius 20, so the rim stops just short of the darkest
  // green.
  cairo_arc(cr, 25, 25, 19, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr, Hex(0x074018), 1.8);
  // The arrow points down into the cell it clears.
  cairo_move_to(cr, 20, 11);
  // The outline is symmetric about x = 25: a shaft from 20 to 30, a head from 13 to 37 and the tip
  // at y = 38.
  cairo_line_to(cr, 30, 11);
  cairo_line_to(cr, 30, 24);
  cairo_line_to(cr, 37, 24);
  cairo_line_to(cr, 25, 38);
  cairo_line_to(cr, 13, 24);
  cairo_line_to(cr, 20, 24);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill_preserve(cr);
  Outline(cr, Hex(0x074018), 1.5);
  Gloss(cr, 22, 15, 10, 5, 0.4);
  return c;
}

std::shared_ptr<Canvas> DrawLockItem() {
  // A chain around the cell's edge and a small padlock at the bottom: the piece's face
  // stays in view in the open middle.
  auto c = Canvas::Create(kItem, kItem);
  cairo_t* cr = c->Cr();
  // Sides 0 and 1 are the top and bottom, 2 and 3 the left and right. Each gets six links, 8
  // pixels apart from 5 to 45.
  for (int side = 0; side < 4; ++side) {
    for (int i = 0; i < 6; ++i) {
      const double t = 5 + i * 8;
      const bool horizontal = side < 2;
      const double edge = (side % 2 == 0) ? 4.5 : 45.5;
      const double x = horizontal ? t : edge;
      const double y = horizontal ? edge : t;
      const bool along = (i % 2 == 0);
      // Links alternate between lying along the side and across it. On the top side link 0 is 4.6
      // by 2.4 and link 1 is 2.4 by 4.6; on the left side the two shapes swap, so link 0 again
      // follows the edge.
      const double rx = (horizontal == along) ? 4.6 : 2.4;
      const double ry = (horizontal == along) ? 2.4 : 4.6;
      EllipsePath(cr, x, y, rx, ry);
      // A wide dark stroke under a narrower light one leaves a dark rim of 0.8 on each side, (3.2
      // - 1.6) / 2, which keeps the chain readable on pale pieces.
      cairo_set_source_rgba(cr, 0.12, 0.13, 0.18, 0.85);
      cairo_set_line_width(cr, 3.2);
      cairo_stroke(cr);
      EllipsePath(cr, x, y, rx, ry);
      cairo_set_source_rgba(cr, 0.82, 0.85, 0.92, 0.95);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
  }
  // The padlock.
  cairo_arc(cr, 25, 36, 4.5, M_PI, 2 * M_PI);
  // The arc ends at the right, so this line makes the right leg, and the left one needs its own
  // start. Both run to y = 39, just under the body, which begins at 38.5 and is painted later.
  cairo_line_to(cr, 29.5, 39);
  cairo_move_to(cr, 20.5, 39);
  cairo_line_to(cr, 20.5, 36);
  cairo_set_source_rgb(cr, 0.22, 0.24, 0.3);
  cairo_set_line_width(cr, 3.6);
  cairo_stroke(cr);
  cairo_arc(cr, 25, 36, 4.5, M_PI, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.85, 0.87, 0.92);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  RoundedRectPath(cr, 18, 38.5, 14, 10.5, 2.5);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 38.5, 0, 49);
  AddStop(p, 0, Hex(0xffe070));
  AddStop(p, 1, Hex(0xd08a10));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr, Hex(0x6a3e00), 1.3);
  cairo_arc(cr, 25, 42.5, 1.5, 0, 2 * M_PI);
  cairo_move_to(cr, 25, 43);
  cairo_line_to(cr, 25, 46);
  cairo_set_source_rgb(cr, 0.35, 0.2, 0);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  return c;
}

std::shared_ptr<Canvas> DrawHighlight() {
  // A soft white rounded glow; the game tints it per colour.
  auto c = Canvas::Create(kStripFrameSize, kStripFrameSize);
  cairo_t* cr = c->Cr();
  // Six shrinking squares, inset from 1 to 7, pile up their faint white. The outermost edge gets
  // 0.12 once, while the middle, covered by all six, reaches about 0.54 (1 - 0.88^6), so the glow
  // softens outwards.
  for (int i = 0; i < 6; ++i) {
    const double inset = 1 + i * 1.2;
    RoundedRectPath(cr, inset, inset, 60 - 2 * inset, 60 - 2 * inset, 12 - i);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(30, 30, 4, 30, 30, 30);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.05);
  cairo_set_source(cr, p);
  RoundedRectPath(cr, 8, 8, 44, 44, 8);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Drawn last so the border stays crisp over the glow. The line is centred 2.5 pixels in,
  // spanning 1.25 to 3.75, so the frame's edge does not cut it.
  RoundedRectPath(cr, 2.5, 2.5, 55, 55, 11);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  return c;
}

std::shared_ptr<Canvas> DrawFlare() {
  auto c = Canvas::Create(64, 64);
  cairo_t* cr = c->Cr();
  cairo_pattern_t* glow = cairo_pattern_create_radial(32, 32, 0, 32, 32, 31);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0.2, 1, 1, 1, 0.8);
  cairo_pattern_add_color_stop_rgba(glow, 0.5, 1, 1, 1, 0.25);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  // No shape is needed: the glow reaches zero alpha at radius 31, inside the 64-pixel square, and
  // the gradient stays at its last stop beyond that, so the corners remain transparent.
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  // Four long rays and four short ones.
  for (int i = 0; i < 2; ++i) {
    // The second star is shorter and turned by 45, half the 90 degrees between rays, so its rays
    // fall between the long ones.
    StarPath(cr, 32, 32, i == 0 ? 31 : 20, 2.2, 4, i * 45.0);
    cairo_set_source_rgba(cr, 1, 1, 1, i == 0 ? 0.85 : 0.6);
    cairo_fill(cr);
  }
  return c;
}

std::shared_ptr<Canvas> DrawSymbolStrip() {
  // White marks with a dark rim, sitting in the lower-right of the piece so the face
  // stays visible: circle, square, triangle, diamond, heart, cross, hexagon, star.
  auto c = Canvas::Create(kStripFrameSize * kSymbolFrames, kStripFrameSize);
  cairo_t* cr = c->Cr();
  for (int i = 0; i < kSymbolFrames; ++i) {
    cairo_save(cr);
    // Puts the origin at (45, 45) within frame i, so every mark is written around (0, 0). The save
    // and restore in each round keep the shifts from adding up.
    cairo_translate(cr, i * kStripFrameSize + 45, 45);
    cairo_new_path(cr);
    // The frame number picks the shape, so reordering the cases would change which mark stands at
    // which place in the strip.
    switch (i) {
      case 0:
        cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
        break;
      case 1:
        cairo_rectangle(cr, -7.5, -7.5, 15, 15);
        break;
      case 2:
        cairo_move_to(cr, 0, -9.5);
        cairo_line_to(cr, 9, 7);
        cairo_line_to(cr, -9, 7);
        cairo_close_path(cr);
        break;
      case 3:
        cairo_move_to(cr, 0, -10);
        cairo_line_to(cr, 8, 0);
        cairo_line_to(cr, 0, 10);
        cairo_line_to(cr, -8, 0);
        cairo_close_path(cr);
        break;
      case 4:
        cairo_move_to(cr, 0, 8.5);
        // The first curve runs from the bottom tip up the left lobe to the notch at (0, -4), and
        // the second mirrors it back down the right.
        cairo_curve_to(cr, -13, -1, -6, -12, 0, -4);
        cairo_curve_to(cr, 6, -12, 13, -1, 0, 8.5);
        cairo_close_path(cr);
        break;
      case 5:
        for (int k = 0; k < 12; ++k) {
          static constexpr double kCross[12][2] = {{-3, -9}, {3, -9}, {3, -3}, {9, -3}, {9, 3},   {3, 3},
                                                   {3, 9},   {-3, 9}, {-3, 3}, {-9, 3}, {-9, -3}, {-3, -3}};
          // The path is empty at first, so the first line_to only sets the starting point. The
          // twelve corners go round a cross 18 wide with arms 6 thick.
          cairo_line_to(cr, kCross[k][0], kCross[k][1]);
        }
        cairo_close_path(cr);
        break;
      case 6:
        for (int k = 0; k < 6; ++k) {
          // Starting at 30 degrees puts corners straight above and below the centre and makes the
          // left and right sides vertical.
          const double a = M_PI / 6 + k * M_PI / 3;
          cairo_line_to(cr, 9 * std::cos(a), 9 * std::sin(a));
        }
        cairo_close_path(cr);
        break;
      default:
        StarPath(cr, 0, 0, 10, 4.5, 5);
        break;
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0.08, 0.06, 0.12, 0.9);
    cairo_set_line_width(cr, 4);
    // The stroke is 4 wide and the white fill then covers its inner half, leaving a dark rim of 2
    // pixels. Filling first would let the rim eat into the mark.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  return c;
}
