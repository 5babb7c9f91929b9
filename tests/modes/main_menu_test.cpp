// The main menu as the real start-up reaches it (the splash hands over through the
// curtain), driven by pointer and keys only: the first run's name entry, every button
// and what it opens, and a round trip into each mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/rotate_board.h"
#include "data/data_set.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "modes/arcade_screen.h"
#include "modes/classic_screen.h"
#include "modes/main_menu_screen.h"
#include "modes/puzzle_screen.h"
#include "modes/relax_screen.h"
#include "panels/credits_panel.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/highscores_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/options_panel.h"
#include "panels/panel_host.h"
#include "panels/player_name_panel.h"
#include "panels/players_panel.h"
#include "panels/quit_panel.h"
#include "panels/time_mode_panel.h"
#include "platform/input.h"
#include "scene/bitmap_text.h"
#include "scene/effect.h"
#include "scene/static_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/splash_screen.h"
#include "support/game_harness.h"

namespace {

using Button = MainMenuScreen::Button;

// One player who has seen both tutorials, unless the test wants the first run.
wimsels_test::HarnessOptions MenuOptions(bool withPlayer, int lastPlayerIndex = 0) {
  wimsels_test::HarnessOptions options;
  options.loadAssets = false;  // the splash loads them
  // Both values are captured by copy, because the function is called after MenuOptions has
  // returned.
  options.customise = [withPlayer, lastPlayerIndex](DataSet& set) {
    if (withPlayer) {
      set.GetProfiles()->AddPlayer("Ann");
      set.GetProfiles()->GetPlayer(0)->SetClassicTutorialNoShow(1);
      set.GetProfiles()->GetPlayer(0)->SetArcadeTutorialNoShow(1);
    }
    // Set with or without a player, so a first run holds an index that no profile answers to.
    set.GetOptions()->SetLastPlayerIndex(lastPlayerIndex);
  };
  return options;
}

// The position is cut to a whole number before half the width is added: x = 10.7 and a width of 25
// give 10 + 12 = 22. Being a template, it takes anything with these getters.
template <class T>
int CentreX(const T& image) {
  return int(image.GetX()) + image.GetWidth() / 2;
}
template <class T>
int CentreY(const T& image) {
  return int(image.GetY()) + image.GetHeight() / 2;
}

// Drives the game from the splash on. The member menu stays null until AtMenu has found it, so
// AtMenu must succeed before ClickButton or any other use of menu.
class MenuGame {
 public:
  explicit MenuGame(wimsels_test::HarnessOptions options) : game(std::move(options)) {
    // The splash is given a way to build the menu rather than a finished one, so the test sees the
    // same handover as a real start.
    splash =
        game.StartAtSplash([](const std::shared_ptr<Framework>& fw, const std::shared_ptr<GameData>& gd) {
          return std::static_pointer_cast<Screen>(MainMenuScreen::Create(fw, gd, 0));
        });
  }

  // The menu is the top screen and the curtain has opened over it.
  bool AtMenu(int maxFrames = 1200) {
    // Fetches the menu from the splash again in each poll, because it may not exist yet; a null
    // one just means waiting on. The curtain counts as open when its tween is gone or finished. It
    // also serves after a mode, to wait for the way back.
    return game.RunUntil(
        [this] {
          menu = std::dynamic_pointer_cast<MainMenuScreen>(splash->GetMainMenu());
          const Framework& fw = game.Framework();
          return menu && fw.TopScreen() == menu && (!fw.curtainOutTween || fw.curtainOutTween->IsFinished());
        },
        maxFrames, "the main menu");
  }

  // One pass lets the screen see the pointer over the image before the click, and one lets it
  // handle the click. It does not ask whether the image can be clicked, so tests also use it for
  // clicks that must do nothing.
  template <class T>
  void ClickOn(const T& image, int button = 1) {
    game.MoveMouse(CentreX(image), CentreY(image));
    game.Run(1);
    game.Click(button);
    game.Run(1);
  }
  void ClickButton(Button b) { ClickOn(*menu->GetButton(b)); }

  // Ready is more than visible: a panel still sliding in is visible but not ready.
  bool Ready(const MenuPanel& panel) {
    return game.RunUntil([&panel] { return panel.IsReady(); }, 300, "a panel to open");
  }
  bool Hidden(const MenuPanel& panel) {
    return game.RunUntil([&panel] { return !panel.IsVisible(); }, 300, "a panel to close");
  }

  // Types letters and digits as key presses, spaced as a typist would.
  void Type(const std::string& text) {
    // Keys carry upper-case codes, so 'a' is sent as 65, yet the typed name arrives in lower case.
    // The cast is needed because toupper is undefined for negative char values.
    for (char c : text) {
      game.KeyHit(std::toupper(static_cast<unsigned char>(c)));
      game.Run(6);
    }
  }

  // Declared ahead of the screens, so they are released before the harness goes.
  wimsels_test::GameHarness game;
  std::shared_ptr<SplashScreen> splash;
  std::shared_ptr<MainMenuScreen> menu;
};

TEST(MainMenu, FirstRunAsksForANameAndNothingElseWorksUntilOneIsStored) {
  MenuGame m(MenuOptions(false));
  // The remembered index names a player who is not there (as an options file from
  // another set of profiles would, were it not checked on loading).
  m.game.Game().options->SetLastPlayerIndex(3);
  ASSERT_TRUE(m.AtMenu());
  ASSERT_EQ(m.game.Game().profiles->GetPlayerCount(), 0);
  PlayerNamePanel& name = *m.menu->GetPlayerNamePanel();
  // No click comes before this: the panel opens by itself because there is no player.
  ASSERT_TRUE(m.Ready(name));
  EXPECT_EQ(m.menu->IsInputEnabled(), 0);
  // With Cancel hidden and the close box without effect, Ok is the way out of the panel.
  EXPECT_EQ(name.GetCancelButton().picture->IsVisible(), 0);

  // The menu's buttons and the panel's close box do nothing.
  m.ClickButton(MainMenuScreen::kClassic);
  m.ClickButton(MainMenuScreen::kPuzzle);
  m.ClickOn(*name.GetCloseBox().picture);
  // Thirty passes give a wrong reaction time to show. Classic would have opened the time-mode
  // panel, Puzzle would have changed the top screen, and the close box would have closed the name
  // panel.
  m.game.Run(30);
  EXPECT_EQ(m.menu->GetTimeModePanel()->IsVisible(), 0);
  EXPECT_EQ(m.game.Framework().TopScreen(), m.menu);
  EXPECT_TRUE(name.IsReady());

  m.Type("ann");
  m.ClickOn(*name.GetOkButton().picture);
  ASSERT_TRUE(m.Hidden(name));
  ASSERT_EQ(m.game.Game().profiles->GetPlayerCount(), 1);
  EXPECT_EQ(m.game.Game().profiles->GetPlayerName(0), "ann");
  // The index of 3 set at the start has been replaced by that of the new player.
  EXPECT_EQ(m.game.Game().options->GetLastPlayerIndex(), 0);
  EXPECT_EQ(m.menu->GetPlayerNameLabel()->GetLines(0), "ann");
  EXPECT_EQ(m.menu->IsInputEnabled(), 1);
  // The menu answers again.
  m.ClickButton(MainMenuScreen::kCredits);
  EXPECT_TRUE(m.Ready(*m.menu->GetCreditsPanel()));
}

TEST(MainMenu, EachButtonOpensItsPanelAndClosingItUndims) {
  MenuGame m(MenuOptions(true));
  ASSERT_TRUE(m.AtMenu());
  EXPECT_EQ(m.menu->GetPlayerNameLabel()->GetLines(0), "Ann");
  EXPECT_EQ(m.menu->GetPlayerNamePanel()->IsVisible(), 0);
  // What one round of the loop needs: the button, the panel it opens and the picture that closes
  // it. The base type MenuPanel lets one loop serve all the panels, while the closing picture
  // differs from panel to panel.
  struct Row {
    Button button;
    std::shared_ptr<MenuPanel> panel;
    std::shared_ptr<StaticImage> close;
  };
  MainMenuScreen& menu = *m.menu;
  // Built only after AtMenu, since the panels belong to the menu. Classic and Arcade share the
  // time-mode panel, and Arcade comes second, which is why the pending game is still Arcade at the
  // end. Another order would change that last check.
  const Row rows[] = {
      {MainMenuScreen::kClassic, menu.GetTimeModePanel(), menu.GetTimeModePanel()->GetCloseBox().picture},
      {MainMenuScreen::kArcade, menu.GetTimeModePanel(), menu.GetTimeModePanel()->GetCloseBox().picture},
      {MainMenuScreen::kHowToPlay, menu.GetHowToPlayPanel(), menu.GetHowToPlayPanel()->GetCloseBox()},
      {MainMenuScreen::kChangePlayer, menu.GetPlayersPanel(),
       menu.GetPlayersPanel()->GetCancelButton().picture},
      {MainMenuScreen::kOptions, menu.GetOptionsPanel(), menu.GetOptionsPanel()->GetCancelButton().picture},
      {MainMenuScreen::kHighscores, menu.GetHighscoresPanel(), menu.GetHighscoresPanel()->GetExitButton()},
      {MainMenuScreen::kCredits, menu.GetCreditsPanel(), menu.GetCreditsPanel()->GetCloseBox().picture},
      {MainMenuScreen::kQuit, menu.GetQuitPanel(), menu.GetQuitPanel()->GetNoButton().picture},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "button " << row.button);
    m.ClickButton(row.button);
    ASSERT_TRUE(m.Ready(*row.panel));
    EXPECT_TRUE(menu.GetPanelHost()->IsDimmed());
    // The shared panel must show the title of the button just pressed and hide the other. The
    // pending game is already set when the question opens, before it is answered.
    if (row.button == MainMenuScreen::kClassic || row.button == MainMenuScreen::kArcade) {
      const bool classic = row.button == MainMenuScreen::kClassic;
      EXPECT_EQ(menu.GetTimeModePanel()->GetClassicTitle()->IsVisible(), classic ? 1 : 0);
      EXPECT_EQ(menu.GetTimeModePanel()->GetArcadeTitle()->IsVisible(), classic ? 0 : 1);
      EXPECT_EQ(menu.GetPendingGameMode(),
                classic ? MainMenuScreen::kPendingClassic : MainMenuScreen::kPendingArcade);
    }
    // The panel has two labels for its exit, and only the Main Menu one may show when it is opened
    // from here.
    if (row.button == MainMenuScreen::kHighscores) {
      EXPECT_EQ(menu.GetHighscoresPanel()->GetMainMenuLabel()->IsVisible(), 1);
      EXPECT_EQ(menu.GetHighscoresPanel()->GetReturnLabel()->IsVisible(), 0);
    }
    m.ClickOn(*row.close);
    ASSERT_TRUE(m.Hidden(*row.panel));
    // The dimming has its own wait, because it can still be fading when the panel is already gone.
    // The next row starts from a clear menu.
    ASSERT_TRUE(
        m.game.RunUntil([&] { return menu.GetPanelHost()->GetDim()->GetAlpha() <= 0.0f; }, 120, "undim"));
    EXPECT_EQ(m.game.Framework().TopScreen(), m.menu);
  }
  // Closing the time-mode question without a choice keeps the pending game.
  EXPECT_EQ(menu.GetPendingGameMode(), MainMenuScreen::kPendingArcade);
}

TEST(MainMenu, ARenameThenCancelInThePlayersPanelShowsTheNewNameOfTheSamePlayer) {
  // Two players (with one, Cancel chooses the only player, as Ok does): Cy, then Ann.
  auto options = MenuOptions(true, 1);
  // The old function has to run before Cy is added: it sets the tutorial flags through index 0,
  // which is Ann only while she is alone. Afterwards Cy holds index 0 and Ann index 1, the
  // remembered one.
  auto install = options.customise;
  options.customise = [install](DataSet& set) {
    install(set);
    set.GetProfiles()->AddPlayer("Cy");
  };
  MenuGame m(options);
  ASSERT_TRUE(m.AtMenu());
  // Confirms that index 1 is Ann; the checks at the end rest on this order.
  ASSERT_EQ(m.menu->GetPlayerNameLabel()->GetLines(0), "Ann");
  PlayersPanel& players = *m.menu->GetPlayersPanel();
  m.ClickButton(MainMenuScreen::kChangePlayer);
  ASSERT_TRUE(m.Ready(players));
  m.ClickOn(*players.GetEditButton().picture);
  PlayerNamePanel& edit = *players.GetEditPlayerPanel();
  ASSERT_TRUE(m.Ready(edit));
  // One Backspace for each letter of "Ann". Without them "bo" would be added to the old name
  // instead of replacing it.
  for (int i = 0; i < 3; ++i) {
    m.game.KeyHit(platform::kKeyBackspace);
    m.game.Run(6);
  }
  m.Type("bo");
  m.ClickOn(*edit.GetOkButton().picture);
  ASSERT_TRUE(m.Hidden(edit));
  // The players panel has to be ready again after the edit panel closes, before its own Cancel is
  // clicked.
  ASSERT_TRUE(m.Ready(players));
  m.ClickOn(*players.GetCancelButton().picture);
  ASSERT_TRUE(m.Hidden(players));
  // Cancel gives up the choice of player but not the rename, which Ok in the edit panel has
  // already stored. The index stays at 1, and the label must follow the new name.
  EXPECT_EQ(m.game.Game().profiles->GetPlayerName(1), "bo");
  EXPECT_EQ(m.game.Game().options->GetLastPlayerIndex(), 1);
  EXPECT_EQ(m.menu->GetPlayerNameLabel()->GetLines(0), "bo");
}

// A first name typed at a fast typist's pace, a frame or two between keys, with a quick
// Shift and a double letter, is stored as typed.
TEST(MainMenu, AFirstNameTypedAtSpeedIsStoredAsTyped) {
  MenuGame m(MenuOptions(false));
  ASSERT_TRUE(m.AtMenu());
  PlayerNamePanel& name = *m.menu->GetPlayerNamePanel();
  ASSERT_TRUE(m.Ready(name));
  const int shift = platform::kKeyLeftShift;
  // Frame by frame: which keys go down (+) and up (-) before it.
  const std::vector<std::vector<int>> frames = {{+shift, +'A'}, {-'A'}, {-shift, +'B'}, {-'B'}, {+'B'},
                                                {-'B', +'A'},   {},     {-'A'}};
  for (const auto& keys : frames) {
    for (int key : keys) {
      if (key > 0) {
        m.game.HoldKey(key);
      } else {
        m.game.ReleaseKey(-key);
      }
    }
    m.game.Run(1);
  }
  m.game.Run(12);
  EXPECT_EQ(name.GetTypedName(), "Abba");
  m.ClickOn(*name.GetOkButton().picture);
  ASSERT_TRUE(m.Hidden(name));
  ASSERT_EQ(m.game.Game().profiles->GetPlayerCount(), 1);
  EXPECT_EQ(m.game.Game().profiles->GetPlayerName(0), "Abba");
}

TEST(MainMenu, ButtonsTakeNoClickWhileAPanelSlidesIn) {
  MenuGame m(MenuOptions(true));
  ASSERT_TRUE(m.AtMenu());
  m.ClickButton(MainMenuScreen::kClassic);
  // These two checks make sure that the panel is really halfway: visible, but not ready. If it had
  // already opened, the click below would test something else.
  ASSERT_EQ(m.menu->GetTimeModePanel()->IsVisible(), 1);
  ASSERT_FALSE(m.menu->GetTimeModePanel()->IsReady());
  // Puzzle under the half-open panel: no game starts.
  const StaticImage& puzzle = *m.menu->GetButton(MainMenuScreen::kPuzzle);
  m.game.MoveMouse(CentreX(puzzle), CentreY(puzzle));
  m.game.Click();
  m.game.Run(3);
  EXPECT_EQ(m.game.Framework().TopScreen(), m.menu);
  // The stray click must not stop the panel from opening fully either.
  ASSERT_TRUE(m.Ready(*m.menu->GetTimeModePanel()));
}

TEST(MainMenu, RestingOnAModeButtonKeepsItsBlurbAndEmptySpaceBringsTheWelcomeBack) {
  MenuGame m(MenuOptions(true));
  ASSERT_TRUE(m.AtMenu());
  const StaticImage& classic = *m.menu->GetButton(MainMenuScreen::kClassic);
  m.game.MoveMouse(CentreX(classic), CentreY(classic));
  // Ninety passes without moving the pointer: a blurb that came in and then went away again while
  // the pointer rested would fail here.
  m.game.Run(90);
  EXPECT_EQ(m.menu->GetBlurb(0)->IsVisible(), 1);
  EXPECT_FLOAT_EQ(m.menu->GetBlurb(0)->GetAlpha(), 1.0f);
  EXPECT_EQ(m.menu->GetBlurb(0)->GetLines(0), "The original");
  EXPECT_EQ(m.menu->GetWelcomeText()->IsVisible(), 0);
  // Straight on to Arcade: its blurb comes in.
  const StaticImage& arcade = *m.menu->GetButton(MainMenuScreen::kArcade);
  // The pointer jumps from one button to the other with no pass over empty space, so the welcome
  // text has no turn in between.
  m.game.MoveMouse(CentreX(arcade), CentreY(arcade));
  m.game.Run(60);
  EXPECT_EQ(m.menu->GetBlurb(1)->IsVisible(), 1);
  EXPECT_FLOAT_EQ(m.menu->GetBlurb(1)->GetAlpha(), 1.0f);
  // The Classic blurb faded out as the Arcade one came in.
  EXPECT_LE(m.menu->GetBlurb(0)->GetAlpha(), 0.0f);
  // Empty space (the hidden button's corner does nothing in this run mode).
  m.game.Sounds().Clear();
  // The sound log was emptied just before, so a single button sound from this click would show.
  // The 40 passes after it leave time for the welcome text to come back in full.
  m.game.MoveMouse(5, 5);
  m.game.Run(1);
  m.game.Click();
  m.game.Run(40);
  EXPECT_EQ(m.game.Sounds().Count(std::string(kSoundList[kSoundButtonClick])), 0);
  EXPECT_EQ(m.menu->GetWelcomeText()->IsVisible(), 1);
  EXPECT_FLOAT_EQ(m.menu->GetWelcomeText()->GetAlpha(), 1.0f);
  // All four blurbs are checked, not just the two used above; the index is printed so a failure
  // names the blurb.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m.menu->GetBlurb(i)->IsVisible(), 0) << i;
}

// Every button the pointer is not on goes back to rest: after a flick from one button
// straight onto another in one frame, in either direction of the button order.
TEST(MainMenu, AButtonLeftInTheFrameAnotherIsEnteredRestsToo) {
  MenuGame m(MenuOptions(true));
  ASSERT_TRUE(m.AtMenu());
  struct Case {
    Button from, to;
  };
  for (const Case& c : {Case{MainMenuScreen::kRelax, MainMenuScreen::kClassic},
                        Case{MainMenuScreen::kClassic, MainMenuScreen::kArcade},
                        Case{MainMenuScreen::kQuit, MainMenuScreen::kPuzzle},
                        Case{MainMenuScreen::kChangePlayer, MainMenuScreen::kArcade}}) {
    SCOPED_TRACE("from button " + std::to_string(c.from) + " to " + std::to_string(c.to));
    const StaticImage& from = *m.menu->GetButton(c.from);
    const StaticImage& to = *m.menu->GetButton(c.to);
    m.game.MoveMouse(CentreX(from), CentreY(from));
    m.game.Run(30);
    ASSERT_FLOAT_EQ(from.GetScaleX(), 1.2f);
    m.game.MoveMouse(CentreX(to), CentreY(to));
    m.game.Run(30);
    EXPECT_FLOAT_EQ(to.GetScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(from.GetScaleX(), 1.0f);
    m.game.MoveMouse(5, 5);
    m.game.Run(30);
  }
}

// Into a mode and back: through the mode's in-game menu, Main Menu and the saved notice.
void LeaveMode(MenuGame& m, const StaticImage& menuButton, GameMenuPanel& gameMenu, GameSavedPanel& saved) {
  // Each panel is waited for before its button is clicked, and AtMenu at the end waits until the
  // menu is on top with the curtain open. A failed ASSERT leaves only this function, so the
  // calling test carries on.
  m.ClickOn(menuButton);
  ASSERT_TRUE(m.Ready(gameMenu));
  m.ClickOn(*gameMenu.GetMainMenuButton());
  ASSERT_TRUE(m.Ready(saved));
  m.ClickOn(*saved.GetOkButton().picture);
  ASSERT_TRUE(m.AtMenu());
}

TEST(MainMenu, EveryModeStartsFromItsButtonAndComesBack) {
  MenuGame m(MenuOptions(true));
  ASSERT_TRUE(m.AtMenu());
  MainMenuScreen& menu = *m.menu;
  const std::string titleMusic(kMusicList[kMusicTitle]);
  auto startTimed = [&](Button b, int choice) {
    m.ClickButton(b);
    ASSERT_TRUE(m.Ready(*menu.GetTimeModePanel()));
    TimeModePanel& question = *menu.GetTimeModePanel();
    m.ClickOn(*(choice == 1 ? question.GetNormalButton() : question.GetSpeedButton()).picture);
  };
  auto arrive = [&](const std::shared_ptr<Screen>& screen) {
    return m.game.RunUntil(
        [&] {
          const Framework& fw = m.game.Framework();
          return fw.TopScreen() == screen && (!fw.curtainOutTween || fw.curtainOutTween->IsFinished());
        },
        1200, "the mode screen");
  };

  startTimed(MainMenuScreen::kClassic, 2);
  ASSERT_TRUE(arrive(menu.GetClassicScreen()));
  EXPECT_EQ(menu.GetClassicScreen()->GetTimeMode(), 2);
  ASSERT_TRUE(m.game.RunUntil([&] { return menu.GetClassicScreen()->GetMainBoard()->IsPlaying() == 1; }, 900,
                              "Classic to start"));
  m.game.Sounds().Clear();
  LeaveMode(m, *menu.GetClassicScreen()->GetMenuButton(), *menu.GetClassicScreen()->GetGameMenu(),
            *menu.GetClassicScreen()->GetGameSavedPanel());
  EXPECT_EQ(m.game.Sounds().Count(titleMusic), 1);

  startTimed(MainMenuScreen::kArcade, 1);
  ASSERT_TRUE(arrive(menu.GetArcadeScreen()));
  EXPECT_EQ(menu.GetArcadeScreen()->GetTimeMode(), 1);
  ASSERT_TRUE(m.game.RunUntil([&] { return menu.GetArcadeScreen()->GetMainBoard()->IsPlaying() == 1; }, 900,
                              "Arcade to start"));
  LeaveMode(m, *menu.GetArcadeScreen()->GetMenuButton(), *menu.GetArcadeScreen()->GetGameMenu(),
            *menu.GetArcadeScreen()->GetGameSavedPanel());

  m.ClickButton(MainMenuScreen::kPuzzle);
  ASSERT_TRUE(arrive(menu.GetPuzzleScreen()));
  ASSERT_TRUE(m.game.RunUntil([&] { return menu.GetPuzzleScreen()->GetBoard()->IsPlaying() == 1; }, 900,
                              "Puzzle to start"));
  LeaveMode(m, *menu.GetPuzzleScreen()->GetMenuButton(), *menu.GetPuzzleScreen()->GetGameMenu(),
            *menu.GetPuzzleScreen()->GetGameSaved());

  // The pointer rests on Relax before the click, so that it is fully grown.
  const StaticImage& relax = *menu.GetButton(MainMenuScreen::kRelax);
  m.game.MoveMouse(CentreX(relax), CentreY(relax));
  m.game.Run(30);
  ASSERT_FLOAT_EQ(relax.GetScaleX(), 1.2f);
  m.ClickButton(MainMenuScreen::kRelax);
  ASSERT_TRUE(arrive(menu.GetRelaxScreen()));
  ASSERT_TRUE(m.game.RunUntil([&] { return menu.GetRelaxScreen()->GetBoard()->IsPlaying() == 1; }, 900,
                              "Relax to start"));
  // Back from a mode whose button was clicked, with the pointer elsewhere: the button is
  // at rest as soon as the menu is back, while the curtain opens over it.
  m.ClickOn(*menu.GetRelaxScreen()->GetMenuButton());
  ASSERT_TRUE(m.Ready(*menu.GetRelaxScreen()->GetGameMenu()));
  m.ClickOn(*menu.GetRelaxScreen()->GetGameMenu()->GetMainMenuButton());
  ASSERT_TRUE(m.Ready(*menu.GetRelaxScreen()->GetGameSavedPanel()));
  m.ClickOn(*menu.GetRelaxScreen()->GetGameSavedPanel()->GetOkButton().picture);
  ASSERT_TRUE(m.game.RunUntil([&] { return m.game.Framework().TopScreen() == m.menu; }, 600,
                              "the menu behind the curtain"));
  ASSERT_FALSE(relax.Contains(platform::In().MouseX(), platform::In().MouseY()));
  EXPECT_FLOAT_EQ(relax.GetScaleX(), 1.0f);
  ASSERT_TRUE(m.AtMenu());
  // Still the one menu over the splash, with the same four mode screens.
  EXPECT_EQ(m.game.Framework().ScreenCount(), 2);
}

}  // namespace
