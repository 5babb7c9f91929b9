/*
 * Turns the integers of a stored solution into moves, and each move into quarter turns of the 2 x
 * 2 block under the cursor.
 */
#include "modes/solution_turns.h"

#include <cstdlib>

std::vector<SolutionMove> SolutionMovesFromInts(const std::vector<int32_t>& ints) {
  std::vector<SolutionMove> moves;
  // Adding on the left avoids an unsigned wrap for short input. With 15 integers, two moves are
  // read and the last integer is left.
  for (size_t i = 0; i + 7 <= ints.size(); i += 7) {
    moves.push_back({ints[i], ints[i + 1], ints[i + 2], ints[i + 3], ints[i + 4], ints[i + 5], ints[i + 6]});
  }
  return moves;
}

BlockCell SolutionBlockCell(int x, int y, int cols, int rows) {
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  // On 8 columns, x = 7 becomes 6, so the block covers 6 and 7.
  if (x >= cols - 1) x -= 1;
  if (y >= rows - 1) y -= 1;
  return {x, y};
}

namespace {

bool InsideBlock(int x, int y, int cx, int cy) { return x >= cx && x <= cx + 1 && y >= cy && y <= cy + 1; }

}  // namespace

SolutionTurns SolutionTurnsFor(const SolutionMove& move, int cursorX, int cursorY) {
  const int dx = move.toX - move.fromX;
  const int dy = move.toY - move.fromY;
  SolutionTurns result;
  result.fire = move.Fires();
  if (dx == 0 && dy == 0) {
    // A pure fire at the pointer's cell; nothing turns.
    result.fire = true;
    return result;
  }
  result.fits = std::abs(dx) <= 1 && std::abs(dy) <= 1 &&
                InsideBlock(move.fromX, move.fromY, cursorX, cursorY) &&
                InsideBlock(move.toX, move.toY, cursorX, cursorY);
  if (dx != 0 && dy != 0) {
    // To the opposite corner: two quarter turns the same way.
    result.turns = 2;
    result.direction = (dx == 1 && dy == 1) ? 2 : 1;
    return result;
  }
  result.turns = 1;
  if (dy == 0) {
    // Clockwise carries the top row right and the bottom row left. With the cursor at (3, 4), a
    // step from (3, 4) to (4, 4) gives direction 2.
    const bool topRow = move.toY == cursorY;
    result.direction = topRow ? (dx == -1 ? 1 : 2) : (dx == -1 ? 2 : 1);
  } else {
    // Clockwise carries the left column up and the right column down.
    const bool leftColumn = move.toX == cursorX;
    result.direction = leftColumn ? (dy == -1 ? 2 : 1) : (dy == 1 ? 2 : 1);
  }
  return result;
}
