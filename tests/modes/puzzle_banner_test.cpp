// The Puzzle screen's titles cut short: a title the screen hides while it still zooms in
// must not leave the board waiting for a banner that can never end.
#include <gtest/gtest.h>

#include <string>

#include "data/player.h"
#include "platform/input.h"
#include "puzzle_fixture.h"
#include "scene/colour_rect.h"
#include "scene/static_image.h"
#include "shell/asset_manifest.h"

namespace {

using puzzle_test::PuzzleGame;

// Solves the first puzzle by the pointer and stops while the Puzzle Solved title is
// still zooming in.
void SolveAndStopMidZoom(PuzzleGame& p) {
  ASSERT_TRUE(p.ReadyToPlay());
  ASSERT_TRUE(p.PlaySolution(puzzle_test::OneTurn().solution));
  ASSERT_TRUE(p.game.RunUntil([&] { return p.screen->GetSequenceStage() == PuzzleScreen::kHideSolved; }, 60,
                              "the solved title"));
  p.game.Run(10);
  ASSERT_EQ(p.screen->GetSequenceStage(), PuzzleScreen::kHideSolved);
  ASSERT_EQ(p.Board().IsBannerBusy(), 1) << "the zoom lasts 80 steps";
  ASSERT_EQ(p.screen->GetSolvedTitle()->IsVisible(), 1);
}

TEST(PuzzleBanner, LeavingWhileTheSolvedTitleZoomsLetsTheNextVisitStart) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  SolveAndStopMidZoom(p);
  const int goVoices = p.game.Sounds().Count(std::string(kVoiceList[size_t(kVoiceGo)]));
  // Leaving for the menu resets the screen (hiding the titles); the next visit starts.
  p.screen->Reset();
  p.screen->NewSession();
  ASSERT_TRUE(p.ReadyToPlay()) << "stage " << p.screen->GetSequenceStage() << ", banner busy "
                               << p.Board().IsBannerBusy();
  EXPECT_EQ(p.game.Sounds().Count(std::string(kVoiceList[size_t(kVoiceGo)])), goVoices + 1);
  EXPECT_EQ(p.screen->GetSolvedTitle()->IsVisible(), 0);
  EXPECT_EQ(p.BoardCodes(), puzzle_test::PlainCodes(puzzle_test::OneTurn().rows));
}

TEST(PuzzleBanner, AReplayStartedWhileTheSolvedTitleZoomsStillTakesAPreviewClick) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  SolveAndStopMidZoom(p);
  // S hides the solved title and replays the puzzle; a preview chosen meanwhile ends
  // the replay and starts that puzzle.
  p.game.HoldKey(platform::kKeyS);
  p.Run(1);
  p.game.ReleaseKey(platform::kKeyS);
  ASSERT_TRUE(p.screen->IsReplaying());
  p.Run(5);
  ASSERT_TRUE(p.screen->IsReplaying());
  p.ClickOn(*p.screen->GetSolvedFrame(2));
  EXPECT_FALSE(p.screen->IsReplaying());
  EXPECT_EQ(p.Ann()->GetPuzzleLevel(), 2);
  ASSERT_TRUE(p.ReadyToPlay());
  EXPECT_EQ(p.BoardCodes(), puzzle_test::PlainCodes(puzzle_test::TwoTurns().rows));
}

// A star fired in a puzzle arms its bonus (flares circle, the pointer flashes); leaving
// for the menu must end them with the visit.
TEST(PuzzleBanner, LeavingWithAStarArmedEndsItsEffects) {
  PuzzleGame p(puzzle_test::Options({{{"....$..r", "rr.rgg.g"}, {4, 6, 4, 6, 4, 6, 1}}}));
  ASSERT_TRUE(p.ReadyToPlay());
  const int baseline = p.game.Framework().EffectCount();
  p.ClickAt(puzzle_test::CellX(4), puzzle_test::CellY(6));
  ASSERT_TRUE(p.game.RunUntil([&] { return p.Board().IsStarBonusActive() == 1; }, 300, "the star armed"));
  ASSERT_GT(p.game.Framework().EffectCount(), baseline);
  p.screen->Reset();
  p.Run(2);
  EXPECT_EQ(p.Board().IsStarBonusActive(), 0);
  EXPECT_EQ(p.game.Framework().EffectCount(), baseline) << "nothing of the star runs on over the menu";
}

}  // namespace
