// Board sounds: the jelly pieces moving, wobbling, popping and bursting.
#include <algorithm>

#include "instruments.h"
#include "sfx.h"

using sfx::Bubble;
using sfx::NoiseSweep;
using sfx::Perc;
using sfx::Sweep;

namespace {

// Scatters bubble pops over a span, for bursts of many pieces at once.
void PopShower(Audio& out, double from, double to, int count, double lowHz, double highHz, uint32_t seed,
               double gain) {
  Noise noise(seed);
  for (int i = 0; i < count; ++i) {
    double at = from + (to - from) * (0.5 + 0.5 * noise.Next()) * (0.3 + 0.7 * i / count);
    double hz = lowHz * std::pow(highHz / lowHz, 0.5 + 0.5 * noise.Next());
    out.Mix(Bubble(hz, 0.09 + 0.04 * (0.5 + 0.5 * noise.Next()), seed + 3 * i), Frames(at),
            gain * (0.6 + 0.4 * (0.5 + 0.5 * noise.Next())), noise.Next() * 0.8);
  }
}

}  // namespace

Audio JeltMove() {
  // A soft swish as the pieces slide, with a jelly wobble underneath.
  auto swish = NoiseSweep(
      0.22, 21, 1.8, [](double t) { return 700 + 9000 * t; },
      [](double t) { return std::sin(kPi * std::min(1.0, t / 0.22)); });
  auto wobble = Sweep(
      0.22, [](double t) { return 260 + 40 * std::sin(kTwoPi * 22 * t); },
      [](double t) { return 0.3 * std::sin(kPi * std::min(1.0, t / 0.22)); });
  for (size_t i = 0; i < swish.size(); ++i) swish[i] = 0.8f * swish[i] + wobble[i];
  return Audio::FromMono(swish);
}

Audio JeltReturn() {
  // The swish backwards, ending in a little "boing" as the pieces snap home.
  auto swish = NoiseSweep(
      0.2, 23, 1.8, [](double t) { return 2600 - 9000 * t; },
      [](double t) { return std::sin(kPi * std::min(1.0, t / 0.2)); });
  Audio out = Audio::Mono(Frames(0.42));
  out.Mix(swish, 0, 0.7);
  auto boing = Sweep(
      0.22, [](double t) { return 420 * (1 + 0.25 * std::exp(-t / 0.06) * std::sin(kTwoPi * 16 * t)); },
      [](double t) { return Perc(t, 0.07, 0.003); });
  out.Mix(boing, Frames(0.16), 0.55);
  return out;
}

Audio JeltRumble() {
  // A short jelly wobble; played once per piece of a group, so it restarts often.
  auto a = Sweep(
      0.22, [](double t) { return 150 + 35 * std::sin(kTwoPi * 19 * t); },
      [](double t) { return Perc(t, 0.07, 0.004) * (0.7 + 0.3 * std::sin(kTwoPi * 19 * t)); });
  auto b = Sweep(
      0.22, [](double t) { return 305 + 60 * std::sin(kTwoPi * 19 * t + 1.0); },
      [](double t) { return 0.35 * Perc(t, 0.05, 0.004); });
  for (size_t i = 0; i < a.size(); ++i) a[i] += b[i];
  return Audio::FromMono(a);
}

Audio JeltRumbleAll() {
  // The whole board shakes: a low wobbling rumble with jelly squelches.
  const double length = 1.3;
  Audio out = Audio::Stereo(Frames(length));
  auto level = [=](double t) { return SmoothStep(t, 0.0, 0.08) * (1 - SmoothStep(t, 0.5, length)); };
  auto rumble = NoiseSweep(
      length, 51, 0.9, [](double t) { return 140 + 60 * std::sin(kTwoPi * 7 * t); }, level);
  auto tone = Sweep(
      length, [](double t) { return 82 + 14 * std::sin(kTwoPi * 11 * t); },
      [&](double t) { return 0.5 * level(t) * (0.7 + 0.3 * std::sin(kTwoPi * 11 * t)); });
  out.Mix(rumble, 0, 1.2, -0.2);
  out.Mix(tone, 0, 1.0, 0.2);
  Noise noise(52);
  for (int k = 0; k < 7; ++k) {
    auto squelch = Sweep(
        0.18, [&, k](double t) { return (180 + 40 * k) + 60 * std::sin(kTwoPi * 24 * t); },
        [](double t) { return Perc(t, 0.05, 0.005); });
    out.Mix(squelch, Frames(0.05 + 0.13 * k + 0.02 * noise.Next()), 0.3 * (1 - k / 9.0), noise.Next() * 0.7);
  }
  return out;
}

Audio JeltExplodeAll() {
  // Game over: a soft boom and the whole board bursting into droplets.
  const double length = 2.2;
  Audio out = Audio::Stereo(Frames(length));
  auto boom = NoiseSweep(
      length, 61, 0.7, [](double t) { return 120 + 2400 * std::exp(-t / 0.12); },
      [](double t) { return Perc(t, 0.35, 0.004); });
  auto thump = Sweep(
      0.6, [](double t) { return 45 + 90 * std::exp(-t / 0.05); },
      [](double t) { return Perc(t, 0.18, 0.003); });
  out.Mix(boom, 0, 1.0);
  out.Mix(thump, 0, 1.0);
  PopShower(out, 0.02, 1.4, 40, 350, 1500, 62, 0.4);
  Audio wet = ReverbOf(out, 0.7, 0.5, 0.0);
  out.MixAudio(wet, 0, 0.25);
  return out;
}

Audio JeltScrambleAll() {
  // Pieces tumbling over each other: a bed of bubbly blips over a soft churn.
  // Exactly 1.6 s with the tails wrapped round, so the loop never jumps.
  const double length = 1.6;
  Audio out = Audio::Stereo(Frames(length + 0.5));
  auto churn = NoiseSweep(
      length, 71, 1.2, [=](double t) { return 900 + 500 * std::sin(kTwoPi * t / length * 4); },
      [=](double t) { return 0.35 * (0.8 + 0.2 * std::sin(kTwoPi * t / length * 8)); });
  Biquad::LowPass(3000).Run(churn);
  out.Mix(churn, 0, 0.7);
  Noise noise(72);
  const int kBlips = 24;
  for (int i = 0; i < kBlips; ++i) {
    double at = length * i / kBlips + 0.015 * noise.Next();
    double hz = 380 * std::pow(2.0, (0.5 + 0.5 * noise.Next()) * 1.6);
    out.Mix(Bubble(hz, 0.08, 73 + i, 0.6), Frames(std::max(0.0, at)), 0.45, noise.Next() * 0.9);
  }
  WrapLoop(out, Frames(length));
  return out;
}

Audio JeltLock() {
  // A locked piece says no: a dull metallic clack and a low double buzz.
  Audio out = Audio::Mono(Frames(0.35));
  auto clack = NoiseSweep(
      0.05, 81, 4.0, [](double) { return 2400.0; }, [](double t) { return Perc(t, 0.008, 0.0005); });
  out.Mix(clack, 0, 0.9);
  for (int k = 0; k < 2; ++k) {
    int n = Frames(0.09);
    std::vector<float> v(n);
    double phase = 0, hz = k == 0 ? 196 : 185;
    for (int i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      v[i] = static_cast<float>(SquareWave(phase, hz / kSampleRate, 0.3) * Perc(t, 0.045, 0.003));
      phase += hz / kSampleRate;
      phase -= std::floor(phase);
    }
    Biquad::LowPass(1400).Run(v);
    FadeTail(v, 0.03);
    out.Mix(v, Frames(0.015 + 0.11 * k), 0.45);
  }
  return out;
}

Audio JeltPop(int level) {
  // Juicy pops that climb a major pentatonic step per cascade level.
  static const int kSteps[5] = {0, 2, 4, 7, 9};
  double hz = MidiToHz(72 + kSteps[std::clamp(level, 1, 5) - 1]);  // C5 upwards
  double length = 0.16 + 0.02 * level;
  Audio out = Audio::Mono(Frames(0.45));
  out.Mix(Bubble(hz * 0.5, length, 100 + level, 1.0), 0, 0.9);
  // Two droplets after the burst make it wet and bubbly.
  out.Mix(Bubble(hz * 1.5, 0.07, 110 + level, 0.6), Frames(0.035), 0.3);
  out.Mix(Bubble(hz * 2.0, 0.06, 120 + level, 0.5), Frames(0.07), 0.2);
  if (level >= 4) {
    // The big cascades get a short bell on top.
    auto bell = RenderNote(Instrument::Glock, hz * 2, 0.05, 0.7, 130 + level);
    for (size_t i = 0; i < bell.size(); ++i)
      bell[i] *= static_cast<float>(std::exp(-static_cast<double>(i) / Frames(0.12)));
    out.Mix(bell, Frames(0.01), 0.12 * (level - 3));
  }
  return out;
}

Audio JeltPopX() {
  // A bonus item bursts a whole area: a chord of pops in quick succession.
  Audio out = Audio::Stereo(Frames(0.9));
  const int notes[6] = {60, 64, 67, 72, 76, 79};
  for (int k = 0; k < 6; ++k)
    out.Mix(Bubble(MidiToHz(notes[k]) * 0.5, 0.16, 200 + k), Frames(0.03 * k), 0.6, -0.7 + 0.28 * k);
  PopShower(out, 0.05, 0.35, 10, 500, 1400, 210, 0.3);
  auto bell = RenderNote(Instrument::Glock, MidiToHz(84), 0.1, 0.8, 220);
  for (size_t i = 0; i < bell.size(); ++i)
    bell[i] *= static_cast<float>(std::exp(-static_cast<double>(i) / Frames(0.25)));
  out.Mix(bell, Frames(0.02), 0.18, 0.2);
  Audio wet = ReverbOf(out, 0.5, 0.5, 0.0);
  out.MixAudio(wet, 0, 0.2);
  return out;
}

Audio JeltBounce() {
  // A springy "boing" that wobbles down.
  auto a = Sweep(
      0.5,
      [](double t) { return 300 * (1 + 0.35 * std::exp(-t / 0.15) * std::sin(kTwoPi * 11 * t)) - 60 * t; },
      [](double t) { return Perc(t, 0.14, 0.004); });
  return Audio::FromMono(a);
}

Audio Slime() {
  // The curtain of goo closing: a squelchy, gurgling slide.
  const double length = 1.1;
  Audio out = Audio::Stereo(Frames(length));
  auto level = [=](double t) { return SmoothStep(t, 0.0, 0.1) * (1 - SmoothStep(t, 0.55, length)); };
  auto goo = NoiseSweep(
      length, 91, 6.0, [](double t) { return 350 + 250 * std::sin(kTwoPi * 6.5 * t) + 300 * t; }, level);
  auto glide = Sweep(
      length, [](double t) { return 110 + 70 * t + 18 * std::sin(kTwoPi * 9 * t); },
      [&](double t) { return 0.4 * level(t); });
  Biquad::LowPass(1800).Run(goo);  // goo is thick: no hiss above the squelch
  out.Mix(goo, 0, 1.0, -0.3);
  out.Mix(glide, 0, 1.0, 0.0);
  Noise noise(92);
  for (int k = 0; k < 9; ++k)
    out.Mix(Bubble(180 + 140 * (0.5 + 0.5 * noise.Next()), 0.12, 93 + k, 0.3), Frames(0.08 + 0.1 * k), 0.35,
            noise.Next() * 0.8);
  return out;
}
