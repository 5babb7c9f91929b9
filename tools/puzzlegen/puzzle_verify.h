// Checks a puzzle as the game will meet it.
#pragma once
#include <string>
#include <utility>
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

// The starting board as a player tells puzzles apart: the same items in the same places,
// the pieces' animation sets ignored, their colours renamed in order of first appearance
// (rainbow pieces keep theirs) and the board shifted against the left edge, since a puzzle
// with red and blue swapped, or moved a column over, plays as the same one. A mirror image
// gives another key.
std::vector<int> StartKey(const std::vector<int>& codes);

// Every puzzle whose start repeats an earlier one's: (its level, the earlier level), both
// counted from 1, in order.
std::vector<std::pair<int, int>> FindRepeatedStarts(const std::vector<std::vector<int>>& grids);
