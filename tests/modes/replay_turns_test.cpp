// The turns a stored move asks for, checked against what a quarter turn does: direction
// 1 sends the top-left piece to the bottom-left (TR->TL, BR->TR, TL->BL, BL->BR),
// direction 2 the other way round.
#include <gtest/gtest.h>

#include <array>

#include "modes/solution_turns.h"

namespace {

// Where the piece in block cell (cx, cy) + (ox, oy) ends after one turn.
std::array<int, 2> AfterTurn(int ox, int oy, int direction) {
  // Offsets in the block: TL (0,0), TR (1,0), BL (0,1), BR (1,1).
  if (direction == 1) {
    if (ox == 0 && oy == 0) return {0, 1};
    if (ox == 1 && oy == 0) return {0, 0};
    if (ox == 1 && oy == 1) return {1, 0};
    return {1, 1};
  }
  if (ox == 0 && oy == 0) return {1, 0};
  if (ox == 1 && oy == 0) return {1, 1};
  if (ox == 1 && oy == 1) return {0, 1};
  return {0, 0};
}

TEST(SolutionTurns, EveryStepInsideABlockTakesThePieceWhereTheMoveSays) {
  const int cx = 3, cy = 4;
  int checked = 0;
  for (int fx = 0; fx < 2; ++fx) {
    for (int fy = 0; fy < 2; ++fy) {
      for (int tx = 0; tx < 2; ++tx) {
        for (int ty = 0; ty < 2; ++ty) {
          if (fx == tx && fy == ty) continue;
          SolutionMove move{cx, cy, cx + fx, cy + fy, cx + tx, cy + ty, 0};
          const SolutionTurns turns = SolutionTurnsFor(move, cx, cy);
          SCOPED_TRACE(testing::Message() << "from " << fx << "," << fy << " to " << tx << "," << ty);
          EXPECT_TRUE(turns.fits);
          EXPECT_FALSE(turns.fire);
          ASSERT_TRUE(turns.direction == 1 || turns.direction == 2);
          std::array<int, 2> at{fx, fy};
          for (int i = 0; i < turns.turns; ++i) at = AfterTurn(at[0], at[1], turns.direction);
          EXPECT_EQ(at[0], tx);
          EXPECT_EQ(at[1], ty);
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(checked, 12);  // 8 edge steps and 4 diagonals
}

TEST(SolutionTurns, TableCases) {
  struct Case {
    SolutionMove move;
    int direction, turns;
    bool fire;
  };
  const Case cases[] = {
      // Diagonals: top-left to bottom-right is the only clockwise pair.
      {{2, 2, 2, 2, 3, 3, 0}, 2, 2, false},
      {{2, 2, 3, 2, 2, 3, 0}, 1, 2, false},
      {{2, 2, 3, 3, 2, 2, 0}, 1, 2, false},
      {{2, 2, 2, 3, 3, 2, 0}, 1, 2, false},
      // A pure fire turns nothing, whatever the flag says.
      {{5, 6, 5, 6, 5, 6, 0}, 0, 0, true},
      {{5, 6, 5, 6, 5, 6, 1}, 0, 0, true},
      // A turn then a fire at the pointer's cell.
      {{2, 2, 3, 2, 2, 2, 1}, 1, 1, true},
      // The 7th integer fires only as 1: a group size there does not.
      {{2, 2, 3, 2, 2, 2, 3}, 1, 1, false},
      {{2, 2, 3, 2, 2, 2, -1}, 1, 1, false},
  };
  for (const Case& c : cases) {
    const SolutionTurns t = SolutionTurnsFor(c.move, c.move.x, c.move.y);
    SCOPED_TRACE(testing::Message() << "move from " << c.move.fromX << "," << c.move.fromY << " fire "
                                    << c.move.fire);
    EXPECT_EQ(t.direction, c.direction);
    EXPECT_EQ(t.turns, c.turns);
    EXPECT_EQ(t.fire, c.fire);
  }
}

TEST(SolutionTurns, MovesNoTurnOfTheBlockMakesAreFlagged) {
  // Two cells away, and a step whose cells lie outside the block under the cursor.
  EXPECT_FALSE(SolutionTurnsFor({2, 2, 2, 2, 4, 2, 0}, 2, 2).fits);
  EXPECT_FALSE(SolutionTurnsFor({2, 2, 5, 5, 6, 5, 0}, 2, 2).fits);
  // A move recorded at column 7 is played on the block stepped back to column 6.
  const BlockCell block = SolutionBlockCell(7, 7, 8, 8);
  EXPECT_EQ(block.x, 6);
  EXPECT_EQ(block.y, 6);
  EXPECT_TRUE(SolutionTurnsFor({7, 7, 7, 7, 6, 7, 0}, block.x, block.y).fits);
}

TEST(SolutionTurns, BlockCellFollowsTheCursorRule) {
  struct Case {
    int x, y, bx, by;
  };
  for (const Case& c :
       {Case{-3, 2, 0, 2}, Case{0, 0, 0, 0}, Case{6, 6, 6, 6}, Case{7, 0, 6, 0}, Case{3, 7, 3, 6}}) {
    const BlockCell b = SolutionBlockCell(c.x, c.y, 8, 8);
    EXPECT_EQ(b.x, c.bx) << c.x << "," << c.y;
    EXPECT_EQ(b.y, c.by) << c.x << "," << c.y;
  }
}

TEST(SolutionTurns, RecordsAreReadSevenIntegersAtATime) {
  const auto moves = SolutionMovesFromInts({1, 2, 1, 2, 2, 2, 1, 3, 4, 3, 4, 3, 5, 0, 9, 9});
  ASSERT_EQ(moves.size(), 2u);  // the two trailing integers are no move
  EXPECT_EQ(moves[0].x, 1);
  EXPECT_EQ(moves[0].toX, 2);
  EXPECT_TRUE(moves[0].Fires());
  EXPECT_EQ(moves[1].toY, 5);
  EXPECT_FALSE(moves[1].Fires());
  EXPECT_TRUE(SolutionMovesFromInts({}).empty());
}

}  // namespace
