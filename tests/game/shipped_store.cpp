/*
 * Copies two puzzle files to a temporary folder, loads them there through a DataSet and returns
 * the grids with their solutions, which a second function can then put in another set in place of
 * its puzzles.
 */
#include "shipped_store.h"

#include <unistd.h>

#include <filesystem>

#include "data/data_set.h"
#include "data/puzzles.h"

namespace game_test {

std::vector<StoredPuzzle> ShippedPuzzles(const std::string& diskAssets) {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(diskAssets) / "Data";
  // The process id keeps test processes running at once out of each other's folder.
  const fs::path copy = fs::temp_directory_path() / ("wimsels_game_store_" + std::to_string(::getpid()));
  fs::create_directories(copy);
  std::error_code error;
  for (const char* file : {"puzzles.enc", "data.idx"})
    fs::copy_file(from / file, copy / file, fs::copy_options::overwrite_existing, error);
  std::vector<StoredPuzzle> puzzles;
  auto set = DataSet::Create(copy.string() + "/");
  if (!error && set->Load() == DataSet::LoadResult::kLoaded) {
    const Puzzles& store = *set->GetPuzzles();
    // Levels count from 1, so the last one equals the count.
    for (int level = 1; level <= store.GetPuzzleCount(); ++level)
      puzzles.push_back({store.GetPuzzleGrid(level), store.GetPuzzleSolution(level)});
  }
  // Taking the error code keeps a failed clean-up from throwing away the puzzles already read.
  fs::remove_all(copy, error);
  return puzzles;
}

// The old puzzles go first, so an empty list leaves the store empty.
void ReplacePuzzles(DataSet& set, const std::vector<StoredPuzzle>& puzzles) {
  Puzzles& store = *set.GetPuzzles();
  while (store.GetPuzzleCount() > 0) store.RemovePuzzle(1);
  for (const StoredPuzzle& p : puzzles) store.AddPuzzle(p.grid, p.solution);
}

}  // namespace game_test
