#pragma once
// The puzzle store the game ships (assets/disk/Data), for the checks, pictures and whole
// games that run over the real content.
#include <cstdint>
#include <string>
#include <vector>

class DataSet;

namespace wimsels_test {

struct ShippedPuzzle {
  std::vector<int32_t> grid, solution;
};

// Read with the code table shipped beside it, from a copy (loading may tidy the folder
// it reads). Empty when the store cannot be read.
std::vector<ShippedPuzzle> ReadShippedPuzzles(const std::string& diskAssets);

// Puts these puzzles in place of a data set's own.
void InstallPuzzles(DataSet& set, const std::vector<ShippedPuzzle>& puzzles);

}  // namespace wimsels_test
