// puzzle_sheet PUZZLES OUT_PNG
//   Draws the starting boards of every puzzle (a plain puzzle text or a data folder with
//   puzzles.enc) on one contact sheet, four puzzles of a group to a row pair, each with
//   its number and move count, to judge the set at a glance.
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>

#include "common/canvas.h"
#include "data/code_table.h"
#include "data/data_set.h"
#include "data/puzzles.h"
#include "foundation/item_code.h"
#include "platform/error.h"

namespace {

constexpr int kCell = 13;
constexpr int kBoard = 8 * kCell;
constexpr int kPad = 10;
// Room under a board for its label, whose baseline sits 11 pixels below the board's edge.
constexpr int kLabel = 14;
constexpr int kPerRow = 12;  // three groups of four across

// The colours of the score texts and flares, which read well small.
const Rgba kColours[9] = {Hex(0x000000), Hex(0xED1C24), Hex(0x598527), Hex(0x0076A3), Hex(0xF7941D),
                          Hex(0xFFF980), Hex(0xFF75B3), Hex(0x8560A8), Hex(0xFFFFFF)};

// Draws one item with (x, y) as the top-left corner of its cell. Shapes are based on a side of 11
// pixels in a cell of 13, which leaves a gap between neighbours. Pieces are finished in the first
// branch; a kind without a case, such as an empty cell, draws nothing and lets the board's
// background show.
void DrawCell(cairo_t* cr, int code, double x, double y) {
  const int kind = ItemCode::KindOfCode(code);
  const double s = kCell - 2;
  const double cx = x + kCell / 2.0, cy = y + kCell / 2.0;
  if (kind == ItemKind::kPiece) {
    const int colour = ItemCode::CodeColour(code);
    RoundedRectPath(cr, x + 1, y + 1, s, s, 3);
    if (colour == PieceColour::kRainbow) {
      SetLinearSource(cr, x, y, x + s, y + s,
                      {{0.0, kColours[1]}, {0.35, kColours[5]}, {0.65, kColours[2]}, {1.0, kColours[3]}});
    } else {
      // The range test guards the table index; a colour outside 1 to 7, such as 0, is drawn dark
      // grey.
      SetSource(cr, colour >= 1 && colour <= 7 ? kColours[colour] : Hex(0x333333));
    }
    cairo_fill(cr);
    if (ItemCode::CodeLocked(code) == 1) {
      // A locked piece: a dark frame with a keyhole.
      RoundedRectPath(cr, x + 1.5, y + 1.5, s - 1, s - 1, 3);
      SetSource(cr, Hex(0x202020));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      // The stroke has cleared the path but the dark source is still set, so the keyhole needs
      // only its own shape.
      EllipsePath(cr, cx, cy, 1.6, 1.6);
      cairo_fill(cr);
    }
    return;
  }
  switch (kind) {
    case ItemKind::kBlank:
      cairo_rectangle(cr, x + 1, y + 1, s, s);
      SetSource(cr, Hex(0x8C8C8C));
      // Keeps the path after filling, so the stroke below can outline the same square.
      cairo_fill_preserve(cr);
      SetSource(cr, Hex(0x4A4A4A));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    case ItemKind::kBomb:
      EllipsePath(cr, cx, cy + 0.5, s / 2 - 0.5, s / 2 - 0.5);
      SetSource(cr, Hex(0x151515));
      cairo_fill(cr);
      // The small spark is drawn after the body so that it stays visible where the two overlap.
      cairo_rectangle(cr, cx + 1, y + 1, 2, 2);
      SetSource(cr, Hex(0xFFB000));
      cairo_fill(cr);
      break;
    case ItemKind::kTnt:
      cairo_rectangle(cr, x + 2, y + 1, s - 2, s);
      SetSource(cr, Hex(0xB3261E));
      cairo_fill(cr);
      cairo_rectangle(cr, x + 2, cy - 1, s - 2, 2);
      SetSource(cr, Hex(0xF2E3C6));
      cairo_fill(cr);
      break;
    case ItemKind::kRainbow:
      // Discs from large to small, with radii 5.5, 4.4, 3.3, 2.2 and 1.1: each covers the middle
      // of the one before and leaves a ring of it. The other way round, the largest would hide the
      // rest.
      for (int i = 0; i < 5; ++i) {
        EllipsePath(cr, cx, cy, s / 2 - i * 1.1, s / 2 - i * 1.1);
        SetSource(cr, kColours[1 + i]);
        cairo_fill(cr);
      }
      break;
    case ItemKind::kStar:
      StarPath(cr, cx, cy, s / 2, s / 4.5, 5);
      SetSource(cr, Hex(0xFFD400));
      cairo_fill(cr);
      break;
    case ItemKind::kArrow:
      // The triangle points right for every arrow, since only the kind is looked at here.
      cairo_move_to(cr, x + 2, y + 2);
      cairo_line_to(cr, x + s, cy);
      cairo_line_to(cr, x + 2, y + s);
      cairo_close_path(cr);
      SetSource(cr, Hex(0x30C0C0));
      cairo_fill(cr);
      break;
    default:
      break;
  }
}

// Loads either form of the puzzles: a folder is read through its own code table, and any other
// path is taken as plain text.
std::shared_ptr<Puzzles> Read(const std::string& path) {
  auto puzzles = Puzzles::Create();
  if (std::filesystem::is_directory(path)) {
    auto table = CodeTable::Create();
    // The table is configured and loaded before the puzzles, because their Load call reads through
    // it.
    DataSet::ConfigureCodeTable(*table);
    table->LoadTable(path + "/" + DataSet::kCodeTableFile);
    puzzles->Load(path + "/" + DataSet::kPuzzlesFile, *table);
  } else {
    puzzles->LoadText(path);
  }
  return puzzles;
}

}  // namespace

// Returns 0 when the sheet is written, 1 when reading or drawing throws, and 2 for a wrong
// argument count.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: puzzle_sheet PUZZLES_TEXT|DATA_FOLDER OUT_PNG\n";
    return 2;
  }
  try {
    const auto puzzles = Read(argv[1]);
    const int count = puzzles->GetPuzzleCount();
    // Rounds up so that a part-filled last row still gets its space: 13 puzzles need 2 rows, 120
    // need 10.
    const int rows = (count + kPerRow - 1) / kPerRow;
    const int tileW = kBoard + kPad, tileH = kBoard + kPad + kLabel;
    // A wider gap between groups of four.
    Canvas sheet(kPad + kPerRow * tileW + 2 * kPad, kPad + rows * tileH);
    cairo_t* cr = sheet.Cr();
    SetSource(cr, Hex(0x2B2F3A));
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    for (int level = 1; level <= count; ++level) {
      const int i = level - 1;
      // The last term adds one pad for each full group of four to the left. Level 5 has i = 4, so
      // x = 10 + 4 * 114 + 10 = 476. The twelfth board starts at 1284 and ends at 1388, which
      // leaves a pad of 10 in the sheet's width of 1398.
      const double x = kPad + (i % kPerRow) * tileW + ((i % kPerRow) / 4) * kPad;
      const double y = kPad + (i / kPerRow) * tileH;
      cairo_rectangle(cr, x, y, kBoard, kBoard);
      SetSource(cr, Hex(0x3D4352));
      cairo_fill(cr);
      const std::vector<int32_t>& grid = puzzles->GetPuzzleGrid(level);
      // Cells run row by row, so c = 10 is column 2 of row 1. The bound of 64 keeps a longer grid
      // from drawing below its board, and a shorter one just leaves cells bare.
      for (size_t c = 0; c < grid.size() && c < 64; ++c) {
        DrawCell(cr, grid[c], x + double(c % 8) * kCell, y + double(c / 8) * kCell);
      }
      // A move is stored as 7 integers, so a solution of 21 integers is labelled 3 moves.
      const std::string label = std::to_string(level) + "  " +
                                std::to_string(puzzles->GetPuzzleSolution(level).size() / 7) + " moves";
      SetSource(cr, Hex(0xD8DCE6));
      cairo_move_to(cr, x, y + kBoard + 11);
      cairo_show_text(cr, label.c_str());
    }
    sheet.WritePng(argv[2]);
    std::cerr << "Wrote " << count << " boards to " << argv[2] << "\n";
    return 0;
  } catch (const GameError& e) {
    std::cerr << "puzzle_sheet: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "puzzle_sheet: " << e.what() << "\n";
    return 1;
  }
}
