// The Speed countdown runs only while the player can move: from every start of play
// (the Go of a new game, Resume, Play Again, a continued game, the level after a bonus
// round) the first click the board takes finds the clock where that start left it.
#include <gtest/gtest.h>

#include <functional>

#include "arcade_fixture.h"
#include "classic_fixture.h"
#include "data/game_stats.h"
#include "data/player.h"
#include "data/saved_game.h"
#include "panels/continue_panel.h"
#include "panels/game_menu_panel.h"
#include "panels/results_panel.h"

namespace {

using modes_test::ClassicGame;
using modes_test::ClickImage;
using modes_test::Frames;
using modes_test::FramesUntil;

// The pointer's first frame back on the board may go to a side button it left (one
// change a frame), so one step may pass before a click is taken.
constexpr int kOneStepMs = wimsels_test::GameHarness::kFrameMs;

// Clicks the middle of the board every frame until a click is taken; the countdown's
// reading just before the frame that took it.
int TimerAtFirstMove(wimsels_test::GameHarness& game, const Board& board,
                     const std::function<bool()>& taken) {
  game.MoveMouse(modes_test::CellX(3), modes_test::CellY(3));
  int before = board.GetTimerValue();
  for (int i = 0; i < 1500 && !taken(); ++i) {
    before = board.GetTimerValue();
    game.Click(1);
    Frames(game);
  }
  EXPECT_TRUE(taken()) << "no click was taken";
  return before;
}

int TimerAtFirstTurn(ClassicGame& c) {
  return TimerAtFirstMove(c.game, c.Board(), [&] { return c.Board().WasRotated() == 1; });
}

// Opens the in-game menu, waits until it is ready and answers Resume; the countdown's
// reading as the menu starts to close.
int OpenMenuAndResume(wimsels_test::GameHarness& game, LevelModeScreen& screen) {
  EXPECT_TRUE(ClickImage(game, *screen.GetMenuButton()));
  EXPECT_TRUE(FramesUntil(
      game, [&] { return screen.GetGameMenu()->IsReady(); }, 200, "the in-game menu"));
  EXPECT_TRUE(ClickImage(game, *screen.GetGameMenu()->GetResumeButton()));
  return screen.GetMainBoard()->GetTimerValue();
}

TEST(SpeedCountdown, StartsWithTheFirstMoveAfterGo) {
  ClassicGame c(2, modes_test::OnePlayer(), 250, 30000);
  EXPECT_LE(30000 - TimerAtFirstTurn(c), kOneStepMs);
}

TEST(SpeedCountdown, ResumeLosesNothingWhileTheMenuFadesOut) {
  ClassicGame c(2, modes_test::OnePlayer(), 250, 30000);
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return modes_test::WaitsForMove(c.Board(), 0); }, 600, "play"));
  const int resumed = OpenMenuAndResume(c.game, *c.screen);
  EXPECT_LE(resumed - TimerAtFirstTurn(c), kOneStepMs);
}

TEST(SpeedCountdown, ArcadeResumeLosesNothingWhileTheMenuFadesOut) {
  modes_test::ArcadeGame a(2);
  SwapBoard& board = a.Board();
  ASSERT_TRUE(FramesUntil(
      a.game, [&] { return modes_test::WaitsForMove(board, board.WasSwapped()); }, 600, "play"));
  const int resumed = OpenMenuAndResume(a.game, *a.screen);
  const int atMove = TimerAtFirstMove(a.game, board, [&] { return board.GetCursorAFlag() == 1; });
  EXPECT_LE(resumed - atMove, kOneStepMs);
}

TEST(SpeedCountdown, PlayAgainStartsWithTheFirstMove) {
  ClassicGame c(2, modes_test::OnePlayer(), 250, 2000);
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.screen->GetResultsPanel()->IsReady(); }, 1500, "the results"));
  ASSERT_TRUE(ClickImage(c.game, *c.screen->GetResultsPanel()->GetPlayAgainButton()));
  EXPECT_LE(2000 - TimerAtFirstTurn(c), kOneStepMs);
}

TEST(SpeedCountdown, AContinuedGameStartsWithTheFirstMove) {
  constexpr int kSavedTimer = 12345;
  ClassicGame c(2, modes_test::OnePlayer([](Player& p) {
                  auto saved = SavedGame::Create();
                  // No two touching pieces share a colour: nothing pops before play.
                  std::vector<int32_t> grid(64);
                  for (int i = 0; i < 64; ++i) grid[size_t(i)] = 8011 + (3 * (i % 8) + 4 * (i / 8)) % 7;
                  saved->SetGrid(grid);
                  saved->SetLevel(2);
                  saved->SetTimer(kSavedTimer);
                  saved->SetScrambles(3);
                  p.SetClassicSpeedGame(saved);
                }),
                250);
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.screen->GetContinuePanel()->IsReady(); }, 200, "the question"));
  ASSERT_TRUE(ClickImage(c.game, *c.screen->GetContinuePanel()->GetYesButton().picture));
  EXPECT_LE(kSavedTimer - TimerAtFirstTurn(c), kOneStepMs);
}

TEST(SpeedCountdown, TheLevelAfterABonusRoundStartsWithTheFirstMove) {
  ClassicGame c(2, modes_test::OnePlayer(), 4, 30000);
  // The first level to finish is a fifth one, so a bonus round follows it.
  c.Board().GetStats()->SetLevel(5);
  auto run = c.Run();
  bool sawBonusRound = false;
  ASSERT_TRUE(run.Until(
      [&] {
        sawBonusRound = sawBonusRound || c.screen->GetPlayState() == 5;
        return c.Board().GetLevel() == 6;
      },
      20000));
  EXPECT_TRUE(sawBonusRound);
  EXPECT_LE(30000 - TimerAtFirstTurn(c), kOneStepMs);
  EXPECT_EQ(run.invariantFailures, 0) << run.firstFailure;
}

}  // namespace
