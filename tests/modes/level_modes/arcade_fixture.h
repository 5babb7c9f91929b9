#pragma once
// An Arcade screen on the shared harness, above the menu stand-in it goes back to.
#include "level_game.h"
#include "modes/arcade_screen.h"

namespace modes_test {

struct ArcadeGame : LevelGame<ArcadeScreen> {
  explicit ArcadeGame(int timeMode, wimsels_test::HarnessOptions options = modes_test::OnePlayer(),
                      int target = 200, int speedMs = 8000)
      : LevelGame(timeMode, std::move(options), target, speedMs) {}
  LevelRun Run() {
    return LevelRun(game, *screen,
                    [this](int pick) { modes_test::PlaySwapMove(game, Board(), pick * 5 + 1); });
  }
  SwapBoard& Board() { return *screen->GetSwapBoard(); }
};

}  // namespace modes_test
