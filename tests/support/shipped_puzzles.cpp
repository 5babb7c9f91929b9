/*
 * Reads the game's puzzles into plain vectors and can put such a list into another data set.
 * Reading works on a temporary copy that is removed again, so the result depends on no open store.
 */
#include "support/shipped_puzzles.h"

#include <unistd.h>

#include <filesystem>

#include "data/data_set.h"
#include "data/puzzles.h"

namespace wimsels_test {

std::vector<ShippedPuzzle> ReadShippedPuzzles(const std::string& diskAssets) {
  namespace fs = std::filesystem;
  const fs::path shipped = fs::path(diskAssets) / "Data";
  // The process id keeps test programs running side by side out of each other's copy.
  const fs::path copy = fs::temp_directory_path() / ("wimsels_shipped_" + std::to_string(::getpid()));
  fs::create_directories(copy);
  std::vector<ShippedPuzzle> puzzles;
  std::error_code error;
  for (const char* file : {"puzzles.enc", "data.idx"})
    fs::copy_file(shipped / file, copy / file, fs::copy_options::overwrite_existing, error);
  auto set = DataSet::Create(copy.string() + "/");
  if (!error && set->Load() == DataSet::LoadResult::kLoaded) {
    const Puzzles& store = *set->GetPuzzles();
    // Levels are numbered from 1, so the count itself is the last level.
    for (int level = 1; level <= store.GetPuzzleCount(); ++level)
      puzzles.push_back({store.GetPuzzleGrid(level), store.GetPuzzleSolution(level)});
  }
  fs::remove_all(copy, error);
  return puzzles;
}

// Changes the set in memory only; saving is left to the caller.
void InstallPuzzles(DataSet& set, const std::vector<ShippedPuzzle>& puzzles) {
  Puzzles& store = *set.GetPuzzles();
  while (store.GetPuzzleCount() > 0) store.RemovePuzzle(1);
  for (const ShippedPuzzle& p : puzzles) store.AddPuzzle(p.grid, p.solution);
}

}  // namespace wimsels_test
