// Whole Classic games played through the pointer by a bot, on the shared harness.
#include <gtest/gtest.h>

#include "board/jelt.h"
#include "classic_fixture.h"
#include "data/game_stats.h"
#include "data/high_score_table.h"
#include "data/highscores.h"
#include "data/saved_game.h"
#include "modes/classic_screen.h"
#include "panels/continue_panel.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/results_panel.h"
#include "scene/bitmap_text.h"
#include "shell/framework.h"
#include "shell/game_data.h"

namespace {

using modes_test::ClassicGame;
using modes_test::LevelRun;

TEST(ClassicGame, NormalGameReachesLevelSixThroughABonusRound) {
  ClassicGame c(1, modes_test::OnePlayer(), 8);
  LevelRun run = c.Run();
  // lastStage keeps the stage seen on the previous call, so each stage change is acted on once,
  // however many frames the stage lasts.
  int scoreAtBonus = -1, levelBonusesChecked = 0, lastStage = 0;
  bool sawBonusRound = false, checkedEmptyClick = false, clickedLonePiece = false;
  const bool reached = run.Until(
      [&] {
        const int stage = c.screen->GetLevelUpStage();
        // The total is taken on the first sight of stage 2 and compared on the first sight of
        // stage 3, so the difference is what was added in between: 3000 at level 3.
        if (stage == 2 && lastStage != 2) scoreAtBonus = c.Board().GetTotalScore();
        if (stage == 3 && lastStage == 2) {
          // Normal keeps no countdown: the level bonus is exactly level x 1000.
          EXPECT_EQ(c.Board().GetTotalScore() - scoreAtBonus, c.Board().GetLevel() * 1000);
          ++levelBonusesChecked;
        }
        lastStage = stage;
        if (c.screen->GetPlayState() == 5) sawBonusRound = true;
        ClickBoard& bonus = *c.screen->GetBonusBoard();
        // Waiting for a click that scored gives the empty click something to repeat: a stale last
        // score added again would show in the total.
        if (!checkedEmptyClick && modes_test::WaitsForMove(bonus, 0) &&
            bonus.GetStats()->GetLastScore() > 0) {
          // After a click that scored, a click that pops nothing earns nothing.
          for (int y = 0; y < 8 && !checkedEmptyClick; ++y) {
            for (int x = 0; x < 8 && !checkedEmptyClick; ++x) {
              // The cast gives null for an empty cell and for an item that is not a Jelt; both are
              // skipped.
              auto piece = std::dynamic_pointer_cast<Jelt>(bonus.GetItem(x, y, 0));
              if (!piece) continue;
              bool alone = true;
              // The first entry names std::pair so that the type of the whole list can be deduced.
              // On edge cells this asks about coordinates such as -1 or 8.
              for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                alone = alone && !bonus.IsColourAt(x + dx, y + dy, piece->GetColour());
              if (!alone) continue;
              // The click lands on the bonus board, but the total watched is the one kept by the
              // main board.
              const int before = c.Board().GetTotalScore();
              c.game.MoveMouse(modes_test::CellX(x), modes_test::CellY(y));
              modes_test::Frames(c.game, 1);
              c.game.Click(1);
              modes_test::Frames(c.game, 3);
              EXPECT_EQ(c.Board().GetTotalScore(), before);
              checkedEmptyClick = clickedLonePiece = true;
            }
          }
          // Set even when no lone piece was found, so the search happens once; clickedLonePiece
          // then stays false and fails the expectation after the run.
          checkedEmptyClick = true;
        }
        // The level number alone is not enough: waiting for play to start lets the closing
        // "GetReady Go" be heard before the voices are compared.
        return c.Board().GetLevel() == 6 && c.Board().IsPlaying();
      },
      60000);
  ASSERT_TRUE(reached) << "level " << c.Board().GetLevel() << ", stage " << c.screen->GetLevelUpStage();
  EXPECT_EQ(run.invariantFailures, 0) << run.firstFailure;
  EXPECT_TRUE(sawBonusRound);
  // Guards against an empty success: zero failures means little unless the invariants were checked
  // at least once per frame.
  EXPECT_GE(run.checks, run.frames);
  EXPECT_TRUE(clickedLonePiece);
  EXPECT_EQ(levelBonusesChecked, 5);
  EXPECT_EQ(c.Board().GetTimerValue(), 0);

  // "NoMovesLeft" depends on how the boards fall, so it is dropped before the fixed sequence is
  // compared.
  std::vector<std::string> voices;
  for (const auto& v : modes_test::Voices(c.game.Sounds().Played()))
    if (v != "NoMovesLeft") voices.push_back(v);
  std::vector<std::string> expected{"Go"};
  for (int level = 1; level <= 5; ++level) {
    for (const char* v : {"LevelUp", "Bonus"}) expected.push_back(v);
    if (level == 5) {
      expected.push_back("BonusRound");
      expected.push_back("Go");
      // How the round ends depends on the play, so either voice is accepted. expected.size() is
      // the index of the next voice, 21 here (1 + 4 x 4 + 4), and the size test keeps that read in
      // range.
      expected.push_back(
          voices.size() > expected.size() && voices[expected.size()] == "Perfect" ? "Perfect" : "BonusOver");
      expected.push_back("Bonus");
    }
    expected.push_back("GetReady");
    expected.push_back("Go");
  }
  EXPECT_EQ(modes_test::Join(voices), modes_test::Join(expected));
}

// Speed: without moves the countdown runs out; the game over ends with the results
// panel and a row in the Classic Speed table.
TEST(ClassicGame, SpeedRunsOutOfTimeIntoResultsAndHighScoreRow) {
  ClassicGame c(2, modes_test::OnePlayer(), 250, 8000);
  LevelRun run = c.Run();
  ASSERT_TRUE(run.Until([&] { return c.Board().IsPlaying(); }, 600));
  // The condition is never true, so Until just runs its one-frame limit and its result is ignored;
  // then one move is made directly. After these four the bot stops and only time passes.
  for (int i = 0; i < 4; ++i) run.Until([&] { return false; }, 1), run.move(i);
  const int score = c.Board().GetTotalScore();
  bool timeWasOut = false;
  ASSERT_TRUE(modes_test::FramesUntil(
      c.game,
      [&] {
        // FramesUntil drives this wait instead of run.Until, so the invariants are checked by
        // hand.
        run.Check();
        if (c.Board().IsGameOver() && !timeWasOut) {
          timeWasOut = true;
          // The last frame's step can carry the countdown past zero, so a negative value is
          // accepted.
          EXPECT_LE(c.Board().GetTimerValue(), 0);
        }
        return c.screen->GetResultsPanel()->IsReady();
      },
      4000, "the results panel"));
  EXPECT_EQ(run.invariantFailures, 0) << run.firstFailure;
  EXPECT_TRUE(timeWasOut);
  // A few more frames let the panel's greeting play before the log is read.
  modes_test::Frames(c.game, 16);
  auto voices = modes_test::Voices(c.game.Sounds().Played());
  // The results panel greets the new top score itself.
  ASSERT_GE(voices.size(), 3u);
  // Only the last three voices are compared, since the moves made earlier may have added others.
  EXPECT_EQ(modes_test::Join({voices.end() - 3, voices.end()}), "TimesUp GameOver NewHighScore");
  auto table = c.game.Game().highscores->GetLocalTable(2, 2);
  ASSERT_GE(table->Count(), 1);
  EXPECT_EQ(table->GetEntry(0)->GetName(), "Ann");
  EXPECT_EQ(table->GetEntry(0)->GetScore(), c.Board().GetTotalScore());
  // The score was read right after the fourth move, whose points may still have been on their way.
  EXPECT_GE(c.Board().GetTotalScore(), score);
  // Ranks count from 1; 0 stands for no entry, as the next test expects.
  EXPECT_EQ(c.screen->GetResultsPanel()->GetNewEntryRank(), 1);
  EXPECT_EQ(c.screen->GetResultsPanel()->GetTitleText()->GetLines(0), "Classic, Speed");
  // The game is over: nothing is left to continue.
  EXPECT_FALSE(c.game.Game().profiles->GetPlayer(0)->GetClassicSpeedGame()->HasGame());
}

// A game over reached while the screen holds no valid time mode (as after Reset) has
// no table to enter: it reports no new high score, rather than the top place.
TEST(ClassicGame, GameOverWithoutAValidTimeModeEntersNoTable) {
  ClassicGame c(1);
  ASSERT_TRUE(modes_test::FramesUntil(
      c.game, [&] { return c.Board().IsPlaying(); }, 600, "play"));
  // Changed only once play has begun, so the game starts normally and just its ending meets the
  // invalid mode.
  c.screen->SetTimeMode(0);
  c.Board().SetPlaying(0);
  c.Board().SetGameOver(1);
  ASSERT_TRUE(modes_test::FramesUntil(
      c.game, [&] { return c.screen->GetResultsPanel()->IsReady(); }, 800, "the results panel"));
  EXPECT_EQ(c.screen->GetResultsPanel()->GetNewEntryRank(), 0);
  EXPECT_EQ(c.screen->GetResultsPanel()->IsVoicePending(), 0);
  // All four pairs of modes are looked at, so a score filed under the wrong table is noticed too.
  for (int gm = 1; gm <= 2; ++gm)
    for (int tm = 1; tm <= 2; ++tm) EXPECT_EQ(c.game.Game().highscores->GetLocalTable(gm, tm)->Count(), 0);
}

}  // namespace
