#pragma once
// A Classic screen on the shared harness, above the menu stand-in it goes back to.
#include "data/highscores.h"
#include "level_mode_driver.h"
#include "modes/classic_screen.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "support/recording_screen.h"

namespace modes_test {

struct ClassicGame {
  explicit ClassicGame(int timeMode, wimsels_test::HarnessOptions options = modes_test::OnePlayer(),
                       int target = 12, int speedMs = 30000)
      : game(std::move(options)) {
    // An empty table takes any score, so the high-score row of a short game shows.
    game.Game().highscores->ClearTables(Highscores::kLocal);
    menu = modes_test::MenuScreen();
    game.Framework().PushScreen(menu, 1);
    screen = ClassicScreen::Create(game.Fw(), game.Data(), 0);
    screen->Start();
    screen->MutableRules().target = target;
    screen->MutableRules().speedStartMs = speedMs;
    baselineEffects = game.Framework().EffectCount();
    Begin(timeMode);
    game.Framework().PushScreen(screen, 0);
  }
  void Begin(int timeMode) {
    screen->Reset();
    screen->SetTimeMode(timeMode);
    screen->NewGame();
  }
  LevelRun Run() {
    return LevelRun(game, *screen, [this](int pick) {
      modes_test::PlayRotateMove(game, *screen->GetRotateBoard(), pick * 7 + 3, [] {});
    });
  }
  RotateBoard& Board() { return *screen->GetRotateBoard(); }

  wimsels_test::GameHarness game;
  std::shared_ptr<wimsels_test::RecordingScreen> menu;
  std::shared_ptr<ClassicScreen> screen;
  int baselineEffects = 0;
};

}  // namespace modes_test
