#pragma once
// The puzzle store the game ships (assets/disk/Data), for the checks and pictures that
// run over the real content.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/data_set.h"
#include "data/puzzles.h"

namespace puzzle_test {

struct ShippedPuzzle {
  std::vector<int32_t> grid, solution;
};

// Read with the code table shipped beside it, from a copy (loading may tidy the folder
// it reads). Empty when the store cannot be read.
inline std::vector<ShippedPuzzle> ReadShippedPuzzles(const std::string& diskAssets) {
  namespace fs = std::filesystem;
  const fs::path shipped = fs::path(diskAssets) / "Data";
  const fs::path copy = fs::temp_directory_path() / ("wimsels_shipped_" + std::to_string(::getpid()));
  fs::create_directories(copy);
  std::vector<ShippedPuzzle> puzzles;
  std::error_code error;
  for (const char* file : {"puzzles.enc", "data.idx"})
    fs::copy_file(shipped / file, copy / file, fs::copy_options::overwrite_existing, error);
  auto set = DataSet::Create(copy.string() + "/");
  if (!error && set->Load() == DataSet::LoadResult::kLoaded) {
    const Puzzles& store = *set->GetPuzzles();
    for (int level = 1; level <= store.GetPuzzleCount(); ++level)
      puzzles.push_back({store.GetPuzzleGrid(level), store.GetPuzzleSolution(level)});
  }
  fs::remove_all(copy, error);
  return puzzles;
}

// Puts these puzzles in place of a data set's own.
inline void InstallPuzzles(DataSet& set, const std::vector<ShippedPuzzle>& puzzles) {
  Puzzles& store = *set.GetPuzzles();
  while (store.GetPuzzleCount() > 0) store.RemovePuzzle(1);
  for (const ShippedPuzzle& p : puzzles) store.AddPuzzle(p.grid, p.solution);
}

}  // namespace puzzle_test
