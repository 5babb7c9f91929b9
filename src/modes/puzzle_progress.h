#pragma once

class Player;

// The Puzzle mode's groups of four and the player's place among them. Progress lives
// in the profile (group from 1, current puzzle from 1, 120 done flags); a profile from
// another puzzle file may name a group or puzzle that the loaded file does not hold,
// so every visit clamps it first.
namespace puzzle_progress {

inline constexpr int kGroupSize = 4;
// The profile keeps done flags for 120 puzzles, so the groups stop at 30.
inline constexpr int kMaxGroup = 30;

inline int FirstLevelOf(int group) { return kGroupSize * (group - 1) + 1; }
inline bool IsLevelInGroup(int level, int group) {
  return level >= FirstLevelOf(group) && level < FirstLevelOf(group) + kGroupSize;
}
// The last group the right arrow reaches: the puzzle count divided by 4 (never below
// group 1, never past the flags the profile keeps).
int LastGroup(int puzzleCount);
// The highest puzzle a player can be on.
int LastLevel(int puzzleCount);
// Group into 1..LastGroup, level into 1..LastLevel.
void Clamp(Player& player, int puzzleCount);
// At least three of the group's four puzzles are solved.
bool IsNextGroupUnlocked(const Player& player, int group);

}  // namespace puzzle_progress
