/*
 * Paints a jelly creature from back to front: ground shadow, body, gloss, then an optional face
 * made of eyes, mouth and cheeks. Positions and sizes are multiples of the radius, so one drawing
 * serves different scales. The shared cairo context is saved on entry and restored on both ways
 * out, which keeps colours, widths and caps from reaching the caller.
 */
#include "lib/creature.h"

#include <cmath>

#include "lib/palette.h"

namespace {

// A soft drop shape: wide flat bottom, rounded dome.
void BodyPath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r, cy + r * 0.35);
  cairo_curve_to(cr, cx - r * 1.02, cy - r * 0.75, cx - r * 0.55, cy - r * 1.0, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.55, cy - r * 1.0, cx + r * 1.02, cy - r * 0.75, cx + r, cy + r * 0.35);
  cairo_curve_to(cr, cx + r * 1.0, cy + r * 0.85, cx + r * 0.6, cy + r * 0.92, cx, cy + r * 0.92);
  cairo_curve_to(cr, cx - r * 0.6, cy + r * 0.92, cx - r * 1.0, cy + r * 0.85, cx - r, cy + r * 0.35);
  cairo_close_path(cr);
}

// The scale narrows the eye to 0.85 of its height, and restoring before the stroke keeps the
// outline equally thick all round, since cairo_restore leaves the path alone.
void Eye(cairo_t* cr, double x, double y, double r, double lx, double ly) {
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 0.85, 1.0);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_restore(cr);
  SetSource(cr, palette::kWhite);
  cairo_fill_preserve(cr);
  SetSource(cr, Hex(0x1e0f33));
  cairo_set_line_width(cr, r * 0.16);
  cairo_stroke(cr);
  // At lx = 1 the pupil centre moves 0.3r and its radius is 0.52r, so it reaches 0.82r, just
  // inside the 0.85r half-width.
  const double px = x + lx * r * 0.3, py = y + ly * r * 0.3 + r * 0.1;
  cairo_new_path(cr);
  cairo_arc(cr, px, py, r * 0.52, 0, 2 * M_PI);
  SetSource(cr, Hex(0x1e0f33));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, px - r * 0.18, py - r * 0.2, r * 0.18, 0, 2 * M_PI);
  SetSource(cr, palette::kWhite);
  cairo_fill(cr);
}

}  // namespace

void DrawCreature(Canvas& canvas, double cx, double cy, double r, const CreatureLook& look) {
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  // Shadow on the ground.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy + r * 0.9);
  cairo_scale(cr, r * 0.9, r * 0.16);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetSource(cr, Hex(0x000000, 0.25));
  cairo_fill(cr);
  // Body with a radial sheen.
  BodyPath(cr, cx, cy, r);
  // The inner circle sits up and to the left, which places the brightest spot there. Both stops
  // force alpha 1, so the alpha in the look is ignored.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.45, r * 0.1, cx, cy, r * 1.15);
  cairo_pattern_add_color_stop_rgba(p, 0, look.top.r, look.top.g, look.top.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, look.bottom.r, look.bottom.g, look.bottom.b, 1);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_fill_preserve(cr);
  SetSource(cr, Darker(look.bottom, 0.55));
  // The floor keeps small creatures outlined: r = 20 would give 1.4 and gets 1.5, while r = 100
  // gives 7.
  cairo_set_line_width(cr, std::max(1.5, r * 0.07));
  cairo_stroke(cr);
  // Gloss.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.38, cy - r * 0.55);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, r * 0.32, r * 0.17);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetSource(cr, Hex(0xffffff, 0.7));
  cairo_fill(cr);
  if (!look.face) {
    cairo_restore(cr);
    return;
  }
  // Eyes and mouth.
  Eye(cr, cx - r * 0.33, cy - r * 0.12, r * 0.3, look.lookX, look.lookY);
  Eye(cr, cx + r * 0.33, cy - r * 0.12, r * 0.3, look.lookX, look.lookY);
  cairo_new_path(cr);
  if (look.smile) {
    // With y pointing down, angles from 0.15 to 0.85 pi run through the bottom of the circle,
    // which makes the curve a smile.
    cairo_arc(cr, cx, cy + r * 0.28, r * 0.22, 0.15 * M_PI, 0.85 * M_PI);
  } else {
    cairo_arc(cr, cx, cy + r * 0.38, r * 0.1, 0, 2 * M_PI);
  }
  SetSource(cr, Hex(0x1e0f33));
  cairo_set_line_width(cr, std::max(1.2, r * 0.08));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Cheeks.
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * r * 0.62, cy + r * 0.2, r * 0.12, 0, 2 * M_PI);
    SetSource(cr, Hex(0xff6fa0, 0.45));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}
