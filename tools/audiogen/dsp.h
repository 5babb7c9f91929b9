#pragma once
// Small signal-processing kit for the sound generator: buffers, oscillators,
// filters, envelopes, noise and room effects. Everything is deterministic: noise
// comes from seeded generators, never from the clock.
#include <cmath>
#include <cstdint>
#include <vector>

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

inline int Frames(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }
inline double DbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline double GainToDb(double gain) { return 20.0 * std::log10(gain > 1e-12 ? gain : 1e-12); }
// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A mono or stereo block of float samples at 44.1 kHz, nominal range -1..1.
struct Audio {
  std::vector<std::vector<float>> ch;

  static Audio Mono(int frames) { return Audio{{std::vector<float>(frames, 0.0f)}}; }
  static Audio Stereo(int frames) {
    return Audio{{std::vector<float>(frames, 0.0f), std::vector<float>(frames, 0.0f)}};
  }
  static Audio FromMono(std::vector<float> samples) { return Audio{{std::move(samples)}}; }
  int Channels() const { return static_cast<int>(ch.size()); }
  int FrameCount() const { return ch.empty() ? 0 : static_cast<int>(ch[0].size()); }
  double Seconds() const { return static_cast<double>(FrameCount()) / kSampleRate; }
  // Grows every channel to at least frames (silence appended).
  void Reserve(int frames);
  // Adds a mono signal at a frame offset with gain and a pan (-1 left .. 1 right,
  // constant power); on a mono buffer the pan is ignored. Grows as needed.
  void Mix(const std::vector<float>& src, int at, double gain, double pan = 0.0);
  // Adds another buffer (mono is spread to both sides of a stereo target).
  void MixAudio(const Audio& src, int at, double gain);
  void Scale(double gain);
  Audio ToStereo() const;
};

// Park-Miller style deterministic noise; same seed, same sequence.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  double Next();  // uniform -1..1

 private:
  uint64_t state_;
};

// RBJ biquad in direct form II transposed.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q = 0.707);
  static Biquad HighPass(double hz, double q = 0.707);
  static Biquad BandPass(double hz, double q);
  static Biquad Peak(double hz, double q, double db);
  static Biquad HighShelf(double hz, double db);
  double Process(double x);
  void Run(std::vector<float>& samples);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
  static Biquad Make(double b0, double b1, double b2, double a0, double a1, double a2);
};

// Chamberlin state-variable filter, retunable per sample (swept filters).
class Svf {
 public:
  explicit Svf(double q = 0.707) : damp_(1.0 / q) {}
  // Returns the low-pass output; band and high are kept for the asking.
  double Process(double x, double hz);
  double band = 0, high = 0;

 private:
  double damp_, low_ = 0;
};

// Attack/decay/sustain/release level at time t (seconds) of a note held for hold seconds.
double Adsr(double t, double attack, double decay, double sustain, double release, double hold);
// Smooth rise 0..1 over [a, b] (raised cosine).
double SmoothStep(double t, double a, double b);

// Band-limited oscillators (phase in cycles, 0..1); dt = hz / rate.
double PolyBlep(double phase, double dt);
double SawWave(double phase, double dt);
double SquareWave(double phase, double dt, double width = 0.5);

// Freeverb-style stereo room: eight combs and four all-passes per side.
class Reverb {
 public:
  Reverb(double roomSize, double damping, double width = 1.0);
  void Process(double in, double& outL, double& outR);

 private:
  struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    double store = 0;
  };
  struct AllPass {
    std::vector<float> buf;
    size_t pos = 0;
  };
  std::vector<Comb> combL_, combR_;
  std::vector<AllPass> apL_, apR_;
  double feedback_, damp_, width_;
};

// Returns a stereo reverb of src (wet signal only), tail included.
Audio ReverbOf(const Audio& src, double roomSize, double damping, double tailSeconds);

// Levels.
double Peak(const Audio& a);
double Rms(const Audio& a);
// Loudest RMS over sliding windows of windowSeconds (a simple momentary loudness).
double MaxWindowRms(const Audio& a, double windowSeconds = 0.05);

// Linear fades at the ends (click-free starts and ends of one-shot sounds).
void FadeEnds(Audio& a, double inSeconds, double outSeconds);
// Puts seconds of silence before the first sample: a sharp attack right at the start
// of an Ogg stream would come back from the decoder with a click ahead of it.
void PadStart(Audio& a, double seconds);
// Raised-cosine fade over the last seconds of a signal, so a cut-off never clicks.
void FadeTail(std::vector<float>& samples, double seconds);
// Cuts silence (below thresholdDb of the peak) from both ends, keeping padding.
void TrimSilence(Audio& a, double thresholdDb, double padSeconds);
// Memoryless soft limiter: linear below knee, tanh-shaped above it, never past ceiling.
void SoftClip(Audio& a, double knee, double ceiling);
// Folds everything past loopFrames back onto the start, so a tail rings into the
// next pass of a loop, and cuts the buffer to exactly loopFrames.
void WrapLoop(Audio& a, int loopFrames);

// Windowed-sinc resampling by a ratio (output rate / input rate).
std::vector<float> Resample(const std::vector<float>& in, double ratio);
