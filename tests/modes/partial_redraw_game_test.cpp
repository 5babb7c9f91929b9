// The game from the splash through the main menu's title animation, a panel and a few
// turns of Classic, played twice by the same script: once redrawing only what each
// frame changed and once drawing every frame whole. The pictures must be the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/rotate_board.h"
#include "data/data_set.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "modes/classic_screen.h"
#include "modes/main_menu_screen.h"
#include "panels/time_mode_panel.h"
#include "platform/graphics.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/splash_screen.h"
#include "support/game_harness.h"

namespace {

struct Played {
  std::vector<uint64_t> pictures;  // a hash of every frame's picture
  int64_t redrawn = 0;             // pixels redrawn over the run
};

uint64_t Hash(const platform::Pixmap& p) {
  uint64_t h = 1469598103934665603ull;
  for (uint32_t v : p.pixels) h = (h ^ (v & 0xFFFFFFu)) * 1099511628211ull;
  return h;
}

Played Play(bool partial) {
  wimsels_test::HarnessOptions options;
  options.loadAssets = false;  // the splash loads them
  options.customise = [](DataSet& set) {
    set.GetProfiles()->AddPlayer("Ann");
    set.GetProfiles()->GetPlayer(0)->SetClassicTutorialNoShow(1);
    set.GetOptions()->SetLastPlayerIndex(0);
  };
  wimsels_test::GameHarness game(options);
  platform::Gfx().SetPartialRedraw(partial);
  auto splash =
      game.StartAtSplash([](const std::shared_ptr<Framework>& fw, const std::shared_ptr<GameData>& gd) {
        return std::static_pointer_cast<Screen>(MainMenuScreen::Create(fw, gd, 0));
      });
  Played run;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      game.Run(1);
      run.pictures.push_back(Hash(game.Pixels()));
      run.redrawn += platform::Gfx().RedrawnPixels();
    }
  };
  auto until = [&](const std::function<bool()>& done, int most) {
    for (int i = 0; i < most && !done(); ++i) frames(1);
    return done();
  };
  std::shared_ptr<MainMenuScreen> menu;
  EXPECT_TRUE(until(
      [&] {
        menu = std::dynamic_pointer_cast<MainMenuScreen>(splash->GetMainMenu());
        const Framework& fw = game.Framework();
        return menu && fw.TopScreen() == menu && (!fw.curtainOutTween || fw.curtainOutTween->IsFinished());
      },
      1200));
  if (!menu) return run;
  frames(120);  // the title swells and drifts
  auto clickOn = [&](const StaticImage& image) {
    game.MoveMouse(int(image.GetX()) + image.GetWidth() / 2, int(image.GetY()) + image.GetHeight() / 2);
    frames(1);
    game.Click(1);
    frames(1);
  };
  clickOn(*menu->GetButton(MainMenuScreen::kClassic));
  TimeModePanel& question = *menu->GetTimeModePanel();
  EXPECT_TRUE(until([&] { return question.IsReady(); }, 300));  // the panel slides in
  clickOn(*question.GetNormalButton().picture);
  auto classic = menu->GetClassicScreen();
  EXPECT_TRUE(until([&] { return classic->GetMainBoard()->IsPlaying() == 1; }, 1500));
  // A few turns of blocks of the board (origin 285,60; cells of 60 pixels).
  for (int turn = 0; turn < 3; ++turn) {
    game.MoveMouse(285 + 60 * (1 + turn), 60 + 60 * (2 + turn % 3));
    frames(3);
    game.Click(turn % 2 == 0 ? 1 : 2);
    frames(60);
  }
  return run;
}

TEST(PartialRedrawGame, MenuPanelAndPlayLookTheSameRedrawnInPartsAndWhole) {
  const Played whole = Play(false);
  const Played parts = Play(true);
  ASSERT_EQ(whole.pictures.size(), parts.pictures.size()) << "both runs took the same steps";
  ASSERT_GT(parts.pictures.size(), 300u);
  for (size_t i = 0; i < whole.pictures.size(); ++i) {
    ASSERT_EQ(whole.pictures[i], parts.pictures[i]) << "the pictures differ first at frame " << i;
  }
  // Redrawing in parts must really have saved most of the drawing.
  EXPECT_LT(parts.redrawn * 2, whole.redrawn);
}

}  // namespace
