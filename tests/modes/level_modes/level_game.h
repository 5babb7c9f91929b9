#pragma once
// A level-mode screen (Classic or Arcade) on the shared harness, above the menu stand-in
// it goes back to, with its first game begun.
#include "data/highscores.h"
#include "level_mode_driver.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "support/recording_screen.h"

namespace modes_test {

template <class S>
struct LevelGame {
  LevelGame(int timeMode, wimsels_test::HarnessOptions options, int target, int speedMs)
      : game(std::move(options)) {
    // An empty table takes any score, so the high-score row of a short game shows.
    game.Game().highscores->ClearTables(Highscores::kLocal);
    menu = modes_test::MenuScreen();
    game.Framework().PushScreen(menu, 1);
    screen = S::Create(game.Fw(), game.Data(), 0);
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

  wimsels_test::GameHarness game;
  std::shared_ptr<wimsels_test::RecordingScreen> menu;
  std::shared_ptr<S> screen;
  int baselineEffects = 0;
};

}  // namespace modes_test
