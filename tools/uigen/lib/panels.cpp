#include "lib/panels.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "lib/palette.h"
#include "lib/shapes.h"

namespace fs = std::filesystem;

namespace {

constexpr double kRing = 17;  // frame width of the menu panels

struct MenuBox {
  const char* name;
  Box box;
  double header;  // height of the title band at the top of the well
};

// The menu panels share the window-sized canvas; the box holds the panel's buttons, texts
// and close box, with the title in the band across its top.
const MenuBox kMenuBoxes[] = {
    {"SmallMenuPanel", {205, 126, 390, 324, 30}, 56},
    {"MediumMenuPanel", {205, 56, 390, 464, 30}, 54},
    {"LargeMenuPanel", {38, 0, 724, 592, 34}, 54},
};

void DrawMenuInner(Canvas& c, const MenuBox& m, unsigned seed) {
  BoxShadow(c, m.box, 12, 10);
  const Box well = m.box.Inset(kRing - 4);
  Well(c, well, seed);
  HeaderBand(c, well, m.header + 4);
}

void DrawMenuOuter(Canvas& c, const MenuBox& m) { FramePlate(c, m.box, {m.box.Inset(kRing)}); }

void Save(const std::shared_ptr<Canvas>& c, const fs::path& dir, const std::string& name) {
  c->WritePng(dir / (name + ".png"));
}

// A board window: the frame around it is the plate, the well below shows the cells.
constexpr Box kBoardWindow{40, 60, 480, 480, 12};

void GamePanel(const fs::path& dir) {
  auto inner = Canvas::Create(555, 600);
  BoxShadow(*inner, {6, 2, 543, 596, 28}, 12, 6);
  Well(*inner, {kBoardWindow.x - 4, kBoardWindow.y - 4, 488, 488, 14}, 17, 0.3);
  CellGrid(*inner, kBoardWindow.x, kBoardWindow.y, 8, 8, 60);
  Save(inner, dir, "GamePanel_Inner");

  auto outer = Canvas::Create(555, 600);
  FramePlate(*outer, {6, 2, 543, 596, 28}, {kBoardWindow});
  Save(outer, dir, "GamePanel_Outer");
}

void ScorePanel(const fs::path& dir) {
  const Box plate{10, 6, 245, 150, 24};
  const Box well{30, 58, 205, 48, 16};  // under the score text at (30, 68), scale 0.8
  auto inner = Canvas::Create(265, 180);
  BoxShadow(*inner, plate, 10, 6);
  Well(*inner, well.Inset(-3), 23);
  Save(inner, dir, "ScorePanel_Inner");
  auto outer = Canvas::Create(265, 180);
  FramePlate(*outer, plate, {well});
  Save(outer, dir, "ScorePanel_Outer");
}

// The level bar's tube: the bar layer shows rows 42 to 204 of the panel picture.
constexpr Box kTube{32, 36, 191, 174, 22};

void JeltPanel(const fs::path& dir) {
  const Box plate{6, 8, 243, 230, 26};
  auto inner = Canvas::Create(255, 245);
  BoxShadow(*inner, plate, 10, 6);
  Well(*inner, kTube.Inset(-3), 31);
  Save(inner, dir, "JeltPanel_Inner");

  auto outer = Canvas::Create(255, 245);
  FramePlate(*outer, plate, {kTube});
  // Gauge marks beside the tube, at every fifth of the visible bar.
  cairo_t* cr = outer->Cr();
  for (int i = 0; i <= 5; ++i) {
    const double y = 42 + i * 162.0 / 5;
    cairo_new_path(cr);
    cairo_move_to(cr, kTube.x + kTube.w + 5, y);
    cairo_line_to(cr, kTube.x + kTube.w + (i % 5 == 0 ? 14 : 10), y);
    SetSource(cr, Hex(0xffffff, 0.7));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  Save(outer, dir, "JeltPanel_Outer");

  // The fill: bright jelly with bubbles and a glossy streak, inside the tube only.
  auto bar = Canvas::Create(255, 245);
  cairo_t* bc = bar->Cr();
  cairo_new_path(bc);
  BoxPath(bc, kTube.Inset(-1));
  cairo_clip(bc);
  SetLinearSource(bc, kTube.x, 0, kTube.x + kTube.w, 0,
                  {{0, Hex(0x3fbf2a)}, {0.35, Hex(0x9cf05a)}, {0.7, Hex(0x74dd3e)}, {1, Hex(0x2e9a22)}});
  cairo_paint(bc);
  SetLinearSource(bc, 0, kTube.y, 0, kTube.y + kTube.h, {{0, Hex(0xffffff, 0.25)}, {1, Hex(0x0a4010, 0.3)}});
  cairo_paint(bc);
  std::mt19937 rng(41);
  std::uniform_real_distribution<double> ux(kTube.x + 10, kTube.x + kTube.w - 10);
  std::uniform_real_distribution<double> uy(kTube.y + 6, kTube.y + kTube.h - 6);
  std::uniform_real_distribution<double> ur(2.5, 9);
  for (int i = 0; i < 26; ++i) {
    const double x = ux(rng), y = uy(rng), r = ur(rng);
    cairo_new_path(bc);
    cairo_arc(bc, x, y, r, 0, 2 * M_PI);
    SetSource(bc, Hex(0xeaffd0, 0.28));
    cairo_fill_preserve(bc);
    SetSource(bc, Hex(0xffffff, 0.55));
    cairo_set_line_width(bc, 1.2);
    cairo_stroke(bc);
    cairo_new_path(bc);
    cairo_arc(bc, x - r * 0.35, y - r * 0.35, r * 0.28, 0, 2 * M_PI);
    SetSource(bc, Hex(0xffffff, 0.8));
    cairo_fill(bc);
  }
  cairo_new_path(bc);
  RoundedRectPath(bc, kTube.x + 16, kTube.y + 4, 16, kTube.h - 8, 8);
  SetSource(bc, Hex(0xffffff, 0.35));
  cairo_fill(bc);
  Save(bar, dir, "JeltBar");
}

void PuzzlePanel(const fs::path& dir) {
  const Box plate{6, 2, 788, 596, 28};
  const Box board{285, 60, 480, 480, 12};
  // Solved frames (110 x 110 colour rectangles) and the previews sit in these four slots.
  const std::vector<Box> slots = {
      {35, 60, 110, 110, 12}, {160, 60, 110, 110, 12}, {35, 185, 110, 110, 12}, {160, 185, 110, 110, 12}};
  const Box selector{16, 304, 246, 116, 18};  // group numbers over three pieces, arrows

  auto inner = Canvas::Create(800, 600);
  BoxShadow(*inner, plate, 12, 6);
  Well(*inner, board.Inset(-4), 53, 0.3);
  CellGrid(*inner, board.x, board.y, 8, 8, 60);
  unsigned seed = 60;
  for (const Box& s : slots) Well(*inner, s.Inset(-3), seed++);
  Well(*inner, selector.Inset(-3), 71);
  Save(inner, dir, "PuzzlePanel_Inner");

  auto outer = Canvas::Create(800, 600);
  std::vector<Box> holes = slots;
  holes.push_back(selector);
  holes.push_back(board);
  FramePlate(*outer, plate, holes);
  Save(outer, dir, "PuzzlePanel_Outer");
}

void ItemPanel(const fs::path& dir) {
  const Box plate{8, 6, 249, 300, 26};
  const Box well{28, 52, 209, 232, 16};
  auto inner = Canvas::Create(265, 315);
  BoxShadow(*inner, plate, 10, 6);
  Well(*inner, well.Inset(-3), 83);
  CellGrid(*inner, well.x + 15, well.y + 26, 3, 3, 60);
  Save(inner, dir, "ItemPanel_Inner");
  auto outer = Canvas::Create(265, 315);
  FramePlate(*outer, plate, {well});
  Save(outer, dir, "ItemPanel_Outer");
}

}  // namespace

void WritePanels(const fs::path& embeddedRoot, const fs::path& /*diskRoot*/) {
  const fs::path dir = embeddedRoot / "Images" / "UIs";
  unsigned seed = 5;
  for (const MenuBox& m : kMenuBoxes) {
    auto inner = Canvas::Create(800, 600);
    DrawMenuInner(*inner, m, seed++);
    Save(inner, dir, std::string(m.name) + "_Inner");
    auto outer = Canvas::Create(800, 600);
    DrawMenuOuter(*outer, m);
    Save(outer, dir, std::string(m.name) + "_Outer");
  }
  // The in-game menu has no separate frame: backdrop and frame in one picture.
  auto backdrop = Canvas::Create(800, 600);
  DrawMenuInner(*backdrop, kMenuBoxes[1], 9);
  DrawMenuOuter(*backdrop, kMenuBoxes[1]);
  Save(backdrop, dir, "MediumMenuPanel_Backdrop");

  GamePanel(dir);
  ScorePanel(dir);
  JeltPanel(dir);
  PuzzlePanel(dir);
  ItemPanel(dir);
}
