#include <gtest/gtest.h>

#include "board/rules/areas.h"
#include "rules_test_support.h"

namespace {

const std::vector<std::string> kFull = {"rgbrgbrg", "gbrgbrgb", "brgbrgbr", "rgbrgbrg",
                                        "gbrgbrgb", "brgbrgbr", "rgbrgbrg", "gbrgbrgb"};

CellGrid FullWith(const std::vector<std::pair<std::pair<int, int>, int>>& items) {
  CellGrid grid = CellsFromPicture(kFull);
  for (const auto& [cell, kind] : items) grid.Set(cell.first, cell.second, Cell::Item(kind));
  return grid;
}

GridCoords Square(int x0, int y0) {
  GridCoords out;
  for (int y = y0; y < y0 + 3; ++y) {
    for (int x = x0; x < x0 + 3; ++x) out.push_back(GridCoord::Create(x, y));
  }
  return out;
}

TEST(RulesAreasTest, BombPopsItsRowThenItsColumn) {
  CellGrid grid = FullWith({{{3, 3}, ItemKind::kBomb}});
  VisitedCells visited;
  const Areas::Area area = Areas::AreaOfKind(grid, ItemKind::kBomb, 3, 3, visited);
  ASSERT_EQ(area.cells.size(), 15u);
  EXPECT_EQ(area.bonus, 1);
  EXPECT_EQ(area.cells[0], GridCoord::Create(3, 3));
  EXPECT_EQ(area.cells[1], GridCoord::Create(0, 3));
  EXPECT_EQ(area.cells[7], GridCoord::Create(7, 3));
  EXPECT_EQ(area.cells[8], GridCoord::Create(3, 0));
  EXPECT_EQ(area.cells[14], GridCoord::Create(3, 7));
}

TEST(RulesAreasTest, TntSquareStaysWholeAtTheEdges) {
  const struct {
    int x, y, x0, y0;
  } cases[] = {{0, 0, 0, 0}, {7, 4, 5, 3}, {7, 7, 5, 5}, {3, 0, 2, 0}, {4, 4, 3, 3}};
  for (const auto& c : cases) {
    CellGrid grid = FullWith({{{c.x, c.y}, ItemKind::kTnt}});
    VisitedCells visited;
    const Areas::Area area = Areas::AreaOfKind(grid, ItemKind::kTnt, c.x, c.y, visited);
    EXPECT_EQ(area.cells, Square(c.x0, c.y0)) << c.x << "," << c.y;
  }
}

TEST(RulesAreasTest, ItemsCaughtInAnAreaAddTheirOwn) {
  // A bomb whose row holds a TNT: the cross, then the TNT's square minus the cross.
  CellGrid grid = FullWith({{{3, 3}, ItemKind::kBomb}, {{6, 3}, ItemKind::kTnt}});
  VisitedCells visited;
  GridCoords area = Areas::AreaOfKind(grid, ItemKind::kBomb, 3, 3, visited).cells;
  ASSERT_EQ(area.size(), 15u + 6u);
  const GridCoords tail(area.begin() + 15, area.end());
  EXPECT_EQ(tail, (GridCoords{GridCoord::Create(5, 2), GridCoord::Create(6, 2), GridCoord::Create(7, 2),
                              GridCoord::Create(5, 4), GridCoord::Create(6, 4), GridCoord::Create(7, 4)}));

  // Two bombs in one row: the second bomb's own cell repeats, its row adds nothing and
  // its column is added once; the first bomb, reached again, is not expanded again.
  grid = FullWith({{{1, 2}, ItemKind::kBomb}, {{5, 2}, ItemKind::kBomb}});
  area = Areas::AreaOfKind(grid, ItemKind::kBomb, 1, 2, visited).cells;
  EXPECT_EQ(area.size(), 15u + 1u + 7u);
  EXPECT_EQ(area[15], GridCoord::Create(5, 2));

  // A chain through a TNT into a bomb at the far side of its square.
  grid = FullWith({{{0, 0}, ItemKind::kTnt}, {{2, 2}, ItemKind::kBomb}});
  area = Areas::AreaOfKind(grid, ItemKind::kTnt, 0, 0, visited).cells;
  int distinct = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) distinct += GridCoord::Contains(x, y, area) ? 1 : 0;
  }
  EXPECT_EQ(distinct, 9 + 5 + 5);  // the square, the rest of row 2 and of column 2
}

TEST(RulesAreasTest, OnlyFiringKindsHaveAnArea) {
  CellGrid grid = CellsFromPicture({"r@$>", "rg.#", "brrr"});
  VisitedCells visited;
  const struct {
    int kind, x, y;
    size_t cells;
    int bonus;
  } cases[] = {
      {ItemKind::kRainbow, 1, 0, 1, 0}, {ItemKind::kStar, 2, 0, 1, 0},  {ItemKind::kArrow, 3, 0, 1, 0},
      {ItemKind::kPiece, 0, 0, 5, 1},  // every red piece, the pick's bonus
      {ItemKind::kPiece, 2, 1, 0, 0},  // a pick aimed at an empty cell
      {ItemKind::kEmpty, 2, 1, 0, 0},   {ItemKind::kBlank, 3, 1, 0, 0}, {ItemKind::kPiece, 9, 9, 0, 0},
  };
  for (const auto& c : cases) {
    const Areas::Area area = Areas::AreaOfKind(grid, c.kind, c.x, c.y, visited);
    EXPECT_EQ(area.cells.size(), c.cells) << c.kind << " at " << c.x << "," << c.y;
    EXPECT_EQ(area.bonus, c.bonus) << c.kind;
  }
  // Colour cells run column by column.
  EXPECT_EQ(Areas::ColourCells(grid, 1)[1], GridCoord::Create(0, 1));
  EXPECT_EQ(Areas::ColourCells(grid, 1)[2], GridCoord::Create(1, 2));
}

TEST(RulesAreasTest, AllCellsRunColumnByColumn) {
  const GridCoords all = Areas::AllCells(CellGrid(3, 2));
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[1], GridCoord::Create(0, 1));
  EXPECT_EQ(all[2], GridCoord::Create(1, 0));
}

}  // namespace
