#pragma once
// A Classic screen on the shared harness, above the menu stand-in it goes back to.
#include "level_game.h"
#include "modes/classic_screen.h"

namespace modes_test {

struct ClassicGame : LevelGame<ClassicScreen> {
  explicit ClassicGame(int timeMode, wimsels_test::HarnessOptions options = modes_test::OnePlayer(),
                       int target = 12, int speedMs = 30000)
      : LevelGame(timeMode, std::move(options), target, speedMs) {}
  LevelRun Run() {
    return LevelRun(game, *screen, [this](int pick) {
      modes_test::PlayRotateMove(game, *screen->GetRotateBoard(), pick * 7 + 3, [] {});
    });
  }
  RotateBoard& Board() { return *screen->GetRotateBoard(); }
};

}  // namespace modes_test
