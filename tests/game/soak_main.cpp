// The long soak, one command: every mode for a run of seeds, many frames each, with the
// invariants checked on every frame and the resident memory sampled as it goes.
//   WIMSELS_SOAK_SEEDS=20 WIMSELS_SOAK_FRAMES=200000 WIMSELS_SOAK_FIRST=1 game_soak
// Prints one line per seed and mode, the memory curve, and every fault with the seed
// and frame that reproduce it (the same seed replays the same run).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "soak.h"

namespace {

int64_t Setting(const char* name, int64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != 0 ? std::atoll(text) : fallback;
}

TEST(LongSoak, EveryModeManySeeds) {
  const int64_t seeds = Setting("WIMSELS_SOAK_SEEDS", 20);
  const int64_t frames = Setting("WIMSELS_SOAK_FRAMES", 200000);
  const int64_t first = Setting("WIMSELS_SOAK_FIRST", 1);
  const int64_t modeMask = Setting("WIMSELS_SOAK_MODES", 15);
  int64_t totalFrames = 0, peakKb = 0;
  int failures = 0;
  for (game_test::Mode mode : {game_test::Mode::kClassic, game_test::Mode::kArcade, game_test::Mode::kPuzzle,
                               game_test::Mode::kRelax}) {
    if ((modeMask & (1 << int(mode))) == 0) continue;
    for (int64_t seed = first; seed < first + seeds; ++seed) {
      game_test::SoakPlan plan;
      plan.seed = seed;
      plan.mode = mode;
      plan.frames = frames;
      plan.drawEvery = 16;
      plan.sampleEvery = int(std::max<int64_t>(1000, frames / 20));
      const auto start = std::chrono::steady_clock::now();
      const game_test::SoakResult r = game_test::RunSoak(plan);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      totalFrames += r.frames;
      std::string curve;
      int64_t low = INT64_MAX, high = 0;
      for (const auto& [frame, kb] : r.memory) {
        curve += " " + std::to_string(kb / 1024);
        low = std::min(low, kb);
        high = std::max(high, kb);
      }
      peakKb = std::max(peakKb, high);
      std::printf(
          "%-7s seed %3lld: %lld frames in %.1f s, %d visits, %d moves, %d menu round trips, %d panels, "
          "%d left mid-move, %d puzzles solved, RSS MB:%s\n",
          game_test::ModeName(mode), static_cast<long long>(seed), static_cast<long long>(r.frames), seconds,
          r.visits, r.moves, r.menuRoundTrips, r.panelsOpened, r.leftMidMove, r.puzzlesSolved, curve.c_str());
      std::fflush(stdout);
      if (!r.faults.empty()) {
        ++failures;
        std::printf("%s", r.report.c_str());
      }
      EXPECT_TRUE(r.faults.empty()) << r.report;
      // Flat memory: after the first sample (everything loaded), the rest of the run may
      // not grow by more than a sixth, with a small floor for allocator noise.
      if (r.memory.size() >= 4) {
        const int64_t settled = r.memory[1].second;
        EXPECT_LE(high - settled, std::max<int64_t>(settled / 6, 16 * 1024))
            << game_test::ModeName(mode) << " seed " << seed << " memory grew:" << curve;
      }
    }
  }
  std::printf("TOTAL: %lld frames, peak RSS %lld MB, %d runs with faults\n",
              static_cast<long long>(totalFrames), static_cast<long long>(peakKb / 1024), failures);
}

}  // namespace
