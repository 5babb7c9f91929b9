#pragma once
// The game's sound effects: one synthesis routine per effect.
#include <functional>
#include <string>
#include <vector>

#include "dsp.h"

// The base volume and loop flag the game uses come from the asset manifest; loop here
// says how the routine renders (whole cycles with matching ends), and is checked
// against the manifest.
struct EffectSpec {
  std::string name;  // file is "Sfx_" + name + ".ogg"
  bool loop;
  double trimDb;  // loudness relative to the common target (quiet hovers, big booms)
  std::function<Audio()> make;
};

// All 29 effects in the game's index order.
const std::vector<EffectSpec>& Effects();

// Shared building blocks of the effect routines.
namespace sfx {
// A sine whose pitch and level follow functions of time (seconds).
std::vector<float> Sweep(double seconds, const std::function<double(double)>& hz,
                         const std::function<double(double)>& level);
// A wet bubble pop: a fast upward chirp from hz with a soft noise tick.
std::vector<float> Bubble(double hz, double seconds, uint32_t seed, double brightness = 1.0);
// Filtered noise whose band centre follows a function of time.
std::vector<float> NoiseSweep(double seconds, uint32_t seed, double q,
                              const std::function<double(double)>& hz,
                              const std::function<double(double)>& level);
// exp(-t / tau) with a few-ms attack, for percussive levels.
double Perc(double t, double tau, double attack = 0.002);
}  // namespace sfx

// The effect groups (defined in their own files).
Audio ButtonClick();
Audio OptionClick();
Audio PuzzleClick();
Audio JeltClick();
Audio ButtonHover();
Audio PointsLost();
Audio PointsTally();
Audio SuperMove();
Audio BonusBox();
Audio NoMovesLeft();
Audio Award1();
Audio Award2();
Audio FlareFx();
Audio ClockTick();

Audio JeltMove();
Audio JeltReturn();
Audio JeltRumble();
Audio JeltRumbleAll();
Audio JeltExplodeAll();
Audio JeltScrambleAll();
Audio JeltLock();
Audio JeltPop(int level);  // 1..5, rising
Audio JeltPopX();
Audio JeltBounce();
Audio Slime();
