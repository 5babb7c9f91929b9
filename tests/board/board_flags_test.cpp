// Level operations and the forwarders that compute on the statistics.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "data/game_stats.h"

namespace {

using board_test::BoardTest;

// Sets the level, cleared cells, timer or scrambles directly on a board and reads back the figures
// it computes from them, with no move played. Each case of the first table gets a fresh board,
// while the second test is one sequence on a single board.
TEST_F(BoardTest, LevelAndClearBonusesFollowTheLevel) {
  struct Case {
    int level, cleared, clearBonus, nextFifth, fifth;
  };
  // Short of a full board the bonus is cleared x 20 x level: 63 x 20 x 10 = 12600 and 10 x 20 x 5
  // = 1000. A level that is not a fifth gives 0.
  for (const Case& c : {Case{10, 64, 14000, 0, 1}, Case{10, 63, 12600, 0, 1}, Case{4, 64, 0, 1, 0},
                        Case{5, 10, 1000, 0, 1}}) {
    auto board = Make<ClickBoard>();
    board->GetStats()->SetLevel(c.level);
    board->SetCellsCleared(c.cleared);
    EXPECT_EQ(board->GetClearBonus(), c.clearBonus) << c.level << "/" << c.cleared;
    EXPECT_EQ(board->IsNextLevelFifth(), c.nextFifth) << c.level;
    EXPECT_EQ(board->IsLevelFifth(), c.fifth) << c.level;
  }
  auto board = Make<RotateBoard>();
  board->GetStats()->SetLevel(3);
  board->StartTimer(25400);
  EXPECT_EQ(board->GetLevelBonus(), 5500) << "the seconds of the countdown";
  EXPECT_EQ(board->NextLevel(), 4);
}

TEST_F(BoardTest, ScramblesBarAndMovesLeft) {
  auto board = MakeFrom<RotateBoard>({"rgbo", "ypvw", "rgbo", "ypvw"});
  // The call returns the count before the use, so 3 comes back and 2 remain.
  EXPECT_EQ(board->UseScramble(), 3);
  EXPECT_EQ(board->GetScramblesLeft(), 2);
  EXPECT_FLOAT_EQ(board->StepBar(), 1.0f) << "an empty bar with nothing to show";
  EXPECT_EQ(board->IsBarEmpty(), 1);
  board->FindCombos();
  EXPECT_EQ(board->NoMovesLeft(), 1);
  board->SetActiveItemKind(4);
  EXPECT_EQ(board->NoMovesLeft(), 0) << "a colour pick is waiting";
  board->SetActiveItemKind(0);
  board->ResetLevelCounters();
  EXPECT_EQ(board->GetStats()->GetNewPieceCount(), 0);
}

}  // namespace
