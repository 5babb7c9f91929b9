// Relax played through the pointer: awards at full bars, and a visit that is left and
// continued.
#include <gtest/gtest.h>

#include "data/saved_game.h"
#include "level_mode_bot.h"
#include "modes/relax_screen.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/no_moves_left_panel.h"
#include "panels/panel_host.h"
#include "panels/panel_kit.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "support/damaged_store.h"
#include "support/recording_screen.h"

namespace {

using wimsels_test::GameHarness;

// Plays Relax on the harness through the pointer and compares the award counts kept on the player
// with the icons the screen shows. The constructor puts a recording menu under the Relax screen,
// sets the bar's target and opens the first session; Visit can open another once the screen has
// been left. PlayUntil is the loop behind the played tests: it makes moves, answers the scramble
// panel or lets a pass go by until a condition holds. Its frame budget runs on the pass counter
// shared with the bot helpers.
struct RelaxGame {
  RelaxGame(wimsels_test::HarnessOptions options, int target) : game(std::move(options)) {
    menu = modes_test::MenuScreen();
    game.Framework().PushScreen(menu, 1);
    screen = RelaxScreen::Create(game.Fw(), game.Data(), 0);
    screen->Start();
    screen->MutableRules().target = target;
    // Taken after Start but before the first session, so the count found after leaving can be
    // compared with it.
    baselineEffects = game.Framework().EffectCount();
    Visit();
  }
  void Visit() {
    screen->Reset();
    screen->NewSession();
    game.Framework().PushScreen(screen, 0);
  }
  RotateBoard& Board() { return *screen->GetBoard(); }
  Player& Ann() { return *game.Game().profiles->GetPlayer(0); }
  // Tells how many icons show, not which ones; the getter passed in lets medals, shields and cups
  // share it.
  int VisibleIcons(int count, const std::function<std::shared_ptr<StaticImage>(int)>& icon) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += icon(i)->IsVisible() ? 1 : 0;
    return n;
  }
  // Plays moves until done() holds; the scramble panel is answered when it comes.
  bool PlayUntil(const std::function<bool()>& done, int maxFrames) {
    int picks = 0;
    // The budget counts passes, not turns of this loop, because a single move runs several passes.
    // It is tested only between steps, so the last move may overrun it.
    const int end = modes_test::PassCount() + maxFrames;
    while (modes_test::PassCount() < end) {
      EXPECT_TRUE(modes_test::KindsMatchItems(Board()));
      EXPECT_LE(modes_test::PhaseFlags(Board()), 1);
      if (done()) return true;
      // A turn still waiting to be resolved counts as a move pending, so no new one starts on top
      // of it.
      if (modes_test::WaitsForMove(Board(), Board().WasRotated()) &&
          !screen->GetPanels()->AnyPanelVisible()) {
        // PlayRotateMove takes the pick modulo the number of moves, so the choice wanders over the
        // list: with 5 moves, picks 3, 10, 17, 24 and 31 give moves 3, 0, 2, 4 and 1.
        modes_test::PlayRotateMove(game, Board(), picks++ * 7 + 3, [] {});
      } else if (screen->GetNoMovesLeftPanel()->IsReady()) {
        modes_test::ClickImage(game, *screen->GetNoMovesLeftPanel()->GetScrambleButton().picture);
      } else {
        modes_test::Frames(game);
      }
    }
    // The last step may have met the condition just as the budget ran out.
    return done();
  }

  GameHarness game;
  std::shared_ptr<wimsels_test::RecordingScreen> menu;
  std::shared_ptr<RelaxScreen> screen;
  int baselineEffects = 0;
};

TEST(RelaxGame, FullBarsEarnMedalsThenAShield) {
  RelaxGame r(modes_test::OnePlayer(), 4);
  ASSERT_TRUE(r.PlayUntil([&] { return r.Ann().GetNumOfMedals() == 1; }, 20000));
  EXPECT_EQ(r.VisibleIcons(10, [&](int i) { return r.screen->GetMedal(i); }), 1);
  EXPECT_EQ(r.game.Sounds().Count("../../Sfx/Sfx_Award1.ogg"), 1);
  // The award's drain empties the bar, and the next bar counts from nothing.
  ASSERT_TRUE(r.PlayUntil([&] { return r.Board().IsPlaying(); }, 2000));
  EXPECT_EQ(r.Board().GetLastJeltsPopped(-1), 0);
  ASSERT_TRUE(r.PlayUntil([&] { return r.Ann().GetNumOfShields() == 1; }, 60000));
  EXPECT_EQ(r.Ann().GetNumOfMedals(), 0);
  EXPECT_EQ(r.Ann().GetNumOfCups(), 0);
  // The sounds are counted over the whole run: ten awards take the medals from 0 to 10, and the
  // eleventh trades them for a shield with the other sound.
  EXPECT_EQ(r.game.Sounds().Count("../../Sfx/Sfx_Award1.ogg"), 10);
  EXPECT_EQ(r.game.Sounds().Count("../../Sfx/Sfx_Award2.ogg"), 1);
  modes_test::Frames(r.game, 240);  // the blinks end
  EXPECT_EQ(r.VisibleIcons(10, [&](int i) { return r.screen->GetMedal(i); }), 0);
  EXPECT_EQ(r.VisibleIcons(5, [&](int i) { return r.screen->GetShield(i); }), 1);
}

// The ladder from the counts a player brings with her; icons follow the counts.
TEST(RelaxGame, AwardLadderFromStoredCounts) {
  // The first three counts are set before a single award, the last three are expected after it.
  struct Case {
    int medals, shields, cups;
    int wantMedals, wantShields, wantCups;
  };
  RelaxGame r(modes_test::OnePlayer(), 250);
  // Below ten medals an award adds one. At ten the medals are cleared for a shield, or for a cup
  // when there are already five shields or any cups below five: 10, 0, 3 gives 0, 0, 4. With five
  // cups the ladder starts again at one shield.
  for (const Case& c : {Case{0, 0, 0, 1, 0, 0}, Case{9, 0, 0, 10, 0, 0}, Case{10, 0, 0, 0, 1, 0},
                        Case{10, 5, 0, 0, 0, 1}, Case{10, 0, 3, 0, 0, 4}, Case{10, 0, 5, 0, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.medals) + " medals, " + std::to_string(c.shields) + " shields, " +
                 std::to_string(c.cups) + " cups");
    r.Ann().SetNumOfMedals(c.medals);
    r.Ann().SetNumOfShields(c.shields);
    r.Ann().SetNumOfCups(c.cups);
    // A new session brings the icons in line with the counts just set. The screen is already on
    // the stack, so it is not pushed again as Visit would do.
    r.screen->Reset();
    r.screen->NewSession();
    EXPECT_EQ(r.VisibleIcons(10, [&](int i) { return r.screen->GetMedal(i); }), c.medals);
    r.screen->AwardStep();
    modes_test::Frames(r.game, 240);
    EXPECT_EQ(r.Ann().GetNumOfMedals(), c.wantMedals);
    EXPECT_EQ(r.Ann().GetNumOfShields(), c.wantShields);
    EXPECT_EQ(r.Ann().GetNumOfCups(), c.wantCups);
    EXPECT_EQ(r.VisibleIcons(10, [&](int i) { return r.screen->GetMedal(i); }), c.wantMedals);
    EXPECT_EQ(r.VisibleIcons(5, [&](int i) { return r.screen->GetShield(i); }), c.wantShields);
    EXPECT_EQ(r.VisibleIcons(5, [&](int i) { return r.screen->GetCup(i); }), c.wantCups);
  }
}

// The real bar of 250 pops earns the first medal.
TEST(RelaxGame, RealBarEarnsAMedal) {
  RelaxGame r(modes_test::OnePlayer(), ModeRules::Relax().target);
  ASSERT_TRUE(r.PlayUntil([&] { return r.Ann().GetNumOfMedals() == 1; }, 60000));
  // At least, not exactly: a move may pop more pieces than the bar still needed.
  EXPECT_GE(r.Board().GetTotalJeltsPopped(-1), 250);
}

// Leaving through the in-game menu and coming back continues the same board, score and
// awards; the effects of the visit are gone once the menu is back.
TEST(RelaxGame, LeaveAndComeBackRestoresTheGame) {
  RelaxGame r(modes_test::OnePlayer([](Player& p) { p.SetNumOfMedals(3); }), 8);
  ASSERT_TRUE(r.PlayUntil([&] { return r.Board().GetTotalScore() > 0 && r.Board().IsPlaying(); }, 5000));
  // PlayUntil tests its condition before it moves, so it returns with the board at rest and no
  // further move begun. The snapshot below needs that, as it must equal the grid saved on leaving.
  ASSERT_TRUE(r.PlayUntil([&] { return modes_test::WaitsForMove(r.Board(), r.Board().WasRotated()); }, 2000));
  modes_test::Frames(r.game, 2);
  const std::vector<int> codes = r.Board().ToCodeArray(1);
  const int score = r.Board().GetTotalScore();
  ASSERT_TRUE(modes_test::ClickImage(r.game, *r.screen->GetMenuButton()));
  ASSERT_TRUE(modes_test::FramesUntil(
      r.game, [&] { return r.screen->GetGameMenu()->IsReady(); }, 200, "the in-game menu"));
  ASSERT_TRUE(modes_test::ClickImage(r.game, *r.screen->GetGameMenu()->GetMainMenuButton()));
  ASSERT_TRUE(modes_test::FramesUntil(
      r.game, [&] { return r.screen->GetGameSavedPanel()->IsReady(); }, 200, "the saved notice"));
  ASSERT_TRUE(modes_test::ClickImage(r.game, *r.screen->GetGameSavedPanel()->GetOkButton().picture));
  ASSERT_TRUE(modes_test::FramesUntil(
      r.game, [&] { return r.game.Framework().TopScreen() == r.menu; }, 600, "the menu"));
  // Gives the effects of the visit time to run out before they are counted.
  modes_test::Frames(r.game, 200);
  EXPECT_EQ(r.game.Framework().EffectCount(), r.baselineEffects);

  auto saved = r.Ann().GetRelaxGame();
  EXPECT_EQ(saved->GetGrid(), codes);
  EXPECT_EQ(saved->GetScore(), score);
  r.Visit();
  // Compared before any pass runs, so nothing has changed the restored board yet.
  EXPECT_EQ(r.Board().ToCodeArray(1), codes);
  EXPECT_EQ(r.Board().GetTotalScore(), score);
  EXPECT_EQ(r.VisibleIcons(10, [&](int i) { return r.screen->GetMedal(i); }), 3);
  ASSERT_TRUE(r.PlayUntil([&] { return r.Board().IsPlaying(); }, 600));
}

}  // namespace

namespace {

// Award counts damaged on the disk come back in their range, so the next award shows
// the icon it names (a count of -1 once showed "medal 0" before the first icon).
TEST(RelaxGame, DamagedAwardCountsAreBroughtIntoRangeBeforeTheNextAward) {
  // The count written here must be the one the damage below looks for, hence 4 in both.
  wimsels_test::HarnessOptions options = modes_test::OnePlayer([](Player& p) { p.SetNumOfMedals(4); });
  options.afterInstall = [](const wimsels_test::ProgramFolder& folder) {
    wimsels_test::DamageStoreText(folder.Path().string() + "/Data/", DataSet::kProfilesFile, "Ann",
                                  "NumOfMedals=4", "NumOfMedals=-1");
  };
  RelaxGame r(options, 4);
  // The stored -1 already reads as 0 here, before any award is earned.
  EXPECT_EQ(r.Ann().GetNumOfMedals(), 0);
  ASSERT_TRUE(r.PlayUntil([&] { return r.Ann().GetNumOfMedals() == 1; }, 20000));
  EXPECT_EQ(r.VisibleIcons(10, [&](int i) { return r.screen->GetMedal(i); }), 1);
  // The count above would also accept a wrong icon, so the first one is checked by itself.
  EXPECT_TRUE(r.screen->GetMedal(0)->IsVisible());
}

}  // namespace
