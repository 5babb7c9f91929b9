/*
 * Keeps a player's stored puzzle group and level within what the available puzzles cover, and
 * decides when the next group opens.
 */
#include "modes/puzzle_progress.h"

#include <algorithm>

#include "data/player.h"

namespace puzzle_progress {

// Integer division drops a trailing partial group, but the result is at least 1 even with no
// puzzles.
int LastGroup(int puzzleCount) { return std::clamp(puzzleCount / kGroupSize, 1, kMaxGroup); }

int LastLevel(int puzzleCount) { return std::clamp(puzzleCount, 1, Player::kPuzzleCount); }

void Clamp(Player& player, int puzzleCount) {
  player.SetPuzzleGroup(std::clamp(player.GetPuzzleGroup(), 1, LastGroup(puzzleCount)));
  player.SetPuzzleLevel(std::clamp(player.GetPuzzleLevel(), 1, LastLevel(puzzleCount)));
}

bool IsNextGroupUnlocked(const Player& player, int group) {
  int done = 0;
  for (int k = 0; k < kGroupSize; ++k) done += player.GetPuzzleDone(FirstLevelOf(group) + k) != 0 ? 1 : 0;
  // Any three solved puzzles of the group are enough.
  return done >= 3;
}

}  // namespace puzzle_progress
