/*
 * Pins the forms a board's cells take outside the grid: integer item codes, code arrays for a
 * whole grid, and letter pictures. Piece codes are built from digits and split again, grids are
 * written to codes and loaded back, and pictures are parsed and compared. Loading goes through the
 * same code check that is tested on its own here, and it draws serials from a counter the caller
 * owns. Bad input must raise an error whose text names the cell, code or letter at fault.
 */
#include <gtest/gtest.h>

#include "board/rules/cell_grid.h"
#include "board/rules/cell_picture.h"
#include "board/rules/grid_coord.h"
#include "board/rules/item_code.h"
#include "rules_test_support.h"

namespace {

TEST(RulesItemCodeTest, KindOfCodeOverTheEdgeValues) {
  // Below 10 a code is its own kind and negatives all give -1; from 10 up the kind is the
  // thousands digit, so 999 gives 0, 1500 gives 1 and 8199 gives 8.
  const struct {
    int code, kind;
  } cases[] = {{-5, -1}, {-1, -1},  {0, 0},    {1, 1},    {6, 6},    {9, 9},   {10, 0},
               {999, 0}, {1500, 1}, {2345, 2}, {8000, 8}, {8199, 8}, {9000, 9}};
  for (const auto& c : cases) EXPECT_EQ(ItemCode::KindOfCode(c.code), c.kind) << c.code;
}

// Covers the ends of each digit's range, where a slip would carry into the next digit. The layout
// is 8000 + 100 * lock + 10 * animation + colour, so lock 1, animation 3, colour 5 gives 8135.
TEST(RulesItemCodeTest, PieceCodesRoundTrip) {
  for (int locked : {0, 1}) {
    for (int anim : {0, 1, 8}) {
      for (int colour : {1, 8}) {
        const int code = ItemCode::EncodeCode(locked, anim, colour);
        EXPECT_EQ(ItemCode::KindOfCode(code), ItemKind::kPiece);
        EXPECT_EQ(ItemCode::CodeLocked(code), locked);
        EXPECT_EQ(ItemCode::CodeAnim(code), anim);
        EXPECT_EQ(ItemCode::CodeColour(code), colour);
      }
    }
  }
  EXPECT_EQ(ItemCode::EncodeCode(1, 3, 5), 8135);
  EXPECT_EQ(ItemCode::CodeAnim(8105), 0);
}

TEST(RulesItemCodeTest, OnlyCodesTheGameCanBuildAreValid) {
  for (int code : {0, 1, 2, 3, 4, 5, 6, 8001, 8008, 8010, 8081, 8105, 8188, 8000 + 100 + 80 + 8})
    EXPECT_TRUE(ItemCode::IsValidCode(code)) << code;
  // 7 and 9 are overlays, 10..7999 are not canonical, colour 9 would count past the
  // eight pop counters, animation 9 has no strip, lock digit 2 is not a flag.
  for (int code : {-1, 7, 9, 10, 999, 2345, 8019, 8092, 8200, 8209, 9000})
    EXPECT_FALSE(ItemCode::IsValidCode(code)) << code;
  // The cell in the message is the index in the array counted from 0, and the label passed by the
  // caller ends the text.
  ExpectRulesError(
      [] {
        ItemCode::ValidateCodes({0, 8011, 8019}, "puzzle 7");
      },
      "Bad item code 8019 at cell 2 in puzzle 7.");
  ItemCode::ValidateCodes({0, 8011, 2}, "saved game");
}

TEST(RulesGridCoordTest, ContainsComparesCellsOnlyAndConcatKeepsOrder) {
  const GridCoords coords = {GridCoord::Create(1, 2, 77), GridCoord::Create(3, 4)};
  // The stored value 77 plays no part in the search, while the order of x and y does: (1, 2) is
  // found and (2, 1) is not.
  EXPECT_TRUE(GridCoord::Contains(1, 2, coords));
  EXPECT_FALSE(GridCoord::Contains(2, 1, coords));
  EXPECT_FALSE(GridCoord::Contains(0, 0, {}));
  EXPECT_TRUE(GridCoord::Concat({}, {}).empty());
  GridCoords joined = GridCoord::Concat(coords, {GridCoord::Create(5, 6)});
  ASSERT_EQ(joined.size(), 3u);
  EXPECT_EQ(joined[2], GridCoord::Create(5, 6));
  joined[0].value = 1;  // a copy: the source keeps its value
  EXPECT_EQ(coords[0].value, 77);
}

TEST(RulesCellGridTest, CheckCellNamesTheCell) {
  CellGrid grid(8, 8);
  ExpectRulesError([&] { grid.CheckCell(8, 0); }, "Grid values out of range. Grid X = 8, Grid Y = 0");
  ExpectRulesError([&] { grid.At(-1, 3); }, "Grid values out of range. Grid X = -1, Grid Y = 3");
  // ColumnEmpty is given only a column, so the error reports row 0.
  ExpectRulesError([&] { grid.ColumnEmpty(8); }, "Grid values out of range. Grid X = 8, Grid Y = 0");
  // Off the board this answers false instead of raising an error, so a caller can probe a
  // neighbour past the edge without a range check of its own.
  EXPECT_FALSE(grid.IsColourAt(-1, 0, 1));
  EXPECT_FALSE(grid.IsColourAt(8, 0, 1));
}

TEST(RulesCellGridTest, CodeArraysRunRowByRow) {
  CellGrid grid(8, 8);
  // Piece takes colour, lock, animation, a different order from EncodeCode. Colour 2, lock 1,
  // animation 5 at (0, 1) is therefore code 8152, at index 1 * 8 + 0 = 8; without animation that
  // digit becomes 0, giving 8102.
  grid.Set(1, 0, Cell::Piece(1, 0, 3));
  grid.Set(0, 1, Cell::Piece(2, 1, 5));
  grid.Set(7, 7, Cell::Item(ItemKind::kTnt));
  std::vector<int> withAnim = grid.ToCodeArray(true);
  EXPECT_EQ(withAnim[1], 8031);
  EXPECT_EQ(withAnim[8], 8152);
  EXPECT_EQ(withAnim[63], 3);
  EXPECT_EQ(grid.ToCodeArray(false)[8], 8102);

  // Only pieces draw a serial: (1, 0) gets 1, (0, 1) gets 2, and the TNT at (7, 7) leaves the
  // counter at 2.
  SerialCounter serials;
  CellGrid back(8, 8);
  back.LoadFromCodes(withAnim, "test", serials);
  EXPECT_EQ(back.ToCodeArray(true), withAnim);
  EXPECT_EQ(back.At(0, 1).serial, 2);  // fresh serials in row order
  EXPECT_EQ(serials.Last(), 2);

  ExpectRulesError([&] { back.LoadFromCodes(std::vector<int>(63, 0), "test", serials); },
                   "dimensions of input grid = 63, doesn't match output grid = 64");
  withAnim[5] = 8019;
  ExpectRulesError([&] { back.LoadFromCodes(withAnim, "saved game", serials); },
                   "Bad item code 8019 at cell 5 in saved game.");
}

TEST(RulesCellGridTest, PicturesRoundTrip) {
  const std::vector<std::string> picture = {"rgboypvw", "RGBOYPVW", ".#*+@$>."};
  const CellGrid grid = CellsFromPicture(picture);
  EXPECT_EQ(grid.Cols(), 8);
  EXPECT_EQ(grid.Rows(), 3);
  // The letter 'w' is a piece of the rainbow colour, while '@' in the last row is the rainbow
  // item, a kind of its own. The blank '#' does not count as empty, so only the two dots do.
  EXPECT_EQ(grid.At(7, 0).colour, PieceColour::kRainbow);
  EXPECT_EQ(grid.At(2, 1).locked, 1);
  EXPECT_EQ(grid.At(4, 2).kind, ItemKind::kRainbow);
  EXPECT_EQ(grid.CountEmptyCells(), 2);
  ExpectPicture(grid, picture);
  ExpectRulesError([] { CellsFromPicture({"rq"}); }, "Unknown picture letter 'q'");
}

}  // namespace
