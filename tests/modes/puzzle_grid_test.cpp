// The puzzle previews: small read-only grids built from a puzzle's codes.
#include "modes/puzzle_grid.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "board/grid_item.h"
#include "board/jelt.h"
#include "board/rules/cell_picture.h"
#include "scene/base_image.h"
#include "support/game_harness.h"

namespace {

std::shared_ptr<PuzzleGrid> SmallGrid(wimsels_test::GameHarness& game) {
  auto grid = PuzzleGrid::Create(game.Fw(), game.Data());
  grid->SetRect(42, 68, 96, 96);
  grid->SetCellSize(12, 12);
  grid->Init(42, 68, 8, 8);
  return grid;
}

std::vector<int> Codes(const std::vector<std::string>& rows) { return CellsFromPicture(rows).ToCodeArray(1); }

TEST(PuzzleGrid, CodeListOfTheWrongLengthIsRefusedWithItsSize) {
  wimsels_test::GameHarness game;
  auto grid = SmallGrid(game);
  try {
    grid->Build(std::vector<int>(63, 0), 0.2f, -4, -4, 1);
    FAIL() << "63 codes were accepted";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "dimensions of input grid = 63, doesn't match output grid = 64");
  }
}

TEST(PuzzleGrid, BuildsItemsAndPiecesAtTheSmallScale) {
  wimsels_test::GameHarness game;
  auto grid = SmallGrid(game);
  std::vector<int> codes = Codes({
      "R#*.....",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "g>......",
  });
  codes[5] = 7;  // a lock by itself, and a highlight: neither is a layout item
  codes[6] = 9;
  codes[58] = 8002;  // a green piece stored without its animation set
  grid->Build(codes, 0.2f, -4, -4, 1);

  EXPECT_EQ(grid->GetKind(0, 0), GridItem::kPiece);
  EXPECT_EQ(grid->GetItem(0, 0, 0)->IsLocked(), 1);
  EXPECT_EQ(grid->GetKind(1, 0), GridItem::kBlank);
  EXPECT_EQ(grid->GetKind(2, 0), GridItem::kBomb);
  EXPECT_EQ(grid->GetKind(5, 0), 0);
  EXPECT_EQ(grid->GetKind(6, 0), 0);
  EXPECT_EQ(grid->GetKind(1, 7), GridItem::kArrow);
  auto piece = std::dynamic_pointer_cast<Jelt>(grid->GetItem(2, 7, 0));
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->GetColour(), 2);
  EXPECT_GE(piece->GetAnim(), 1);
  EXPECT_LE(piece->GetAnim(), 8);
  EXPECT_FLOAT_EQ(grid->GetItem(2, 0, 0)->GetSprite()->GetScaleX(), 0.2f);
  // The offset pulls the still items back toward their small cell.
  EXPECT_EQ(grid->GetItem(2, 0, 0)->GetImageOffsetX(), -4);
  EXPECT_EQ(grid->CountEmptyCells(), 64 - 6);
}

TEST(PuzzleGrid, LocksShowOnlyWhenAsked) {
  wimsels_test::GameHarness game;
  auto grid = SmallGrid(game);
  std::vector<int> codes(64, 0);
  codes[0] = 8113;  // locked blue
  grid->Build(codes, 0.2f, -4, -4, 0);
  EXPECT_EQ(grid->GetItem(0, 0, 0)->IsLocked(), 0);
  // Building again over a reset grid takes the new codes only.
  grid->Reset();
  grid->Build(codes, 0.2f, -4, -4, 1);
  EXPECT_EQ(grid->GetItem(0, 0, 0)->IsLocked(), 1);
  EXPECT_EQ(grid->CountEmptyCells(), 63);
}

}  // namespace
