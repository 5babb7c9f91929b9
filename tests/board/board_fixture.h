#pragma once
// Board fixtures on the shared harness: boards of the game's geometry made from a small
// picture of cells, one tick (an effect step, the board's own step and a draw: a dying
// piece's animation only advances when drawn), and a test screen that lets the harness
// drive a board through its move cycle with pointer input only.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/click_board.h"
#include "board/jelt.h"
#include "board/move_cycle.h"
#include "board/rotate_board.h"
#include "board/rules/cell_picture.h"
#include "board/swap_board.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/screen.h"
#include "support/game_harness.h"

namespace board_test {

using Picture = std::vector<std::string>;

// Gives a board the game screens' geometry: 8 x 8 cells of 60 pixels at (285, 60);
// any other size gets the demonstration boards' corner (120, 150).
inline void Place(Board& board, int cols, int rows) {
  const int x = cols == 8 && rows == 8 ? 285 : 120;
  const int y = cols == 8 && rows == 8 ? 60 : 150;
  board.SetRect(x, y, cols * 60, rows * 60);
  board.SetCellSize(60, 60);
  board.Init(x, y, cols, rows);
}

// Fills the board from a picture (see board/rules/cell_picture.h), every item in its cell.
inline void Load(Board& board, const Picture& rows) {
  const CellGrid cells = CellsFromPicture(rows);
  board.ResetFromCodes(cells.ToCodeArray(true));
}

inline Picture PictureOf(const Board& board) { return CellsToPicture(board.ToCells()); }

// The pixel centre of a cell.
inline int CentreX(const Board& board, int x) { return board.ColToPx(x) + 30; }
inline int CentreY(const Board& board, int y) { return board.RowToPx(y) + 30; }

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override { Jelt::ResetSerial(); }

  template <class B>
  std::shared_ptr<B> Make(int cols = 8, int rows = 8, int refill = 0) {
    auto board = B::Create(game_.Fw(), game_.Data(), refill, game_.Data()->GetRandom());
    Place(*board, cols, rows);
    return board;
  }
  template <class B>
  std::shared_ptr<B> MakeFrom(const Picture& rows, int refill = 0) {
    auto board = Make<B>(int(rows.at(0).size()), int(rows.size()), refill);
    Load(*board, rows);
    return board;
  }

  // One update step and one draw, then a frame's time passes.
  void Tick(Board& board) {
    game_.Framework().UpdateEffects();
    board.Update();
    platform::Gfx().Cls();
    board.Draw(1);
    board.DrawCursors();
    board.DrawFlares();
    board.DrawScorePopups();
    board.DrawMessages();
    game_.Clock().Advance(wimsels_test::GameHarness::kFrameMs);
  }
  void Ticks(Board& board, int n) {
    for (int i = 0; i < n; ++i) Tick(board);
  }
  // Ticks until no tween runs and every death animation has run (popped items may
  // still wait in their cells for the settle); false after limit ticks.
  bool TickUntilAtRest(Board& board, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (!board.AnyTweenRunning() && board.IsIdle()) return true;
      Tick(board);
    }
    return false;
  }
  void PointAt(const Board& board, int x, int y) {
    platform::In().OnMouseMove(CentreX(board, x), CentreY(board, y));
  }
  void ClickNow(int button = 1) {
    platform::In().OnMouseButton(button, true);
    platform::In().OnMouseButton(button, false);
  }

  wimsels_test::GameHarness game_;
};

// A screen holding one board: each frame's input runs the step given (the board's
// move cycle), each update step the board's own step, each draw the board with its
// cursors and texts. The mouse hits of a frame are flushed at its end, as the game
// screens do.
class BoardScreen : public Screen {
 public:
  static std::shared_ptr<BoardScreen> Create(std::shared_ptr<Board> board, std::function<void()> step) {
    auto s = std::make_shared<BoardScreen>();
    s->board_ = std::move(board);
    s->step_ = std::move(step);
    return s;
  }
  void Start() override {}
  void Reset() override {}
  void Leave() override {}
  void Resume() override {}
  void Pause() override {}
  void Input() override {
    if (step_) step_();
    platform::In().FlushMouse();
  }
  void Update() override { board_->Update(); }
  void Draw() override {
    board_->Draw(1);
    board_->DrawCursors();
    board_->DrawScorePopups();
    board_->DrawMessages();
  }
  void Switch() override {}
  void Proceed() override {}
  void GoBack() override {}

 private:
  std::shared_ptr<Board> board_;
  std::function<void()> step_;
};

}  // namespace board_test
