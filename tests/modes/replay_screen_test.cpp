// The stored solution played by the replay, and how the replay differs from a player.
#include <gtest/gtest.h>

#include "modes/puzzle_screen.h"
#include "platform/input.h"
#include "puzzle_fixture.h"
#include "scene/static_image.h"
#include "shell/framework.h"

namespace {

using puzzle_test::PuzzleGame;

TEST(PuzzleReplay, PlaysEachFixtureSolutionToAnEmptyBoardWithoutMarkingIt) {
  const auto puzzles = puzzle_test::TwelvePuzzles();
  PuzzleGame p(puzzle_test::Options(puzzles));
  ASSERT_TRUE(p.ReadyToPlay());
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(testing::Message() << "puzzle " << k);
    if (k > 1) {
      ASSERT_TRUE(p.Choose(k));
    }
    ASSERT_TRUE(p.Replay());
    EXPECT_EQ(p.Board().IsEmpty(), 1);
    EXPECT_EQ(p.screen->GetReplayPointer()->IsVisible(), 0);
    EXPECT_EQ(p.screen->GetSelectNewTitle()->IsVisible(), 1);
    EXPECT_EQ(p.Board().IsPlaying(), 0);
    EXPECT_EQ(p.Ann()->GetPuzzleDone(k), 0);
  }
}

TEST(PuzzleReplay, AOneMoveSolutionEndsAfterOnePauseOfMoreThanHalfASecond) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  ASSERT_TRUE(p.ReadyToPlay());
  p.game.HoldKey(platform::kKeyS);
  p.game.Run(1);
  p.game.ReleaseKey(platform::kKeyS);
  ASSERT_TRUE(p.game.RunUntil([&] { return p.screen->GetReplayStage() == 12; }, 2000, "the pause"));
  const int pauseStart = p.game.Framework().GetTime();
  ASSERT_TRUE(p.game.RunUntil([&] { return !p.screen->IsReplaying(); }, 200, "the end of the replay"));
  EXPECT_GT(p.game.Framework().GetTime() - pauseStart, PuzzleScreen::kReplayPauseMs);
  EXPECT_EQ(p.screen->GetMoveIndex(), 0);
}

TEST(PuzzleReplay, HoldingTheKeyKeepsRestartingAndTheReplayRunsOnceReleased) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  ASSERT_TRUE(p.ReadyToPlay());
  p.game.HoldKey(platform::kKeySpace);
  p.game.Run(40);
  EXPECT_TRUE(p.screen->IsReplaying());
  EXPECT_LE(p.screen->GetReplayStage(), 1);
  p.game.ReleaseKey(platform::kKeySpace);
  ASSERT_TRUE(p.game.RunUntil([&] { return !p.screen->IsReplaying(); }, 3000, "the end of the replay"));
  EXPECT_EQ(p.Board().IsEmpty(), 1);
}

TEST(PuzzleReplay, TurnsTheBlockUnderThePointerEvenWithNoUpdateStepBeforeTheTurn) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  ASSERT_TRUE(p.ReadyToPlay());
  p.game.HoldKey(platform::kKeyS);
  p.game.Run(1);
  p.game.ReleaseKey(platform::kKeyS);
  ASSERT_TRUE(p.game.RunUntil([&] { return p.screen->GetReplayStage() == 4; }, 2000, "the walk"));
  // The pointer walks with the effects alone and the next two frames bring no update
  // step of the screen: the cursor, which the screen's update keeps under the pointer,
  // still frames the block the walk started from.
  for (int step = 0; step < PuzzleScreen::kReplayPointerSteps; ++step) p.game.Framework().UpdateEffects();
  ASSERT_EQ(p.Board().PxToCol(p.screen->GetReplayPointer()->GetXInt()), 2);
  ASSERT_EQ(p.Board().GetCursorAX(), 3);
  p.game.Framework().InputStep();
  p.game.Framework().InputStep();
  ASSERT_EQ(p.screen->GetReplayStage(), 7);
  EXPECT_EQ(p.Board().GetTurnedBlockX(), 2);
  EXPECT_EQ(p.Board().GetTurnedBlockY(), 6);
  ASSERT_TRUE(p.game.RunUntil([&] { return !p.screen->IsReplaying(); }, 2000, "the end of the replay"));
  EXPECT_EQ(p.Board().IsEmpty(), 1);
}

TEST(PuzzleReplay, AnEmptySolutionStartsNoReplayAndAFireAtAnEmptyCellDoesNothing) {
  auto empty = puzzle_test::OneTurn();
  empty.solution.clear();
  auto fireAtNothing = puzzle_test::OneTurn();
  fireAtNothing.solution = {0, 0, 0, 0, 0, 0, 1};
  PuzzleGame p(
      puzzle_test::Options({empty, fireAtNothing, puzzle_test::FireArrow(), puzzle_test::Diagonal()}));
  ASSERT_TRUE(p.ReadyToPlay());
  const std::vector<int> start = p.BoardCodes();
  p.game.HoldKey(platform::kKeyS);
  p.game.Run(3);
  p.game.ReleaseKey(platform::kKeyS);
  p.game.Run(10);
  EXPECT_FALSE(p.screen->IsReplaying());
  EXPECT_EQ(p.BoardCodes(), start);
  EXPECT_EQ(p.Board().IsPlaying(), 1);

  ASSERT_TRUE(p.Choose(2));
  ASSERT_TRUE(p.Replay());
  EXPECT_EQ(p.BoardCodes(), start);
}

TEST(PuzzleReplay, APreviewClickEndsTheReplayAndRestartsTheChosenPuzzle) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  ASSERT_TRUE(p.ReadyToPlay());
  p.game.HoldKey(platform::kKeyS);
  p.game.Run(1);
  p.game.ReleaseKey(platform::kKeyS);
  ASSERT_TRUE(p.game.RunUntil([&] { return p.screen->GetReplayStage() >= 4; }, 2000, "the walk"));
  ASSERT_TRUE(p.Choose(3));
  EXPECT_FALSE(p.screen->IsReplaying());
  EXPECT_EQ(p.screen->GetReplayPointer()->IsVisible(), 0);
  EXPECT_EQ(p.BoardCodes(), puzzle_test::PlainCodes(puzzle_test::FireArrow().rows));
}

// The replay keeps a turn that makes no group where it is (the board starts with
// failed turns kept); a player's such turn is turned back. A solution that needs the
// kept turn passes the replay and fails through the pointer, so content is checked
// both ways.
TEST(PuzzleReplay, ASolutionNoPlayerCanFollowPassesTheReplayAndFailsThroughThePointer) {
  const auto bad = puzzle_test::NeedsAKeptFailedTurn();
  PuzzleGame p(
      puzzle_test::Options({bad, puzzle_test::OneTurn(), puzzle_test::FireArrow(), puzzle_test::Diagonal()}));
  ASSERT_TRUE(p.ReadyToPlay());
  ASSERT_TRUE(p.Replay());
  EXPECT_EQ(p.Board().IsEmpty(), 1);

  ASSERT_TRUE(p.Choose(1));
  ASSERT_TRUE(p.PlaySolution(bad.solution));
  EXPECT_EQ(p.Board().IsEmpty(), 0);
  EXPECT_EQ(p.BoardCodes(), puzzle_test::PlainCodes(bad.rows));
  EXPECT_EQ(p.Ann()->GetPuzzleDone(1), 0);
}

}  // namespace
