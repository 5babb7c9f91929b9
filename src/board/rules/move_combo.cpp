/*
 * Prints moves for diagnosis and converts solutions to and from a flat list of integers. Both
 * conversions rely on the same field order and a stride of 7, so a change to one must be made in
 * the other.
 */
#include "board/rules/move_combo.h"

#include <cstdio>

#include "platform/error.h"

void MoveCombo::Print() const {
  std::printf("Grid: [%d, %d]\n", x, y);
  PrintMove();
}

void MoveCombo::PrintMove() const {
  std::printf("Movement: [%d, %d] --> [%d, %d]\n", fromX, fromY, toX, toY);
  std::printf("Combo Size: [%d]\n", size);
}

void MoveCombo::PrintSummary() const {
  std::printf("Movement: [%d, %d]\n", fromX, fromY);
  std::printf("Combo Size: [%d]\n", size);
}

std::vector<int> MoveRecord::MoveCombosToInts(const MoveCombos& moves) {
  std::vector<int> ints;
  ints.reserve(moves.size() * 7);
  for (const MoveCombo& m : moves) {
    // Only the distinction between size 1 and other sizes is kept: a five-cell move is written as
    // 0 and reads back with size 0 and no cells.
    ints.insert(ints.end(), {m.x, m.y, m.fromX, m.fromY, m.toX, m.toY, m.size == 1 ? 1 : 0});
  }
  return ints;
}

MoveCombos MoveRecord::MoveCombosFromInts(const std::vector<int>& ints, int cols, int rows,
                                          const std::string& source) {
  // Checked before the loop so that v[0] to v[6] exist for each move.
  if (ints.size() % 7 != 0) {
    throw GameError("Solution of " + source + " holds " + std::to_string(ints.size()) +
                    " integers, not whole moves of 7.");
  }
  MoveCombos moves;
  for (size_t i = 0; i < ints.size(); i += 7) {
    const int* v = &ints[i];
    // k takes 0, 2 and 4, testing the move's cell, the from cell and the to cell as x, y pairs.
    for (int k = 0; k < 6; k += 2) {
      if (v[k] < 0 || v[k] >= cols || v[k + 1] < 0 || v[k + 1] >= rows) {
        throw GameError("Solution move " + std::to_string(i / 7) + " of " + source + " leaves the board.");
      }
    }
    moves.push_back(MoveCombo::Create(v[0], v[1], v[2], v[3], v[4], v[5], v[6] == 1 ? 1 : 0));
  }
  return moves;
}
