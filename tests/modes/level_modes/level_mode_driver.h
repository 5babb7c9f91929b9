#pragma once
// Drives a level-mode screen (Classic or Arcade) with the input-only bots, checking
// the screen's invariants on every frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "level_mode_bot.h"
#include "modes/level_mode_screen.h"
#include "panels/no_moves_left_panel.h"
#include "panels/panel_host.h"
#include "panels/panel_kit.h"

namespace modes_test {

struct LevelRun {
  LevelRun(wimsels_test::GameHarness& g, LevelModeScreen& s, std::function<void(int)> m)
      : game(g), screen(s), move(std::move(m)) {}

  wimsels_test::GameHarness& game;
  LevelModeScreen& screen;
  // One move on the main board through the pointer.
  std::function<void(int pick)> move;
  int picks = 0;
  int frames = 0;
  int invariantFailures = 0;
  int checks = 0;
  std::string firstFailure;

  void Check() {
    ++checks;
    const Board& main = *screen.GetMainBoard();
    const Board& bonus = *screen.GetBonusBoard();
    std::string failure;
    if (PhaseFlags(main) > 1) failure = "more than one phase flag set";
    if (screen.GetPlayState() == 5 && PhaseFlags(main) != 0)
      failure = "main board in a phase during a bonus round";
    if (!KindsMatchItems(main)) failure = "main grid kinds differ from its items";
    if (!KindsMatchItems(bonus)) failure = "bonus grid kinds differ from its items";
    if (!failure.empty() && invariantFailures++ == 0)
      firstFailure = failure + " at frame " + std::to_string(frames);
  }

  // Plays until done() holds; false when maxFrames pass first.
  bool Until(const std::function<bool()>& done, int maxFrames) {
    // Every pass is checked, also those inside a bot's move.
    EveryFrame() = [this] { Check(); };
    struct Clear {
      ~Clear() { EveryFrame() = nullptr; }
    } clear;
    const int end = frames + maxFrames;
    while (frames < end) {
      if (done()) return true;
      const int before = PassCount();
      Board& main = *screen.GetMainBoard();
      ClickBoard& bonus = *screen.GetBonusBoard();
      auto& scramble = screen.GetNoMovesLeftPanel()->GetScrambleButton();
      if (WaitsForMove(main, 0) && !screen.GetPanels()->AnyPanelVisible()) {
        move(picks++);
      } else if (WaitsForMove(bonus, 0) && !screen.GetPanels()->AnyPanelVisible()) {
        PlayBonusClick(game, bonus);
      } else if (screen.GetNoMovesLeftPanel()->IsReady()) {
        ClickImage(game, *scramble.picture);
      } else {
        Frames(game);
      }
      frames += PassCount() - before;
    }
    Check();
    return done();
  }
};

}  // namespace modes_test
