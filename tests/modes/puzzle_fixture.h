#pragma once
// The Puzzle screen under the shared harness: a store of hand-made puzzles, a player
// who has seen the tutorial, the screen pushed over a recording screen that stands in
// for the menu, and a bot that plays a stored solution through the pointer alone (it
// moves and clicks; it never calls the board, only reads it to know when to go on).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/rotate_board.h"
#include "board/rules/cell_picture.h"
#include "data/data_set.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "data/puzzles.h"
#include "modes/puzzle_screen.h"
#include "modes/solution_turns.h"
#include "scene/colour_rect.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "support/bots/puzzle_moves.h"
#include "support/game_harness.h"
#include "support/recording_screen.h"

namespace puzzle_test {

struct FixturePuzzle {
  std::vector<std::string> rows;  // the last rows of the board; the rows above are empty
  std::vector<int32_t> solution;
};

inline std::vector<int32_t> Codes(std::vector<std::string> bottomRows) {
  std::vector<std::string> rows(8 - bottomRows.size(), "........");
  rows.insert(rows.end(), bottomRows.begin(), bottomRows.end());
  const std::vector<int> codes = CellsFromPicture(rows).ToCodeArray(true);
  return std::vector<int32_t>(codes.begin(), codes.end());
}

// One quarter turn pops three reds.
inline FixturePuzzle OneTurn() { return {{"rr.r...."}, {2, 6, 3, 7, 2, 7, 0}}; }
// Two separate turns, each popping a group.
inline FixturePuzzle TwoTurns() { return {{"rr.rgg.g"}, {2, 6, 3, 7, 2, 7, 0, 6, 6, 7, 7, 6, 7, 0}}; }
// A bonus item fired where it stands.
inline FixturePuzzle FireArrow() { return {{"....>..."}, {4, 7, 4, 7, 4, 7, 1}}; }
// A piece taken to the opposite corner of its block: two turns the same way.
inline FixturePuzzle Diagonal() { return {{"...r....", "rr......"}, {2, 6, 3, 6, 2, 7, 0}}; }
// The first move turns a block without making a group: the replay keeps such a turn,
// a player's is turned back, so only the replay reaches the second move's group.
inline FixturePuzzle NeedsAKeptFailedTurn() {
  return {{"rr..r..."}, {3, 6, 4, 7, 3, 7, 0, 2, 6, 3, 7, 2, 7, 0}};
}

inline std::vector<FixturePuzzle> TwelvePuzzles() {
  return {OneTurn(),   TwoTurns(), FireArrow(), Diagonal(), OneTurn(),   TwoTurns(),
          FireArrow(), Diagonal(), OneTurn(),   TwoTurns(), FireArrow(), Diagonal()};
}

// Installs the puzzles (in place of the folder's defaults) and one player, Ann, who has
// seen the tutorial.
inline wimsels_test::HarnessOptions Options(std::vector<FixturePuzzle> puzzles, bool tutorialSeen = true) {
  wimsels_test::HarnessOptions options;
  options.customise = [puzzles, tutorialSeen](DataSet& set) {
    Puzzles& store = *set.GetPuzzles();
    while (store.GetPuzzleCount() > 0) store.RemovePuzzle(1);
    for (const FixturePuzzle& p : puzzles) store.AddPuzzle(Codes(p.rows), p.solution);
    set.GetProfiles()->AddPlayer("Ann");
    set.GetProfiles()->GetPlayer(0)->SetClassicTutorialNoShow(tutorialSeen ? 1 : 0);
    set.GetOptions()->SetLastPlayerIndex(0);
  };
  return options;
}

// Cell centres and places off the board, in screen pixels.
inline int CellX(int col) { return PuzzleScreen::kBoardX + col * PuzzleScreen::kCellSize + 30; }
inline int CellY(int row) { return PuzzleScreen::kBoardY + row * PuzzleScreen::kCellSize + 30; }
// Left of the board, clear of every button and preview.
constexpr int kOffBoardX = 275, kOffBoardY = 30;

template <class T>
int CentreX(const T& image) {
  return int(image.GetX()) + image.GetWidth() / 2;
}
template <class T>
int CentreY(const T& image) {
  return int(image.GetY()) + image.GetHeight() / 2;
}

class PuzzleGame {
 public:
  explicit PuzzleGame(wimsels_test::HarnessOptions options) : game(std::move(options)) {
    auto log = std::make_shared<std::vector<std::string>>();
    menu = wimsels_test::RecordingScreen::Create("menu", log);
    game.Framework().PushScreen(menu, 0);
    screen = PuzzleScreen::Create(game.Fw(), game.Data(), 0);
    screen->Start();
    Visit();
  }

  // What the menu does before every visit.
  void Visit() {
    screen->Reset();
    screen->NewSession();
    game.Framework().PushScreen(screen, 0);
    screen->Resume();
  }

  // Main-loop passes as the harness runs them, but drawing only every drawEvery-th
  // one (drawing is most of a headless run's cost; 1 draws every pass).
  void Run(int frames = 1) {
    if (drawEvery <= 1) {
      game.Run(frames);
      return;
    }
    for (int i = 0; i < frames; ++i) Pass();
  }
  bool RunUntil(const std::function<bool()>& done, int maxFrames, std::string_view what) {
    if (drawEvery <= 1) return game.RunUntil(done, maxFrames, what);
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Pass();
    }
    if (done()) return true;
    ADD_FAILURE() << "stalled waiting for " << what << " after " << maxFrames << " frames";
    return false;
  }

  RotateBoard& Board() const { return *screen->GetBoard(); }
  std::shared_ptr<Player> Ann() const { return game.Data()->profiles->GetPlayer(0); }

  // The board waits for the player: playing, nothing moving, dying or pending.
  bool WaitsForPlayer() const {
    const RotateBoard& b = Board();
    return b.IsPlaying() && !b.AnyTweenRunning() && !b.AnyItemDead() && !b.WasPopped() &&
           !b.IsCascadePending() && !b.WasRotated() && !b.IsBannerBusy();
  }
  bool ReadyToPlay(int maxFrames = 600) {
    return RunUntil([this] { return WaitsForPlayer(); }, maxFrames, "the board waiting for the player");
  }

  void ClickAt(int x, int y, int button = 1) {
    game.MoveMouse(x, y);
    Run(1);
    game.Click(button);
    Run(1);
  }
  template <class T>
  void ClickOn(const T& image) {
    ClickAt(CentreX(image), CentreY(image));
  }

  // Plays one stored move as a player would: point at its cell, click the turns (left
  // anticlockwise, right clockwise), click again to fire, then leave the board so the
  // turn is resolved, and wait until the board settles. False when the board never
  // came back to the player (a stall fails the test as well).
  bool PlayMove(const SolutionMove& move) {
    const SolutionTurns turns = wimsels_bots::PointerTurns(Board(), move);
    game.MoveMouse(CellX(move.x), CellY(move.y));
    Run(2);
    for (int i = 0; i < turns.turns; ++i) {
      game.Click(turns.direction);
      Run(1);
      // As a player waits: a turn that makes a group wobbles it before the next click
      // is taken (a click while pieces move is dropped).
      if (!RunUntil([this] { return !Board().AnyTweenRunning() && !Board().IsMatchCheckPending(); }, 200,
                    "a turn to end")) {
        return false;
      }
    }
    if (turns.fire) {
      game.Click(1);
      Run(1);
    }
    game.MoveMouse(kOffBoardX, kOffBoardY);
    return RunUntil([this] { return WaitsForPlayer() || Board().IsEmpty(); }, 1200, "the move to settle");
  }

  // The whole stored solution of the puzzle on the board, through the pointer.
  bool PlaySolution(const std::vector<int32_t>& solution) {
    for (const SolutionMove& move : SolutionMovesFromInts(solution)) {
      if (!PlayMove(move)) return false;
      Run(2);
    }
    return true;
  }

  // Holds S for one frame and runs the replay to its end.
  bool Replay(int maxFrames = 6000) {
    game.HoldKey(platform::kKeyS);
    Run(1);
    game.ReleaseKey(platform::kKeyS);
    if (!screen->IsReplaying()) return false;
    return RunUntil([this] { return !screen->IsReplaying(); }, maxFrames, "the replay to end");
  }

  // Clicks preview k of the shown group and waits for the chosen puzzle to be playable.
  bool Choose(int k) {
    // A preview takes no click while a banner shows, so wait for the solved sequence.
    if (!RunUntil([this] { return !Board().IsBannerBusy() && !Board().IsLevelingUp(); }, 600,
                  "the banners to end")) {
      return false;
    }
    ClickOn(*screen->GetSolvedFrame(k));
    return ReadyToPlay();
  }

  std::vector<int> BoardCodes() const { return Board().ToCodeArray(0); }

 private:
  void Pass();
  int passes_ = 0;

 public:
  wimsels_test::GameHarness game;
  int drawEvery = 1;
  std::shared_ptr<wimsels_test::RecordingScreen> menu;
  std::shared_ptr<PuzzleScreen> screen;
};

inline void PuzzleGame::Pass() {
  Framework& fw = game.Framework();
  fw.WaitFrame();
  fw.ClearScreen();
  fw.InputStep();
  const int steps = fw.TakeSteps();
  for (int i = 0; i < steps; ++i) fw.UpdateStep();
  fw.CountFrame();
  if (++passes_ % drawEvery == 0) {
    fw.DrawStep();
    fw.FlipDisplay();
  }
}

// The codes of a layout as the board reports them (without animation digits).
inline std::vector<int> PlainCodes(const std::vector<std::string>& bottomRows) {
  std::vector<std::string> rows(8 - bottomRows.size(), "........");
  rows.insert(rows.end(), bottomRows.begin(), bottomRows.end());
  return CellsFromPicture(rows).ToCodeArray(false);
}

}  // namespace puzzle_test
