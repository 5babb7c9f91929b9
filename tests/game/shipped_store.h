#pragma once
// The puzzles the game ships, put into a test's data set in place of its own.
#include <cstdint>
#include <string>
#include <vector>

class DataSet;

namespace game_test {

struct StoredPuzzle {
  std::vector<int32_t> grid, solution;
};

// Read from a copy of the shipped data folder (loading may tidy what it reads); empty
// when it cannot be read.
std::vector<StoredPuzzle> ShippedPuzzles(const std::string& diskAssets);
void ReplacePuzzles(DataSet& set, const std::vector<StoredPuzzle>& puzzles);

}  // namespace game_test
