// How long one crash-safe write of the whole data set takes, and what of it the frame
// pays when the game commits a change (a player, the options, a score, progress), on a
// full set:
// eight players, each with a game saved in every mode and every puzzle solved, the four
// local score tables with the players' scores, and the shipped puzzles. The set is
// written in a copy of the game folder, on the disk the game itself is on.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/data_set.h"
#include "data/highscores.h"
#include "data/player.h"
#include "data/profiles.h"
#include "data/saved_game.h"
#include "shell/game_data.h"

namespace {

namespace fs = std::filesystem;

fs::path FolderBesideGame() {
  return fs::path(WIMSELS_GAME_DIR).parent_path() / ("save_bench_" + std::to_string(::getpid()));
}

std::shared_ptr<SavedGame> FullGame(int seed) {
  auto game = SavedGame::Create();
  std::vector<int32_t> grid(SavedGame::kGridCells);
  // Pieces of every colour and animation set, some locked.
  for (int cell = 0; cell < SavedGame::kGridCells; ++cell)
    grid[cell] = 8000 + ((cell + seed) % 5 == 0 ? 100 : 0) + ((cell * 7 + seed) % 9 + 1) * 10 +
                 (cell * 3 + seed) % 7 + 1;
  game->SetGrid(grid);
  game->SetScore(1234567 + seed);
  game->SetLevel(17);
  game->SetTimer(45000);
  game->SetScrambles(2);
  game->SetJeltsPopped({31, 28, 40, 22, 35, 19, 27, 3});
  game->SetTotalJeltsPopped({1310, 1280, 1400, 1220, 1350, 1190, 1270, 93});
  game->SetTotalJeltsLockPopped(211);
  game->SetJeltHintPenalty(1500);
  game->SetBestComboSize(9);
  game->SetBestCascadeSize(6);
  game->SetTotalPlayTime(5400000);
  return game;
}

void FillFullSet(GameData& data) {
  for (int p = 0; p < 8; ++p) {
    const std::string name = "Player number " + std::to_string(p + 1);
    data.profiles->AddPlayer(name);
    const std::shared_ptr<Player> player = data.profiles->GetPlayer(0);
    player->SetArcadeNormalGame(FullGame(p * 5 + 1));
    player->SetArcadeSpeedGame(FullGame(p * 5 + 2));
    player->SetClassicNormalGame(FullGame(p * 5 + 3));
    player->SetClassicSpeedGame(FullGame(p * 5 + 4));
    player->SetRelaxGame(FullGame(p * 5 + 5));
    player->SetPuzzlesDone(std::vector<int32_t>(Player::kPuzzleCount, 1));
    player->SetPuzzleGroup(30);
    player->SetPuzzleLevel(120);
    player->SetNumOfMedals(40);
    player->SetNumOfShields(12);
    player->SetNumOfCups(3);
    for (int gameMode = 1; gameMode <= 2; ++gameMode) {
      for (int timeMode = 1; timeMode <= 2; ++timeMode) {
        for (int s = 0; s < 3; ++s)
          data.highscores->InsertLocalScore(0, 150000 + p * 1000 + s, name, gameMode, timeMode);
      }
    }
  }
}

// A copy of the game's data folder beside the game, entered for the benchmark's life,
// with a full set loaded.
class FullSetFolder {
 public:
  FullSetFolder() : folder_(FolderBesideGame()), before_(fs::current_path()) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy(fs::path(WIMSELS_GAME_DIR) / "Data", folder_ / "Data", fs::copy_options::recursive);
    fs::current_path(folder_);
    data_ = GameData::Create();
    data_->LoadData();
    FillFullSet(*data_);
  }
  ~FullSetFolder() {
    data_.reset();
    fs::current_path(before_);
    fs::remove_all(folder_);
  }
  GameData& Data() { return *data_; }
  static double SetBytes() {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator("Data")) bytes += entry.file_size();
    return double(bytes);
  }

 private:
  fs::path folder_;
  fs::path before_;
  std::shared_ptr<GameData> data_;
};

// The whole write, flushes included, as the end of the program does it (and as a
// write on the frame would cost it).
void SaveFullDataSet(benchmark::State& state) {
  FullSetFolder folder;
  for (auto _ : state) folder.Data().SaveData();
  state.counters["set_bytes"] = FullSetFolder::SetBytes();
}
BENCHMARK(SaveFullDataSet)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What a commit costs the frame that asks for it: the content taken and handed to the
// writer thread (the write itself is waited for outside the timing).
void CommitFullDataSet(benchmark::State& state) {
  FullSetFolder folder;
  for (auto _ : state) {
    folder.Data().CommitData();
    state.PauseTiming();
    folder.Data().GetDataSet()->WaitForBackgroundSaves();
    state.ResumeTiming();
  }
  state.counters["set_bytes"] = FullSetFolder::SetBytes();
}
BENCHMARK(CommitFullDataSet)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
