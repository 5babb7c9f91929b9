/*
 * Provides the building blocks of the sound effects and the table that lists them. The helpers
 * make mono sample vectors one sample at a time, taking pitch and loudness as functions of time in
 * seconds; Bubble layers two Sweep tones and a noise tick, shaped by Perc. Effects only stores
 * callables, so nothing is synthesised until a caller runs an entry's make.
 */
#include "sfx.h"

#include <algorithm>

namespace sfx {

std::vector<float> Sweep(double seconds, const std::function<double(double)>& hz,
                         const std::function<double(double)>& level) {
  int n = Frames(seconds);
  std::vector<float> out(n);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>(std::sin(kTwoPi * phase) * level(t));
    // Phase is summed in cycles from the current pitch, so a glide stays continuous; computing it
    // as hz(t) * t would bend the pitch wrongly. Dropping whole cycles keeps the number small and
    // precise.
    phase += hz(t) / kSampleRate;
    phase -= std::floor(phase);
  }
  // The fade lasts 5 ms, or a tenth of any sound shorter than 50 ms, so the end does not click.
  FadeTail(out, std::min(0.005, seconds * 0.1));
  return out;
}

std::vector<float> Bubble(double hz, double seconds, uint32_t seed, double brightness) {
  // A bubble's cavity shrinks as it bursts, so its ring glides upwards quickly.
  auto body = Sweep(
      seconds, [&](double t) { return hz * (1.0 + 0.9 * (1.0 - std::exp(-t / 0.025))); },
      [&](double t) { return Perc(t, seconds * 0.28, 0.003); });
  // Sits just above an octave over the body and rises a little less, by 1.7 times against 1.9.
  // Brightness scales this and the noise tick but not the body, so 0 leaves the plain chirp.
  auto overtone = Sweep(
      seconds, [&](double t) { return 2.02 * hz * (1.0 + 0.7 * (1.0 - std::exp(-t / 0.02))); },
      [&](double t) { return 0.25 * brightness * Perc(t, seconds * 0.12, 0.002); });
  Noise noise(seed);
  // The tick follows the bubble's pitch, 2400 Hz for a 400 Hz bubble, and is capped at 9000 Hz
  // once hz passes 1500.
  Biquad tick = Biquad::BandPass(std::min(hz * 6.0, 9000.0), 1.2);
  for (size_t i = 0; i < body.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Both sweeps use the same length, so one index serves both. The tick's 4 ms decay leaves it
    // audible only at the very start.
    body[i] += overtone[i] +
               static_cast<float>(0.35 * brightness * tick.Process(noise.Next()) * Perc(t, 0.004, 0.0005));
  }
  FadeTail(body, seconds * 0.3);
  return body;
}

std::vector<float> NoiseSweep(double seconds, uint32_t seed, double q,
                              const std::function<double(double)>& hz,
                              const std::function<double(double)>& level) {
  int n = Frames(seconds);
  std::vector<float> out(n);
  Noise noise(seed);
  Svf filter(q);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Process must run before band is read, because it updates the filter for this sample.
    filter.Process(noise.Next(), hz(t));
    out[i] = static_cast<float>(filter.band * level(t));
  }
  FadeTail(out, std::min(0.005, seconds * 0.1));
  return out;
}

double Perc(double t, double tau, double attack) {
  if (t < 0) return 0.0;
  // Ramps up linearly over the attack, skipping the division when that is 0. With tau 0.1 and
  // attack 0.002, the level is about 0.5 at 1 ms and 0.37 at 100 ms.
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  return a * std::exp(-t / tau);
}

}  // namespace sfx

const std::vector<EffectSpec>& Effects() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. Row
  // order is the effect index: a row inserted midway shifts all later ones. The pops need lambdas
  // because make takes no arguments and JeltPop takes a level.
  static const std::vector<EffectSpec> kEffects = {
      {"ButtonClick", false, 0.0, ButtonClick},
      {"OptionClick", false, -2.0, OptionClick},
      {"PuzzleClick", false, 0.0, PuzzleClick},
      {"JeltClick", false, 0.0, JeltClick},
      {"ButtonHover", false, -7.0, ButtonHover},
      {"PointsLost", false, -1.0, PointsLost},
      {"PointsTally", false, -4.0, PointsTally},
      {"JeltMove", false, -3.0, JeltMove},
      {"JeltReturn", false, -2.0, JeltReturn},
      {"JeltRumble", false, -5.0, JeltRumble},
      {"JeltRumbleAll", false, 0.0, JeltRumbleAll},
      {"JeltExplodeAll", false, 1.0, JeltExplodeAll},
      {"JeltScrambleAll", true, -3.0, JeltScrambleAll},
      {"JeltLock", false, -1.0, JeltLock},
      {"JeltPop1", false, 0.0, [] { return JeltPop(1); }},
      {"JeltPop2", false, 0.0, [] { return JeltPop(2); }},
      {"JeltPop3", false, 0.0, [] { return JeltPop(3); }},
      {"JeltPop4", false, 0.0, [] { return JeltPop(4); }},
      {"JeltPop5", false, 0.5, [] { return JeltPop(5); }},
      {"JeltPopX", false, 0.5, JeltPopX},
      {"JeltBounce", false, -2.0, JeltBounce},
      {"SuperMove", false, 0.0, SuperMove},
      {"BonusBox", false, 0.0, BonusBox},
      {"NoMovesLeft", false, -4.0, NoMovesLeft},
      {"Slime", false, -1.0, Slime},
      {"FlareFX", true, -6.0, FlareFx},
      {"ClockTick", true, -2.0, ClockTick},
      {"Award1", false, 0.0, Award1},
      {"Award2", false, 0.5, Award2},
  };
  return kEffects;
}
