/*
 * Decodes both files to float samples, reduces each to a length, an overall RMS, a peak and a
 * windowed loudness curve, and accepts the pair only when every difference fits the limits below.
 * The reader is picked by file name. A decoding error or a format mismatch ends the comparison
 * early, with the cause in the reason.
 */
#include "sound_compare.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "audio_file.h"

namespace {

// The share and the slack add up: a 2 s sound may differ by 0.03 * 2 + 0.010 = 0.07 s. The fixed
// part matters for very short clips.
constexpr double kLengthShare = 0.03;
constexpr double kLengthSlackSeconds = 0.010;
constexpr double kRmsToleranceDb = 1.5;
constexpr double kPeakToleranceDb = 2.0;
constexpr double kEnvelopeToleranceDb = 1.0;
constexpr double kWindowSeconds = 0.020;
// Applies to the window levels only. Digital silence measures -180 dB, so against faint noise at
// -90 dB it would add 90 dB; with both raised to -50 the window adds 0.
constexpr double kFloorDb = -50.0;

struct Decoded {
  Audio audio;
  int rate = 0;
};

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

Decoded DecodeOgg(const std::string& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error(path + " is not an Ogg Vorbis file");
  const vorbis_info* info = ov_info(&file, -1);
  Decoded d;
  d.rate = static_cast<int>(info->rate);
  d.audio.ch.assign(static_cast<size_t>(info->channels), {});
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    // Gives frames per channel, 0 at the end and a negative value for a gap or corruption. The pcm
    // buffers belong to the decoder and last only until the next call, hence the copy below.
    const long got = ov_read_float(&file, &pcm, 4096, &section);
    if (got == 0) break;
    if (got < 0) {
      ov_clear(&file);
      throw std::runtime_error(path + ": damaged Ogg Vorbis data");
    }
    for (size_t c = 0; c < d.audio.ch.size(); ++c)
      d.audio.ch[c].insert(d.audio.ch[c].end(), pcm[c], pcm[c] + got);
  }
  ov_clear(&file);
  return d;
}

Decoded Decode(const std::string& path) {
  if (EndsWith(path, ".ogg")) return DecodeOgg(path);
  Decoded d;
  d.audio = ReadWav16(path, d.rate);
  return d;
}

// The clamp turns a level of 0 into -180 dB; minus infinity would make the difference of two
// silent sounds NaN.
double Db(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

// Pools the samples of all channels into one mean. A range wholly past the end counts no samples
// and gives 0.
double RmsOf(const Audio& a, size_t from, size_t to) {
  double sum = 0;
  size_t n = 0;
  for (const auto& c : a.ch) {
    for (size_t i = from; i < to && i < c.size(); ++i, ++n) sum += double(c[i]) * c[i];
  }
  return n ? std::sqrt(sum / double(n)) : 0.0;
}

double PeakOf(const Audio& a) {
  double peak = 0;
  for (const auto& c : a.ch)
    for (float x : c) peak = std::max(peak, double(std::fabs(x)));
  return peak;
}

}  // namespace

SoundComparison CompareSounds(const std::string& oldPath, const std::string& newPath) {
  SoundComparison result;
  Decoded a, b;
  try {
    a = Decode(oldPath);
    b = Decode(newPath);
  } catch (const std::exception& e) {
    result.reason = e.what();
    return result;
  }
  char text[256];
  if (a.audio.Channels() != b.audio.Channels() || a.rate != b.rate) {
    std::snprintf(text, sizeof text, "format %d ch %d Hz, regenerated %d ch %d Hz", a.audio.Channels(),
                  a.rate, b.audio.Channels(), b.rate);
    result.reason = text;
    return result;
  }
  const double lengthA = double(a.audio.FrameCount()) / a.rate,
               lengthB = double(b.audio.FrameCount()) / b.rate;
  const double rmsA = Db(RmsOf(a.audio, 0, size_t(a.audio.FrameCount())));
  const double rmsB = Db(RmsOf(b.audio, 0, size_t(b.audio.FrameCount())));
  const double peakA = Db(PeakOf(a.audio)), peakB = Db(PeakOf(b.audio));
  // The envelopes side by side over the longer sound (the shorter one reads as silence
  // past its end).
  const size_t window = size_t(std::max(1.0, kWindowSeconds * a.rate));
  const size_t frames = size_t(std::max(a.audio.FrameCount(), b.audio.FrameCount()));
  double envelope = 0;
  size_t windows = 0;
  // A partial last window weighs as much as a full one. One extra 20 ms window at -20 dB after a 1
  // s sound adds 30 dB over 51 windows, about 0.59 on average.
  for (size_t at = 0; at < frames; at += window, ++windows) {
    const double ea = std::max(kFloorDb, Db(RmsOf(a.audio, at, at + window)));
    const double eb = std::max(kFloorDb, Db(RmsOf(b.audio, at, at + window)));
    envelope += std::fabs(ea - eb);
  }
  envelope = windows ? envelope / double(windows) : 0.0;

  std::snprintf(text, sizeof text,
                "length %.3f s / %.3f s, rms %.2f / %.2f dB, peak %.2f / %.2f dB, envelope %.2f dB", lengthA,
                lengthB, rmsA, rmsB, peakA, peakB, envelope);
  result.reason = text;
  // The length limit scales with the old file, so swapping the arguments can change a borderline
  // verdict.
  result.same = std::fabs(lengthA - lengthB) <= kLengthShare * lengthA + kLengthSlackSeconds &&
                std::fabs(rmsA - rmsB) <= kRmsToleranceDb && std::fabs(peakA - peakB) <= kPeakToleranceDb &&
                envelope <= kEnvelopeToleranceDb;
  return result;
}
