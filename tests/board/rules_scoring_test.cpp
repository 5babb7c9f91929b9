/*
 * Checks the scoring decisions on boards drawn as text pictures, with no running game behind them.
 * A picture becomes a CellGrid, a match finder fills a GroupSearch from it, and Scoring turns the
 * found groups into a ScoreStep. The finders only report groups; Scoring also marks the popped
 * cells dead in the same grid, which is why some tests look at the grid afterwards.
 */
#include <gtest/gtest.h>

#include "board/rules/areas.h"
#include "board/rules/rotate_rules.h"
#include "board/rules/scoring.h"
#include "board/rules/swap_rules.h"
#include "rules_test_support.h"

namespace {

// Scores whatever clusters the picture holds, as one step.
ScoreStep StepOf(const std::vector<std::string>& picture, int cascadeBefore, int bonus, BonusThresholds t) {
  // The grid stays local, so callers see the returned step but not which cells died.
  CellGrid grid = CellsFromPicture(picture);
  GroupSearch search;
  RotateRules::FindMatches(grid, Areas::AllCells(grid), search);
  return Scoring::DecideScoreStep(grid, search.Groups(), cascadeBefore, bonus, t);
}

TEST(RulesScoringTest, WhatAStepEarns) {
  // With 5, 4, 5 a group of five earns a TNT, four groups in one step earn a bomb and the fifth
  // cascade step earns a star.
  const BonusThresholds classic{5, 4, 5};
  const struct {
    const char* name;
    std::vector<std::string> picture;
    int cascadeBefore, bonus;
    int combo, cascade;
    PendingItems earned;
    bool comboMessage;
  } cases[] = {
      {"one group of three", {"rrr.", "....", "....", "...."}, 0, 0, 1, 1, {}, false},
      {"three and four", {"rrr.", "....", "gggg", "...."}, 0, 0, 2, 1, {}, true},
      {"a group of five earns a TNT", {"rrr.", "r...", "r...", "...."}, 0, 0, 1, 1, {1, 0, 0, 0}, false},
      {"rainbow pieces earn a rainbow item",
       {"www.", "....", "....", "...."},
       0,
       0,
       1,
       1,
       {0, 0, 1, 0},
       false},
      {"four groups at once earn a bomb", {"rrr.", "ggg.", "bbb.", "ooo."}, 0, 0, 4, 1, {0, 1, 0, 0}, true},
      {"the star-th step earns a star", {"rrr.", "....", "....", "...."}, 4, 0, 1, 5, {0, 0, 0, 1}, false},
      {"the step after it does not", {"rrr.", "....", "....", "...."}, 5, 0, 1, 6, {}, false},
  };
  // The cascade counts this step too: 4 before gives 5, which meets the star threshold, while 5
  // before gives 6 and earns nothing.
  for (const auto& c : cases) {
    const ScoreStep step = StepOf(c.picture, c.cascadeBefore, c.bonus, classic);
    EXPECT_EQ(step.combo, c.combo) << c.name;
    EXPECT_EQ(step.cascade, c.cascade) << c.name;
    EXPECT_EQ(step.earned, c.earned) << c.name;
    EXPECT_EQ(step.comboMessage, c.comboMessage) << c.name;
  }
  // Thresholds of 100 (the puzzle and bonus boards) earn nothing.
  EXPECT_EQ(StepOf({"rrr.", "r...", "r...", "...."}, 4, 0, BonusThresholds{}).earned, PendingItems{});
}

TEST(RulesScoringTest, RainbowGroupsScoreTenTimesAndStarsPassTheirBonus) {
  // The step's own bonus is 0 here, so the 1 on the first group comes from its rainbow pieces
  // alone, and the red group beside it keeps 0.
  ScoreStep step = StepOf({"www.", "....", "rrr.", "...."}, 0, 0, BonusThresholds{});
  ASSERT_EQ(step.groups.size(), 2u);
  EXPECT_TRUE(step.groups[0].rainbow);
  EXPECT_EQ(step.groups[0].bonus, 1);
  EXPECT_EQ(step.groups[0].lastColour, PieceColour::kRainbow);
  EXPECT_EQ(step.groups[1].bonus, 0);
  step = StepOf({"rrr.", "....", "....", "...."}, 0, 1, BonusThresholds{});
  EXPECT_EQ(step.groups[0].bonus, 1);
  EXPECT_FALSE(step.groups[0].superb);
}

TEST(RulesScoringTest, ASharedPieceDiesOnceButCountsInBothGroups) {
  // The swap board's L: a column and a row sharing the corner (a locked piece).
  CellGrid grid = CellsFromPicture({"r...", "r...", "Rrr.", "...."});
  GroupSearch search;
  // The swap rules report the L as two lines of three, not as one group of five.
  ASSERT_EQ(SwapRules::FindMatches(grid, Areas::AllCells(grid), search), 2);
  const ScoreStep step = Scoring::DecideScoreStep(grid, search.Groups(), 0, 0, BonusThresholds{});
  EXPECT_EQ(step.groups[0].size, 3);
  EXPECT_EQ(step.groups[1].size, 3);
  // Sizes add up to 6, but only 5 distinct pieces die, so the corner and its lock are counted for
  // one group only.
  EXPECT_EQ(step.groups[0].killed.size() + step.groups[1].killed.size(), 5u);
  EXPECT_EQ(step.groups[0].lockedKilled + step.groups[1].lockedKilled, 1);
  for (int y = 0; y < 3; ++y) EXPECT_EQ(grid.At(0, y).alive, 0);
}

TEST(RulesScoringTest, AreasCountOnlyTheirPieces) {
  // Seven cells: five pieces, an empty cell and a bomb.
  CellGrid grid = CellsFromPicture({"rgb.*gb"});
  const Scoring::AreaPop pop = Scoring::DecideAreaPop(grid, Areas::AllCells(grid));
  EXPECT_EQ(pop.pieces.size(), 5u);
  EXPECT_EQ(pop.items.size(), 1u);
  EXPECT_EQ(pop.colours, (std::vector<int>{1, 2, 3, 2, 3}));
  // Column 4 holds the bomb: items in the area are popped along with the pieces.
  EXPECT_EQ(grid.At(4, 0).alive, 0);
}

}  // namespace
