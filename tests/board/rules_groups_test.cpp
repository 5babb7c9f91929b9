#include <gtest/gtest.h>

#include "board/rules/areas.h"
#include "board/rules/click_rules.h"
#include "board/rules/group_search.h"
#include "board/rules/rotate_rules.h"
#include "board/rules/swap_rules.h"
#include "rules_test_support.h"

namespace {

// The cells of a group, sorted, without values: what a picture shows.
std::vector<std::pair<int, int>> CellsOf(const GridCoords& group) {
  std::vector<std::pair<int, int>> cells;
  for (const GridCoord& c : group) cells.emplace_back(c.x, c.y);
  std::sort(cells.begin(), cells.end());
  return cells;
}

TEST(RulesGroupSearchTest, FloodFillFollowsOnlyTheMaskedDirections) {
  const CellGrid grid = CellsFromPicture({"rrrg", "gbgb", "rgbg"});
  GroupSearch search;
  GridCoords row = search.CollectGroup(grid, 0, 0, 1, SearchMask::kRow);
  // The neighbour's own findings come before it: (2, 0) then (1, 0), with serials.
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(row[0], GridCoord::Create(2, 0, 3));
  EXPECT_EQ(row[1], GridCoord::Create(1, 0, 2));
  search.ClearVisited();
  EXPECT_TRUE(search.CollectGroup(grid, 0, 0, 1, SearchMask::kColumn).empty());
}

TEST(RulesGroupSearchTest, AClusterIsFoundOncePerSearch) {
  const CellGrid grid = CellsFromPicture({"r...", "r...", "rrr.", "...."});
  GroupSearch search;
  EXPECT_EQ(search.CollectGroup(grid, 0, 0, 1, SearchMask::kCluster).size(), 4u);
  EXPECT_TRUE(search.IsVisited(2, 2));
  // Visited not emptied: a second search from another of its cells finds nothing more.
  EXPECT_TRUE(search.CollectGroup(grid, 2, 2, 1, SearchMask::kCluster).empty());
}

TEST(RulesGroupSearchTest, TheTableRefusesSmallAndRepeatedGroups) {
  GroupSearch search(3);
  const GridCoords a = {GridCoord::Create(0, 0, 11), GridCoord::Create(1, 0, 12),
                        GridCoord::Create(2, 0, 13)};
  // The same pieces standing elsewhere (after a trial move) are the same group.
  const GridCoords moved = {GridCoord::Create(5, 5, 13), GridCoord::Create(5, 6, 11),
                            GridCoord::Create(5, 7, 12)};
  const GridCoords other = {GridCoord::Create(0, 0, 11), GridCoord::Create(1, 0, 12),
                            GridCoord::Create(2, 0, 14)};
  EXPECT_FALSE(search.AddGroup({a[0], a[1]}));
  EXPECT_TRUE(search.AddGroup(a));
  EXPECT_FALSE(search.AddGroup(moved));
  EXPECT_TRUE(search.AddGroup(other));
  EXPECT_EQ(search.GetGroupCount(), 2);
  // The table grows past any fixed size.
  for (int i = 0; i < 300; ++i) {
    EXPECT_TRUE(search.AddGroup({GridCoord::Create(0, 0, 1000 + 3 * i), GridCoord::Create(0, 0, 1001 + 3 * i),
                                 GridCoord::Create(0, 0, 1002 + 3 * i)}));
  }
  EXPECT_EQ(search.GetGroupCount(), 302);
  search.ClearGroups();
  EXPECT_EQ(search.GetGroupCount(), 0);
}

TEST(RulesFindMatchesTest, ClustersOfTheRotateBoard) {
  const struct {
    const char* name;
    std::vector<std::string> picture;
    std::vector<std::vector<std::pair<int, int>>> groups;  // in discovery order (column-major)
  } cases[] = {
      {"an L of five", {"r...", "r...", "rrr.", "...."}, {{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}}},
      {"two separate groups",
       {"rr.g", "r..g", "...g", "bb.."},
       {{{0, 0}, {0, 1}, {1, 0}}, {{3, 0}, {3, 1}, {3, 2}}}},
      {"a pair is no group", {"rr..", "....", "..bb", "...."}, {}},
      {"rainbow pieces match only each other", {"rwr.", "ww..", "r...", "...."}, {{{0, 1}, {1, 0}, {1, 1}}}},
      {"a rainbow piece is not a wildcard", {"rwr.", "gwg.", "....", "...."}, {}},
      {"locked pieces match", {"RrR.", "....", "....", "...."}, {{{0, 0}, {1, 0}, {2, 0}}}},
      {"items break a cluster", {"r*rr", "....", "....", "...."}, {}},
  };
  for (const auto& c : cases) {
    const CellGrid grid = CellsFromPicture(c.picture);
    GroupSearch search;
    ASSERT_EQ(RotateRules::FindMatches(grid, Areas::AllCells(grid), search), int(c.groups.size())) << c.name;
    for (size_t g = 0; g < c.groups.size(); ++g)
      EXPECT_EQ(CellsOf(search.Group(int(g))), c.groups[g]) << c.name;
  }
}

TEST(RulesFindMatchesTest, RunsOfTheSwapBoard) {
  // An L: a column run and a row run sharing the corner piece.
  const CellGrid grid = CellsFromPicture({"r...", "r...", "rrr.", "...."});
  GroupSearch search;
  ASSERT_EQ(SwapRules::FindMatches(grid, Areas::AllCells(grid), search), 2);
  EXPECT_EQ(CellsOf(search.Group(0)), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}}));
  EXPECT_EQ(CellsOf(search.Group(1)), (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
  // A bent line of three is a cluster but no run.
  const CellGrid bent = CellsFromPicture({"rr..", ".r..", "....", "...."});
  EXPECT_EQ(SwapRules::FindMatches(bent, Areas::AllCells(bent), search), 0);
  EXPECT_EQ(RotateRules::FindMatches(bent, Areas::AllCells(bent), search), 1);
}

TEST(RulesFindMatchesTest, ClickBoardGroupsFromTwo) {
  const CellGrid grid = CellsFromPicture({"bb.r", "....", "....", "...."});
  GroupSearch search(2);
  EXPECT_EQ(ClickRules::FindMatches(grid, {GridCoord::Create(1, 0)}, search), 1);
  EXPECT_EQ(search.Group(0).size(), 2u);
  EXPECT_EQ(ClickRules::FindMatches(grid, {GridCoord::Create(3, 0)}, search), 0);  // a lone piece
  EXPECT_EQ(ClickRules::FindMatches(grid, {GridCoord::Create(2, 0)}, search), 0);  // an empty cell
}

TEST(RulesWouldMatchTest, TwoInARowOnOneSide) {
  const CellGrid grid = CellsFromPicture({".rrgrr", "..r...", "..r...", "rr....", "r.....", "r....."});
  const struct {
    int x, y, colour;
    bool expected;
  } cases[] = {
      {0, 0, 1, false},  // not a piece
      {3, 0, 0, false},  // green, no greens near
      {3, 0, 1, true},   // red would join the two to its right (and to its left)
      {2, 0, 0, true},   // two red below
      {4, 0, 0, false},  // ends of a pair only
      {0, 3, 0, true},   // two red below (4, 5)
      {1, 3, 0, false},  // between nothing
      {0, 4, 0, false},  // in the middle of a column of three does not count
      {0, 5, 0, true},   // two red above
  };
  for (const auto& c : cases)
    EXPECT_EQ(SwapRules::WouldMatch(grid, c.x, c.y, c.colour), c.expected) << c.x << "," << c.y;
  // Off the board is an error, cells beyond the edge simply hold no piece.
  ExpectRulesError([&] { SwapRules::WouldMatch(grid, 6, 0, 1); },
                   "Grid values out of range. Grid X = 6, Grid Y = 0");
}

TEST(RulesWouldMatchTest, SameColourNeighboursCountTheFourSides) {
  const CellGrid grid = CellsFromPicture({"grg", "rrr", "grg"});
  EXPECT_TRUE(RotateRules::HasSameColourNeighbours(grid, 1, 1, 0, 4));
  EXPECT_TRUE(RotateRules::HasSameColourNeighbours(grid, 0, 0, 1, 2));
  EXPECT_FALSE(RotateRules::HasSameColourNeighbours(grid, 0, 0, 0, 1));  // its own green
  EXPECT_FALSE(RotateRules::HasSameColourNeighbours(grid, 0, 1, 0, 2));
  EXPECT_TRUE(RotateRules::HasSameColourNeighbours(grid, 0, 1, 0, 1));
}

}  // namespace
