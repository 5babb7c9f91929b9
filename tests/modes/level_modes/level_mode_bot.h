#pragma once
// Input-only players for the game-mode tests: they look at the board (its list of
// possible moves, as a player looks at the pieces) and act only through the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/click_board.h"
#include "board/rotate_board.h"
#include "board/swap_board.h"
#include "data/data_set.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "foundation/item_code.h"
#include "scene/static_image.h"
#include "support/bots/board_bots.h"
#include "support/game_harness.h"
#include "support/recording_screen.h"

namespace modes_test {

// Main-loop passes as the harness runs them, but drawn only every sixteenth pass: drawing
// dominates a headless run, and one frame in sixteen still puts every screen state
// through its drawing code.
inline int& PassCount() {
  static int count = 0;
  return count;
}

// A check run after every pass while it is set (the invariants of a whole-game run).
inline std::function<void()>& EveryFrame() {
  static std::function<void()> check;
  return check;
}

inline void Frames(wimsels_test::GameHarness& game, int n = 1) {
  for (int i = 0; i < n; ++i) {
    game.Pass(PassCount()++ % 16 == 0);
    if (EveryFrame()) EveryFrame()();
  }
}

inline bool FramesUntil(wimsels_test::GameHarness& game, const std::function<bool()>& done, int maxFrames,
                        const std::string& what) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frames(game);
  }
  if (done()) return true;
  ADD_FAILURE() << "stalled waiting for " << what << " after " << maxFrames << " frames";
  return false;
}

constexpr int kBoardX = 285, kBoardY = 60, kCell = 60;
inline int CellX(int x) { return kBoardX + kCell * x + kCell / 2; }
inline int CellY(int y) { return kBoardY + kCell * y + kCell / 2; }
// A point left of the board, where the pointer resolves a pending turn.
constexpr int kOffBoardX = 120, kOffBoardY = 250;

// The screen a game goes back to, standing in for the main menu.
inline std::shared_ptr<wimsels_test::RecordingScreen> MenuScreen() {
  return wimsels_test::RecordingScreen::Create("menu", std::make_shared<std::vector<std::string>>());
}

// One player "Ann" who has seen both tutorials; extra changes her before the data set
// is written.
inline wimsels_test::HarnessOptions OnePlayer(std::function<void(Player&)> extra = {},
                                              int64_t seed = 20261219) {
  wimsels_test::HarnessOptions options;
  options.seed = seed;
  options.customise = [extra](DataSet& set) {
    set.GetProfiles()->AddPlayer("Ann");
    auto player = set.GetProfiles()->GetPlayer(0);
    player->SetClassicTutorialNoShow(1);
    player->SetArcadeTutorialNoShow(1);
    if (extra) extra(*player);
    set.GetOptions()->SetLastPlayerIndex(0);
  };
  return options;
}

// A point inside a picture's unscaled rectangle, found by asking the picture itself,
// so no test hard-codes where a button sits.
inline bool PointIn(const StaticImage& image, int& x, int& y) {
  long sx = 0, sy = 0, n = 0;
  for (int py = 0; py < 600; py += 3) {
    for (int px = 0; px < 800; px += 3) {
      if (image.Contains(px, py)) {
        sx += px;
        sy += py;
        ++n;
      }
    }
  }
  if (n == 0) return false;
  x = int(sx / n);
  y = int(sy / n);
  return image.Contains(x, y);
}

inline bool ClickImage(wimsels_test::GameHarness& game, const StaticImage& image) {
  int x = 0, y = 0;
  if (!PointIn(image, x, y)) return false;
  game.MoveMouse(x, y);
  Frames(game, 1);
  game.Click(1);
  Frames(game, 1);
  return true;
}

using wimsels_bots::KindsMatchItems;
using wimsels_bots::PhaseFlags;

// The board waits for the player: no animation, nothing pending.
inline bool WaitsForMove(const Board& board, int movePending) {
  return board.IsPlaying() && !board.IsBannerBusy() && !board.AnyTweenRunning() && !board.AnyItemDead() &&
         !board.WasPopped() && !board.IsCascadePending() && !board.IsResolvePending() &&
         !board.IsMatchCheckPending() && !movePending;
}

using wimsels_bots::ClockwiseTurns;

// Voices heard, by their short names ("LevelUp", "Go", ...), in order.
inline std::vector<std::string> Voices(const std::vector<std::string>& played) {
  std::vector<std::string> voices;
  for (const std::string& url : played) {
    const auto at = url.find("/Voices/Voice_");
    if (at == std::string::npos) continue;
    std::string name = url.substr(at + 14);
    name = name.substr(0, name.find('.'));
    voices.push_back(name);
  }
  return voices;
}

inline std::string Join(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "" : " ") + item;
  return text;
}

// Plays one move on a rotate board through the pointer: point at the block, turn it
// with clicks, move off the board so the turn resolves. A bonus item is clicked.
inline void PlayRotateMove(wimsels_test::GameHarness& game, RotateBoard& board, int pick,
                           const std::function<void()>& everyFrame) {
  const MoveCombos& moves = board.GetPossibleMoves();
  if (moves.empty()) {
    Frames(game, 1);
    return;
  }
  const MoveCombo move = moves[size_t(pick) % moves.size()];
  auto settled = [&]() {
    everyFrame();
    return !board.AnyTweenRunning() && !board.IsMatchCheckPending();
  };
  if (move.fromX == move.toX && move.fromY == move.toY) {
    game.MoveMouse(CellX(move.fromX), CellY(move.fromY));
    Frames(game, 2);
    game.Click(1);
    Frames(game, 1);
    return;
  }
  game.MoveMouse(CellX(move.x), CellY(move.y));
  Frames(game, 2);
  const int turns = ClockwiseTurns(move);
  const int clicks = turns == 3 ? 1 : turns;
  for (int i = 0; i < clicks; ++i) {
    game.Click(turns == 3 ? 1 : 2);
    Frames(game, 1);
    FramesUntil(game, settled, 300, "the turn to end");
  }
  game.MoveMouse(kOffBoardX, kOffBoardY);
  Frames(game, 1);
}

// A swap through the pointer: click the piece, then the neighbour it goes to.
inline void PlaySwapMove(wimsels_test::GameHarness& game, SwapBoard& board, int pick) {
  const MoveCombos& moves = board.GetPossibleMoves();
  if (moves.empty()) {
    Frames(game, 1);
    return;
  }
  const MoveCombo move = moves[size_t(pick) % moves.size()];
  if (move.fromX == move.toX && move.fromY == move.toY) {
    game.MoveMouse(CellX(move.fromX), CellY(move.fromY));
    Frames(game, 1);
    game.Click(1);
    Frames(game, 1);
    return;
  }
  game.MoveMouse(CellX(move.fromX), CellY(move.fromY));
  Frames(game, 1);
  game.Click(1);
  Frames(game, 1);
  game.MoveMouse(CellX(move.toX), CellY(move.toY));
  Frames(game, 1);
  game.Click(1);
  Frames(game, 1);
}

// A bonus-round click on the first clickable cluster.
inline void PlayBonusClick(wimsels_test::GameHarness& game, ClickBoard& board) {
  const MoveCombos& moves = board.GetPossibleMoves();
  if (moves.empty()) {
    Frames(game, 1);
    return;
  }
  game.MoveMouse(CellX(moves.front().x), CellY(moves.front().y));
  Frames(game, 1);
  game.Click(1);
  Frames(game, 1);
}

// Puts a star in cell (x, y) of a board waiting for a move and fires it with a click, so
// the star bonus is armed (two yellow flares circle the pointer, which flashes) for the
// next move; waits until the fired cell has been refilled.
inline bool ArmStarAt(wimsels_test::GameHarness& game, Board& board, int x, int y) {
  std::vector<int> codes = board.ToCodeArray(1);
  codes[size_t(y * board.Cols() + x)] = ItemKind::kStar;
  board.ResetFromCodes(codes);
  game.MoveMouse(CellX(x), CellY(y));
  Frames(game, 2);
  game.Click(1);
  Frames(game, 1);
  return FramesUntil(
      game, [&] { return board.IsStarBonusActive() && WaitsForMove(board, 0); }, 300, "the star to fire");
}

}  // namespace modes_test
