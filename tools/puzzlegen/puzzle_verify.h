// Checks a puzzle as the game will meet it.
#pragma once
#include <string>
#include <vector>

struct PuzzleCheck {
  bool ok = false;
  std::string why;  // the first thing wrong
  int moves = 0;
};

// A valid puzzle: 64 valid item codes; a settled start (nothing above an empty cell)
// holding no group; every solution record fits the replay's cursor and direction table
// and is a move a player can make (no locked piece in a turned block, every turn makes
// a group, every fire hits a bonus item or a waiting colour pick); the player's moves
// and the replay's reading of the records leave the same boards; and after the last
// move and its cascades the board is empty.
PuzzleCheck CheckPuzzle(const std::vector<int>& codes, const std::vector<int>& solution);
