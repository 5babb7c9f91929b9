// Pictures of the game from its first start to the main menu and into each mode, with
// the game's own artwork, fonts and shipped puzzles, driven by the pointer and keys
// alone: the name asked at the first start, the menu with a blurb, the time-mode
// question, each mode's tutorial and play, the Puzzle previews, a turn in play and the
// replay on its way. They are written to WIMSELS_SHOTS_DIR for a person to look at; each
// must differ from the one before and show the screen's or panel's own titles and labels
// (and a panel's frame) at their places in the layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "board/rotate_board.h"
#include "data/data_set.h"
#include "modes/arcade_screen.h"
#include "modes/classic_screen.h"
#include "modes/main_menu_screen.h"
#include "modes/puzzle_screen.h"
#include "modes/relax_screen.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/player_name_panel.h"
#include "panels/time_mode_panel.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "scene/base_image.h"
#include "scene/effect.h"
#include "scene/static_image.h"
#include "shell/embedded_assets.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/splash_screen.h"
#include "support/game_harness.h"
#include "support/shipped_puzzles.h"
#include "support/shot_checks.h"

namespace {

namespace fs = std::filesystem;
using wimsels_test::Placed;

Placed Text(const std::string& name, int x, int y) {
  return {"Images/Texts/Text_Large_" + name + ".png", x, y};
}
const std::vector<Placed> kPuzzle = {Text("Puzzle", 30, 7), {"Images/Texts/Text_Small_Undo.png", 100, 455}};
// Buttons and labels of the main menu that the pointer leaves at rest here (the title
// sways).
const std::vector<Placed> kMenu = {{"Images/UIs/Button_Medium.png", 535, 320},
                                   {"Images/UIs/Button_Small_B.png", 540, 530},
                                   Text("Puzzle", 120, 345),
                                   Text("Relax", 565, 345)};

template <class T>
int CentreX(const T& image) {
  return int(image.GetX()) + image.GetWidth() / 2;
}
template <class T>
int CentreY(const T& image) {
  return int(image.GetY()) + image.GetHeight() / 2;
}

class ModeShots : public testing::Test {
 protected:
  static wimsels_test::HarnessOptions RealStart() {
    wimsels_test::HarnessOptions options;
    options.loadAssets = false;  // the splash loads the game's own
    options.customise = [](DataSet& set) {
      const auto shipped = wimsels_test::ReadShippedPuzzles(WIMSELS_DISK_ASSETS);
      if (!shipped.empty()) wimsels_test::InstallPuzzles(set, shipped);
    };
    return options;
  }

  ModeShots() : game_(RealStart()) {
    RegisterEmbeddedAssets();
    for (const char* name : {"Mandingo20pt.ini", "Porkys30pt.ini", "Numbers.ini"}) {
      fs::copy_file(fs::path(WIMSELS_DISK_ASSETS) / "Fonts" / name, game_.Folder().Path() / "Fonts" / name,
                    fs::copy_options::overwrite_existing);
    }
    // The pointer was made with the stand-in picture; give it the game's own.
    auto& hand = *game_.Framework().handPointer;
    auto picture = BaseImage::LoadImage("../../Images/Hand.png");
    hand.SetSize(picture->Width(), picture->Height());
    hand.SetImage(picture);
    // The curtain's slimes too.
    game_.Framework().CreateSlimes();
    fs::create_directories(WIMSELS_SHOTS_DIR);
    splash_ =
        game_.StartAtSplash([](const std::shared_ptr<Framework>& fw, const std::shared_ptr<GameData>& gd) {
          return std::static_pointer_cast<Screen>(MainMenuScreen::Create(fw, gd, 0));
        });
  }

  void Shot(const std::string& name, const std::vector<Placed>& shows) {
    const std::string path = std::string(WIMSELS_SHOTS_DIR) + "/" + name + ".png";
    ASSERT_TRUE(game_.Screenshot(path));
    std::cout << "screenshot: " << path << "\n";
    const platform::Pixmap shot = game_.Pixels();
    EXPECT_NE(shot.pixels, last_) << name << " shows the same picture as the one before";
    wimsels_test::ExpectShows(shot, shows, name);
    last_ = shot.pixels;
  }

  bool Arrived(const std::shared_ptr<Screen>& screen) {
    return game_.RunUntil(
        [&] {
          const Framework& fw = game_.Framework();
          return fw.TopScreen() == screen && (!fw.curtainOutTween || fw.curtainOutTween->IsFinished());
        },
        1500, "the next screen");
  }
  bool Ready(const MenuPanel& panel) {
    return game_.RunUntil([&] { return panel.IsReady(); }, 400, "a panel");
  }
  template <class T>
  void ClickOn(const T& image) {
    game_.MoveMouse(CentreX(image), CentreY(image));
    game_.Run(2);
    game_.Click();
    game_.Run(1);
  }
  void Away() {
    game_.MoveMouse(780, 300);
    game_.Run(1);
  }
  // The first visit's tutorial: a picture of it, then its Ok.
  void Tutorial(const std::string& name, HowToPlayPanel& tutorial) {
    ASSERT_TRUE(Ready(tutorial));
    game_.Run(90);
    Shot(name, {{"Images/UIs/LargeMenuPanel_Outer.png", 0, 0}, Text("HowToPlay", 60, 10)});
    ClickOn(*tutorial.GetOkButton());
  }
  // Back to the menu through the in-game menu, Main Menu and the saved notice.
  void Leave(const StaticImage& menuButton, GameMenuPanel& gameMenu, GameSavedPanel& saved,
             const std::string& menuShot = "") {
    ClickOn(menuButton);
    ASSERT_TRUE(Ready(gameMenu));
    if (!menuShot.empty())
      Shot(menuShot, {{"Images/UIs/MediumMenuPanel_Backdrop.png", 0, 0}, Text("Menu", 220, 70)});
    ClickOn(*gameMenu.GetMainMenuButton());
    ASSERT_TRUE(Ready(saved));
    ClickOn(*saved.GetOkButton().picture);
    ASSERT_TRUE(Arrived(menu_));
  }

  wimsels_test::GameHarness game_;
  std::shared_ptr<SplashScreen> splash_;
  std::shared_ptr<MainMenuScreen> menu_;
  std::vector<uint32_t> last_;
};

TEST_F(ModeShots, FromTheFirstStartIntoEachMode) {
  ASSERT_TRUE(game_.RunUntil(
      [&] {
        menu_ = std::dynamic_pointer_cast<MainMenuScreen>(splash_->GetMainMenu());
        const Framework& fw = game_.Framework();
        return menu_ && menu_->GetPlayerNamePanel()->IsReady() && fw.TopScreen() == menu_ &&
               (!fw.curtainOutTween || fw.curtainOutTween->IsFinished());
      },
      1500, "the first start's name panel"));
  for (char c : std::string("ANN")) {
    game_.KeyHit(c);
    game_.Run(6);
  }
  Away();
  game_.Run(30);
  Shot("first_run_name", {{"Images/UIs/SmallMenuPanel_Outer.png", 0, 0},
                          Text("NewPlayer", 220, 140),
                          {"Images/UIs/Text_Prompt.png", 250, 270}});
  ClickOn(*menu_->GetPlayerNamePanel()->GetOkButton().picture);
  game_.Run(60);
  const StaticImage& classicButton = *menu_->GetButton(MainMenuScreen::kClassic);
  game_.MoveMouse(CentreX(classicButton), CentreY(classicButton));
  game_.Run(60);
  Shot("main_menu", kMenu);

  // Classic, Normal.
  ClickOn(classicButton);
  ASSERT_TRUE(Ready(*menu_->GetTimeModePanel()));
  Away();
  Shot("time_mode", {{"Images/UIs/MediumMenuPanel_Outer.png", 0, 0}, Text("Classic", 215, 65)});
  ClickOn(*menu_->GetTimeModePanel()->GetNormalButton().picture);
  ClassicScreen& classic = *menu_->GetClassicScreen();
  ASSERT_TRUE(Arrived(menu_->GetClassicScreen()));
  Tutorial("classic_tutorial", *classic.GetGameMenu()->GetHowToPlayPanel());
  ASSERT_TRUE(game_.RunUntil([&] { return classic.GetMainBoard()->IsPlaying() == 1; }, 900, "Classic play"));
  game_.MoveMouse(285 + 3 * 60 + 30, 60 + 4 * 60 + 30);
  game_.Run(30);
  Shot("classic", {Text("Score", 25, 15), Text("Classic", 275, 3), Text("Level", 600, 6)});
  Leave(*classic.GetMenuButton(), *classic.GetGameMenu(), *classic.GetGameSavedPanel(), "classic_game_menu");

  // Arcade, Speed.
  ClickOn(*menu_->GetButton(MainMenuScreen::kArcade));
  ASSERT_TRUE(Ready(*menu_->GetTimeModePanel()));
  ClickOn(*menu_->GetTimeModePanel()->GetSpeedButton().picture);
  ArcadeScreen& arcade = *menu_->GetArcadeScreen();
  ASSERT_TRUE(Arrived(menu_->GetArcadeScreen()));
  Tutorial("arcade_tutorial", *arcade.GetGameMenu()->GetHowToPlayPanel());
  ASSERT_TRUE(game_.RunUntil([&] { return arcade.GetMainBoard()->IsPlaying() == 1; }, 900, "Arcade play"));
  game_.MoveMouse(285 + 4 * 60 + 30, 60 + 3 * 60 + 30);
  game_.Run(30);
  Shot("arcade", {Text("Score", 25, 15), Text("Arcade", 275, 8), Text("Level", 600, 6)});
  Leave(*arcade.GetMenuButton(), *arcade.GetGameMenu(), *arcade.GetGameSavedPanel());

  // Puzzle: the tutorial once more (it shares Classic's flag, which was not ticked).
  ClickOn(*menu_->GetButton(MainMenuScreen::kPuzzle));
  PuzzleScreen& puzzle = *menu_->GetPuzzleScreen();
  ASSERT_TRUE(Arrived(menu_->GetPuzzleScreen()));
  Tutorial("puzzle_tutorial", *puzzle.GetGameMenu()->GetHowToPlayPanel());
  ASSERT_TRUE(game_.RunUntil([&] { return puzzle.GetBoard()->IsPlaying() == 1; }, 900, "Puzzle play"));
  Away();
  game_.Run(20);
  Shot("puzzle_previews", kPuzzle);
  // A turn of the block the first stored move names, caught in the middle.
  game_.MoveMouse(285 + 2 * 60 + 30, 60 + 6 * 60 + 30);
  game_.Run(2);
  game_.Click(2);
  game_.Run(8);
  Shot("puzzle_turn", kPuzzle);
  game_.MoveMouse(270, 300);
  game_.Run(60);
  game_.HoldKey(platform::kKeyS);
  game_.Run(1);
  game_.ReleaseKey(platform::kKeyS);
  ASSERT_TRUE(game_.RunUntil([&] { return puzzle.GetReplayStage() == 4; }, 600, "the replay's walk"));
  game_.Run(25);
  Shot("puzzle_replay", kPuzzle);
  ASSERT_TRUE(game_.RunUntil([&] { return !puzzle.IsReplaying(); }, 3000, "the end of the replay"));
  game_.Run(30);
  Shot("puzzle_replayed", kPuzzle);
  Leave(*puzzle.GetMenuButton(), *puzzle.GetGameMenu(), *puzzle.GetGameSaved());

  // Relax.
  ClickOn(*menu_->GetButton(MainMenuScreen::kRelax));
  RelaxScreen& relax = *menu_->GetRelaxScreen();
  ASSERT_TRUE(Arrived(menu_->GetRelaxScreen()));
  Tutorial("relax_tutorial", *relax.GetGameMenu()->GetHowToPlayPanel());
  ASSERT_TRUE(game_.RunUntil([&] { return relax.GetBoard()->IsPlaying() == 1; }, 900, "Relax play"));
  game_.Run(30);
  Shot("relax", {Text("Score", 25, 15), Text("Relax", 275, 8)});
  Leave(*relax.GetMenuButton(), *relax.GetGameMenu(), *relax.GetGameSavedPanel());
  game_.Run(30);
  Shot("back_at_menu", kMenu);
}

}  // namespace
