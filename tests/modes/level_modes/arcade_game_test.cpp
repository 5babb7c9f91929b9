// Whole Arcade games played through the pointer by a swap bot.
#include <gtest/gtest.h>

#include "arcade_fixture.h"
#include "data/high_score_table.h"
#include "data/highscores.h"
#include "panels/results_panel.h"
#include "scene/bitmap_text.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "support/recording_screen.h"

namespace {

using modes_test::ArcadeGame;
using modes_test::LevelRun;

// The swap board deals five colours, refills included.
bool FiveColours(const SwapBoard& board) {
  // Looks for the two colours that must not appear, 6 and 7; a board showing fewer than five
  // colours still passes.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      for (int colour = 6; colour <= 7; ++colour)
        if (board.IsColourAt(x, y, colour)) return false;
  return true;
}

TEST(ArcadeGame, NormalGameReachesLevelSixThroughABonusRound) {
  // A target of 10 in place of the fixture's 200 keeps the levels short enough to reach the sixth
  // within the limit below.
  ArcadeGame a(1, modes_test::OnePlayer(), 10);
  EXPECT_EQ(a.Board().GetTimeBonus(), 0);
  LevelRun run = a.Run();
  bool sawBonusRound = false, coloursKept = true;
  const bool reached = run.Until(
      [&] {
        // Both flags are gathered while the run goes on, because a round or a stray colour seen
        // midway may be gone by the end.
        if (a.screen->GetPlayState() == 5) sawBonusRound = true;
        if (a.Board().IsPlaying()) coloursKept = coloursKept && FiveColours(a.Board());
        return a.Board().GetLevel() == 6 && a.Board().IsPlaying();
      },
      60000);
  ASSERT_TRUE(reached) << "level " << a.Board().GetLevel() << ", stage " << a.screen->GetLevelUpStage();
  EXPECT_EQ(run.invariantFailures, 0) << run.firstFailure;
  EXPECT_TRUE(sawBonusRound);
  // At least as many checks as frames, so that zero failures cannot just mean that nothing was
  // checked.
  EXPECT_GE(run.checks, run.frames);
  EXPECT_TRUE(coloursKept);
  // The level start sets the Arcade thresholds and target again.
  EXPECT_EQ(a.Board().GetTarget(), 10);
  auto voices = modes_test::Voices(a.game.Sounds().Played());
  EXPECT_NE(modes_test::Join(voices).find("BonusRound Go"), std::string::npos) << modes_test::Join(voices);
}

TEST(ArcadeGame, SpeedRunsOutOfTimeIntoArcadeResults) {
  ArcadeGame a(2, modes_test::OnePlayer(), 200);
  EXPECT_EQ(a.Board().GetTimeBonus(), 200);
  LevelRun run = a.Run();
  ASSERT_TRUE(run.Until([&] { return a.Board().IsPlaying(); }, 600));
  // Popped pieces lengthen the countdown by 200 ms each; it stands still meanwhile.
  const int before = a.Board().GetTimerValue();
  run.move(0);
  ASSERT_TRUE(modes_test::FramesUntil(
      a.game, [&] { return modes_test::WaitsForMove(a.Board(), a.Board().WasSwapped()); }, 600,
      "the swap to settle"));
  const int popped = a.Board().GetLastJeltsPopped(-1);
  // Without a pop the bound below would hold even if no time were added.
  EXPECT_GT(popped, 0);
  // The slack is 40 frames of 17 ms, 680 ms: after three pops the timer may read at most 80 ms
  // less than before.
  EXPECT_GE(a.Board().GetTimerValue(), before + 200 * popped - 17 * 40);
  // Only frames pass here, with no further moves, so no pop puts off the end.
  ASSERT_TRUE(modes_test::FramesUntil(
      a.game, [&] { return a.screen->GetResultsPanel()->IsReady(); }, 4000, "the results"));
  EXPECT_LE(a.Board().GetTimerValue(), 0);
  EXPECT_EQ(a.screen->GetResultsPanel()->GetTitleText()->GetLines(0), "Arcade, Speed");
  auto table = a.game.Game().highscores->GetLocalTable(1, 2);
  ASSERT_EQ(table->Count(), 1);
  EXPECT_EQ(table->GetEntry(0)->GetName(), "Ann");
  // The score must land in one table only, not also under the other first key.
  EXPECT_EQ(a.game.Game().highscores->GetLocalTable(2, 2)->Count(), 0);
}

}  // namespace
