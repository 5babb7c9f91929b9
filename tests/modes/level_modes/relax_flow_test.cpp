// Relax around its play: players with different awards, boards without moves, hints.
#include <gtest/gtest.h>

#include "board/rotate_board.h"
#include "data/game_stats.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "level_mode_bot.h"
#include "modes/relax_screen.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/no_moves_left_panel.h"
#include "panels/panel_host.h"
#include "panels/panel_kit.h"
#include "scene/bitmap_text.h"
#include "shell/framework.h"
#include "shell/game_data.h"

namespace {

using modes_test::Frames;
using modes_test::FramesUntil;

// Checks what surrounds a Relax session: whose award icons show, what happens on a board without
// moves, what a hint costs, and which effects survive leaving. RelaxVisit builds a harness and a
// screen already in play, and the tests then wait in passes, click pictures and read the board,
// its stats and the icons. The session loads the player chosen in the options, so a change of
// player needs Reset and NewSession again. The last test builds its own harness, because it needs
// a menu under the screen.
struct RelaxVisit {
  explicit RelaxVisit(wimsels_test::HarnessOptions options = modes_test::OnePlayer())
      : game(std::move(options)) {
    screen = RelaxScreen::Create(game.Fw(), game.Data(), 0);
    // Start runs once per screen; Reset and NewSession open each session and come before the push,
    // so the first pass already finds a prepared board.
    screen->Start();
    screen->Reset();
    screen->NewSession();
    game.Framework().PushScreen(screen, 0);
  }
  RotateBoard& Board() { return *screen->GetBoard(); }
  bool WaitForPlay() {
    return FramesUntil(
        game, [&] { return modes_test::WaitsForMove(Board(), Board().WasRotated()); }, 800, "play");
  }
  // Tells how many of the first count icons show, not which ones.
  int Visible(int count, const std::function<std::shared_ptr<StaticImage>(int)>& icon) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += icon(i)->IsVisible() ? 1 : 0;
    return n;
  }

  // Declared before the screen, so the harness is built first and destroyed last.
  wimsels_test::GameHarness game;
  std::shared_ptr<RelaxScreen> screen;
};

// A visit shows the current player's awards only, not those an earlier player left.
TEST(RelaxFlow, AnotherPlayersIconsDoNotStay) {
  auto options = modes_test::OnePlayer([](Player& p) {
    p.SetNumOfMedals(7);
    p.SetNumOfCups(2);
  });
  // The new function replaces the old one, so the old one is copied and called first; without that
  // call Ann would not exist.
  auto base = options.customise;
  options.customise = [base](DataSet& set) {
    base(set);
    set.GetProfiles()->AddPlayer("Bo");
    for (int i = 0; i < set.GetProfiles()->GetPlayerCount(); ++i)
      set.GetProfiles()->GetPlayer(i)->SetClassicTutorialNoShow(1);
  };
  RelaxVisit r(options);
  // Ann's index is looked up by name, so the test does not depend on the order of the profiles.
  // With two players the other one is 1 - ann.
  const int ann = r.game.Game().profiles->GetPlayerName(0) == "Ann" ? 0 : 1;
  r.game.Game().options->SetLastPlayerIndex(ann);
  r.screen->Reset();
  r.screen->NewSession();
  EXPECT_EQ(r.Visible(10, [&](int i) { return r.screen->GetMedal(i); }), 7);
  EXPECT_EQ(r.Visible(5, [&](int i) { return r.screen->GetCup(i); }), 2);
  r.game.Game().options->SetLastPlayerIndex(1 - ann);
  r.screen->Reset();
  r.screen->NewSession();
  EXPECT_EQ(r.Visible(10, [&](int i) { return r.screen->GetMedal(i); }), 0);
  EXPECT_EQ(r.Visible(5, [&](int i) { return r.screen->GetCup(i); }), 0);
  EXPECT_EQ(r.Visible(5, [&](int i) { return r.screen->GetShield(i); }), 0);
}

// Tries 36 striped patterns on the board itself and returns the first in which FindCombos counts
// nothing. The board is left holding that pattern, which the caller relies on. If none fits, the
// result is empty.
std::vector<int> NoMoveLayout(RotateBoard& board) {
  for (int a = 1; a < 7; ++a) {
    for (int k = 1; k < 7; ++k) {
      std::vector<int> codes(64);
      // Codes run from 8011 to 8017. With a = 2 and k = 3, cell (1, 1) gives 5 % 7 + 1 = 6, so
      // 8016. As a and k are never multiples of 7, side-by-side and stacked neighbours always
      // differ.
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) codes[size_t(y * 8 + x)] = 8010 + (a * x + k * y) % 7 + 1;
      board.ResetFromCodes(codes);
      if (board.FindCombos() == 0) return codes;
    }
  }
  return {};
}

// Relax never runs out of scrambles, and its panel shows no count.
TEST(RelaxFlow, BoardsWithoutMovesAreScrambledWithoutLimit) {
  RelaxVisit r;
  for (int round = 0; round < 4; ++round) {
    ASSERT_TRUE(r.WaitForPlay());
    // This call also puts the dead layout on the board; the panel awaited next is the screen's
    // answer to it.
    ASSERT_FALSE(NoMoveLayout(r.Board()).empty());
    auto panel = r.screen->GetNoMovesLeftPanel();
    ASSERT_TRUE(FramesUntil(
        r.game, [&] { return panel->IsReady(); }, 200, "the panel"));
    EXPECT_EQ(panel->GetMessage()->GetLines(panel->GetMessage()->LineCount() - 1).find("Scrambles"),
              std::string::npos);
    ASSERT_TRUE(modes_test::ClickImage(r.game, *panel->GetScrambleButton().picture));
    ASSERT_TRUE(FramesUntil(
        r.game, [&] { return r.Board().IsPlaying(); }, 500, "the scramble's end"));
    EXPECT_GT(r.Board().GetPossibleMoveCount(), 0);
  }
}

// A hint at level 1 costs 1000 points (the total never below 0) and 10 bar pops; a
// second one waits until the first has faded.
TEST(RelaxFlow, HintCostsAThousandAndWaitsForTheLastOne) {
  RelaxVisit r;
  ASSERT_TRUE(r.WaitForPlay());
  GameStats& stats = *r.Board().GetStats();
  // The three clicks trace 1500 - 1000 = 500, then 500 unchanged while the hint shows, then 500 -
  // 1000 held at 0.
  stats.SetTotalScore(1500);
  stats.SetDisplayedScore(1500);
  ASSERT_TRUE(modes_test::ClickImage(r.game, *r.screen->GetHintButton()));
  EXPECT_TRUE(r.screen->IsHintShown());
  EXPECT_EQ(stats.GetTotalScore(), 500);
  EXPECT_EQ(stats.GetDisplayedScore(), 500);
  ASSERT_TRUE(modes_test::ClickImage(r.game, *r.screen->GetHintButton()));
  EXPECT_EQ(stats.GetTotalScore(), 500);
  ASSERT_TRUE(FramesUntil(
      r.game, [&] { return !r.screen->IsHintShown(); }, 400, "the hint to fade"));
  ASSERT_TRUE(modes_test::ClickImage(r.game, *r.screen->GetHintButton()));
  EXPECT_EQ(stats.GetTotalScore(), 0);
  // Thirty more passes would expose a displayed score that still drifts after the charge.
  Frames(r.game, 30);
  EXPECT_EQ(stats.GetDisplayedScore(), 0);
}

// Leaving with a star armed ends its flares and the pointer's flash, as in Classic: the
// menu below gets back the effects it had and a white pointer.
TEST(RelaxFlow, LeavingWithAStarArmedEndsItsEffects) {
  wimsels_test::GameHarness game(modes_test::OnePlayer());
  auto menu = modes_test::MenuScreen();
  game.Framework().PushScreen(menu, 1);
  auto screen = RelaxScreen::Create(game.Fw(), game.Data(), 0);
  screen->Start();
  // Taken after Start but before the session, so whatever the session adds counts as extra.
  const int baseline = game.Framework().EffectCount();
  screen->Reset();
  screen->NewSession();
  game.Framework().PushScreen(screen, 0);
  RotateBoard& board = *screen->GetBoard();
  ASSERT_TRUE(FramesUntil(
      game, [&] { return modes_test::WaitsForMove(board, board.WasRotated()); }, 800, "play"));
  ASSERT_TRUE(modes_test::ArmStarAt(game, board, 3, 3));
  // Without extra effects here, the equality at the end would prove nothing.
  ASSERT_GT(game.Framework().EffectCount(), baseline);

  ASSERT_TRUE(modes_test::ClickImage(game, *screen->GetMenuButton()));
  ASSERT_TRUE(FramesUntil(
      game, [&] { return screen->GetGameMenu()->IsReady(); }, 200, "the in-game menu"));
  ASSERT_TRUE(modes_test::ClickImage(game, *screen->GetGameMenu()->GetMainMenuButton()));
  ASSERT_TRUE(FramesUntil(
      game, [&] { return screen->GetGameSavedPanel()->IsReady(); }, 200, "the notice"));
  ASSERT_TRUE(modes_test::ClickImage(game, *screen->GetGameSavedPanel()->GetOkButton().picture));
  ASSERT_TRUE(FramesUntil(
      game, [&] { return game.Framework().TopScreen() == menu; }, 600, "the menu"));
  // Gives effects still running after the menu's return time to end before they are counted.
  Frames(game, 240);
  EXPECT_EQ(game.Framework().EffectCount(), baseline);
  EXPECT_FALSE(game.Framework().pointerEffect);
  int r = 0, g = 0, b = 0;
  game.Framework().handPointer->GetColour(r, g, b);
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({255, 255, 255}));
}

}  // namespace
