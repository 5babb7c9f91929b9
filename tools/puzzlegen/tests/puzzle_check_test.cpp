#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/rules/cell_picture.h"
#include "foundation/item_code.h"
#include "puzzle_builder.h"
#include "puzzle_solver.h"
#include "puzzle_verify.h"

namespace {

// An 8 x 8 layout whose last rows are given, empty above.
std::vector<int> Layout(const std::vector<std::string>& bottom) {
  std::vector<std::string> rows(8 - bottom.size(), "........");
  rows.insert(rows.end(), bottom.begin(), bottom.end());
  return CellsFromPicture(rows).ToCodeArray(true);
}

// One anticlockwise turn of block (0, 6) pops the red row; the greens then fall into a
// row of their own and the board is empty.
const std::vector<std::string> kOneTurn = {"g.g.....", "rgrr...."};
const std::vector<int> kTurn = {0, 6, 0, 7, 1, 7, 0};

TEST(PuzzleCheckTest, WhatThePuzzlesMustHold) {
  const struct {
    const char* name;
    std::vector<int> codes;
    std::vector<int> solution;
    std::string why;  // empty: the puzzle passes
  } cases[] = {
      {"one turn and a cascade", Layout(kOneTurn), kTurn, ""},
      {"the turn the other way makes no group",
       Layout(kOneTurn),
       {0, 6, 0, 6, 1, 6, 0},
       "move 1: a player cannot make it"},
      {"a locked piece in the block", Layout({"g.g.....", "Rgrr...."}), kTurn,
       "move 1: a player cannot make it"},
      {"a fire at a plain piece with no pick waiting",
       Layout(kOneTurn),
       {1, 7, 1, 7, 1, 7, 1},
       "move 1: a player cannot make it"},
      {"a fire at a blank", Layout({"#......."}), {0, 7, 0, 7, 0, 7, 1}, "move 1: a player cannot make it"},
      {"a turn clicked on a bonus item fires it instead", Layout({"*.g.....", "rgrr...."}), kTurn,
       "move 1: a player cannot make it"},
      {"leftovers", Layout({"g.......", "rgrr...."}), kTurn, "the board is not empty at the end"},
      {"a group at the start", Layout({"g.g.....", "rrrg...."}), kTurn, "the start holds a group"},
      {"a piece in the air", Layout({"g.g.g...", "rgrr...."}), kTurn, "the start is not settled"},
      {"a record outside its block",
       Layout(kOneTurn),
       {0, 6, 3, 3, 4, 4, 0},
       "move 1: the from and to cells do not lie in the cursor's block"},
      {"half a move", Layout(kOneTurn), {0, 6, 0, 7, 1, 7}, "the solution is not whole moves"},
      {"no move", Layout(kOneTurn), {}, "the solution is not whole moves"},
      {"a turn recorded at the last column",
       Layout(kOneTurn),
       {7, 6, 7, 6, 7, 7, 0},
       "move 1: a turn recorded outside the cells a cursor block starts at"},
  };
  for (const auto& c : cases) {
    const PuzzleCheck check = CheckPuzzle(c.codes, c.solution);
    EXPECT_EQ(check.ok, c.why.empty()) << c.name;
    EXPECT_EQ(check.why, c.why) << c.name;
  }
  std::vector<int> bad = Layout(kOneTurn);
  bad[3] = 8019;
  EXPECT_EQ(CheckPuzzle(bad, kTurn).why, "Bad item code 8019 at cell 3 in the puzzle.");
}

TEST(PuzzleCheckTest, ABombClearsBlanksAndAPickNeedsItsRainbowItem) {
  // The bomb's row holds the blanks; the column it stands in goes with it.
  EXPECT_TRUE(CheckPuzzle(Layout({"#*##...."}), {1, 7, 1, 7, 1, 7, 1}).ok);
  // The rainbow item first, then the pick of red at the cell the red piece falls into.
  const std::vector<int> codes = Layout({"r.......", "@r.r...."});
  const PuzzleCheck picked = CheckPuzzle(codes, {0, 7, 0, 7, 0, 7, 1, 0, 7, 0, 7, 0, 7, 1});
  EXPECT_TRUE(picked.ok) << picked.why;
  // A pick with no rainbow item fired before it is no player's move.
  EXPECT_EQ(CheckPuzzle(codes, {1, 7, 1, 7, 1, 7, 1, 0, 7, 0, 7, 0, 7, 1}).why,
            "move 1: a player cannot make it");
}

TEST(PuzzleCheckTest, BuiltPuzzlesPassAndCountTheirSolutions) {
  platform::Random random(3);
  for (int moves : {1, 2, 4}) {
    BuildPlan plan;
    plan.moves = moves;
    plan.colours = 3;
    BuiltPuzzle built;
    int attempts = 0;
    while (!BuildPuzzle(plan, random, built) && ++attempts < 50) {
    }
    ASSERT_LT(attempts, 50);
    ASSERT_EQ(int(built.moves.size()), moves);
    std::vector<int> solution;
    BoardModel model = NewPuzzleModel(built.start);
    for (const PuzzleMove& m : built.moves) {
      const std::vector<int> record = MoveRecord7(model, m);
      solution.insert(solution.end(), record.begin(), record.end());
      ASSERT_TRUE(PlayAsPlayer(model, m));
    }
    EXPECT_TRUE(model.Cells().IsEmpty());
    const PuzzleCheck check = CheckPuzzle(built.start.ToCodeArray(true), solution);
    EXPECT_TRUE(check.ok) << check.why;
    const SolutionCount count = CountSolutions(NewPuzzleModel(built.start), 100000);
    EXPECT_GE(count.solutions, 1u);
    EXPECT_LE(count.shortest, moves);
  }
}

}  // namespace

// Two puzzles are the same to a player when only the pieces' looks (animation sets), the
// names of their colours or the columns they start from differ; a mirror image, a lock,
// another colour pattern or another gap between the pieces makes another puzzle.
TEST(PuzzleRepeatTest, StartsThatPlayAlikeAreRepeats) {
  const std::vector<int> base = Layout(kOneTurn);  // "g.g....." over "rgrr...."
  auto withAnim = [](std::vector<int> codes, int anim) {
    for (int& code : codes) {
      if (ItemCode::KindOfCode(code) == ItemKind::kPiece)
        code = ItemCode::EncodeCode(ItemCode::CodeLocked(code), anim, ItemCode::CodeColour(code));
    }
    return codes;
  };
  const struct {
    const char* name;
    std::vector<int> other;
    bool repeat;
  } cases[] = {
      {"the same board", base, true},
      {"other animation sets", withAnim(base, 7), true},
      {"red and green swapped", Layout({"r.r.....", "grgg...."}), true},
      {"red made blue", Layout({"g.g.....", "bgbb...."}), true},
      {"its mirror image", Layout({".....g.g", "....rrgr"}), false},
      {"one piece locked", Layout({"g.g.....", "rgRr...."}), false},
      {"another colour pattern", Layout({"g.g.....", "rgrb...."}), false},
      {"three columns over", Layout({"...g.g..", "...rgrr."}), true},
      {"a column between the pieces", Layout({"g..g....", "rg.rr..."}), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartKey(c.other) == StartKey(base), c.repeat) << c.name;
    using Repeats = std::vector<std::pair<int, int>>;
    EXPECT_EQ(FindRepeatedStarts({base, c.other}), (c.repeat ? Repeats{{2, 1}} : Repeats{})) << c.name;
  }
  // Each repeat names the first puzzle it repeats, in the order of the store.
  const std::vector<int> other = Layout({"g.g.....", "rgrb...."});
  EXPECT_EQ(FindRepeatedStarts({base, other, withAnim(base, 3), other, base}),
            (std::vector<std::pair<int, int>>{{3, 1}, {4, 2}, {5, 1}}));
}
