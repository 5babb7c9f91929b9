/*
 * Brings a saved game to its blank state, in which the arrays already have their full lengths, and
 * tells a blank one from one in use by its grid alone.
 */
#include "data/saved_game.h"

#include <algorithm>
#include <iostream>

#include "foundation/string_utils.h"

std::shared_ptr<SavedGame> SavedGame::Create() {
  auto game = std::make_shared<SavedGame>();
  game->Clear();
  return game;
}

void SavedGame::Clear() {
  *this = SavedGame();
  // The assignment above zeroes the numbers but also leaves the arrays empty, so they must be
  // sized after it.
  grid_.assign(kGridCells, 0);
  jeltsPopped_.assign(kColours, 0);
  totalJeltsPopped_.assign(kColours, 0);
}

bool SavedGame::HasGame() const {
  // An empty grid also counts as no game, whatever the score or level says.
  return std::any_of(grid_.begin(), grid_.end(), [](int32_t code) { return code != 0; });
}

void SavedGame::DebugPrint() const {
  std::cout << "Grid = " << IntArrayToString(grid_) << "\n"
            << "Score = " << score_ << "\n"
            << "Level = " << level_ << "\n"
            << "Timer = " << timer_ << "\n"
            << "Scrambles = " << scrambles_ << "\n"
            << "Jelts Popped = " << IntArrayToString(jeltsPopped_) << "\n"
            << "Total Jelts Popped = " << IntArrayToString(totalJeltsPopped_) << "\n"
            << "Total Jelts Lock Popped = " << totalJeltsLockPopped_ << "\n"
            << "Jelt Hint Penalty = " << jeltHintPenalty_ << "\n"
            << "Best Combo Size = " << bestComboSize_ << "\n"
            << "Best Cascade Size = " << bestCascadeSize_ << "\n"
            << "Total Play Time = " << totalPlayTime_ << "\n";
}
