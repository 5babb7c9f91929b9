/*
 * Plays the boards by mouse through a Hands object, picking at random among the moves the board
 * itself lists. A bot's Play chooses a move, counts it, turns its cells into pixel positions and
 * clicks; with no fitting move it returns false and leaves the mouse alone. The free functions
 * tell when a board is ready for a move and let a caller check its state. On rotate boards the bot
 * also waits for the turn's tweens between clicks.
 */
#include "support/bots/board_bots.h"

#include <vector>

#include "board/board.h"
#include "board/click_board.h"
#include "board/grid_item.h"
#include "board/rotate_board.h"
#include "board/swap_board.h"

namespace wimsels_bots {

namespace {

// Frames a player waits for a turn's animation before the next click on the block.
constexpr int kTurnFrames = 300;

// Such a move is played with one click on its cell, and it is the only kind that kFireOnly
// accepts.
bool InPlace(const MoveCombo& move) { return move.fromX == move.toX && move.fromY == move.toY; }

void ClickCell(Hands& hands, const Grid& grid, int col, int row, int button = 1) {
  const Point p = CellCentre(grid, col, row);
  hands.ClickAt(p.x, p.y, button);
}

}  // namespace

int ClockwiseTurns(const MoveCombo& move) {
  // The block's corners in clockwise order: top-left, top-right, bottom-right, bottom-left.
  auto corner = [&](int x, int y) {
    const int dx = x - move.x, dy = y - move.y;
    if (dx == 0 && dy == 0) return 0;
    if (dx == 1 && dy == 0) return 1;
    if (dx == 1 && dy == 1) return 2;
    // Meant for dx 0, dy 1, but other offsets land here too, so both cells of the move must lie
    // inside the block.
    return 3;
  };
  // Adding 4 keeps the remainder from being negative: bottom-left to top-left is (0 - 3 + 4) % 4 =
  // 1 turn, and top-right to top-left is (0 - 1 + 4) % 4 = 3.
  return (corner(move.toX, move.toY) - corner(move.fromX, move.fromY) + 4) % 4;
}

Point CellCentre(const Grid& grid, int col, int row) {
  return {grid.ColToPx(col) + grid.GetCellWidth() / 2, grid.RowToPx(row) + grid.GetCellHeight() / 2};
}

Point OffBoard(const Grid& grid) {
  // Left of the board when it starts beyond x 40, otherwise 40 pixels to its right: x 100 gives
  // 50, while x 20 with width 600 gives 660.
  return {grid.GetRectX() > 40 ? grid.GetRectX() / 2 : grid.GetRectX() + grid.GetRectWidth() + 40,
          grid.GetRectY() + grid.GetRectHeight() / 2};
}

bool WaitsForPlayer(const Board& board) {
  // These flags belong to the derived boards; on other kinds the cast gives null and the test is
  // skipped.
  if (const auto* rotate = dynamic_cast<const RotateBoard*>(&board); rotate && rotate->WasRotated())
    return false;
  if (const auto* swap = dynamic_cast<const SwapBoard*>(&board); swap && swap->WasSwapped()) return false;
  return board.IsPlaying() && !board.IsBannerBusy() && !board.AnyTweenRunning() && !board.AnyItemDead() &&
         !board.WasPopped() && !board.IsCascadePending() && !board.IsResolvePending() &&
         !board.IsMatchCheckPending() && !board.IsCollapsePending();
}

int PhaseFlags(const Board& board) {
  return board.IsPlaying() + (board.IsLevelingUp() ? 1 : 0) + (board.IsScrambling() ? 1 : 0) +
         (board.IsGameOver() ? 1 : 0);
}

bool KindsMatchItems(const Grid& grid) {
  for (int y = 0; y < grid.Rows(); ++y) {
    for (int x = 0; x < grid.Cols(); ++x) {
      const auto item = grid.GetItem(x, y, 0);
      // An empty cell counts as kind 0, so a kind left behind without its item is a mismatch too.
      const int itemKind = item ? item->GetKind() : 0;
      if (grid.GetKind(x, y) != itemKind) return false;
    }
  }
  return true;
}

std::optional<MoveCombo> BoardBot::Choose(const Board& board, bool fireOnly) {
  const MoveCombos& all = board.GetPossibleMoves();
  std::vector<const MoveCombo*> moves;
  for (const MoveCombo& move : all) {
    if (!fireOnly || InPlace(move)) moves.push_back(&move);
  }
  if (moves.empty()) return std::nullopt;
  // Both bounds are inclusive, hence the minus 1; an empty list has already returned, as its range
  // would be 0 to -1. The move is returned as a copy, not as a pointer into the list.
  return *moves[size_t(random_.Rand(0, int(moves.size()) - 1))];
}

bool RotateBot::Play(Hands& hands, RotateBoard& board, MoveStyle style) {
  const auto chosen = Choose(board, style == MoveStyle::kFireOnly);
  if (!chosen) return false;
  const MoveCombo move = *chosen;
  ++moves_;
  if (InPlace(move)) {
    ClickCell(hands, board, move.fromX, move.fromY);
  } else {
    const Point block = CellCentre(board, move.x, move.y);
    hands.MoveMouse(block.x, block.y);
    hands.Frames(2);
    const int turns = ClockwiseTurns(move);
    // Three clockwise turns equal one the other way, so that case takes a single click of button
    // 1. One or two turns take as many clicks of button 2.
    const int button = turns == 3 ? 1 : 2;
    const int clicks = style == MoveStyle::kHalfWay ? 1 : (turns == 3 ? 1 : turns);
    for (int i = 0; i < clicks; ++i) {
      hands.Click(button);
      hands.Frames(1);
      // The next click waits until the turn has ended, for at most kTurnFrames; after the last
      // click the wait further down does this.
      if (i + 1 < clicks) hands.FramesUntil([&] { return !board.AnyTweenRunning(); }, kTurnFrames);
    }
    // Returns with the turn possibly still running and the mouse on the block, unlike a full move.
    if (style == MoveStyle::kHalfWay) return true;
  }
  hands.FramesUntil([&] { return !board.AnyTweenRunning(); }, kTurnFrames);
  const Point off = OffBoard(board);
  hands.MoveMouse(off.x, off.y);
  hands.Frames(1);
  return true;
}

bool SwapBot::Play(Hands& hands, SwapBoard& board, MoveStyle style) {
  const auto chosen = Choose(board, style == MoveStyle::kFireOnly);
  if (!chosen) return false;
  const MoveCombo move = *chosen;
  ++moves_;
  ClickCell(hands, board, move.fromX, move.fromY);
  // An in-place move is complete after one click; a half-way move stops before its target cell is
  // clicked.
  if (InPlace(move) || style == MoveStyle::kHalfWay) return true;
  ClickCell(hands, board, move.toX, move.toY);
  return true;
}

bool BonusBot::Play(Hands& hands, ClickBoard& board) {
  const auto chosen = Choose(board, false);
  if (!chosen) return false;
  ++moves_;
  // Any cell of the cluster pops it; the listed cell is one of them.
  ClickCell(hands, board, chosen->x, chosen->y);
  return true;
}

bool FireBot::Play(Hands& hands, Board& board) {
  const auto chosen = Choose(board, true);
  if (!chosen) return false;
  ++moves_;
  ClickCell(hands, board, chosen->fromX, chosen->fromY);
  // The mouse is moved away on rotate boards alone, as at the end of a full RotateBot move;
  // elsewhere it stays on the clicked cell.
  if (dynamic_cast<RotateBoard*>(&board) != nullptr) {
    const Point off = OffBoard(board);
    hands.MoveMouse(off.x, off.y);
    hands.Frames(1);
  }
  return true;
}

}  // namespace wimsels_bots
