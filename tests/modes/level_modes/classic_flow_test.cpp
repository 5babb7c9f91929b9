// The flows around Classic play: leaving through the in-game menu and continuing,
// boards without moves and their scrambles, and the hint's price.
#include <gtest/gtest.h>

#include "classic_fixture.h"
#include "data/game_stats.h"
#include "data/player.h"
#include "data/saved_game.h"
#include "modes/game_screen_parts.h"
#include "modes/mode_rules.h"
#include "panels/continue_panel.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/no_moves_left_panel.h"
#include "panels/panel_host.h"
#include "panels/results_panel.h"
#include "scene/bitmap_text.h"
#include "scene/static_image.h"

namespace {

using modes_test::ClassicGame;
using modes_test::Frames;
using modes_test::FramesUntil;

// Leaves the game through the in-game menu's Main Menu and the saved notice's Ok, and
// waits until the menu is back with its curtain open.
void LeaveToMenu(ClassicGame& c) {
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetMenuButton()));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.screen->GetGameMenu()->IsReady(); }, 200, "the in-game menu"));
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetGameMenu()->GetMainMenuButton()));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.screen->GetGameSavedPanel()->IsReady(); }, 200, "the notice"));
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetGameSavedPanel()->GetOkButton().picture));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.game.Framework().TopScreen() == c.menu; }, 600, "the menu"));
  Frames(c.game, 240);
}

void BackIntoGame(ClassicGame& c, int timeMode) {
  c.Begin(timeMode);
  c.game.Framework().PushScreen(c.screen, 0);
}

std::vector<int> Codes(const std::vector<int32_t>& v) { return std::vector<int>(v.begin(), v.end()); }

TEST(ClassicFlow, ContinueRestoresEverySavedValue) {
  ClassicGame c(2, modes_test::OnePlayer(), 250);
  auto run = c.Run();
  ASSERT_TRUE(run.Until([&] { return c.Board().IsPlaying(); }, 600));
  for (int i = 0; i < 3; ++i) run.move(i);
  ASSERT_TRUE(run.Until([&] { return modes_test::WaitsForMove(c.Board(), c.Board().WasRotated()); }, 600));
  Frames(c.game, 2);
  RotateBoard& b = c.Board();
  const std::vector<int> grid = b.ToCodeArray(1);
  const int score = b.GetTotalScore(), level = b.GetLevel(), scrambles = b.GetScramblesLeft();
  const std::vector<int> popped = b.GetLastJeltsPoppedArray(), total = b.GetTotalJeltsPoppedArray();
  const int locks = b.GetTotalJeltsUnlockPopped(), penalty = b.GetHintPenalty();
  const int combo = b.GetBestComboSize(), cascade = b.GetBestCascadeSize();
  ASSERT_GT(score, 0);
  LeaveToMenu(c);
  EXPECT_EQ(c.game.Framework().EffectCount(), c.baselineEffects);
  EXPECT_EQ(run.invariantFailures, 0) << run.firstFailure;

  auto saved = c.game.Game().profiles->GetPlayer(0)->GetClassicSpeedGame();
  ASSERT_TRUE(saved->HasGame());
  EXPECT_EQ(Codes(saved->GetGrid()), grid);
  const int timer = saved->GetTimer(), playTime = saved->GetTotalPlayTime();
  EXPECT_GT(timer, 0);

  BackIntoGame(c, 2);
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.screen->GetContinuePanel()->IsReady(); }, 200, "the question"));
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetContinuePanel()->GetYesButton().picture));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.screen->GetLevelUpStage() == 6; }, 100, "the level start"));
  EXPECT_EQ(b.ToCodeArray(1), grid);
  EXPECT_EQ(b.GetTotalScore(), score);
  EXPECT_EQ(b.GetLevel(), level);
  EXPECT_EQ(b.GetTimerValue(), timer);
  EXPECT_EQ(b.GetScramblesLeft(), scrambles);
  EXPECT_EQ(b.GetLastJeltsPoppedArray(), popped);
  EXPECT_EQ(b.GetTotalJeltsPoppedArray(), total);
  EXPECT_EQ(b.GetTotalJeltsUnlockPopped(), locks);
  EXPECT_EQ(b.GetHintPenalty(), penalty);
  EXPECT_EQ(b.GetBestComboSize(), combo);
  EXPECT_EQ(b.GetBestCascadeSize(), cascade);
  EXPECT_GE(b.GetPlayTime(), playTime);
  EXPECT_LT(b.GetPlayTime(), playTime + 1000);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.screen->GetStar(i)->IsVisible(), scrambles > i) << "star " << i;
  // The continued board deals its own colours.
  EXPECT_EQ(b.GetColourMin(), 1);
  EXPECT_EQ(b.GetColourMax(), 7);
  ASSERT_TRUE(run.Until([&] { return c.Board().IsPlaying(); }, 600));
  run.move(5);
  ASSERT_TRUE(run.Until([&] { return modes_test::WaitsForMove(c.Board(), c.Board().WasRotated()); }, 600));
  EXPECT_EQ(run.invariantFailures, 0) << run.firstFailure;
  // The record that was continued keeps its own arrays while the game goes on.
  EXPECT_EQ(Codes(saved->GetTotalJeltsPopped()), total);
}

// A saved game does not keep an armed star, so leaving with one ends its flares and the
// pointer's flash: the menu gets back the effects it had, a white pointer, and the
// continued game starts without the bonus.
TEST(ClassicFlow, LeavingWithAStarArmedEndsItsEffects) {
  ClassicGame c(1, modes_test::OnePlayer(), 250);
  auto run = c.Run();
  ASSERT_TRUE(run.Until([&] { return modes_test::WaitsForMove(c.Board(), c.Board().WasRotated()); }, 600));
  ASSERT_TRUE(modes_test::ArmStarAt(c.game, c.Board(), 3, 3));
  ASSERT_TRUE(c.game.Framework().pointerEffect);
  ASSERT_GT(c.game.Framework().EffectCount(), c.baselineEffects);
  LeaveToMenu(c);
  EXPECT_EQ(c.game.Framework().EffectCount(), c.baselineEffects);
  EXPECT_FALSE(c.game.Framework().pointerEffect);
  int r = 0, g = 0, b = 0;
  c.game.Framework().handPointer->GetColour(r, g, b);
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({255, 255, 255}));
  ASSERT_TRUE(c.game.Game().profiles->GetPlayer(0)->GetClassicNormalGame()->HasGame());

  BackIntoGame(c, 1);
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.screen->GetContinuePanel()->IsReady(); }, 200, "the question"));
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetContinuePanel()->GetYesButton().picture));
  ASSERT_TRUE(run.Until([&] { return modes_test::WaitsForMove(c.Board(), c.Board().WasRotated()); }, 600));
  EXPECT_EQ(c.Board().IsStarBonusActive(), 0);
  EXPECT_EQ(run.invariantFailures, 0) << run.firstFailure;
}

// A layout on which no turn makes a group: colour (x + 3y) mod 7 keeps every piece
// apart from its like. The test lays it whenever the board waits, as if the player's
// last move had left it.
std::vector<int> NoMoveLayout(RotateBoard& board) {
  for (int a = 1; a < 7; ++a) {
    for (int k = 1; k < 7; ++k) {
      std::vector<int> codes(64);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) codes[size_t(y * 8 + x)] = 8010 + (a * x + k * y) % 7 + 1;
      board.ResetFromCodes(codes);
      if (board.FindCombos() == 0) return codes;
    }
  }
  return {};
}

TEST(ClassicFlow, ThreeScramblesThenNoMovesEndTheGame) {
  ClassicGame c(1, modes_test::OnePlayer(), 250);
  auto run = c.Run();
  std::vector<int> starsSeen, panelCounts;
  int scramblesStarted = 0;
  for (int round = 0; round < 4; ++round) {
    ASSERT_TRUE(run.Until([&] { return modes_test::WaitsForMove(c.Board(), c.Board().WasRotated()); }, 2000));
    ASSERT_FALSE(NoMoveLayout(c.Board()).empty());
    if (round < 3) {
      ASSERT_TRUE(FramesUntil(
          c.game, [&] { return c.screen->GetNoMovesLeftPanel()->IsReady(); }, 200, "panel"));
      panelCounts.push_back(c.Board().GetScramblesLeft());
      ASSERT_TRUE(
          modes_test::ClickImage(c.game, *c.screen->GetNoMovesLeftPanel()->GetScrambleButton().picture));
      ASSERT_TRUE(FramesUntil(
          c.game, [&] { return c.Board().IsScrambling(); }, 60, "the scramble"));
      ++scramblesStarted;
      const int start = c.game.Fw()->GetTime();
      ASSERT_TRUE(FramesUntil(
          c.game, [&] { return c.Board().IsPlaying(); }, 400, "the scramble's end"));
      // 31 recolourings: the first at once, each of the others more than 100 ms after the
      // one before.
      EXPECT_GT(c.game.Fw()->GetTime() - start, 3000);
      Frames(c.game, 30);
      int stars = 0;
      for (int i = 0; i < 3; ++i) stars += c.screen->GetStar(i)->IsVisible() ? 1 : 0;
      starsSeen.push_back(stars);
    }
  }
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.Board().IsGameOver(); }, 100, "the game over"));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.screen->GetResultsPanel()->IsReady(); }, 800, "the results"));
  EXPECT_EQ(scramblesStarted, 3);
  EXPECT_EQ(panelCounts, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(starsSeen, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(c.game.Sounds().Count("../../Sfx/Voices/Voice_NoMovesLeft.wav"), 4);
  EXPECT_EQ(run.invariantFailures, 0) << run.firstFailure;
}

// A hint bought with the button costs level x 1000 points (never below 0) and 10 bar
// pops; the shown score lands on the real one even while points were still counting up.
TEST(ClassicFlow, HintCostsPointsAndTheShownScoreFollows) {
  ClassicGame c(1, modes_test::OnePlayer(), 250);
  auto run = c.Run();
  ASSERT_TRUE(run.Until([&] { return c.Board().GetTotalScore() >= 100; }, 20000));
  ASSERT_TRUE(run.Until([&] { return modes_test::WaitsForMove(c.Board(), c.Board().WasRotated()); }, 600));
  GameStats& stats = *c.Board().GetStats();
  const int total = stats.GetTotalScore(), penalty = stats.GetHintPenalty();
  const int pops = stats.GetLastJeltsPopped(-1);
  // The bar's position: what it shows and what it is still to show.
  auto bar = [&] { return stats.GetBarFill() + float(stats.GetBarPending()); };
  const float barBefore = bar();
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetHintButton()));
  EXPECT_TRUE(c.screen->IsHintShown());
  EXPECT_EQ(stats.GetTotalScore(), std::max(0, total - 1000));
  // (Pending pops are set in whole pops, so up to one tenth-pop step each way.)
  EXPECT_NEAR(bar(), barBefore - 10, 1.0);
  EXPECT_EQ(stats.GetHintPenalty(), std::min(penalty + 10, pops));
  EXPECT_EQ(stats.GetPendingScore(), 0);
  // A second hint is refused while the first is on show.
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetHintButton()));
  EXPECT_EQ(stats.GetTotalScore(), std::max(0, total - 1000));
  Frames(c.game, 60);
  EXPECT_EQ(stats.GetDisplayedScore(), stats.GetTotalScore());
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return !c.screen->IsHintShown(); }, 400, "the hint to fade"));
}

// The price of a bought hint follows the level: level x 1000 points, the total never
// going below 0, the shown score landing on it at once.
TEST(ClassicFlow, HintPriceFollowsTheLevel) {
  wimsels_test::GameHarness game;
  auto board = RotateBoard::Create(game.Fw(), game.Data(), 1, game.Data()->GetRandom());
  GameStats& stats = *board->GetStats();
  struct Case {
    int level, total, after;
  };
  const Case cases[] = {{1, 10000, 9000}, {3, 10000, 7000}, {3, 2500, 0}, {12, 20000, 8000}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", total " + std::to_string(c.total));
    stats.SetLevel(c.level);
    stats.SetTotalScore(c.total);
    ChargeHint(*board, ModeRules::Classic());
    EXPECT_EQ(stats.GetTotalScore(), c.after);
    EXPECT_EQ(stats.GetDisplayedScore(), c.after);
  }
}

}  // namespace

namespace {

// The transition resets the screen it leaves; a reset in the middle of a move's falls
// leaves no effect running on the items it removed.
TEST(ClassicFlow, ResetMidFallLeavesNoEffectBehind) {
  modes_test::ClassicGame c(1, modes_test::OnePlayer(), 250);
  auto run = c.Run();
  bool falling = false;
  for (int i = 0; i < 20 && !falling; ++i) {
    ASSERT_TRUE(run.Until([&] { return modes_test::WaitsForMove(c.Board(), c.Board().WasRotated()); }, 2000));
    run.move(i);
    // A move that popped: its settle starts the falls.
    falling = FramesUntil(
                  c.game,
                  [&] {
                    return c.Board().IsCascadePending() ||
                           (c.Board().AnyTweenRunning() && c.Board().GetLastJeltsPopped(-1) > 0 &&
                            !c.Board().AnyItemDead());
                  },
                  200, "the falls") &&
              c.Board().AnyTweenRunning();
  }
  ASSERT_TRUE(falling);
  ASSERT_GT(c.game.Framework().EffectCount(), c.baselineEffects);
  c.game.Framework().PopScreen();
  c.screen->Reset();
  Frames(c.game, 3);
  EXPECT_EQ(c.game.Framework().EffectCount(), c.baselineEffects);
}

}  // namespace

namespace {

// The Speed countdown: red with the clock tick below 6000 ms, held while the in-game
// menu is up, and out only when its milliseconds are gone.
TEST(ClassicFlow, SpeedCountdownWarnsHoldsAndEndsAtZero) {
  modes_test::ClassicGame c(2, modes_test::OnePlayer(), 250, 6500);
  auto& timer = *c.screen->GetTimerText();
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.Board().IsPlaying(); }, 600, "play"));
  EXPECT_EQ(timer.GetRed(), 255);
  EXPECT_EQ(timer.GetGreen(), 255);
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.Board().GetTimerValue() < 6000; }, 100, "the warning"));
  Frames(c.game, 2);
  EXPECT_EQ(timer.GetRed(), 237);
  EXPECT_EQ(timer.GetGreen(), 28);
  const int ticks = c.game.Sounds().Count("../../Sfx/Sfx_ClockTick.ogg");
  EXPECT_GE(ticks, 1);

  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetMenuButton()));
  const int held = c.Board().GetTimerValue();
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.screen->GetGameMenu()->IsReady(); }, 200, "the in-game menu"));
  Frames(c.game, 120);
  EXPECT_EQ(c.Board().GetTimerValue(), held);
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetGameMenu()->GetResumeButton()));
  // Back in play below the warning, the tick starts again.
  EXPECT_TRUE(FramesUntil(
      c.game, [&] { return c.game.Sounds().Count("../../Sfx/Sfx_ClockTick.ogg") == ticks + 1; }, 60,
      "the tick"));

  // The game ends only once no millisecond is left (a second's remainder is not 0).
  int timerAtEnd = 1;
  ASSERT_TRUE(FramesUntil(
      c.game,
      [&] {
        const bool over = c.Board().IsGameOver() || c.screen->GetGameOverStage() > 0;
        if (over && timerAtEnd == 1) timerAtEnd = c.Board().GetTimerValue();
        return over;
      },
      800, "the time to run out"));
  EXPECT_LE(timerAtEnd, 0);
  EXPECT_EQ(c.Board().GetTimerText(), "00:00");
}

}  // namespace

namespace {

// A player who has not turned the tutorial off sees it first; with a saved game the
// continue question follows, and without one the game starts.
TEST(ClassicFlow, TutorialComesFirstThenTheContinueQuestion) {
  for (const bool saved : {true, false}) {
    SCOPED_TRACE(saved ? "with a saved game" : "without a saved game");
    modes_test::ClassicGame c(1, modes_test::OnePlayer([saved](Player& p) {
                                p.SetClassicTutorialNoShow(0);
                                if (!saved) return;
                                auto game = SavedGame::Create();
                                std::vector<int32_t> grid(64);
                                for (int i = 0; i < 64; ++i) grid[size_t(i)] = 8011 + (i * 3 + i / 8) % 7;
                                game->SetGrid(grid);
                                game->SetScore(4321);
                                game->SetLevel(2);
                                game->SetScrambles(2);
                                p.SetClassicNormalGame(game);
                              }),
                              250);
    auto howToPlay = c.screen->GetGameMenu()->GetHowToPlayPanel();
    ASSERT_TRUE(FramesUntil(
        c.game, [&] { return howToPlay->IsReady(); }, 200, "the tutorial"));
    EXPECT_TRUE(howToPlay->GetPageTab(1)->IsVisible());
    EXPECT_FALSE(howToPlay->GetPageTab(2)->IsVisible());
    ASSERT_TRUE(modes_test::ClickImage(c.game, *howToPlay->GetOkButton()));
    if (saved) {
      ASSERT_TRUE(FramesUntil(
          c.game, [&] { return c.screen->GetContinuePanel()->IsReady(); }, 200, "the question"));
      ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetContinuePanel()->GetYesButton().picture));
      ASSERT_TRUE(FramesUntil(
          c.game, [&] { return c.Board().IsPlaying(); }, 600, "play"));
      EXPECT_EQ(c.Board().GetLevel(), 2);
      EXPECT_EQ(c.Board().GetScramblesLeft(), 2);
      EXPECT_GE(c.Board().GetTotalScore(), 4321);
    } else {
      ASSERT_TRUE(FramesUntil(
          c.game, [&] { return c.Board().IsPlaying(); }, 600, "play"));
      EXPECT_FALSE(c.screen->GetContinuePanel()->IsVisible());
      EXPECT_EQ(c.Board().GetLevel(), 1);
      EXPECT_EQ(c.Board().GetTotalScore(), 0);
    }
  }
}

}  // namespace

namespace {

// The in-game menu works during a bonus round: it is modal from its first frame (a
// click while it slides in pops nothing), refuses Main Menu, and Resume goes back to
// the round.
TEST(ClassicFlow, InGameMenuDuringABonusRound) {
  modes_test::ClassicGame c(1, modes_test::OnePlayer(), 4);
  auto run = c.Run();
  ClickBoard& bonus = *c.screen->GetBonusBoard();
  ASSERT_TRUE(run.Until([&] { return modes_test::WaitsForMove(bonus, 0); }, 40000));
  const int score = c.Board().GetTotalScore();
  const std::vector<int> cells = bonus.ToCodeArray(0);
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetMenuButton()));
  ASSERT_FALSE(bonus.GetPossibleMoves().empty());
  const MoveCombo cluster = bonus.GetPossibleMoves().front();
  c.game.MoveMouse(modes_test::CellX(cluster.x), modes_test::CellY(cluster.y));
  Frames(c.game);
  c.game.Click(1);
  Frames(c.game, 3);
  EXPECT_EQ(bonus.ToCodeArray(0), cells);
  EXPECT_EQ(c.Board().GetTotalScore(), score);
  auto menu = c.screen->GetGameMenu();
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return menu->IsReady(); }, 200, "the in-game menu"));
  EXPECT_EQ(menu->GetMainMenuRefused(), 1);
  ASSERT_TRUE(modes_test::ClickImage(c.game, *menu->GetMainMenuButton()));
  Frames(c.game, 5);
  EXPECT_TRUE(menu->IsReady());
  ASSERT_TRUE(modes_test::ClickImage(c.game, *menu->GetResumeButton()));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return bonus.IsPlaying() && !c.screen->GetPanels()->AnyPanelVisible(); }, 200,
      "the round again"));
  EXPECT_EQ(c.screen->GetPlayState(), 5);
  // The round takes clicks again, and they score into the main game.
  modes_test::PlayBonusClick(c.game, bonus);
  EXPECT_TRUE(FramesUntil(
      c.game, [&] { return c.Board().GetTotalScore() > score; }, 60, "the click's points"));
  EXPECT_EQ(run.invariantFailures, 0) << run.firstFailure;
}

// Play Again after the results starts a fresh game at level 1, without questions.
TEST(ClassicFlow, PlayAgainStartsAFreshGame) {
  modes_test::ClassicGame c(2, modes_test::OnePlayer(), 250, 2000);
  auto run = c.Run();
  ASSERT_TRUE(run.Until([&] { return c.Board().IsPlaying(); }, 600));
  run.move(0);
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.screen->GetResultsPanel()->IsReady(); }, 1500, "the results"));
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetResultsPanel()->GetPlayAgainButton()));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.Board().IsPlaying(); }, 600, "the new game"));
  EXPECT_EQ(c.Board().GetLevel(), 1);
  EXPECT_EQ(c.Board().GetTotalScore(), 0);
  EXPECT_EQ(c.Board().GetScramblesLeft(), 3);
  EXPECT_EQ(c.Board().IsDrawOnTop(), 0);
  EXPECT_GT(c.Board().GetTimerValue(), 1000);
  EXPECT_FALSE(c.screen->GetContinuePanel()->IsVisible());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(c.screen->GetStar(i)->IsVisible());
  EXPECT_EQ(run.invariantFailures, 0) << run.firstFailure;
}

}  // namespace

namespace {

// How To Play from the in-game menu returns to the menu: its closing is the menu's
// business, not the start of a game.
TEST(ClassicFlow, HowToPlayFromTheMenuGoesBackToTheMenu) {
  modes_test::ClassicGame c(1, modes_test::OnePlayer(), 250);
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return modes_test::WaitsForMove(c.Board(), c.Board().WasRotated()); }, 600, "play"));
  const std::vector<int> codes = c.Board().ToCodeArray(1);
  auto menu = c.screen->GetGameMenu();
  auto howToPlay = menu->GetHowToPlayPanel();
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetMenuButton()));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return menu->IsReady(); }, 200, "the in-game menu"));
  ASSERT_TRUE(modes_test::ClickImage(c.game, *menu->GetHowToPlayButton()));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return howToPlay->IsReady(); }, 200, "how to play"));
  ASSERT_TRUE(modes_test::ClickImage(c.game, *howToPlay->GetOkButton()));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return menu->IsReady(); }, 300, "the menu again"));
  EXPECT_EQ(c.screen->GetLevelUpStage(), 0);
  EXPECT_FALSE(c.Board().IsLevelingUp());
  ASSERT_TRUE(modes_test::ClickImage(c.game, *menu->GetResumeButton()));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.Board().IsPlaying(); }, 100, "play again"));
  EXPECT_EQ(c.Board().ToCodeArray(1), codes);
}

}  // namespace

namespace {

// Thirty seconds without a move bring a free hint below level 10, none from level 10.
TEST(ClassicFlow, AutomaticHintBelowLevelTenOnly) {
  for (const int level : {9, 10}) {
    SCOPED_TRACE("level " + std::to_string(level));
    modes_test::ClassicGame c(1, modes_test::OnePlayer(), 250);
    ASSERT_TRUE(FramesUntil(
        c.game, [&] { return modes_test::WaitsForMove(c.Board(), c.Board().WasRotated()); }, 600, "play"));
    c.Board().GetStats()->SetLevel(level);  // as if the player had got this far
    const int score = c.Board().GetTotalScore();
    c.game.MoveMouse(modes_test::kOffBoardX, modes_test::kOffBoardY);
    bool hinted = false;
    for (int i = 0; i < 1850 && !hinted; ++i) {  // 31.4 s of game time
      Frames(c.game);
      hinted = c.screen->IsHintShown();
    }
    EXPECT_EQ(hinted, level < 10);
    EXPECT_EQ(c.Board().GetTotalScore(), score);
  }
}

}  // namespace

namespace {

// A continued board that already holds a group pops it before the player moves.
TEST(ClassicFlow, RestoredGroupsPopFirst) {
  modes_test::ClassicGame c(1, modes_test::OnePlayer([](Player& p) {
                              auto game = SavedGame::Create();
                              std::vector<int32_t> grid(64);
                              for (int y = 0; y < 8; ++y)
                                for (int x = 0; x < 8; ++x)
                                  grid[size_t(y * 8 + x)] = 8010 + (x + 3 * y) % 7 + 1;
                              grid[0] = grid[1] = grid[2] = 8012;  // three greens in a row
                              game->SetGrid(grid);
                              game->SetScore(700);
                              game->SetLevel(1);
                              game->SetScrambles(3);
                              p.SetClassicNormalGame(game);
                            }),
                            250);
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.screen->GetContinuePanel()->IsReady(); }, 200, "the question"));
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetContinuePanel()->GetYesButton().picture));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.Board().IsResolvePending(); }, 60, "the restore"));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.Board().GetTotalScore() > 700; }, 600, "the restored group to pop"));
  EXPECT_GE(c.Board().GetLastJeltsPopped(2), 3);
}

}  // namespace
