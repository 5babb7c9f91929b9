/*
 * Renders one note per call into a mono buffer. RenderNote clamps the velocity, picks a voice by
 * instrument and finishes its output: pitched voices are scaled by velocity at the end, while
 * drums take it as a parameter and get a short start ramp instead. Oscillator phases, filters and
 * seeded noise are locals of each voice, so no state passes from one note to the next.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"

namespace {

// A sum of decaying sine partials: {ratio, amplitude, decay seconds}.
struct Partial {
  double ratio, amp, decay;
};

std::vector<float> Partials(double hz, double length, const std::vector<Partial>& parts, double attack) {
  int n = Frames(length);
  std::vector<float> out(n, 0.0f);
  for (const auto& p : parts) {
    double f = hz * p.ratio;
    // Skips partials at 19845 Hz and up, since beyond half the sample rate they would fold back as
    // false pitches. With hz 2200, ratio 9.2 gives 20240 and is dropped.
    if (f >= kSampleRate * 0.45) continue;
    double w = kTwoPi * f / kSampleRate;
    for (int i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      out[i] += static_cast<float>(p.amp * std::sin(w * i) * std::exp(-t / p.decay));
    }
  }
  int a = std::max(1, Frames(attack));
  for (int i = 0; i < std::min(a, n); ++i) out[i] *= static_cast<float>(i) / a;
  // A 3 s Glock note still holds about 3.6 percent of its fundamental at the end, so the cut needs
  // a fade.
  FadeTail(out, length * 0.3);
  return out;
}

// Shortens a ringing note to its hold time plus a release, so staccato notes stop.
void Damp(std::vector<float>& s, double hold, double release) {
  int start = Frames(hold);
  for (size_t i = start; i < s.size(); ++i) {
    double t = static_cast<double>(i - start) / kSampleRate;
    s[i] *= static_cast<float>(std::exp(-t / release));
  }
}

std::vector<float> EPiano(double hz, double hold, double vel) {
  double length = hold + 1.2;
  int n = Frames(length);
  std::vector<float> out(n);
  double wc = kTwoPi * hz / kSampleRate, wt = kTwoPi * hz * 7.0 / kSampleRate;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The modulation index sets brightness: 1.8 at the start of a full-velocity note, 0.4 at
    // velocity 0. It fades faster than the body, so the tone mellows as it rings.
    double index = (0.4 + 1.4 * vel) * std::exp(-t / 0.35);
    double mod = std::sin(wc * i) * index;
    double body = std::sin(wc * i + mod) * std::exp(-t / 1.6);
    double tine = 0.12 * std::sin(wt * i) * std::exp(-t / 0.05);
    out[i] = static_cast<float>(body + tine);
  }
  int a = Frames(0.003);
  for (int i = 0; i < a; ++i) out[i] *= static_cast<float>(i) / a;
  Damp(out, hold, 0.12);
  return out;
}

std::vector<float> Pluck(double hz, double hold, double vel, uint32_t seed) {
  // Karplus-Strong: a burst of noise circulates through a delay of one period and a
  // gentle averaging filter. The averaging adds (1 - b) samples of delay, and the
  // loop reads its delay line between samples, so high notes stay in tune.
  const int n = Frames(hold + 1.5);
  const double b = 0.7 + 0.2 * vel;  // more of the newest sample: a brighter string
  // At 440 Hz and velocity 0.5, b is 0.8 and the delay is 100.23 - 0.2 = 100.03 samples. The floor
  // of 2 keeps the reads on samples already written.
  const double delay = std::max(2.0, kSampleRate / hz - (1.0 - b));
  const int burst = static_cast<int>(std::ceil(delay));
  std::vector<float> out(n, 0.0f);
  Noise noise(seed);
  double soft = 0;  // a softened burst gives a rounder, harp-like attack
  // Linear interpolation: position 12.25 reads 0.75 of sample 12 and 0.25 of sample 13. Positions
  // before the start read as silence.
  auto at = [&](double pos) {
    if (pos < 0) return 0.0;
    size_t k = static_cast<size_t>(pos);
    double f = pos - k;
    return out[k] * (1 - f) + (f > 0 ? out[k + 1] * f : 0.0);
  };
  for (int i = 0; i < n; ++i) {
    double excite = 0;
    if (i < burst) {
      soft = 0.5 * soft + 0.5 * noise.Next();
      excite = soft;
    }
    // The weights sum to 1, so 0.996 is the most a pass can keep and the string must die away. A
    // 440 Hz note makes about 440 passes a second, leaving at most about 17 percent after one
    // second; higher notes fade sooner.
    double fb = 0.996 * (b * at(i - delay) + (1 - b) * at(i - delay - 1));
    out[i] = static_cast<float>(excite + fb);
  }
  Damp(out, hold, 0.15);
  return out;
}

std::vector<float> Pad(double hz, double hold, double vel, uint32_t seed) {
  const double attack = 0.35, release = 0.9;
  int n = Frames(hold + release * 1.6);
  std::vector<float> out(n);
  // In semitones. At 440 Hz the outer saws sit near 437.2 and 443.1, and the unequal offsets make
  // them beat against the middle one at different rates.
  const double detune[3] = {-0.11, 0.0, 0.12};
  double phase[3];
  Noise noise(seed);
  for (double& p : phase) p = 0.5 + 0.5 * noise.Next();
  Svf filter(0.8);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double s = 0;
    for (int k = 0; k < 3; ++k) {
      double f = hz * std::pow(2.0, detune[k] / 12.0);
      double dt = f / kSampleRate;
      s += SawWave(phase[k], dt);
      phase[k] += dt;
      if (phase[k] >= 1) phase[k] -= 1;
    }
    double env = Adsr(t, attack, 0.8, 0.8, release, hold);
    // With env within 0..1 the slow 0.3 Hz sweep leaves the cutoff between 250 and 2050 Hz, so it
    // stays positive even at velocity 0.
    double cut = 500 + 1300 * vel * (0.6 + 0.4 * env) + 250 * std::sin(kTwoPi * 0.3 * t);
    out[i] = static_cast<float>(filter.Process(s / 3.0, cut) * env);
  }
  return out;
}

std::vector<float> Lead(double hz, double hold, double vel, bool breathy, uint32_t seed) {
  const double release = 0.12;
  int n = Frames(hold + release * 4);
  std::vector<float> out(n);
  double phase = 0;
  Svf filter(0.9);
  Noise noise(seed);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Vibrato fades in between 0.15 and 0.45 s, so short notes stay steady; at 440 Hz it swings
    // about 1.8 Hz either way.
    double vib = 1.0 + 0.004 * SmoothStep(t, 0.15, 0.45) * std::sin(kTwoPi * 5.2 * t);
    double f = hz * vib, dt = f / kSampleRate;
    double env = Adsr(t, breathy ? 0.04 : 0.012, 0.25, 0.7, release, hold);
    double s;
    if (breathy) {
      s = std::sin(kTwoPi * phase) + 0.18 * std::sin(2 * kTwoPi * phase) +
          0.05 * std::sin(3 * kTwoPi * phase);
      s += 0.06 * noise.Next() * (0.4 + env);
      s = filter.Process(s, 3500);
    } else {
      s = 0.6 * SquareWave(phase, dt, 0.5) + 0.4 * SawWave(phase, dt);
      s = filter.Process(s, 900 + 2200 * vel * env);
    }
    phase += dt;
    if (phase >= 1) phase -= 1;
    out[i] = static_cast<float>(s * env);
  }
  return out;
}

std::vector<float> Bass(double hz, double hold, double vel) {
  const double release = 0.08;
  int n = Frames(hold + release * 4);
  std::vector<float> out(n);
  double phase = 0;
  Svf filter(1.1);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double dt = hz / kSampleRate;
    double env = Adsr(t, 0.004, 0.3, 0.65, release, hold);
    double s = 0.7 * std::sin(kTwoPi * phase) + 0.45 * SawWave(phase, dt);
    s = filter.Process(s, 220 + 900 * vel * std::exp(-t / 0.12));
    phase += dt;
    if (phase >= 1) phase -= 1;
    // Saturation comes before the envelope, so the drive stays the same while the note fades and
    // only its level drops.
    out[i] = static_cast<float>(std::tanh(1.4 * s) * env);
  }
  return out;
}

std::vector<float> Kick(double vel) {
  int n = Frames(0.45);
  std::vector<float> out(n);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double f = 48 + 110 * std::exp(-t / 0.035);
    phase += f / kSampleRate;
    double click = std::exp(-t / 0.002) * 0.3;
    out[i] = static_cast<float>((std::sin(kTwoPi * phase) * std::exp(-t / 0.16) + click) * vel);
  }
  return out;
}

// The filter comes by value, so each hit works on its own copy; the decay is applied after
// filtering, so the filter's ringing is faded too.
std::vector<float> NoiseHit(uint32_t seed, double length, double decay, Biquad filter, double vel) {
  int n = Frames(length);
  std::vector<float> out(n);
  Noise noise(seed);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>(filter.Process(noise.Next()) * std::exp(-t / decay) * vel);
  }
  return out;
}

std::vector<float> Snare(double vel, uint32_t seed) {
  auto out = NoiseHit(seed, 0.3, 0.07, Biquad::BandPass(3200, 0.7), vel * 0.9);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double f = 185 + 60 * std::exp(-t / 0.02);
    out[i] += static_cast<float>(0.55 * vel * std::sin(kTwoPi * f * t) * std::exp(-t / 0.05));
  }
  return out;
}

std::vector<float> Clap(double vel, uint32_t seed) {
  auto body = NoiseHit(seed, 0.35, 0.09, Biquad::BandPass(1500, 1.2), vel);
  // Three quick bursts before the body make the hand-clap flutter.
  for (size_t i = 0; i < body.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double bursts = 0;
    for (int k = 0; k < 3; ++k) {
      // Bursts start at 0, 11 and 22 ms, and each has dropped to about 6 percent when the next
      // begins, so they stay distinct. The gain starts at 2.0 and settles at 0.6.
      double u = t - k * 0.011;
      if (u >= 0) bursts += std::exp(-u / 0.004);
    }
    body[i] *= static_cast<float>(0.6 + 1.4 * bursts);
  }
  return body;
}

std::vector<float> Tom(double hz, double vel) {
  int n = Frames(0.5);
  std::vector<float> out(n);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Starts at 1.5 times hz and falls back to it: a 100 Hz tom begins near 150.
    phase += hz * (1.0 + 0.5 * std::exp(-t / 0.04)) / kSampleRate;
    out[i] = static_cast<float>(std::sin(kTwoPi * phase) * std::exp(-t / 0.18) * vel);
  }
  return out;
}

}  // namespace

// Depends on the enum order: pitched voices must be declared before Kick, drums from Kick on.
bool IsDrum(Instrument instrument) { return instrument >= Instrument::Kick; }

std::vector<float> RenderNote(Instrument instrument, double hz, double hold, double velocity, uint32_t seed) {
  double v = std::clamp(velocity, 0.0, 1.0);
  std::vector<float> out;
  switch (instrument) {
    case Instrument::Marimba: {
      out = Partials(hz, 1.2, {{1.0, 1.0, 0.45}, {3.93, 0.35, 0.06}, {9.2, 0.12, 0.015}}, 0.002);
      // The mallet's knock: a few milliseconds of bright noise give the note its edge.
      auto knock = NoiseHit(seed, 0.02, 0.004, Biquad::BandPass(std::min(hz * 6.0, 7000.0), 1.0), 0.35);
      for (size_t i = 0; i < knock.size() && i < out.size(); ++i) out[i] += knock[i];
      // Rings 0.3 s past the hold; the buffer is always 1.2 s, so holds of 0.9 s or more are not
      // damped.
      Damp(out, hold + 0.3, 0.15);
      break;
    }
    case Instrument::Glock:
      // Neither hold nor seed is used: the bell rings its full 3 s however short the note.
      out = Partials(hz, 3.0, {{1.0, 1.0, 0.9}, {2.76, 0.35, 0.3}, {5.4, 0.18, 0.12}, {8.93, 0.08, 0.05}},
                     0.001);
      break;
    case Instrument::EPiano:
      out = EPiano(hz, hold, v);
      break;
    case Instrument::Pluck:
      out = Pluck(hz, hold, v, seed);
      break;
    case Instrument::Pad:
      out = Pad(hz, hold, v, seed);
      break;
    case Instrument::Lead:
      out = Lead(hz, hold, v, false, seed);
      break;
    case Instrument::Flute:
      out = Lead(hz, hold, v, true, seed);
      break;
    case Instrument::Bass:
      out = Bass(hz, hold, v);
      break;
    case Instrument::Kick:
      out = Kick(v);
      break;
    case Instrument::Snare:
      out = Snare(v, seed);
      break;
    case Instrument::Hat:
      out = NoiseHit(seed, 0.08, 0.012, Biquad::HighPass(8000, 0.7), v * 0.7);
      break;
    case Instrument::OpenHat:
      out = NoiseHit(seed, 0.4, 0.11, Biquad::HighPass(7500, 0.7), v * 0.6);
      break;
    case Instrument::Clap:
      out = Clap(v, seed);
      break;
    case Instrument::Shaker:
      out = NoiseHit(seed, 0.09, 0.02, Biquad::BandPass(6500, 1.5), v * 0.8);
      break;
    case Instrument::Tom:
      out = Tom(hz, v);
      break;
  }
  if (IsDrum(instrument)) {
    // Drums carry their velocity already; a sub-millisecond rise keeps the hit from clicking.
    int a = Frames(instrument == Instrument::Shaker ? 0.012 : 0.0007);
    for (int i = 0; i < std::min(a, static_cast<int>(out.size())); ++i) out[i] *= static_cast<float>(i) / a;
    return out;
  }
  // Velocity sets loudness here; in voices that use v it has already shaped the tone.
  for (auto& s : out) s = static_cast<float>(s * v);
  return out;
}
