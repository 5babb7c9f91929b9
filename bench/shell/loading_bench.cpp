// How long each of the six loading stages stalls its frame (each should stay well
// under about 30 ms), and the time from the start of the program to its first splash
// frame, on the real embedded assets with SDL's offscreen driver.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/error.h"
#include "shell/embedded_assets.h"
#include "shell/game_data.h"
#include "shell/main_program.h"

namespace {

namespace fs = std::filesystem;

// A copy of the game folder to run in, made once.
const fs::path& GameCopy() {
  static const fs::path path = [] {
    fs::path p = fs::temp_directory_path() / ("wimsels_bench_" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::copy(WIMSELS_GAME_DIR, p, fs::copy_options::recursive);
    fs::current_path(p);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(fs::temp_directory_path() / ("wimsels_bench_" + std::to_string(::getpid())), ec);
    });
    return p;
  }();
  return path;
}

void LoadingStage(benchmark::State& state) {
  GameCopy();
  const int stage = int(state.range(0));
  auto gameData = GameData::Create();
  for (auto _ : state) {
    state.PauseTiming();
    gameData->FreeLists();
    gameData->CreateLists();
    state.ResumeTiming();
    gameData->LoadStage(stage);
  }
  gameData->FreeLists();
  static const char* const kNames[] = {"item images", "piece strips",  "fonts",
                                       "voices",      "sound effects", "music"};
  state.SetLabel(kNames[stage]);
}
BENCHMARK(LoadingStage)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// From the entry of the main program to the first splash frame on screen (flipped).
void StartToFirstSplashFrame(benchmark::State& state) {
  GameCopy();
  for (auto _ : state) {
    MainProgram::Settings settings;
    settings.enterProgramFolder = false;
    std::chrono::steady_clock::time_point first;
    settings.afterPass = [&first](MainProgram&) {
      first = std::chrono::steady_clock::now();
      throw ExitRequest{0};
    };
    auto program = MainProgram::Create(settings);
    const auto start = std::chrono::steady_clock::now();
    if (program->Run() != 0) state.SkipWithError("the program did not start");
    state.SetIterationTime(std::chrono::duration<double>(first - start).count());
  }
}
BENCHMARK(StartToFirstSplashFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  RegisterEmbeddedAssets();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
