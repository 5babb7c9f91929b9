/*
 * Provides the building blocks for synthesising sound: noise, oscillators, filters, envelopes,
 * reverb, level meters and clean-up passes. Generators and filters work one sample at a time and
 * carry state from call to call, so samples must be fed in order and separate signals need
 * separate objects. Finished voices are added into an Audio with Mix or MixAudio, which lengthen
 * it as needed. The later functions then measure or reshape the whole buffer, mostly in place.
 */
#include "dsp.h"

#include <algorithm>

// Changes the real length, padding with silence, and never shortens a channel.
void Audio::Reserve(int frames) {
  for (auto& c : ch)
    if (static_cast<int>(c.size()) < frames) c.resize(frames, 0.0f);
}

void Audio::Mix(const std::vector<float>& src, int at, double gain, double pan) {
  // A negative start is moved to 0, so the sound begins late but isn't cut.
  if (at < 0) at = 0;
  Reserve(at + static_cast<int>(src.size()));
  if (Channels() == 1) {
    for (size_t i = 0; i < src.size(); ++i) ch[0][at + i] += static_cast<float>(src[i] * gain);
    return;
  }
  // Equal-power panning, scaled so that the centre is neutral: pan 0 gives both sides a gain of 1,
  // pan 1 gives left 0 and right 1.41. Mono targets ignore pan.
  double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  double gl = std::cos(angle) * std::sqrt(2.0) * gain, gr = std::sin(angle) * std::sqrt(2.0) * gain;
  for (size_t i = 0; i < src.size(); ++i) {
    ch[0][at + i] += static_cast<float>(src[i] * gl);
    ch[1][at + i] += static_cast<float>(src[i] * gr);
  }
}

void Audio::MixAudio(const Audio& src, int at, double gain) {
  if (src.Channels() == 0) return;
  Reserve(at + src.FrameCount());
  for (int c = 0; c < Channels(); ++c) {
    // A mono source feeds every target channel. A stereo source going into a mono target
    // contributes only its first channel. Here at must not be negative, as it isn't clamped.
    const auto& s = src.ch[std::min(c, src.Channels() - 1)];
    for (size_t i = 0; i < s.size(); ++i) ch[c][at + i] += static_cast<float>(s[i] * gain);
  }
}

void Audio::Scale(double gain) {
  for (auto& c : ch)
    for (auto& s : c) s = static_cast<float>(s * gain);
}

Audio Audio::ToStereo() const {
  if (Channels() == 2) return *this;
  return Audio{{ch[0], ch[0]}};
}

double Noise::Next() {
  // Each state follows from the one before, so equal seeds give equal noise. The state must never
  // be 0, because it would stay there. Dividing by half the modulus and subtracting 1 spreads the
  // values between -1 and 1.
  state_ = (state_ * 48271u) % 2147483647u;
  return static_cast<double>(state_) / 1073741823.5 - 1.0;
}

// Dividing by a0 here lets Process leave that coefficient out.
Biquad Biquad::Make(double b0, double b1, double b2, double a0, double a1, double a2) {
  Biquad f;
  f.b0_ = b0 / a0;
  f.b1_ = b1 / a0;
  f.b2_ = b2 / a0;
  f.a1_ = a1 / a0;
  f.a2_ = a2 / a0;
  return f;
}

// Here w is the corner frequency as an angle per sample, and al sets the width from q. Steady
// input passes with gain 1, since both coefficient sums come to 2 - 2c.
Biquad Biquad::LowPass(double hz, double q) {
  double w = kTwoPi * hz / kSampleRate, c = std::cos(w), al = std::sin(w) / (2 * q);
  return Make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
}

Biquad Biquad::HighPass(double hz, double q) {
  double w = kTwoPi * hz / kSampleRate, c = std::cos(w), al = std::sin(w) / (2 * q);
  return Make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
}

Biquad Biquad::BandPass(double hz, double q) {
  double w = kTwoPi * hz / kSampleRate, c = std::cos(w), al = std::sin(w) / (2 * q);
  return Make(al, 0, -al, 1 + al, -2 * c, 1 - al);
}

Biquad Biquad::Peak(double hz, double q, double db) {
  // Dividing by 40 rather than 20 gives the square root of the gain, because A acts in both
  // numerator and denominator. For 6 dB, A is 1.41 and the gain at hz is about 2.
  double A = std::pow(10.0, db / 40.0), w = kTwoPi * hz / kSampleRate, c = std::cos(w);
  double al = std::sin(w) / (2 * q);
  return Make(1 + al * A, -2 * c, 1 - al * A, 1 + al / A, -2 * c, 1 - al / A);
}

Biquad Biquad::HighShelf(double hz, double db) {
  double A = std::pow(10.0, db / 40.0), w = kTwoPi * hz / kSampleRate, c = std::cos(w);
  double al = std::sin(w) / 2 * std::sqrt(2.0), sa = 2 * std::sqrt(A) * al;
  // Gain is 1 at zero frequency and rises to A squared at the top of the band.
  return Make(A * ((A + 1) + (A - 1) * c + sa), -2 * A * ((A - 1) + (A + 1) * c),
              A * ((A + 1) + (A - 1) * c - sa), (A + 1) - (A - 1) * c + sa, 2 * ((A - 1) - (A + 1) * c),
              (A + 1) - (A - 1) * c - sa);
}

double Biquad::Process(double x) {
  // The order matters: y needs the old z1_, and z1_ needs the old z2_.
  double y = b0_ * x + z1_;
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return y;
}

void Biquad::Run(std::vector<float>& samples) {
  for (auto& s : samples) s = static_cast<float>(Process(s));
}

double Svf::Process(double x, double hz) {
  // Cut-off may change with every sample. It is capped at a sixth of the sample rate, where f
  // reaches 2 sin(30°) = 1.
  double f = 2.0 * std::sin(kPi * std::min(hz, kSampleRate / 6.0) / kSampleRate);
  // Two passes per sample keep the filter stable at high cut-offs.
  for (int i = 0; i < 2; ++i) {
    low_ += f * band;
    high = x - low_ - damp_ * band;
    band += f * high;
  }
  return low_;
}

double Adsr(double t, double attack, double decay, double sustain, double release, double hold) {
  auto level = [&](double u) {
    if (u < 0) return 0.0;
    if (u < attack) return u / attack;
    u -= attack;
    return sustain + (1.0 - sustain) * std::exp(-u / std::max(decay, 1e-4));
  };
  // Release starts from the level reached at hold, so a note let go during its attack doesn't
  // jump. After one release time the exponential part is down to about 0.05, and the linear factor
  // brings the result to exactly 0 after four.
  if (t < hold) return level(t);
  double r = t - hold;
  return level(hold) * std::exp(-r / std::max(release, 1e-4) * 3.0) *
         std::max(0.0, 1.0 - r / (release * 4.0));
}

double SmoothStep(double t, double a, double b) {
  // With a equal to b, these two tests make a hard step and the division below is never reached.
  if (t <= a) return 0.0;
  if (t >= b) return 1.0;
  return 0.5 - 0.5 * std::cos(kPi * (t - a) / (b - a));
}

// Rounds off a jump of 2 at the phase wrap to reduce aliasing. Here t is the phase from 0 to 1 and
// dt its step per sample; the correction runs from 0 up to 1 before the wrap, from -1 back to 0
// after it, and is zero elsewhere. SawWave at phase 0 thus gives -1 + 1 = 0, the middle of its
// jump.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double SawWave(double phase, double dt) { return 2.0 * phase - 1.0 - PolyBlep(phase, dt); }

double SquareWave(double phase, double dt, double width) {
  double v = phase < width ? 1.0 : -1.0;
  v += PolyBlep(phase, dt);
  // The falling edge sits at width, so the phase is shifted to put that edge at 0 and the
  // correction is subtracted.
  double shifted = phase - width;
  if (shifted < 0) shifted += 1.0;
  v -= PolyBlep(shifted, dt);
  return v - (2.0 * width - 1.0);  // a narrow pulse would otherwise carry a DC offset
}

// Unequal delay lengths keep the echoes from piling up in step, and the 23 extra samples on the
// right make the two sides differ. A roomSize from 0 to 1 gives a feedback of 0.7 to 0.98, which
// stays below 1 so that the tail dies away.
Reverb::Reverb(double roomSize, double damping, double width)
    : feedback_(0.7 + 0.28 * roomSize), damp_(damping), width_(width) {
  static const int kCombs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int kAllPasses[4] = {556, 441, 341, 225};
  const int spread = 23;
  for (int n : kCombs) {
    combL_.push_back({std::vector<float>(n, 0.0f)});
    combR_.push_back({std::vector<float>(n + spread, 0.0f)});
  }
  for (int n : kAllPasses) {
    apL_.push_back({std::vector<float>(n, 0.0f)});
    apR_.push_back({std::vector<float>(n + spread, 0.0f)});
  }
}

void Reverb::Process(double in, double& outL, double& outR) {
  auto run = [&](std::vector<Comb>& combs, std::vector<AllPass>& aps) {
    double acc = 0;
    for (auto& c : combs) {
      // The oldest sample is read before its slot is overwritten, so the buffer length is the
      // delay. The damping filter sits inside the loop, so each repeat loses more treble.
      double y = c.buf[c.pos];
      c.store = y * (1.0 - damp_) + c.store * damp_;
      c.buf[c.pos] = static_cast<float>(in * 0.015 + c.store * feedback_);
      c.pos = (c.pos + 1) % c.buf.size();
      acc += y;
    }
    for (auto& a : aps) {
      double b = a.buf[a.pos];
      a.buf[a.pos] = static_cast<float>(acc + b * 0.5);
      a.pos = (a.pos + 1) % a.buf.size();
      acc = b - acc;
    }
    return acc;
  };
  double l = run(combL_, apL_), r = run(combR_, apR_);
  // Width 1 keeps the sides apart (1 and 0); width 0 gives both the same half-and-half mix.
  double w1 = width_ / 2 + 0.5, w2 = (1 - width_) / 2;
  outL = l * w1 + r * w2;
  outR = r * w1 + l * w2;
}

// Channels are averaged to mono on the way in, then silence is fed for the length of the tail. The
// result holds only the reverberation, without the dry sound.
Audio ReverbOf(const Audio& src, double roomSize, double damping, double tailSeconds) {
  int n = src.FrameCount() + Frames(tailSeconds);
  Audio out = Audio::Stereo(n);
  Reverb rv(roomSize, damping);
  for (int i = 0; i < n; ++i) {
    double in = 0;
    if (i < src.FrameCount()) {
      for (const auto& c : src.ch) in += c[i];
      in /= src.Channels();
    }
    double l, r;
    rv.Process(in, l, r);
    out.ch[0][i] = static_cast<float>(l);
    out.ch[1][i] = static_cast<float>(r);
  }
  return out;
}

double Peak(const Audio& a) {
  double p = 0;
  for (const auto& c : a.ch)
    for (float s : c) p = std::max(p, static_cast<double>(std::fabs(s)));
  return p;
}

double Rms(const Audio& a) {
  double sum = 0;
  size_t n = 0;
  for (const auto& c : a.ch) {
    for (float s : c) sum += static_cast<double>(s) * s;
    n += c.size();
  }
  return n ? std::sqrt(sum / n) : 0.0;
}

double MaxWindowRms(const Audio& a, double windowSeconds) {
  int w = std::max(1, Frames(windowSeconds));
  int n = a.FrameCount();
  if (n == 0) return 0.0;
  std::vector<double> power(n, 0.0);
  for (const auto& c : a.ch)
    for (int i = 0; i < n; ++i) power[i] += static_cast<double>(c[i]) * c[i] / a.Channels();
  double sum = 0, best = 0;
  for (int i = 0; i < n; ++i) {
    sum += power[i];
    if (i >= w) sum -= power[i - w];
    // Dividing by the full window even while it is still filling keeps a loud first sample from
    // counting as a loud window. A sound shorter than the window is averaged over its own length.
    best = std::max(best, sum / std::min(w, n));
  }
  return std::sqrt(std::max(best, 0.0));
}

// The outermost samples become exactly 0. If the two fades overlap in a short sound, both apply.
void FadeEnds(Audio& a, double inSeconds, double outSeconds) {
  int n = a.FrameCount(), fi = std::min(n, Frames(inSeconds)), fo = std::min(n, Frames(outSeconds));
  for (auto& c : a.ch) {
    for (int i = 0; i < fi; ++i) c[i] *= static_cast<float>(i) / fi;
    for (int i = 0; i < fo; ++i) c[n - 1 - i] *= static_cast<float>(i) / fo;
  }
}

void PadStart(Audio& a, double seconds) {
  for (auto& c : a.ch) c.insert(c.begin(), Frames(seconds), 0.0f);
}

void FadeTail(std::vector<float>& samples, double seconds) {
  int n = static_cast<int>(samples.size()), f = std::min(n, Frames(seconds));
  for (int i = 0; i < f; ++i) samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / f));
}

// The threshold is relative to the peak. One range is cut from all channels, so they stay aligned,
// and a wholly silent sound is left unchanged.
void TrimSilence(Audio& a, double thresholdDb, double padSeconds) {
  double limit = Peak(a) * DbToGain(thresholdDb);
  int n = a.FrameCount(), first = n, last = -1;
  for (const auto& c : a.ch)
    for (int i = 0; i < n; ++i)
      if (std::fabs(c[i]) > limit) {
        first = std::min(first, i);
        last = std::max(last, i);
      }
  if (last < 0) return;
  int pad = Frames(padSeconds);
  first = std::max(0, first - pad);
  last = std::min(n - 1, last + pad);
  for (auto& c : a.ch) c = std::vector<float>(c.begin() + first, c.begin() + last + 1);
}

void SoftClip(Audio& a, double knee, double ceiling) {
  double room = ceiling - knee;
  for (auto& c : a.ch)
    for (auto& s : c) {
      double x = std::fabs(s);
      if (x <= knee) continue;
      // The curve leaves the knee with slope 1, so there is no corner, and it doesn't exceed the
      // ceiling. With knee 0.8 and ceiling 1, an input of 1.0 becomes 0.8 + 0.2 tanh(1) = 0.952.
      // The ceiling must lie above the knee.
      double y = knee + room * std::tanh((x - knee) / room);
      s = static_cast<float>(s < 0 ? -y : y);
    }
}

void WrapLoop(Audio& a, int loopFrames) {
  a.Reserve(loopFrames);
  for (auto& c : a.ch) {
    // Folds the tail back onto the start so the loop joins smoothly. With a loop of 4 frames,
    // frames 5 and 9 are both added to frame 1. The loop length must be above zero.
    for (size_t i = loopFrames; i < c.size(); ++i) c[(i - loopFrames) % loopFrames] += c[i];
    c.resize(loopFrames);
  }
}

// Windowed-sinc interpolation over 32 neighbouring samples. The ratio is output length to input
// length, so 0.5 halves the sample count.
std::vector<float> Resample(const std::vector<float>& in, double ratio) {
  const int kTaps = 16;
  size_t outLen = static_cast<size_t>(std::floor(in.size() * ratio));
  std::vector<float> out(outLen, 0.0f);
  double cutoff = std::min(1.0, ratio);  // anti-alias when going down
  for (size_t j = 0; j < outLen; ++j) {
    double pos = j / ratio;
    long centre = static_cast<long>(std::floor(pos));
    double acc = 0, norm = 0;
    for (long k = centre - kTaps + 1; k <= centre + kTaps; ++k) {
      double x = pos - k;
      double sinc = std::fabs(x) < 1e-9 ? 1.0 : std::sin(kPi * x * cutoff) / (kPi * x * cutoff);
      double win = 0.5 + 0.5 * std::cos(kPi * x / kTaps);  // Hann
      if (std::fabs(x) >= kTaps) win = 0;
      double w = sinc * win;
      // Taps beyond either end still count towards norm, so the input is treated as surrounded by
      // silence. Dividing by norm keeps the level of a steady signal unchanged.
      norm += w;
      if (k >= 0 && k < static_cast<long>(in.size())) acc += w * in[k];
    }
    out[j] = static_cast<float>(norm != 0 ? acc / norm : 0.0);
  }
  return out;
}
