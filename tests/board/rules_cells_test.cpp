/*
 * Checks the integer item codes, the coordinate lists and the cell grid that the rule tests build
 * on. A code is decoded to a kind, lock, animation and colour; the grid loads 64 such codes row by
 * row, numbers its pieces from a counter and can write the codes back out. Letter pictures are a
 * second way in and out of the same grid. The tests share no state: each builds its own grid and
 * counter, and expected failures are matched by their exact message.
 */
#include <gtest/gtest.h>

#include "board/rules/cell_grid.h"
#include "board/rules/cell_picture.h"
#include "board/rules/grid_coord.h"
#include "foundation/item_code.h"
#include "rules_test_support.h"

namespace {

// Below 10 the code is the kind itself; from 10 up the thousands digit is, so 999 gives 0 and 8199
// gives 8. Negative codes all give -1.
TEST(RulesItemCodeTest, KindOfCodeOverTheEdgeValues) {
  const struct {
    int code, kind;
  } cases[] = {{-5, -1}, {-1, -1},  {0, 0},    {1, 1},    {6, 6},    {9, 9},   {10, 0},
               {999, 0}, {1500, 1}, {2345, 2}, {8000, 8}, {8199, 8}, {9000, 9}};
  for (const auto& c : cases) EXPECT_EQ(ItemCode::KindOfCode(c.code), c.kind) << c.code;
}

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
  // The digits are kind, lock, animation, colour: 8000 + 1 * 100 + 3 * 10 + 5.
  EXPECT_EQ(ItemCode::EncodeCode(1, 3, 5), 8135);
  EXPECT_EQ(ItemCode::CodeAnim(8105), 0);
}

// Codes from files decode as the layouts build them: what the board would not know
// is left empty, and only what would read outside the pictures or the eight pop
// counters (a negative code, a piece colour other than 0..8) is unsafe.
TEST(RulesItemCodeTest, DecodeLeavesUnknownCodesEmptyAndRefusesOnlyUnsafeOnes) {
  const struct {
    int code;
    bool safe;
    int kind, locked, anim, colour;
  } cases[] = {
      {0, true, 0, 0, 0, 0},      {3, true, 3, 0, 0, 0},    {6, true, 6, 0, 0, 0},
      {7, true, 0, 0, 0, 0},      {9, true, 0, 0, 0, 0},    {10, true, 0, 0, 0, 0},
      {807, true, 0, 0, 0, 0},    {999, true, 0, 0, 0, 0},  {2345, true, 2, 0, 0, 0},
      {7001, true, 0, 0, 0, 0},   {9000, true, 0, 0, 0, 0}, {12000, true, 0, 0, 0, 0},
      {8011, true, 8, 0, 1, 1},   {8105, true, 8, 1, 0, 5}, {8092, true, 8, 0, 9, 2},
      {8200, true, 8, 1, 0, 0},   {8998, true, 8, 1, 9, 8}, {8019, false, 0, 0, 0, 0},
      {8999, false, 0, 0, 0, 0},  {8, false, 0, 0, 0, 0},   {-1, false, 0, 0, 0, 0},
      {-8017, false, 0, 0, 0, 0},
  };
  // Decode is also run on the unsafe codes and must give an empty cell for them. In the safe rows
  // any non-zero hundreds digit counts as locked, so 8200 and 8998 both decode with lock 1.
  for (const auto& c : cases) {
    EXPECT_EQ(ItemCode::IsSafeCode(c.code), c.safe) << c.code;
    const ItemCode::Decoded d = ItemCode::Decode(c.code);
    EXPECT_EQ(d.kind, c.kind) << c.code;
    EXPECT_EQ(d.locked, c.locked) << c.code;
    EXPECT_EQ(d.anim, c.anim) << c.code;
    EXPECT_EQ(d.colour, c.colour) << c.code;
  }
  // The result is an index, not a code: 7 is unknown but safe and is passed over, and the search
  // stops at 8019 before it reaches -3.
  EXPECT_EQ(ItemCode::FirstUnsafeCell({0, 8011, 7, 8019, -3}), 3);
  EXPECT_EQ(ItemCode::FirstUnsafeCell({0, 8011, 7, 9}), -1);
  EXPECT_EQ(ItemCode::BadCodeMessage(8019, 2, "puzzle 7"), "Bad item code 8019 at cell 2 in puzzle 7.");
}

// Code 9 is safe but unknown, so its cell ends up empty without a warning: three empty cells, two
// messages.
TEST(RulesItemCodeTest, UnsafeCodesAreWarnedAboutAndLeaveTheirCellsEmpty) {
  std::vector<int> codes(64, 8011);
  codes[5] = 8019;
  codes[6] = -2;
  codes[7] = 9;
  CellGrid grid(8, 8);
  SerialCounter serials;
  testing::internal::CaptureStderr();
  grid.LoadFromCodes(codes, "saved game", serials);
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(warnings,
            "Bad item code 8019 at cell 5 in saved game.\nBad item code -2 at cell 6 in saved game.\n");
  for (int x : {5, 6, 7}) EXPECT_TRUE(grid.At(x, 0).IsEmpty()) << x;
  // Cells 0 to 4 hold the first five pieces, so this one carries serial 5.
  EXPECT_EQ(grid.At(4, 0), Cell::Piece(1, 0, 1, 5));
  EXPECT_EQ(grid.CountEmptyCells(), 3);
}

TEST(RulesGridCoordTest, ContainsComparesCellsOnlyAndConcatKeepsOrder) {
  const GridCoords coords = {GridCoord::Create(1, 2, 77), GridCoord::Create(3, 4)};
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

// ColumnEmpty takes no row, so its error reports row 0. IsColourAt answers false off the board
// instead of failing, so a scan may step past an edge.
TEST(RulesCellGridTest, CheckCellNamesTheCell) {
  CellGrid grid(8, 8);
  ExpectRulesError([&] { grid.CheckCell(8, 0); }, "Grid values out of range. Grid X = 8, Grid Y = 0");
  ExpectRulesError([&] { grid.At(-1, 3); }, "Grid values out of range. Grid X = -1, Grid Y = 3");
  ExpectRulesError([&] { grid.ColumnEmpty(8); }, "Grid values out of range. Grid X = 8, Grid Y = 0");
  EXPECT_FALSE(grid.IsColourAt(-1, 0, 1));
  EXPECT_FALSE(grid.IsColourAt(8, 0, 1));
}

// A cell's index is y * 8 + x, so (0, 1) lands at 8 and (7, 7) at 63. An item is stored as its
// bare kind; without animation 8152 is written as 8102.
TEST(RulesCellGridTest, CodeArraysRunRowByRow) {
  CellGrid grid(8, 8);
  grid.Set(1, 0, Cell::Piece(1, 0, 3));
  grid.Set(0, 1, Cell::Piece(2, 1, 5));
  grid.Set(7, 7, Cell::Item(ItemKind::kTnt));
  std::vector<int> withAnim = grid.ToCodeArray(true);
  EXPECT_EQ(withAnim[1], 8031);
  EXPECT_EQ(withAnim[8], 8152);
  EXPECT_EQ(withAnim[63], 3);
  EXPECT_EQ(grid.ToCodeArray(false)[8], 8102);

  SerialCounter serials;
  CellGrid back(8, 8);
  back.LoadFromCodes(withAnim, "test", serials);
  EXPECT_EQ(back.ToCodeArray(true), withAnim);
  EXPECT_EQ(back.At(0, 1).serial, 2);  // fresh serials in row order
  // Three cells were filled but only the two pieces drew a serial; the TNT took none.
  EXPECT_EQ(serials.Last(), 2);

  ExpectRulesError([&] { back.LoadFromCodes(std::vector<int>(63, 0), "test", serials); },
                   "dimensions of input grid = 63, doesn't match output grid = 64");
}

// Capitals are locked pieces. 'w' is a piece of rainbow colour while '@' is the rainbow item, and
// '#' does not count as empty, which leaves the two dots.
TEST(RulesCellGridTest, PicturesRoundTrip) {
  const std::vector<std::string> picture = {"rgboypvw", "RGBOYPVW", ".#*+@$>."};
  const CellGrid grid = CellsFromPicture(picture);
  EXPECT_EQ(grid.Cols(), 8);
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.At(7, 0).colour, PieceColour::kRainbow);
  EXPECT_EQ(grid.At(2, 1).locked, 1);
  EXPECT_EQ(grid.At(4, 2).kind, ItemKind::kRainbow);
  EXPECT_EQ(grid.CountEmptyCells(), 2);
  ExpectPicture(grid, picture);
  ExpectRulesError([] { CellsFromPicture({"rq"}); }, "Unknown picture letter 'q'");
}

}  // namespace
