#pragma once
// The soak: a random player in one mode for many frames, leaving for the menu and
// coming back, opening and closing panels at random moments, leaving games mid-move,
// with the game's invariants checked on every frame and the resident memory sampled.
#include <cstdint>
#include <string>
#include <vector>

#include "game_player.h"
#include "support/game_harness.h"

namespace game_test {

struct SoakResult {
  int64_t frames = 0;
  int visits = 0;
  int moves = 0;
  int puzzlesSolved = 0;
  int menuRoundTrips = 0;
  int panelsOpened = 0;
  int leftMidMove = 0;
  std::vector<Fault> faults;
  // (frame, resident kB) every sampleEvery frames.
  std::vector<std::pair<int64_t, int64_t>> memory;
  std::string report;  // the faults with seed and frame, one a line
};

struct SoakPlan {
  int64_t seed = 1;
  Mode mode = Mode::kClassic;
  int64_t frames = 20000;
  int drawEvery = 8;
  int sampleEvery = 2000;
};

// A game with one player, "Soak", and the shipped puzzles; odd seeds have seen the
// Classic and Arcade tutorials, even seeds meet them first.
wimsels_test::HarnessOptions SoakHarnessOptions(int64_t seed);

SoakResult RunSoak(const SoakPlan& plan);

}  // namespace game_test
