/*
 * Converts a stored move into clicks for the block at its cell, settling a half turn's direction
 * from the items now on the board.
 */
#include "support/bots/puzzle_moves.h"

#include "board/grid_item.h"
#include "board/rotate_board.h"

namespace wimsels_bots {

SolutionTurns PointerTurns(const RotateBoard& board, const SolutionMove& move) {
  const BlockCell block = SolutionBlockCell(move.x, move.y, board.Cols(), board.Rows());
  SolutionTurns turns = SolutionTurnsFor(move, block.x, block.y);
  if (turns.turns == 2) {
    const auto bonusAt = [&board](int x, int y) {
      const int kind = board.GetKind(x, y);
      return kind != 0 && kind != GridItem::kBlank && kind != GridItem::kPiece;
    };
    const bool firstWayFires =
        turns.direction == 1 ? bonusAt(block.x + 1, block.y) : bonusAt(block.x, block.y + 1);
    // Directions are 1 and 2, so subtracting from 3 swaps them.
    if (firstWayFires) turns.direction = 3 - turns.direction;
  }
  return turns;
}

}  // namespace wimsels_bots
