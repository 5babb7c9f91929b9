#pragma once
#include <string>
#include <vector>

#include "board/rules/grid_coord.h"

// One move: the cell it is made at (the top-left cell of the block to turn, the cell a
// piece is swapped from, or the clicked cell), the cell of the piece that makes the
// match before and after the move, and how many cells would pop (1 for a bonus item).
// It keeps its own copy of the cells that would pop, in their places before the move,
// so clearing the group table never empties a listed move.
struct MoveCombo {
  int x = 0;
  int y = 0;
  int fromX = 0;
  int fromY = 0;
  int toX = 0;
  int toY = 0;
  int size = 0;
  GridCoords cells;

  static MoveCombo Create(int x, int y, int fromX, int fromY, int toX, int toY, int size,
                          GridCoords cells = {}) {
    return MoveCombo{x, y, fromX, fromY, toX, toY, size, std::move(cells)};
  }
  const GridCoords& GetCells() const { return cells; }
  void ClearCells() { cells.clear(); }

  // Diagnostic lines on standard output.
  void Print() const;         // "Grid: [x, y]", then the two lines of PrintMove
  void PrintMove() const;     // "Movement: [fx, fy] --> [tx, ty]", "Combo Size: [n]"
  void PrintSummary() const;  // "Movement: [fx, fy]", "Combo Size: [n]"

  bool operator==(const MoveCombo&) const = default;
};

using MoveCombos = std::vector<MoveCombo>;

// A puzzle's solution as stored: 7 integers per move, x, y, fromX, fromY, toX, toY and
// the last one, which a recorded move uses as its fire flag (1: fire the item under
// the pointer). Read as == 1, written as 0 or 1.
struct MoveRecord {
  static std::vector<int> MoveCombosToInts(const MoveCombos& moves);
  // Raises "Solution of <source> holds <n> integers, not whole moves of 7." and
  // "Solution move <i> of <source> leaves the board." for a record that does not fit
  // a board of cols x rows.
  static MoveCombos MoveCombosFromInts(const std::vector<int>& ints, int cols, int rows,
                                       const std::string& source);
  static bool IsFireMove(const MoveCombo& move) { return move.size == 1; }
};
