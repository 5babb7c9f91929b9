#pragma once
// Internal to the platform layer: decoding of WAV and Ogg Vorbis into the mixer's
// format (float stereo at 44.1 kHz), whole or as a stream.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform::detail {

constexpr int kMixRate = 44100;

// Frames of float stereo, interleaved L R.
using StereoBuffer = std::vector<float>;

// A source of stereo frames at the mixer's rate.
class FrameSource {
 public:
  virtual ~FrameSource() = default;
  // Fills up to `frames` frames; fewer (0 at the end) when the sound runs out.
  virtual int Read(float* stereo, int frames) = 0;
  // Back to the first frame; false when the source cannot start over.
  virtual bool Rewind() = 0;
};

// An Ogg Vorbis stream read from bytes that outlive it, converted to stereo 44.1 kHz
// as it is read. Null when the bytes are not a readable Vorbis stream.
std::unique_ptr<FrameSource> OpenOggStream(std::span<const uint8_t> bytes);
// Length of a Vorbis stream in mixer frames, without decoding it; empty when unreadable.
std::optional<int64_t> OggFrames(std::span<const uint8_t> bytes);

// Whole-sound decoders into stereo 44.1 kHz; empty when the data is not understood.
std::optional<StereoBuffer> DecodeWav(std::span<const uint8_t> bytes);
std::optional<StereoBuffer> DecodeOgg(std::span<const uint8_t> bytes);

bool LooksLikeOgg(std::span<const uint8_t> bytes);
bool LooksLikeWav(std::span<const uint8_t> bytes);

}  // namespace platform::detail
