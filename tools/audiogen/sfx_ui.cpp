// Interface, scoring and reward sounds: clicks, hovers, tallies, fanfares, loops.
#include <algorithm>

#include "instruments.h"
#include "sfx.h"

using sfx::Perc;
using sfx::Sweep;

namespace {

// Adds an instrument note into a buffer at a time in seconds.
void Put(Audio& out, Instrument inst, double midi, double at, double hold, double gain, double pan = 0.0,
         uint32_t seed = 1) {
  auto note = RenderNote(inst, MidiToHz(midi), hold, 0.85, seed);
  if (inst == Instrument::Glock) {
    // A bell in a sound effect rings for a moment, not for seconds as it may in music.
    for (size_t i = 0; i < note.size(); ++i)
      note[i] *= static_cast<float>(std::exp(-static_cast<double>(i) / Frames(0.45)));
  }
  out.Mix(note, Frames(at), gain, pan);
}

// A short shimmer of random high sparkles, for rewards and magic.
void Sparkles(Audio& out, double from, double to, int count, uint32_t seed, double gain) {
  Noise noise(seed);
  static const int kScale[5] = {0, 2, 4, 7, 9};
  for (int i = 0; i < count; ++i) {
    double at = from + (to - from) * i / count + 0.01 * noise.Next();
    int step = static_cast<int>((noise.Next() + 1.0) * 2.5) % 5;
    int octave = noise.Next() > 0 ? 96 : 84;
    double fade = 1.0 - 0.6 * i / count;
    Put(out, Instrument::Glock, octave + kScale[step], std::max(0.0, at), 0.05, gain * fade,
        noise.Next() * 0.8, seed + i);
  }
}

Audio WithRoom(Audio dry, double room, double level, double tail) {
  Audio wet = ReverbOf(dry, room, 0.45, tail);
  Audio out = dry.ToStereo();
  out.MixAudio(wet, 0, level);
  return out;
}

}  // namespace

Audio ButtonClick() {
  // A rounded "tock": a falling sine with a second partial and a tiny transient.
  auto a = Sweep(
      0.09, [](double t) { return 1100 - 2500 * t; }, [](double t) { return Perc(t, 0.018, 0.0008); });
  auto b = Sweep(
      0.09, [](double t) { return 2300 - 3000 * t; }, [](double t) { return 0.3 * Perc(t, 0.008, 0.0005); });
  for (size_t i = 0; i < a.size(); ++i) a[i] += b[i];
  return Audio::FromMono(a);
}

Audio OptionClick() {
  auto a = Sweep(
      0.06, [](double) { return 2600.0; }, [](double t) { return Perc(t, 0.008, 0.0005); });
  auto b = Sweep(
      0.06, [](double) { return 1750.0; }, [](double t) { return 0.6 * Perc(t - 0.012, 0.01, 0.0005); });
  for (size_t i = 0; i < a.size(); ++i) a[i] += b[i];
  return Audio::FromMono(a);
}

Audio PuzzleClick() {
  Audio out = Audio::Mono(Frames(0.35));
  Put(out, Instrument::Marimba, 84, 0.0, 0.05, 0.8);
  Put(out, Instrument::Marimba, 91, 0.045, 0.05, 0.55);
  return out;
}

Audio JeltClick() {
  // A squishy upward "bloop", the sound of prodding jelly.
  auto a = Sweep(
      0.14, [](double t) { return 320 + 520 * (1 - std::exp(-t / 0.03)) + 40 * std::sin(kTwoPi * 30 * t); },
      [](double t) { return Perc(t, 0.035, 0.003); });
  return Audio::FromMono(a);
}

Audio ButtonHover() {
  auto air = sfx::NoiseSweep(
      0.08, 41, 2.0, [](double t) { return 2500 + 40000 * t; },
      [](double t) { return std::sin(kPi * std::min(1.0, t / 0.08)); });
  auto tone = Sweep(
      0.08, [](double t) { return 1500 + 2500 * t; },
      [](double t) { return 0.35 * std::sin(kPi * std::min(1.0, t / 0.08)); });
  for (size_t i = 0; i < air.size(); ++i) air[i] = 0.6f * air[i] + tone[i];
  return Audio::FromMono(air);
}

Audio PointsLost() {
  // "Wah-wah": two soft square notes sliding down.
  Audio out = Audio::Mono(Frames(0.6));
  const double notes[2][2] = {{67, 64}, {63, 58}};
  for (int k = 0; k < 2; ++k) {
    double start = k * 0.2;
    int n = Frames(0.24);
    std::vector<float> v(n);
    double phase = 0;
    Svf filter(1.4);
    for (int i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      double hz = MidiToHz(notes[k][0] + (notes[k][1] - notes[k][0]) * std::min(1.0, t / 0.22));
      double s = SquareWave(phase, hz / kSampleRate, 0.4);
      phase += hz / kSampleRate;
      phase -= std::floor(phase);
      double env = SmoothStep(t, 0.0, 0.015) * (1.0 - SmoothStep(t, 0.17, 0.24));
      v[i] = static_cast<float>(filter.Process(s, 500 + 1500 * std::sin(kPi * t / 0.24)) * env);
    }
    out.Mix(v, Frames(start), 0.8);
  }
  return out;
}

Audio PointsTally() {
  // A light coin blip, short enough to repeat five times a second.
  Audio out = Audio::Mono(Frames(0.14));
  for (int k = 0; k < 2; ++k) {
    double hz = k == 0 ? MidiToHz(88) : MidiToHz(93);
    int n = Frames(k == 0 ? 0.04 : 0.1);
    std::vector<float> v(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      double s = 0.6 * SquareWave(phase, hz / kSampleRate, 0.5) + 0.4 * std::sin(kTwoPi * phase);
      phase += hz / kSampleRate;
      phase -= std::floor(phase);
      v[i] = static_cast<float>(s * Perc(t, k == 0 ? 0.03 : 0.035, 0.001));
    }
    Biquad::LowPass(5000).Run(v);
    FadeTail(v, 0.012);
    out.Mix(v, Frames(k * 0.035), 0.5);
  }
  return out;
}

Audio SuperMove() {
  Audio out = Audio::Stereo(Frames(1.0));
  const int notes[5] = {72, 76, 79, 84, 88};
  for (int k = 0; k < 5; ++k) {
    Put(out, Instrument::Glock, notes[k], k * 0.055, 0.1, 0.45, -0.6 + 0.3 * k, 7 + k);
    Put(out, Instrument::EPiano, notes[k] - 12, k * 0.055, 0.12, 0.25, 0.0, 17 + k);
  }
  Sparkles(out, 0.25, 0.7, 8, 99, 0.12);
  return WithRoom(out, 0.6, 0.35, 0.6);
}

Audio BonusBox() {
  // A rising magic whoosh that lands on a bright major chord.
  Audio out = Audio::Stereo(Frames(1.2));
  auto whoosh = sfx::NoiseSweep(
      0.45, 77, 3.0, [](double t) { return 600 * std::pow(12.0, t / 0.45); },
      [](double t) { return SmoothStep(t, 0.0, 0.35) * (1 - SmoothStep(t, 0.38, 0.45)); });
  out.Mix(whoosh, 0, 0.9, -0.3);
  for (int k = 0; k < 6; ++k) {
    double midi = 72 + k * 2.4;
    auto up = Sweep(
        0.08, [=](double) { return MidiToHz(midi); }, [](double t) { return Perc(t, 0.03, 0.002); });
    out.Mix(up, Frames(0.06 * k), 0.25, -0.5 + 0.2 * k);
  }
  const int chord[4] = {79, 84, 88, 91};
  for (int k = 0; k < 4; ++k) Put(out, Instrument::Glock, chord[k], 0.4, 0.2, 0.35, -0.4 + 0.27 * k, 31 + k);
  Put(out, Instrument::EPiano, 60, 0.4, 0.4, 0.3);
  Sparkles(out, 0.45, 1.0, 10, 123, 0.1);
  return WithRoom(out, 0.7, 0.35, 0.8);
}

Audio NoMovesLeft() {
  // A sad little descending phrase: "oh no". It plays under the announcer saying the
  // same, so it stays low and soft and leaves the speech range to the voice.
  Audio out = Audio::Mono(Frames(1.6));
  const int notes[4] = {59, 58, 57, 56};
  for (int k = 0; k < 4; ++k)
    out.Mix(RenderNote(Instrument::Lead, MidiToHz(notes[k]), k == 3 ? 0.55 : 0.2, 0.6, 5), Frames(0.24 * k),
            0.5);
  for (int k = 0; k < 4; ++k)
    out.Mix(RenderNote(Instrument::Marimba, MidiToHz(notes[k] - 12), 0.2, 0.7, 5), Frames(0.24 * k), 0.35);
  return WithRoom(out, 0.5, 0.5, 0.6);
}

Audio Award1() {
  Audio out = Audio::Stereo(Frames(1.3));
  const int notes[3] = {76, 79, 84};
  for (int k = 0; k < 3; ++k) {
    Put(out, Instrument::Glock, notes[k], k * 0.09, 0.1, 0.5, -0.3 + 0.3 * k, 3 + k);
    Put(out, Instrument::Marimba, notes[k] - 12, k * 0.09, 0.1, 0.4, 0.0, 13 + k);
  }
  Put(out, Instrument::EPiano, 72, 0.18, 0.6, 0.3);
  Put(out, Instrument::EPiano, 76, 0.18, 0.6, 0.25);
  Sparkles(out, 0.3, 0.9, 6, 55, 0.12);
  return WithRoom(out, 0.65, 0.3, 0.8);
}

Audio Award2() {
  // The bigger reward: a full fanfare run and a held chord.
  Audio out = Audio::Stereo(Frames(2.2));
  const int run[6] = {67, 72, 76, 79, 84, 88};
  for (int k = 0; k < 6; ++k) {
    Put(out, Instrument::Glock, run[k], k * 0.07, 0.1, 0.4, -0.5 + 0.2 * k, 61 + k);
    Put(out, Instrument::Pluck, run[k] - 12, k * 0.07, 0.2, 0.35, 0.5 - 0.2 * k, 71 + k);
  }
  const int chord[4] = {60, 64, 67, 72};
  for (int k = 0; k < 4; ++k) Put(out, Instrument::EPiano, chord[k], 0.45, 0.9, 0.22, -0.3 + 0.2 * k, 81 + k);
  Put(out, Instrument::Bass, 48, 0.45, 0.7, 0.35);
  Sparkles(out, 0.5, 1.6, 14, 321, 0.1);
  return WithRoom(out, 0.75, 0.3, 1.0);
}

Audio FlareFx() {
  // A soft shimmering hum with twinkles; 2 s, tails wrapped so it loops cleanly.
  const double length = 2.0;
  Audio out = Audio::Stereo(Frames(length + 1.5));
  auto hum = Sweep(
      length, [](double t) { return 1320 + 6 * std::sin(kTwoPi * 2.0 * t); },
      [](double t) { return 0.15 * (0.75 + 0.25 * std::sin(kTwoPi * 1.5 * t)); });
  auto hum2 = Sweep(
      length, [](double) { return 1980.0; },
      [](double t) { return 0.08 * (0.75 + 0.25 * std::cos(kTwoPi * 2.5 * t)); });
  out.Mix(hum, 0, 1.0, -0.2);
  out.Mix(hum2, 0, 1.0, 0.2);
  Sparkles(out, 0.0, length, 16, 808, 0.2);
  out = WithRoom(out, 0.6, 0.4, 1.5);
  WrapLoop(out, Frames(length));
  return out;
}

Audio ClockTick() {
  // Tick at 0 s, tock at 0.5 s: a one-second loop, urgent but not harsh.
  const double length = 1.0;
  Audio out = Audio::Mono(Frames(length + 0.3));
  for (int k = 0; k < 2; ++k) {
    double hz = k == 0 ? 2100 : 1500;
    auto wood = Sweep(
        0.12, [=](double) { return hz; }, [](double t) { return Perc(t, 0.012, 0.0006); });
    auto body = Sweep(
        0.12, [=](double) { return hz * 0.52; }, [](double t) { return 0.5 * Perc(t, 0.02, 0.001); });
    auto click = sfx::NoiseSweep(
        0.02, 9 + k, 1.5, [](double) { return 5000.0; }, [](double t) { return Perc(t, 0.002, 0.0002); });
    for (size_t i = 0; i < wood.size(); ++i) wood[i] += body[i] + (i < click.size() ? 0.6f * click[i] : 0.0f);
    out.Mix(wood, Frames(0.5 * k), 1.0);
  }
  WrapLoop(out, Frames(length));
  return out;
}
