// The level end of Classic: its bonus in Speed, and its priority over a stuck board.
#include <gtest/gtest.h>

#include "classic_fixture.h"
#include "data/game_stats.h"
#include "panels/no_moves_left_panel.h"
#include "panels/panel_host.h"

namespace {

using modes_test::ClassicGame;
using modes_test::Frames;
using modes_test::FramesUntil;

// In Speed the level bonus adds 100 points for each second in the seconds field of
// the countdown that is left: with more than a minute left, only the seconds within
// the current minute count.
TEST(ClassicLevel, SpeedLevelBonusCountsTheSecondsLeft) {
  ClassicGame c(2, modes_test::OnePlayer(), 8, 75000);
  auto run = c.Run();
  int timerAtEnd = -1, scoreBefore = -1, last = 0;
  ASSERT_TRUE(run.Until(
      [&] {
        const int stage = c.screen->GetLevelUpStage();
        if (c.Board().IsLevelingUp() && stage == 1 && last == 0) timerAtEnd = c.Board().GetTimerValue();
        if (stage == 2 && last != 2) scoreBefore = c.Board().GetTotalScore();
        const bool done = stage == 3 && last == 2;
        last = stage;
        return done;
      },
      20000));
  ASSERT_GT(timerAtEnd, 60000);
  const int seconds = timerAtEnd / 1000 % 60;
  EXPECT_EQ(c.Board().GetTotalScore() - scoreBefore, 1000 + 100 * seconds);
}

// A move that reaches the target on a board left without moves ends the level; the
// board is not scrambled.
TEST(ClassicLevel, TargetReachedBeatsNoMovesLeft) {
  ClassicGame c(1, modes_test::OnePlayer(), 250);
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return modes_test::WaitsForMove(c.Board(), c.Board().WasRotated()); }, 600, "play"));
  std::vector<int> codes(64);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) codes[size_t(y * 8 + x)] = 8010 + (x + 3 * y) % 7 + 1;
  c.Board().ResetFromCodes(codes);
  ASSERT_EQ(c.Board().FindCombos(), 0);
  c.Board().SetTarget(0);
  Frames(c.game, 2);
  EXPECT_TRUE(c.Board().IsLevelingUp());
  EXPECT_EQ(c.Board().GetScramblesLeft(), 3);
  EXPECT_FALSE(c.screen->GetNoMovesLeftPanel()->IsVisible());
}

}  // namespace
