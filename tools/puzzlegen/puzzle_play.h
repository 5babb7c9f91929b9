// Puzzle moves as a player makes them and as the stored solution records them, played
// on the board rules' settle model of the Puzzle board (no refill, nothing earned).
#pragma once
#include <string>
#include <vector>

#include "board/rules/board_model.h"

// One move of a puzzle: a turn of the block at (x, y) (one quarter turn either way or
// a half turn), or a fire at the cell (x, y): a bonus item, or a piece while a rainbow
// item's colour pick waits.
struct PuzzleMove {
  bool fire = false;
  int x = 0, y = 0;
  int direction = 2;  // turns: 1 anticlockwise, 2 clockwise
  int turns = 1;      // 1 or 2

  bool operator==(const PuzzleMove&) const = default;
};

// The Puzzle board's rules: a rotate board without refill.
BoardModel NewPuzzleModel(const CellGrid& cells);
std::string StateKey(const BoardModel& model);

// The 7 integers of a move: x, y, the cell a piece leaves, the cell it reaches, the fire
// flag. A turn follows a piece of the block that the turn puts into a group when there
// is one; a fire has from = to = (x, y) and flag 1.
std::vector<int> MoveRecord7(const BoardModel& before, const PuzzleMove& move);

// What a player can do: the move is made as the player's input makes it, and it counts
// only when it does something (a turn that makes no group is turned back, a click on
// anything but a bonus item or a waiting pick fires nothing). A turn is clicked on the
// block's top-left cell, so it cannot be made while that cell holds what a click fires.
bool PlayAsPlayer(BoardModel& model, const PuzzleMove& move);

// The record as the solution replay reads it: the cursor block of (x, y), the turns the
// replay's direction table gives for the from and to cells, a failed turn left in place,
// and a fire of what stands at (x, y) (nothing for a plain piece with no pick waiting). Returns the move the
// record means, or false (with why) when the record fits no block.
bool MoveOfRecord(const std::vector<int>& record7, PuzzleMove& move, std::string& why);
void PlayAsReplay(BoardModel& model, const PuzzleMove& move);

// Every move a player can make that does something, one per distinct board after it.
struct LegalMove {
  PuzzleMove move;
  BoardModel after;
};
std::vector<LegalMove> LegalMoves(const BoardModel& model);
