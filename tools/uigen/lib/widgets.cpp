#include "lib/widgets.h"

#include <cmath>
#include <string>

#include "lib/creature.h"
#include "lib/palette.h"
#include "lib/shapes.h"
#include "lib/soft_shapes.h"

namespace fs = std::filesystem;

namespace {

struct ButtonSpec {
  const char* name;
  int w, h;
  double radius;
  Rgba top, bottom;
};

// Button pictures are exactly their click rectangles; the shape leaves room for its outline
// and a small shadow inside the picture.
const ButtonSpec kButtons[] = {
    {"Button_Small_B", 130, 50, 22, palette::kOrangeTop, palette::kOrangeBottom},
    {"Button_Small_A", 130, 60, 24, palette::kGreenTop, palette::kGreenBottom},
    {"Button_Medium", 180, 100, 30, palette::kBlueTop, palette::kBlueBottom},
    {"Button_Large", 250, 140, 34, palette::kPinkTop, palette::kPinkBottom},
    {"Button_Tiny", 100, 30, 13, palette::kTealTop, palette::kTealBottom},
};

std::shared_ptr<Canvas> CandyButton(int w, int h, double radius, const Rgba& top, const Rgba& bottom) {
  auto c = Canvas::Create(w, h);
  const Box shape{2, 1.5, w - 4.0, h - 5.0, radius};
  SoftShadow(
      *c, [&](cairo_t* cr) { BoxPath(cr, shape); }, 0, 2.5, 2, Hex(0x12052a, 0.5));
  CandyStyle style{top, bottom, palette::kInk, h < 40 ? 2.0 : 2.8, 0.6};
  CandyShape(
      *c, [&](cairo_t* cr) { BoxPath(cr, shape); }, shape.x, shape.y, shape.w, shape.h, style);
  return c;
}

void Save(const std::shared_ptr<Canvas>& c, const fs::path& dir, const std::string& name) {
  c->WritePng(dir / (name + ".png"));
}

std::shared_ptr<Canvas> CloseBox() {
  auto c = Canvas::Create(40, 40);
  cairo_t* cr = c->Cr();
  auto circle = [](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_arc(k, 20, 19, 17, 0, 2 * M_PI);
  };
  SoftShadow(*c, circle, 0, 2, 2, Hex(0x12052a, 0.5));
  CandyShape(*c, circle, 3, 2, 34, 34, {palette::kRedTop, palette::kRedBottom, palette::kInk, 2.5, 0.55});
  cairo_new_path(cr);
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 20 - 6.5, 19 - 6.5 * s);
    cairo_line_to(cr, 20 + 6.5, 19 + 6.5 * s);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 7.5);
  cairo_stroke_preserve(cr);
  SetSource(cr, palette::kWhite);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  return c;
}

// The slider groove; the knob (30 x 30) travels x 0..140 over it at the same top.
std::shared_ptr<Canvas> SlideBar() {
  auto c = Canvas::Create(170, 30);
  cairo_t* cr = c->Cr();
  const Box groove{4, 9, 162, 12, 6};
  cairo_new_path(cr);
  BoxPath(cr, groove);
  SetLinearSource(cr, 0, groove.y, 0, groove.y + groove.h, {{0, Hex(0x120a30)}, {1, Hex(0x3a2a78)}});
  cairo_fill_preserve(cr);
  SetSource(cr, Hex(0xd9c8ff, 0.9));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Faint fill colour inside, brighter to the right, to read as "more".
  cairo_new_path(cr);
  BoxPath(cr, groove.Inset(3));
  SetLinearSource(cr, groove.x, 0, groove.x + groove.w, 0,
                  {{0, Hex(0x55e6c8, 0.25)}, {1, Hex(0xffc93c, 0.75)}});
  cairo_fill(cr);
  return c;
}

std::shared_ptr<Canvas> SlideKnob() {
  auto c = Canvas::Create(30, 30);
  auto circle = [](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_arc(k, 15, 14.5, 12, 0, 2 * M_PI);
  };
  SoftShadow(*c, circle, 0, 1.5, 1.5, Hex(0x12052a, 0.55));
  CandyShape(*c, circle, 3, 2.5, 24, 24, {palette::kGoldTop, palette::kGoldBottom, palette::kInk, 2.2, 0.7});
  return c;
}

std::shared_ptr<Canvas> TickBox() {
  auto c = Canvas::Create(30, 30);
  cairo_t* cr = c->Cr();
  const Box b{2, 2, 26, 26, 7};
  cairo_new_path(cr);
  BoxPath(cr, b);
  SetLinearSource(cr, 0, 2, 0, 28, {{0, Hex(0x120a30)}, {1, Hex(0x3a2a78)}});
  cairo_fill_preserve(cr);
  SetSource(cr, Hex(0xe8dcff));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  return c;
}

// A fat green check, drawn 8 pixels into the box and reaching out of its top-right.
std::shared_ptr<Canvas> TickMark() {
  auto c = Canvas::Create(25, 25);
  cairo_t* cr = c->Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 4, 13);
  cairo_line_to(cr, 9.5, 19);
  cairo_line_to(cr, 21, 4.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  SetLinearSource(cr, 0, 4, 0, 20, {{0, Hex(0xc6ff7a)}, {1, Hex(0x3ab224)}});
  cairo_set_line_width(cr, 3.8);
  cairo_stroke(cr);
  return c;
}

// The highlight behind the chosen list row, shown at alpha 0.9. The list's text starts 8
// pixels above the bar's top, so the band fills the upper part of the 31-pixel row step to
// sit behind the letters.
std::shared_ptr<Canvas> ScrollBar() {
  auto c = Canvas::Create(350, 31);
  cairo_t* cr = c->Cr();
  const Box b{1.5, 0.5, 347, 23, 11};
  cairo_new_path(cr);
  BoxPath(cr, b);
  SetLinearSource(cr, 0, 0, 350, 0,
                  {{0, Hex(0xffa63a, 0.8)}, {0.5, Hex(0xffd65a, 0.9)}, {1, Hex(0xffa63a, 0.8)}});
  cairo_fill_preserve(cr);
  SetSource(cr, Hex(0xffe9a8, 0.95));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  RoundedRectPath(cr, 8, 3, 334, 8, 4);
  SetSource(cr, Hex(0xffffff, 0.25));
  cairo_fill(cr);
  return c;
}

// The name field; the typed name starts 10 pixels in and 1 above its top.
std::shared_ptr<Canvas> TextPrompt() {
  auto c = Canvas::Create(300, 35);
  cairo_t* cr = c->Cr();
  const Box b{1.5, 1.5, 297, 32, 10};
  cairo_new_path(cr);
  BoxPath(cr, b);
  SetLinearSource(cr, 0, 0, 0, 35, {{0, Hex(0x0e0826)}, {1, Hex(0x2c1f63)}});
  cairo_fill_preserve(cr);
  SetSource(cr, Hex(0xffc93c));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  BoxPath(cr, b.Inset(3));
  SetSource(cr, Hex(0x000000, 0.4));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  return c;
}

std::shared_ptr<Canvas> GoldStar(int size) {
  auto c = Canvas::Create(size, size);
  const double h = size / 2.0;
  auto star = [&](cairo_t* k) { StarPath(k, h, h + size * 0.03, h * 0.92, h * 0.45, 5); };
  SoftShadow(*c, star, 0, 1.5, 1.5, Hex(0x12052a, 0.5));
  cairo_set_line_join(c->Cr(), CAIRO_LINE_JOIN_ROUND);
  CandyShape(*c, star, 0, 0, size, size, {palette::kGoldTop, palette::kGoldBottom, Hex(0x7a3a00), 2.2, 0.55});
  return c;
}

std::shared_ptr<Canvas> PadLock() {
  auto c = Canvas::Create(40, 40);
  cairo_t* cr = c->Cr();
  // Shackle.
  cairo_new_path(cr);
  cairo_arc(cr, 20, 16, 8.5, M_PI, 2 * M_PI);
  cairo_line_to(cr, 28.5, 20);
  cairo_move_to(cr, 11.5, 20);
  cairo_line_to(cr, 11.5, 16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  SetLinearSource(cr, 0, 6, 0, 20, {{0, Hex(0xf4f4ff)}, {1, Hex(0x9aa0c0)}});
  cairo_set_line_width(cr, 3.8);
  cairo_stroke(cr);
  // Body.
  const Box body{6, 18, 28, 19, 5};
  CandyShape(*c, [&](cairo_t* k) { BoxPath(k, body); }, body.x, body.y, body.w, body.h,
             {palette::kGoldTop, palette::kGoldBottom, palette::kInk, 2.4, 0.5});
  cairo_new_path(cr);
  cairo_arc(cr, 20, 25.5, 2.8, 0, 2 * M_PI);
  cairo_move_to(cr, 20, 26);
  cairo_line_to(cr, 20, 31);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  return c;
}

// A chunky arrow pointing in `angle` (0 right, 90 down, 180 left), drawn about the centre.
std::shared_ptr<Canvas> Arrow(double angleDeg) {
  auto c = Canvas::Create(40, 40);
  auto path = [&](cairo_t* k) {
    cairo_save(k);
    cairo_translate(k, 20, 20);
    cairo_rotate(k, angleDeg * M_PI / 180);
    cairo_new_sub_path(k);
    cairo_move_to(k, 16, 0);
    cairo_line_to(k, 1, -15);
    cairo_line_to(k, 1, -7);
    cairo_line_to(k, -15, -7);
    cairo_line_to(k, -15, 7);
    cairo_line_to(k, 1, 7);
    cairo_line_to(k, 1, 15);
    cairo_close_path(k);
    cairo_restore(k);
  };
  cairo_set_line_join(c->Cr(), CAIRO_LINE_JOIN_ROUND);
  SoftShadow(*c, path, 0, 1.5, 1.5, Hex(0x12052a, 0.5));
  CandyShape(*c, path, 3, 3, 34, 34, {palette::kGoldTop, palette::kOrangeBottom, palette::kInk, 2.6, 0.55});
  return c;
}

// A glowing frame whose inner edge sits `border` pixels inside the picture's edge.
std::shared_ptr<Canvas> SelectCursor(int size, double border) {
  auto c = Canvas::Create(size, size);
  cairo_t* cr = c->Cr();
  const double mid = border / 2 + 1;
  const Box ring{mid, mid, size - 2 * mid, size - 2 * mid, border + 8};
  SoftGlow(
      *c,
      [&](cairo_t* k) {
        BoxPath(k, ring);
        cairo_set_line_width(k, border * 0.9);
        cairo_stroke_preserve(k);
        cairo_new_path(k);
        BoxPath(k, ring.Inset(-border * 0.45));
        BoxPath(k, ring.Inset(border * 0.45));
        cairo_set_fill_rule(k, CAIRO_FILL_RULE_EVEN_ODD);
      },
      2, Hex(0xfff4b0, 0.9));
  cairo_new_path(cr);
  BoxPath(cr, ring);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, border * 0.75);
  cairo_stroke_preserve(cr);
  SetLinearSource(cr, 0, 0, 0, size, {{0, Hex(0xffffff)}, {1, Hex(0xffd447)}});
  cairo_set_line_width(cr, border * 0.42);
  cairo_stroke(cr);
  return c;
}

// The piece behind the puzzle group numbers: a pale jelly drop without a face, so the green
// number drawn over it stays readable.
std::shared_ptr<Canvas> UiJelt() {
  auto c = Canvas::Create(60, 60);
  CreatureLook look{Hex(0xffffff), Hex(0xa6ec78)};
  look.face = false;
  DrawCreature(*c, 30, 32, 25, look);
  return c;
}

// Scaled up for the dimming veil and the bands behind tab rows: a near-black violet, so both
// sit in the panels' colour family.
std::shared_ptr<Canvas> DarkPixel() {
  auto c = Canvas::Create(1, 1);
  SetSource(c->Cr(), Hex(0x0e0620));
  cairo_paint(c->Cr());
  return c;
}

}  // namespace

void WriteWidgets(const fs::path& embeddedRoot, const fs::path& /*diskRoot*/) {
  const fs::path dir = embeddedRoot / "Images" / "UIs";
  for (const ButtonSpec& b : kButtons) {
    Save(CandyButton(b.w, b.h, b.radius, b.top, b.bottom), dir, b.name);
  }
  Save(CloseBox(), dir, "Button_Close");
  Save(SlideBar(), dir, "Slide_Bar");
  Save(SlideKnob(), dir, "Slide_Icon");
  Save(TickBox(), dir, "Tick_Backdrop");
  Save(TickMark(), dir, "Tick_Icon");
  Save(ScrollBar(), dir, "Scroll_Bar");
  Save(TextPrompt(), dir, "Text_Prompt");
  Save(GoldStar(40), dir, "Star");
  Save(UiJelt(), dir, "Jelt");
  Save(PadLock(), dir, "Puzzle_Lock");
  Save(DarkPixel(), dir, "Pixel");
  Save(Arrow(180), dir, "Arrow_Left");
  Save(Arrow(0), dir, "Arrow_Right");
  Save(Arrow(90), dir, "Arrow_Down");
  Save(SelectCursor(140, 10), dir, "SelectCursor_Large");
  Save(SelectCursor(80, 6), dir, "SelectCursor_Small");
}
