// The swap board and the click board through their move cycles, driven by pointer
// input on the harness.
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace {

using board_test::BoardScreen;
using board_test::BoardTest;
using board_test::Picture;
using board_test::PictureOf;

// No run of three anywhere; swapping the two top-left pieces lines up three reds.
const Picture kSwapBoard{"rgrr", "bogb", "gbog", "ogbo"};

// Plays the swap and click boards through their move cycles with pointer input and compares the
// settled board with a picture. CycleTest serves both: Start loads a board and pushes a screen
// whose input step is the given cycle, ClickAt points, clicks and runs one frame so the cycle sees
// it, and Settle runs frames until nothing moves or is pending. Pictures and scores are read after
// Settle, and tests that loop over cases pop their screen before the next Start. Two tests at the
// end of each part call a board directly, without a screen.
template <class B, class Cycle>
class CycleTest : public BoardTest {
 protected:
  void Start(const Picture& picture, int refill = 0) {
    board_ = this->template MakeFrom<B>(picture, refill);
    board_->FindCombos();
    // The step captures this local copy rather than the fixture, so a screen keeps driving its own
    // board even after board_ is given another.
    auto board = board_;
    game_.Framework().PushScreen(BoardScreen::Create(board, [board] { Cycle::Step(*board); }), 1);
    game_.Run(1);
  }
  void ClickAt(int x, int y, int button = 1) {
    game_.MoveMouse(board_test::CentreX(*board_, x), board_test::CentreY(*board_, y));
    game_.Click(button);
    game_.Run(1);
  }
  bool AtRest() const {
    // A move passes through stages, and between two of them no tween may be running while popped
    // items or a collapse still wait. Leaving out one of these flags could end Settle halfway
    // through a move.
    return !board_->AnyTweenRunning() && board_->IsIdle() && !board_->AnyItemDead() && !board_->WasPopped() &&
           !board_->IsCascadePending() && !board_->IsMatchCheckPending() && !board_->IsCollapsePending();
  }
  void Settle() {
    // A failed assertion here leaves only Settle, not the test that called it, so the caller's own
    // checks still run and report.
    ASSERT_TRUE(game_.RunUntil([this] { return AtRest(); }, 600, "the board at rest"));
  }

  std::shared_ptr<B> board_;
};

using SwapCycleTest = CycleTest<SwapBoard, SwapMoveCycle>;
using ClickCycleTest = CycleTest<ClickBoard, ClickMoveCycle>;

struct SwapCase {
  const char* what;
  Picture board;
  // Clicks are column first, then row, while a picture lists its rows: click (1, 0) is the second
  // letter of the first string.
  std::vector<std::pair<int, int>> clicks;
  Picture after;
  int score;
  const char* sound;  // a sound the move must have played
};

// In the first case the top row rgrr becomes grrr; the three reds score 30 and, with no refill,
// leave g... behind. A swap that lines up nothing must end on its starting picture with a score of
// 0.
TEST_F(SwapCycleTest, SwapsPopAtOnceOrAreAlwaysUndone) {
  const SwapCase cases[] = {
      {"a swap that lines up three pops",
       kSwapBoard,
       {{0, 0}, {1, 0}},
       {"g...", "bogb", "gbog", "ogbo"},
       30,
       "../../Sfx/Sfx_JeltPop1.ogg"},
      {"a swap that makes no run is undone",
       kSwapBoard,
       {{0, 1}, {1, 1}},
       kSwapBoard,
       0,
       "../../Sfx/Sfx_JeltReturn.ogg"},
      {"a locked piece refuses",
       {"rgrr", "bOgb", "gbog", "ogbo"},
       {{0, 1}, {1, 1}},
       {"rgrr", "bOgb", "gbog", "ogbo"},
       0,
       "../../Sfx/Sfx_JeltLock.ogg"},
      {"a bonus item next to the chosen piece swaps with it",
       {"r*rg", "bogb", "gbog", "ogbo"},
       {{0, 0}, {1, 0}},
       {"r*rg", "bogb", "gbog", "ogbo"},
       0,
       "../../Sfx/Sfx_JeltReturn.ogg"},
      {"a bonus item with nothing chosen fires",
       {"r*rg", "bogb", "gbog", "ogbo"},
       {{1, 0}},
       {"....", "b.gb", "g.og", "o.bo"},
       600,
       "../../Sfx/Sfx_JeltPopX.ogg"},
      {"the chosen piece again deselects, a far cell moves the choice",
       kSwapBoard,
       {{0, 1}, {0, 1}, {3, 3}, {2, 2}},
       kSwapBoard,
       0,
       "../../Sfx/Sfx_JeltMove.ogg"},
  };
  for (const SwapCase& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.board);
    // Loading and the first frame come before this, so the counts below cover only the sounds of
    // the case's clicks.
    game_.Sounds().Clear();
    for (auto [x, y] : c.clicks) {
      ClickAt(x, y);
      // Each click waits for the board to rest, so the second click of a swap never meets a moving
      // piece.
      Settle();
    }
    EXPECT_EQ(PictureOf(*board_), c.after);
    EXPECT_EQ(board_->GetTotalScore(), c.score);
    // The last case turns the check round: its sound must not be heard, since choosing and
    // deselecting move no piece.
    const bool moveSound = std::string(c.sound) == "../../Sfx/Sfx_JeltMove.ogg";
    EXPECT_EQ(game_.Sounds().Count(c.sound), moveSound ? 0 : 1) << "a far cell or a deselect swaps nothing";
    EXPECT_EQ(board_->WasSwapped(), 0);
    game_.Framework().PopScreen();
  }
}

// The choice goes from none to (1, 1), on to (2, 2) and back to none. These clicks only change the
// selection, so the one frame run by ClickAt is enough.
TEST_F(SwapCycleTest, SelectionFollowsTheClicks) {
  Start(kSwapBoard);
  ClickAt(1, 1);
  EXPECT_EQ(board_->GetCursorAFlag(), 1);
  EXPECT_EQ(board_->IsCursorAVisible(), 1);
  EXPECT_EQ(board_->IsCursorBVisible(), 0);
  ClickAt(2, 2);  // a diagonal neighbour moves the choice
  EXPECT_EQ(board_->GetCursorAX(), 2);
  EXPECT_EQ(board_->GetCursorAFlag(), 1);
  ClickAt(2, 2);
  EXPECT_EQ(board_->GetCursorAFlag(), 0);
  EXPECT_EQ(board_->IsCursorAVisible(), 0);
}

// A board in play is always full; a cell without an item still never breaks a swap.
TEST_F(BoardTest, ACellWithoutAnItemCannotBeSwapped) {
  auto board = MakeFrom<SwapBoard>({"r.rr", "bogb", "gbog", "ogbo"});
  board->StoreItemPositions();
  // Both cursors are set by hand to the two cells of the swap, because the match search below
  // takes its cells from them.
  board->MoveCursorA(0, 0);
  board->MoveCursorB(1, 0);
  board->Swap(0, 0, 1, 0);
  EXPECT_EQ(board->AnyTweenRunning(), 0);
  EXPECT_EQ(board->FindMatches(board->GetCursorCells()), 0);
  EXPECT_EQ(board->ResolveMove(0), 0);
  EXPECT_EQ(PictureOf(*board)[0], "r.rr");
  // Moving the red piece into the empty cell would line up three reds: not a move.
  EXPECT_EQ(board->FindCombos(), 0);
}

struct ClickCase {
  const char* what;
  Picture board;
  int x, y;
  Picture after;
  int score;
};

// In the first case the two blues of column 0 pop and the red above drops from row 0 to row 2. In
// the fourth, column 0 empties beside an already empty column 1, so column 2 moves two places
// left.
TEST_F(ClickCycleTest, AClickPopsAClusterOfTwoOrMoreAndColumnsCloseLeft) {
  const ClickCase cases[] = {
      {"a pair pops and what stood above falls",
       {"rg..", "bg..", "br..", "rgr."},
       0,
       2,
       {".g..", ".g..", "rr..", "rgr."},
       20},
      {"a single piece does nothing",
       {"rg..", "bg..", "gb..", "rgr."},
       0,
       0,
       {"rg..", "bg..", "gb..", "rgr."},
       0},
      {"a cluster of four scores 50",
       {"rg..", "bg..", "gg..", "rbr."},
       1,
       0,
       {"....", "r...", "b...", "rbr."},
       50},
      {"an emptied column closes up to the left",
       {"..g.", "..b.", "r.b.", "r.r."},
       0,
       2,
       {"g...", "b...", "b...", "r..."},
       20},
      {"an empty cell does nothing",
       {"rg..", "bg..", "gb..", "rgr."},
       3,
       0,
       {"rg..", "bg..", "gb..", "rgr."},
       0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.board);
    ClickAt(c.x, c.y);
    Settle();
    EXPECT_EQ(PictureOf(*board_), c.after);
    EXPECT_EQ(board_->GetTotalScore(), c.score);
    // The cycle must have listed the moves again after the click: its stored count has to agree
    // with a fresh search of the settled board.
    EXPECT_EQ(board_->GetPossibleMoveCount(), board_->FindCombos());
    game_.Framework().PopScreen();
  }
}

TEST_F(BoardTest, ClickBoardFiresNothingWithoutAGroupAndNeverRefills) {
  // Equal colours touch only at their corners here, which does not make a group.
  auto board = MakeFrom<ClickBoard>({"rg", "gr"}, 0);
  EXPECT_EQ(board->FindCombos(), 0) << "no two touching pieces share a colour";
  EXPECT_EQ(board->NoMovesLeft(), 1);
  board->SelectItemAt(0, 0);
  EXPECT_EQ(board->FireItem(1), 0);
  EXPECT_EQ(board->AnyItemDead(), 0);
  auto pair = MakeFrom<ClickBoard>({"rr", "gb"}, 0);
  // The pointer has to be in place first, since the clicked cells are found from it; the group
  // they give is what FireItem then pops.
  PointAt(*pair, 0, 0);
  pair->FindMatches(pair->GetClickedCells());
  ASSERT_EQ(pair->FireItem(0), 1);
  ASSERT_TRUE(TickUntilAtRest(*pair));
  // Settle here is the board's own method, and its 0 means that no further group followed.
  EXPECT_EQ(pair->Settle(), 0) << "a click never cascades";
  EXPECT_EQ(PictureOf(*pair), (Picture{"..", "gb"}));
}

}  // namespace
