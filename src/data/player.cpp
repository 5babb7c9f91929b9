/*
 * Implements the parts of a player record that need more than a plain store: puzzle progress with
 * 1-based levels, the filling of empty saved-game slots, and a debug listing.
 */
#include "data/player.h"

#include <iostream>

#include "foundation/string_utils.h"

std::shared_ptr<Player> Player::Create() { return std::make_shared<Player>(); }

// The resize holds the length at kPuzzleCount, which the two level methods below rely on when they
// index the vector. A list of 50 gains 70 zeros.
void Player::SetPuzzlesDone(const std::vector<int32_t>& v) {
  puzzlesDone_ = v;
  puzzlesDone_.resize(kPuzzleCount, 0);
}

void Player::SetPuzzleDone(int32_t level, int32_t value) {
  // Level 1 maps to index 0 and level 120 to index 119.
  if (level < 1 || level > kPuzzleCount) return;
  puzzlesDone_[static_cast<size_t>(level - 1)] = value;
}

int32_t Player::GetPuzzleDone(int32_t level) const {
  if (level < 1 || level > kPuzzleCount) return 0;
  return puzzlesDone_[static_cast<size_t>(level - 1)];
}

void Player::EnsureSavedGames() {
  // The loop goes over addresses of the members, so an assignment replaces the slot itself. Slots
  // that already hold a game are left alone, which makes repeated calls harmless.
  for (auto* game :
       {&arcadeNormalGame_, &arcadeSpeedGame_, &classicNormalGame_, &classicSpeedGame_, &relaxGame_}) {
    if (!*game) *game = SavedGame::Create();
  }
}

void Player::DebugPrint() const {
  std::cout << "Player ID = " << playerID_ << "\n"
            << "Player Name = " << name_ << "\n"
            << "Date = " << date_ << "\n"
            << "Time = " << time_ << "\n"
            << "Puzzles Done = " << IntArrayToString(puzzlesDone_) << "\n"
            << "Num Of Medals = " << numOfMedals_ << "\n"
            << "Num Of Shields = " << numOfShields_ << "\n"
            << "Num Of Cups = " << numOfCups_ << "\n";
  const std::pair<const char*, const std::shared_ptr<SavedGame>*> games[] = {
      {"[Arcade Normal]", &arcadeNormalGame_},
      {"[Arcade Speed]", &arcadeSpeedGame_},
      {"[Classic Normal]", &classicNormalGame_},
      {"[Classic Speed]", &classicSpeedGame_},
      {"[Relax]", &relaxGame_}};
  for (const auto& [title, game] : games) {
    std::cout << title << "\n";
    // An absent game prints its title alone.
    if (*game) (*game)->DebugPrint();
  }
}
