#pragma once
#include <cstdint>
#include <vector>

// A stored puzzle solution as the replay and the test bots read it. Each move is 7
// integers: the cell the pointer goes to, the cell a piece leaves, the cell it reaches,
// and the fire flag. The replay and every bot that plays a solution through the
// player's input turn a move into block turns with the same function, so the two can
// only disagree about what the board does, never about what was meant.
struct SolutionMove {
  int x = 0, y = 0;
  int fromX = 0, fromY = 0;
  int toX = 0, toY = 0;
  // Only the value 1 fires: older tools wrote the group size into this slot.
  int fire = 0;

  bool Fires() const { return fire == 1; }
  bool IsPureFire() const { return fromX == toX && fromY == toY; }
};

// Reads whole records of 7 integers; a trailing partial record is ignored.
std::vector<SolutionMove> SolutionMovesFromInts(const std::vector<int32_t>& ints);

// The top-left cell of the 2 x 2 block a cursor takes when pointed at (x, y) on a
// board of cols x rows: negative values become 0 and the last column or row steps
// back one, as the cursor grid does.
struct BlockCell {
  int x = 0, y = 0;
};
BlockCell SolutionBlockCell(int x, int y, int cols, int rows);

// What a move does on the block whose top-left cell is (cursorX, cursorY): `turns`
// quarter turns in `direction` (1 anticlockwise on screen, top-left piece to
// bottom-left; 2 clockwise), then a fire of the item under the pointer when `fire`.
// A pure fire (from equals to) turns nothing. `fits` is false when the from or to cell
// lies outside the block or the step is longer than one cell: no player turn makes
// such a move, and the turns given then follow the replay's table as written.
struct SolutionTurns {
  int direction = 0;
  int turns = 0;
  bool fire = false;
  bool fits = true;
};
SolutionTurns SolutionTurnsFor(const SolutionMove& move, int cursorX, int cursorY);
