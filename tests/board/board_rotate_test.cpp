// The rotate board through its move cycle, driven by pointer input on the harness.
#include <gtest/gtest.h>

#include "board/rules/rotate_rules.h"
#include "board_fixture.h"
#include "data/game_stats.h"

namespace {

using board_test::BoardScreen;
using board_test::BoardTest;
using board_test::Picture;
using board_test::PictureOf;

// No two touching pieces share a colour, and no single turn of a block at the top
// left makes a group.
const Picture kQuiet{"rgbo", "ovrg", "gbov", "vrgb"};

class RotateCycleTest : public BoardTest {
 protected:
  void Start(const Picture& picture, int refill = 0) {
    board_ = MakeFrom<RotateBoard>(picture, refill);
    auto board = board_;
    game_.Framework().PushScreen(BoardScreen::Create(board, [board] { RotateMoveCycle::Step(*board); }), 1);
  }
  void Point(int x, int y) {
    game_.MoveMouse(board_test::CentreX(*board_, x), board_test::CentreY(*board_, y));
  }
  void Leave() { game_.MoveMouse(40, 40); }
  // The board waits for the player again: nothing moves, pops, dies or is pending, and
  // no turn waits to be resolved.
  bool AtRest() const {
    return !board_->AnyTweenRunning() && board_->IsIdle() && !board_->AnyItemDead() && !board_->WasPopped() &&
           !board_->IsCascadePending() && !board_->IsMatchCheckPending() && !board_->WasRotated() &&
           !board_->IsResolvePending();
  }
  void Settle() {
    ASSERT_TRUE(game_.RunUntil([this] { return AtRest(); }, 600, "the board at rest"));
  }

  std::shared_ptr<RotateBoard> board_;
};

struct TurnCase {
  const char* what;
  Picture start;
  std::vector<int> buttons;  // clicks on the top-left block, in order
  Picture turned;            // after the clicks, before leaving
  bool leaveOffBoard;        // leave by the board's edge, else by another block
};

TEST_F(RotateCycleTest, TurnsShowAtOnceAndAFailedMoveGoesBackWhenTheCursorLeaves) {
  const TurnCase cases[] = {
      {"left click turns anticlockwise", kQuiet, {1}, {"gvbo", "rorg", "gbov", "vrgb"}, false},
      {"right click turns clockwise", kQuiet, {2}, {"orbo", "vgrg", "gbov", "vrgb"}, true},
      {"two turns make half a turn", kQuiet, {1, 1}, {"vobo", "grrg", "gbov", "vrgb"}, false},
      {"a turn and its reverse", kQuiet, {1, 2}, kQuiet, true},
      // The empty cell that lands in the corner never moves; the pieces around it do.
      {"an empty cell turned into the top-left",
       {"r.bo", "ovrg", "gbov", "vrgb"},
       {1},
       {".vbo", "rorg", "gbov", "vrgb"},
       false},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.start);
    Point(0, 0);
    game_.Run(2);
    for (int button : c.buttons) {
      game_.Click(button);
      game_.Run(1);
      ASSERT_TRUE(game_.RunUntil([this] { return !board_->AnyTweenRunning(); }, 100, "the turn"));
      game_.Run(1);
    }
    EXPECT_EQ(PictureOf(*board_), c.turned);
    EXPECT_EQ(board_->WasRotated(), 1);
    game_.Sounds().Clear();
    if (c.leaveOffBoard) {
      Leave();
    } else {
      Point(3, 3);
    }
    game_.Run(1);
    Settle();
    EXPECT_EQ(PictureOf(*board_), c.start) << "back to the position before the first turn";
    EXPECT_EQ(board_->WasRotated(), 0);
    EXPECT_EQ(board_->KeepsFailedMoves(), 1);
    EXPECT_EQ(game_.Sounds().Count("../../Sfx/Sfx_JeltReturn.ogg"), c.turned == c.start ? 0 : 1);
    EXPECT_EQ(board_->GetTotalScore(), 0);
    game_.Framework().PopScreen();
  }
}

// The turned block is the one the turn was made at, even when the click came in the
// frame in which the pointer reached it and the pointer then left the board.
TEST_F(RotateCycleTest, AClickAsThePointerEntersABlockIsTakenBackAtThatBlock) {
  Start(kQuiet);
  Point(0, 0);
  game_.Run(2);
  Point(2, 2);
  game_.Click(1);
  game_.Run(1);
  ASSERT_TRUE(game_.RunUntil([this] { return !board_->AnyTweenRunning(); }, 100, "the turn"));
  EXPECT_EQ(PictureOf(*board_)[2], "gbvb") << "block (2, 2) turned";
  Leave();
  game_.Run(1);
  Settle();
  EXPECT_EQ(PictureOf(*board_), kQuiet);
}

TEST_F(RotateCycleTest, ALockedPieceMakesTheBlockRefuseWithABump) {
  Start({"rgbo", "oVrg", "gbov", "vrgb"});
  Point(0, 0);
  game_.Run(2);
  game_.Sounds().Clear();
  game_.Click(1);
  game_.Run(1);
  EXPECT_EQ(board_->AnyTweenRunning(), 1) << "the four items lean and come back";
  EXPECT_EQ(game_.Sounds().Count("../../Sfx/Sfx_JeltLock.ogg"), 1);
  ASSERT_TRUE(game_.RunUntil([this] { return !board_->AnyTweenRunning(); }, 100, "the bump"));
  EXPECT_EQ(board_->GetItem(0, 0, 0)->GetSpriteX(), board_->ColToPx(0)) << "back in place";
  Leave();
  game_.Run(1);
  Settle();
  EXPECT_EQ(PictureOf(*board_), (Picture{"rgbo", "oVrg", "gbov", "vrgb"}));
}

TEST_F(RotateCycleTest, AClickOnABonusItemFiresItInsteadOfTurning) {
  Start({"rgbo", "o*rg", "gbov", "vrgb"});
  Point(1, 1);
  game_.Run(2);
  game_.Click(1);
  game_.Run(1);
  EXPECT_EQ(board_->WasRotated(), 0);
  EXPECT_EQ(board_->WasItemFired(), 1);
  Settle();
  // Row 1 and column 1 are gone; what stood above fell.
  EXPECT_EQ(PictureOf(*board_), (Picture{"....", "r.bo", "g.ov", "v.gb"}));
  EXPECT_EQ(board_->GetTotalScore(), 600);
}

TEST_F(RotateCycleTest, AMatchingTurnScoresWhenTheCursorMovesOnAndTheBoardSettles) {
  game_.Random().Seed(7);
  auto probe = Make<RotateBoard>(8, 8, 1);
  probe->FillRandom(0, 0, 0);
  probe->RemoveStartMatches();
  ASSERT_GT(probe->FindCombos(), 0);
  const CellGrid cells = probe->ToCells();
  Start(CellsToPicture(cells), 1);
  board_->FindCombos();
  // A move that one clockwise turn makes.
  std::optional<MoveCombo> move;
  for (const MoveCombo& m : board_->GetPossibleMoves()) {
    const GridCoord to = RotateRules::TurnedCell(m.x, m.y, m.fromX, m.fromY, 2);
    if (m.size > 1 && to.x == m.toX && to.y == m.toY) {
      move = m;
      break;
    }
  }
  ASSERT_TRUE(move.has_value());
  Point(move->x, move->y);
  game_.Run(2);
  game_.Click(2);
  game_.Run(1);
  ASSERT_TRUE(game_.RunUntil([this] { return !board_->AnyTweenRunning(); }, 100, "the turn"));
  game_.Run(1);
  EXPECT_EQ(board_->GetTotalScore(), 0) << "nothing scores while the player may still turn";
  EXPECT_GE(board_->GetGroupCount(), 1);
  Point(move->x == 0 ? 6 : 0, move->y == 0 ? 6 : 0);
  // The found groups wobble first; the move is resolved in the first frame after.
  ASSERT_TRUE(game_.RunUntil([this] { return board_->WasRotated() == 0; }, 100, "the resolve"));
  EXPECT_GT(board_->GetTotalScore(), 0);
  Settle();
  EXPECT_EQ(board_->CountEmptyCells(), 0) << "refilled";
  EXPECT_EQ(board_->FindMatches(board_->AllCells(), 0), 0) << "no group left once settled";
  EXPECT_EQ(board_->GetPossibleMoveCount(), board_->FindCombos()) << "the moves were listed again";
}

TEST_F(RotateCycleTest, GroupsOfARestoredGameScoreAtTheFirstStep) {
  board_ = Make<RotateBoard>(4, 4, 0);
  board_->RestoreGame(CellsFromPicture({"rrrg", "gbob", "bogo", "ogbg"}).ToCodeArray(true), 100, 1, 0, 3, {},
                      {}, 0, 0, 0, 0, 0);
  board_->DropInByRows();
  ASSERT_GT(board_->FindMatches(board_->AllCells(), 0), 0);
  board_->SetResolvePending(1);
  auto board = board_;
  game_.Framework().PushScreen(BoardScreen::Create(board, [board] { RotateMoveCycle::Step(*board); }), 1);
  Leave();
  Settle();
  EXPECT_EQ(board_->GetTotalScore(), 130);
  EXPECT_EQ(PictureOf(*board_)[0], "...g");
}

// The Puzzle screen's undo takes a turn back itself: the next cursor move resolves nothing.
TEST_F(RotateCycleTest, AfterAnUndoTheCursorMoveResolvesNothing) {
  board_ = MakeFrom<RotateBoard>(kQuiet);
  auto board = board_;
  MoveCycleOptions options;
  options.useUndone = 1;
  options.collectMoves = 0;
  game_.Framework().PushScreen(
      BoardScreen::Create(board, [board, options] { RotateMoveCycle::Step(*board, options); }), 1);
  Point(0, 0);
  game_.Run(2);
  game_.Click(1);
  game_.Run(1);
  ASSERT_TRUE(game_.RunUntil([this] { return !board_->AnyTweenRunning(); }, 100, "the turn"));
  board_->SetUndone(1);
  Point(3, 3);
  game_.Run(2);
  EXPECT_EQ(board_->WasRotated(), 0);
  EXPECT_EQ(board_->WasUndone(), 0);
  EXPECT_EQ(PictureOf(*board_)[0], "gvbo") << "the turn was left to the undo";
}

}  // namespace
