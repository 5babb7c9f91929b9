/*
 * Draws the building blocks of the panels: frames with cut-out holes, recessed wells, cell grids,
 * title bands and shadows. Callers layer them on one canvas, so order matters: shadow first, then
 * well, then grid or band. The drawing helpers that touch the context directly save and restore
 * it, so clips and line settings do not leak into the next one.
 */
#include "lib/shapes.h"

#include <cmath>
#include <random>

#include "lib/palette.h"
#include "lib/soft_shapes.h"

void BoxPath(cairo_t* cr, const Box& b) { RoundedRectPath(cr, b.x, b.y, b.w, b.h, b.r); }

void FramePlate(Canvas& canvas, const Box& outer, const std::vector<Box>& holes) {
  cairo_t* cr = canvas.Cr();
  auto path = [&](cairo_t* c) {
    // Even-odd filling turns the inner boxes into holes. The rule is set inside the path builder
    // because CandyShape calls it several times with whichever context it is filling.
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    BoxPath(c, outer);
    for (const Box& h : holes) BoxPath(c, h);
  };
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  CandyStyle style{palette::kFrameTop, palette::kFrameBottom, palette::kFrameRim, 3, 0.35, 22};
  CandyShape(canvas, path, outer.x, outer.y, outer.w, outer.h, style);
  // A thin light line just inside the outer edge.
  cairo_new_path(cr);
  BoxPath(cr, outer.Inset(4));
  SetSource(cr, Hex(0xffffff, 0.28));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (const Box& h : holes) {
    // Light bevel on the frame around the hole, dark edge at the hole itself.
    cairo_new_path(cr);
    // Growing the box by 3 on each side and the radius by 3 keeps the corners concentric with the
    // hole.
    BoxPath(cr, {h.x - 3, h.y - 3, h.w + 6, h.h + 6, h.r + 3});
    SetLinearSource(cr, 0, h.y - 3, 0, h.y + h.h + 3, {{0, Hex(0x1a0a40, 0.6)}, {1, Hex(0xe8dcff, 0.75)}});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    BoxPath(cr, h);
    SetSource(cr, palette::kFrameRim);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void Well(Canvas& canvas, const Box& b, unsigned seed, double bubbles) {
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  cairo_new_path(cr);
  BoxPath(cr, b);
  SetLinearSource(cr, 0, b.y, 0, b.y + b.h, {{0, palette::kWellTop}, {1, palette::kWellBottom}});
  cairo_fill_preserve(cr);
  // The clip keeps bubbles and the top shadow inside the rounded corners until the final restore.
  cairo_clip(cr);
  // Bubbles: a few soft light circles, sparse enough not to fight with the text.
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> ux(b.x, b.x + b.w), uy(b.y, b.y + b.h);
  std::uniform_real_distribution<double> ur(4, 22), ua(0.025, 0.07);
  // The count follows the area: a 488 x 488 well with bubbles = 0.3 gives 8.9, cut to 8, plus 2
  // makes 10. The added 2 gives tiny wells some bubbles too.
  const int count = static_cast<int>(bubbles * b.w * b.h / 8000) + 2;
  for (int i = 0; i < count; ++i) {
    const double x = ux(rng), y = uy(rng), r = ur(rng), a = ua(rng);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetSource(cr, Hex(0xb9a6ff, a));
    cairo_fill_preserve(cr);
    SetSource(cr, Hex(0xd6caff, a * 1.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // Inner shadow along the top edge, so the well looks recessed.
  cairo_new_path(cr);
  SetLinearSource(cr, 0, b.y, 0, b.y + 18, {{0, Hex(0x000000, 0.35)}, {1, Hex(0x000000, 0)}});
  cairo_rectangle(cr, b.x, b.y, b.w, 18);
  cairo_fill(cr);
  cairo_restore(cr);
}

void CellGrid(Canvas& canvas, double x, double y, int cols, int rows, double cell) {
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      cairo_new_path(cr);
      // Insetting each tile by 2 leaves a 4 pixel gap between neighbours, so a 60 pixel cell shows
      // a 56 pixel tile.
      RoundedRectPath(cr, x + c * cell + 2, y + r * cell + 2, cell - 4, cell - 4, 9);
      SetSource(cr, ((r + c) % 2 == 0) ? Hex(0xc8b8ff, 0.10) : Hex(0x8f7ae0, 0.06));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void HeaderBand(Canvas& canvas, const Box& well, double height) {
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  cairo_new_path(cr);
  BoxPath(cr, well);
  // The band is a plain rectangle, so this clip rounds its top corners to match the well.
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, well.x, well.y, well.w, height);
  SetLinearSource(cr, 0, well.y, 0, well.y + height, {{0, Hex(0x5a34b8, 0.95)}, {1, Hex(0x45259a, 0.95)}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, well.x, well.y + height);
  cairo_line_to(cr, well.x + well.w, well.y + height);
  SetSource(cr, Hex(0xb9a6ff, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void BoxShadow(Canvas& canvas, const Box& b, double blur, double dy) {
  // The sideways shift is 0.4 of the drop: dy = 10 moves the shadow 4 to the right.
  SoftShadow(
      canvas, [&](cairo_t* c) { BoxPath(c, b); }, dy * 0.4, dy, blur, Hex(0x0c0420, 0.55));
}
