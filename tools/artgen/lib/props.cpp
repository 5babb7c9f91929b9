/*
 * Draws small interface pictures with cairo: glove pointers, awards, a stopwatch, and tick and
 * cross marks. Each picture gets its own canvas and is painted from back to front, so later shapes
 * cover the seams of earlier ones. A shape is usually filled with its path kept and then outlined
 * by Stroke, which uses the path up. The gloves all come from DrawGlove, so their fingertips
 * coincide, and the hands holding an item paint a shrunken board item over a finished hand.
 */
#include "lib/props.h"

#include <cmath>

#include "lib/items.h"

namespace {

const Rgba kInk = Hex(0x1e1428);

// Uses up the current path, so it must come after a fill that needs the same path. The colour,
// width and round joins and caps stay set on the context, and later plain cairo_stroke calls
// inherit whatever they do not set themselves.
void Stroke(cairo_t* cr, const Rgba& c, double width) {
  SetSource(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// A cartoon glove pointing up, its fingertip at the origin; the hand lies below and
// to the right.
void HandPath(cairo_t* cr) {
  cairo_new_path(cr);
  // Index finger: its rounded tip is centred 4.5 below the origin.
  cairo_move_to(cr, -4.5, 4.5);
  // With y pointing down, the sweep from pi to 2 pi passes over the top, so the highest point is
  // 4.5 - 4.5 = 0, exactly the origin.
  cairo_arc(cr, 0, 4.5, 4.5, M_PI, 2 * M_PI);
  cairo_line_to(cr, 4.5, 15);
  // Knuckles of the folded fingers.
  cairo_curve_to(cr, 6, 11, 12, 11, 13, 16);
  cairo_curve_to(cr, 15, 13, 20, 14, 20, 19);
  cairo_curve_to(cr, 23, 18, 26, 21, 25, 26);
  cairo_curve_to(cr, 26, 33, 22, 38, 15, 39);
  cairo_line_to(cr, 3, 39);
  // Thumb on the left.
  cairo_curve_to(cr, -3, 36, -5, 31, -8, 26);
  cairo_curve_to(cr, -11, 22, -8, 18, -4.5, 21);
  cairo_close_path(cr);
}

void DrawGlove(cairo_t* cr, const Rgba& light, const Rgba& dark) {
  cairo_save(cr);
  // The outline's top edge lands on the top of pixel (13, 8).
  cairo_translate(cr, 13.5, 8.9);
  // Turning after the translation pivots the glove about its fingertip, so the tip stays put while
  // the hand leans about 7 degrees anticlockwise. Half of the 1.8 outline lies outside the path,
  // which is why 8.9 puts the visible edge at about y = 8.
  cairo_rotate(cr, -0.12);
  // Shadow, then glove, shading and the lines of the folded fingers.
  cairo_save(cr);
  // The inner save and restore keep this offset to the shadow alone. The fill then uses up the
  // path, so HandPath has to run again for the glove itself.
  cairo_translate(cr, 2.5, 2.5);
  HandPath(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_fill(cr);
  cairo_restore(cr);
  HandPath(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(-6, 0, 24, 36);
  AddStop(p, 0, light);
  AddStop(p, 1, dark);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so it can be released as soon as it has
  // been set and used.
  cairo_pattern_destroy(p);
  Stroke(cr, kInk, 1.8);
  // Each move_to starts a separate line, so one Stroke draws all three finger creases.
  cairo_move_to(cr, 11.5, 17);
  cairo_curve_to(cr, 11, 20, 12, 22, 13, 23);
  cairo_move_to(cr, 19, 20);
  cairo_curve_to(cr, 18.5, 23, 19, 25, 20, 26);
  cairo_move_to(cr, 4.5, 15);
  cairo_line_to(cr, 4.5, 21);
  Stroke(cr, kInk, 1.2);
  // Cuff.
  RoundedRectPath(cr, 1, 37, 17, 6, 2.5);
  SetSource(cr, Darker(dark, 0.1));
  cairo_fill_preserve(cr);
  Stroke(cr, kInk, 1.5);
  EllipsePath(cr, -1.5, 3.5, 1.5, 2.2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Paints the item over a fresh hand, leaving the fingertip uncovered. A 50 x 50 item shrinks to 26
// pixels and starts at 24, so it ends at 24 + 26 = 50, flush with the right and bottom edges; a
// larger item or scale would be cut off.
std::shared_ptr<Canvas> HandHolding(const std::shared_ptr<Canvas>& item) {
  auto c = DrawHand();
  cairo_t* cr = c->Cr();
  cairo_save(cr);
  cairo_translate(cr, 24, 24);
  cairo_scale(cr, 0.52, 0.52);
  // The source is fixed in the coordinates current at this call, so the translate and scale must
  // come first.
  cairo_set_source_surface(cr, item->Surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  return c;
}

// Fills with a vertical gradient and keeps the path for the outline that follows. y0 and y1 are
// the shape's top and bottom in current coordinates; beyond them the end colours simply continue.
// A caller that does not stroke or clear the path would carry it into its next shape.
void MetalFill(cairo_t* cr, double y0, double y1, const Rgba& light, const Rgba& mid, const Rgba& dark) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, light);
  AddStop(p, 0.45, mid);
  AddStop(p, 1, dark);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// The medal, the shield's star and the cup share these golds, so a change here alters all three
// awards.
const Rgba kGoldLight = Hex(0xfff3a0);
const Rgba kGold = Hex(0xf4b91c);
const Rgba kGoldDark = Hex(0xa8640a);

}  // namespace

// Also the base layer of both item-holding hands, so a change to it shows there too.
std::shared_ptr<Canvas> DrawHand() {
  auto c = Canvas::Create(50, 50);
  DrawGlove(c->Cr(), Hex(0xffffff), Hex(0xc9c3dc));
  return c;
}

std::shared_ptr<Canvas> DrawDemoHand() {
  auto c = Canvas::Create(50, 50);
  DrawGlove(c->Cr(), Hex(0xfff6b0), Hex(0xf0b030));
  return c;
}

std::shared_ptr<Canvas> DrawHandWithBomb() { return HandHolding(DrawBombItem()); }
std::shared_ptr<Canvas> DrawHandWithTnt() { return HandHolding(DrawTntItem()); }

std::shared_ptr<Canvas> DrawMedal() {
  auto c = Canvas::Create(29, 50);
  cairo_t* cr = c->Cr();
  // Ribbon.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 4 : 15;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 10, 0);
    // The ribbon ends at y = 26 between x = 10 and 19. The disc, painted later, spans about x = 7
    // to 22 at that height and hides the ends.
    cairo_line_to(cr, side == 0 ? 18 : 11, 26);
    cairo_line_to(cr, side == 0 ? 10 : 19, 26);
    cairo_close_path(cr);
    SetSource(cr, side == 0 ? Hex(0x2f78e8) : Hex(0xe8303f));
    cairo_fill_preserve(cr);
    Stroke(cr, kInk, 1);
  }
  // Disc.
  cairo_arc(cr, 14.5, 36, 12.5, 0, 2 * M_PI);
  MetalFill(cr, 24, 48, kGoldLight, kGold, kGoldDark);
  Stroke(cr, Hex(0x6a3a00), 1.4);
  cairo_arc(cr, 14.5, 36, 9, 0, 2 * M_PI);
  SetSource(cr, kGoldDark, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  StarPath(cr, 14.5, 36.5, 6.5, 2.8, 5);
  SetSource(cr, Hex(0xfff8d0));
  cairo_fill(cr);
  return c;
}

std::shared_ptr<Canvas> DrawShield() {
  auto c = Canvas::Create(60, 57);
  cairo_t* cr = c->Cr();
  // Rebuilds the shield outline, pulled in by inset. With 6, the top point moves from y = 2 to 8
  // and the lower tip from 55 to 49, leaving a metal rim around the blue field. The x values
  // mirror each other about 30, so an edit on one side needs its twin on the other.
  auto shape = [cr](double inset) {
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 2 + inset);
    cairo_curve_to(cr, 40, 7 + inset, 49, 7 + inset, 56 - inset, 6 + inset);
    cairo_curve_to(cr, 57 - inset, 30, 48 - inset, 46 - inset * 0.5, 30, 55 - inset);
    cairo_curve_to(cr, 12 + inset, 46 - inset * 0.5, 3 + inset, 30, 4 + inset, 6 + inset);
    cairo_curve_to(cr, 11, 7 + inset, 20, 7 + inset, 30, 2 + inset);
    cairo_close_path(cr);
  };
  shape(0);
  MetalFill(cr, 2, 55, Hex(0xf4f6fb), Hex(0xb8c0d0), Hex(0x6c768c));
  Stroke(cr, Hex(0x283040), 1.6);
  shape(6);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 8, 0, 50);
  AddStop(p, 0, Hex(0x5aa8ff));
  AddStop(p, 1, Hex(0x1a4cb0));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Stroke(cr, Hex(0x102a60), 1);
  StarPath(cr, 30, 27, 12, 5.2, 5);
  MetalFill(cr, 15, 39, kGoldLight, kGold, kGoldDark);
  Stroke(cr, Hex(0x6a3a00), 1);
  Gloss(cr, 22, 14, 12, 5, 0.45);
  return c;
}

std::shared_ptr<Canvas> DrawCup() {
  auto c = Canvas::Create(70, 59);
  cairo_t* cr = c->Cr();
  // Handles behind the bowl.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    // The centres fall at x = 14 and 56. The same circle is stroked 6 wide in ink and then 3.5
    // wide in gold, leaving 1.25 of ink on either side; the bowl later covers the inner part of
    // the ring.
    cairo_arc(cr, 35 + side * 21, 16, 8, 0, 2 * M_PI);
    SetSource(cr, kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_arc(cr, 35 + side * 21, 16, 8, 0, 2 * M_PI);
    SetSource(cr, kGold);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  // Bowl.
  cairo_move_to(cr, 15, 4);
  cairo_line_to(cr, 55, 4);
  cairo_curve_to(cr, 55, 24, 48, 34, 38, 36);
  cairo_line_to(cr, 32, 36);
  cairo_curve_to(cr, 22, 34, 15, 24, 15, 4);
  cairo_close_path(cr);
  // This gradient runs across the bowl instead of down it, so it reads as a round body, with the
  // brightest band at x = 15 + 0.3 * 40 = 27.
  cairo_pattern_t* p = cairo_pattern_create_linear(15, 0, 55, 0);
  AddStop(p, 0, kGoldDark);
  AddStop(p, 0.3, kGoldLight);
  AddStop(p, 0.6, kGold);
  AddStop(p, 1, kGoldDark);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Stroke(cr, Hex(0x5a3000), 1.5);
  EllipsePath(cr, 35, 4.5, 20, 2.5);
  SetSource(cr, kGoldDark);
  cairo_fill(cr);
  // Stem and base.
  cairo_rectangle(cr, 31, 36, 8, 10);
  MetalFill(cr, 36, 46, kGoldLight, kGold, kGoldDark);
  Stroke(cr, Hex(0x5a3000), 1.2);
  RoundedRectPath(cr, 20, 46, 30, 11, 3);
  MetalFill(cr, 46, 57, Hex(0x9a5c3a), Hex(0x6e3a20), Hex(0x3e1e10));
  Stroke(cr, Hex(0x2a1208), 1.3);
  RoundedRectPath(cr, 27, 49, 16, 5, 1);
  SetSource(cr, kGold);
  cairo_fill(cr);
  StarPath(cr, 35, 18, 7.5, 3.2, 5);
  SetSource(cr, Hex(0xfff8d0));
  cairo_fill(cr);
  return c;
}

std::shared_ptr<Canvas> DrawStopWatch() {
  auto c = Canvas::Create(138, 150);
  cairo_t* cr = c->Cr();
  // The case is centred across the 138 width and reaches y = 145. Its shadow, 3 lower, reaches
  // 148, just inside the 150 height.
  const double cx = 69, cy = 87, r = 58;
  // Crown and side button.
  RoundedRectPath(cr, 58, 4, 22, 12, 4);
  MetalFill(cr, 4, 16, Hex(0xf0f2f8), Hex(0xa8b0c0), Hex(0x606a80));
  Stroke(cr, kInk, 2);
  cairo_rectangle(cr, 63, 14, 12, 14);
  MetalFill(cr, 14, 28, Hex(0xf0f2f8), Hex(0xa8b0c0), Hex(0x606a80));
  Stroke(cr, kInk, 2);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, M_PI / 4);
  RoundedRectPath(cr, -6, -r - 12, 12, 12, 3);
  // Restoring does not move a path already built, so the button stays turned 45 degrees to the
  // upper right, centred near (114, 42), while its gradient still runs straight down the canvas.
  cairo_restore(cr);
  MetalFill(cr, 20, 50, Hex(0xf0f2f8), Hex(0xa8b0c0), Hex(0x606a80));
  Stroke(cr, kInk, 2);
  // Case.
  cairo_arc(cr, cx + 2, cy + 3, r, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  AddStop(rim, 0, Hex(0xff8c8c));
  AddStop(rim, 0.5, Hex(0xe8303f));
  AddStop(rim, 1, Hex(0x8a1020));
  cairo_set_source(cr, rim);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(rim);
  Stroke(cr, kInk, 2.5);
  // Face.
  cairo_arc(cr, cx, cy, r - 9, 0, 2 * M_PI);
  cairo_pattern_t* face = cairo_pattern_create_radial(cx - 12, cy - 15, 5, cx, cy, r);
  AddStop(face, 0, Hex(0xffffff));
  AddStop(face, 1, Hex(0xdcd8ea));
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  Stroke(cr, Hex(0x6a1020), 2);
  for (int i = 0; i < 60; ++i) {
    // Angles run clockwise from twelve o'clock in steps of 6 degrees, hence sin for x and minus
    // cos for y: i = 15 gives pi / 2, which is three o'clock. Every fifth tick starts further in,
    // at radius 38 instead of 43, and all end at 46, inside the face's 49. Widths differ, so each
    // tick needs its own stroke.
    const double a = i * M_PI / 30;
    const double inner = i % 5 == 0 ? r - 20 : r - 15;
    cairo_move_to(cr, cx + inner * std::sin(a), cy - inner * std::cos(a));
    cairo_line_to(cr, cx + (r - 12) * std::sin(a), cy - (r - 12) * std::cos(a));
    Stroke(cr, kInk, i % 5 == 0 ? 2.6 : 1.0);
  }
  // Hands: a long sweep hand and a short one.
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + 22 * std::sin(-0.9), cy - 22 * std::cos(-0.9));
  Stroke(cr, kInk, 4.5);
  // The sweep hand starts 8 behind the centre to form a tail, and the hub drawn afterwards covers
  // the place where the hands cross.
  cairo_move_to(cr, cx - 8 * std::sin(0.7), cy + 8 * std::cos(0.7));
  cairo_line_to(cr, cx + 38 * std::sin(0.7), cy - 38 * std::cos(0.7));
  Stroke(cr, Hex(0xe8303f), 2.5);
  cairo_arc(cr, cx, cy, 4.5, 0, 2 * M_PI);
  SetSource(cr, kInk);
  cairo_fill(cr);
  // Glass shine.
  Gloss(cr, cx - 14, cy - 28, 26, 12, 0.55);
  return c;
}

std::shared_ptr<Canvas> DrawTickMark() {
  auto c = Canvas::Create(50, 50);
  cairo_t* cr = c->Cr();
  auto path = [cr] {
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 27);
    cairo_line_to(cr, 20, 39);
    cairo_line_to(cr, 43, 10);
  };
  cairo_save(cr);
  cairo_translate(cr, 1.5, 2);
  // The path is stored already shifted, so the restore that follows does not undo the shadow's
  // offset.
  path();
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_set_line_width(cr, 12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  path();
  Stroke(cr, Hex(0x0b4a1a), 11);
  path();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 8, 0, 40);
  AddStop(p, 0, Hex(0x9cf0a0));
  AddStop(p, 1, Hex(0x22a83a));
  cairo_set_source(cr, p);
  // The 6.5 line over the 11 line leaves a dark edge of 2.25 on both sides. The rounded corner
  // comes from the join that Stroke left set.
  cairo_set_line_width(cr, 6.5);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  return c;
}

std::shared_ptr<Canvas> DrawCrossMark() {
  auto c = Canvas::Create(50, 50);
  cairo_t* cr = c->Cr();
  // Both arms belong to one path, so the dark stroke and the lighter one each cover the crossing
  // as a single shape and no edge line cuts through the middle.
  auto path = [cr] {
    cairo_new_path(cr);
    cairo_move_to(cr, 11, 11);
    cairo_line_to(cr, 39, 39);
    cairo_move_to(cr, 39, 11);
    cairo_line_to(cr, 11, 39);
  };
  path();
  Stroke(cr, Hex(0x5a0810), 12);
  path();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 10, 0, 40);
  AddStop(p, 0, Hex(0xff9a9a));
  AddStop(p, 1, Hex(0xd0202e));
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  return c;
}
