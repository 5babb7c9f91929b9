/*
 * Turns Ogg Vorbis and WAV bytes held in memory into interleaved stereo float frames at kMixRate.
 * Ogg data goes through vorbisfile, which reads it by way of callbacks over a memory cursor; WAV
 * data is parsed here, chunk by chunk, and its samples are scaled to floats. Both paths hand a
 * pull function to the same resampler when the source rate differs from the mixer rate, and go
 * round it when the rates match. An Ogg stream keeps a view of the bytes and no copy, so the
 * caller's buffer must outlive the stream.
 */
#include "platform/sound_decode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::detail {
namespace {

// Linear-interpolation rate conversion of a stereo source to the mixer rate. The
// game's own sounds are made at 44.1 kHz, so this is a safety net, not a studio tool.
class Resampler {
 public:
  // step_ is the number of source frames per output frame: a source at half the mixer rate gives
  // 0.5, so every second output frame is interpolated.
  explicit Resampler(int sourceRate) : step_(double(sourceRate) / kMixRate) {}
  bool Passthrough() const { return step_ == 1.0; }
  // Needed after a seek: old frames would otherwise still be played, and a set ended_ would block
  // further pulls.
  void Reset() {
    pos_ = 0;
    buffer_.clear();
    ended_ = false;
  }

  // `pull(dst, maxFrames)` delivers source frames; returns frames written to `out`.
  template <class Pull>
  int Convert(float* out, int frames, Pull&& pull) {
    int written = 0;
    while (written < frames) {
      // At pos_ 5.5 the output mixes frames 5 and 6, so 7 frames must be buffered.
      const size_t needed = size_t(pos_) + 2;  // frames index and index + 1
      if (BufferedFrames() < needed && !ended_) {
        const size_t before = buffer_.size();
        buffer_.resize(before + 2 * size_t(kChunk));
        // The pull writes straight into the grown tail, which is then trimmed to what arrived. A
        // short delivery is no error: the loop checks again and pulls more until the source
        // returns nothing.
        const int got = pull(buffer_.data() + before, kChunk);
        buffer_.resize(before + 2 * size_t(std::max(got, 0)));
        if (got <= 0) ended_ = true;
        continue;
      }
      const size_t i = size_t(pos_);
      if (i >= BufferedFrames()) break;  // the source ran out
      const double frac = pos_ - double(i);
      // The last source frame has no successor, so it is blended with itself.
      const size_t j = i + 1 < BufferedFrames() ? i + 1 : i;
      for (int c = 0; c < 2; ++c) {
        out[2 * written + c] = float(buffer_[2 * i + c] * (1.0 - frac) + buffer_[2 * j + c] * frac);
      }
      ++written;
      pos_ += step_;
      // Drop consumed frames now and then so the buffer stays small.
      const size_t consumed = size_t(pos_);
      if (consumed >= size_t(kChunk)) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + 2 * std::ptrdiff_t(consumed));
        pos_ -= double(consumed);
      }
    }
    return written;
  }

 private:
  static constexpr int kChunk = 1024;
  size_t BufferedFrames() const { return buffer_.size() / 2; }
  double step_;
  double pos_ = 0;
  StereoBuffer buffer_;
  bool ended_ = false;
};

struct MemoryFile {
  std::span<const uint8_t> bytes;
  size_t pos = 0;
};

// Follows fread: the result counts whole items, not bytes. SeekMemory keeps pos within the data,
// so the subtraction cannot wrap.
size_t ReadMemory(void* dst, size_t size, size_t count, void* source) {
  auto* file = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  const size_t wanted = size * count;
  const size_t n = std::min(wanted, file->bytes.size() - file->pos);
  std::memcpy(dst, file->bytes.data() + file->pos, n);
  file->pos += n;
  return n / size;
}

// The end itself is a valid target, since vorbisfile seeks there and calls TellMemory to learn the
// length. A refused seek leaves the position unchanged.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(source);
  ogg_int64_t base = 0;
  switch (whence) {
    case SEEK_SET:
      base = 0;
      break;
    case SEEK_CUR:
      base = ogg_int64_t(file->pos);
      break;
    case SEEK_END:
      base = ogg_int64_t(file->bytes.size());
      break;
    default:
      return -1;
  }
  const ogg_int64_t target = base + offset;
  if (target < 0 || target > ogg_int64_t(file->bytes.size())) return -1;
  file->pos = size_t(target);
  return 0;
}

long TellMemory(void* source) { return long(static_cast<MemoryFile*>(source)->pos); }

// There is no close callback because the bytes belong to the caller.
const ov_callbacks kMemoryCallbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};

// vorbisfile holds the address of memory_ after Open, so an opened object must stay where it is.
class OggStream : public FrameSource {
 public:
  ~OggStream() override {
    if (open_) ov_clear(&file_);
  }

  bool Open(std::span<const uint8_t> bytes) {
    memory_.bytes = bytes;
    if (ov_open_callbacks(&memory_, &file_, nullptr, 0, kMemoryCallbacks) != 0) return false;
    // Set before the checks below, so that a stream refused for its rate or channels is still
    // cleared by the destructor.
    open_ = true;
    const vorbis_info* info = ov_info(&file_, -1);
    if (!info || info->channels < 1 || info->rate < 1000 || info->rate > 384000) return false;
    channels_ = info->channels;
    resampler_ = std::make_unique<Resampler>(int(info->rate));
    return true;
  }

  // Requires a successful Open, which creates resampler_.
  int Read(float* stereo, int frames) override {
    if (resampler_->Passthrough()) return ReadSource(stereo, frames);
    return resampler_->Convert(stereo, frames, [this](float* dst, int n) { return ReadSource(dst, n); });
  }

  bool Rewind() override {
    resampler_->Reset();
    return ov_pcm_seek(&file_, 0) == 0;
  }

  int64_t SourceFrames() { return int64_t(ov_pcm_total(&file_, -1)); }
  int SourceRate() { return int(ov_info(&file_, -1)->rate); }

 private:
  // Up to `frames` frames at the stream's own rate, as stereo.
  int ReadSource(float* stereo, int frames) {
    // ov_read_float may deliver fewer frames than asked, hence the loop. Up to 15 holes are
    // skipped per call; the 16th ends the read with what has been written so far.
    int written = 0;
    int holes = 0;
    while (written < frames) {
      float** pcm = nullptr;
      int section = 0;
      const long got = ov_read_float(&file_, &pcm, frames - written, &section);
      if (got == OV_HOLE && ++holes < 16) continue;  // a damaged page: skip it
      if (got <= 0) break;
      // Chained streams may change their channel count between sections, so it is looked up for
      // the section just decoded.
      const int channels = ov_info(&file_, section) ? ov_info(&file_, section)->channels : channels_;
      for (long i = 0; i < got; ++i) {
        const float left = pcm[0][i];
        const float right = channels > 1 ? pcm[1][i] : left;
        stereo[2 * (written + i)] = left;
        stereo[2 * (written + i) + 1] = right;
      }
      written += int(got);
    }
    return written;
  }

  MemoryFile memory_;
  OggVorbis_File file_{};
  bool open_ = false;
  int channels_ = 1;
  std::unique_ptr<Resampler> resampler_;
};

// Built byte by byte, so neither host byte order nor alignment matters: 44 AC 00 00 (hex) gives
// 44100.
uint32_t Le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

bool LooksLikeOgg(std::span<const uint8_t> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

bool LooksLikeWav(std::span<const uint8_t> bytes) {
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
         std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

std::unique_ptr<FrameSource> OpenOggStream(std::span<const uint8_t> bytes) {
  if (!LooksLikeOgg(bytes)) return nullptr;
  auto stream = std::make_unique<OggStream>();
  if (!stream->Open(bytes)) return nullptr;
  return stream;
}

// The length is in mixer frames, rounded down: one second of source gives kMixRate whatever the
// source rate.
std::optional<int64_t> OggFrames(std::span<const uint8_t> bytes) {
  if (!LooksLikeOgg(bytes)) return std::nullopt;
  OggStream stream;
  if (!stream.Open(bytes)) return std::nullopt;
  const int64_t frames = stream.SourceFrames();
  if (frames < 0) return std::nullopt;
  return frames * kMixRate / stream.SourceRate();
}

// A stream that fails midway yields the frames decoded before that; only a failed open gives
// nullopt.
std::optional<StereoBuffer> DecodeOgg(std::span<const uint8_t> bytes) {
  auto stream = OpenOggStream(bytes);
  if (!stream) return std::nullopt;
  StereoBuffer out;
  const int chunk = 4096;
  for (;;) {
    const size_t before = out.size();
    out.resize(before + 2 * size_t(chunk));
    const int got = stream->Read(out.data() + before, chunk);
    out.resize(before + 2 * size_t(std::max(got, 0)));
    if (got <= 0) break;
  }
  return out;
}

std::optional<StereoBuffer> DecodeWav(std::span<const uint8_t> bytes) {
  if (!LooksLikeWav(bytes)) return std::nullopt;
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::span<const uint8_t> data;
  bool haveFormat = false, haveData = false;
  size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    // Held in 64 bits so that adding the pad byte to the largest 32-bit size cannot wrap.
    const uint64_t size = Le32(chunk + 4);
    const size_t body = pos + 8;
    const size_t available = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && available >= 16) {
      format = Le16(chunk + 8);
      channels = Le16(chunk + 10);
      rate = int(Le32(chunk + 12));
      bits = Le16(chunk + 22);
      // The real format code is the first two bytes of the subformat GUID, 24 bytes into the chunk
      // body.
      if (format == 0xFFFE && size >= 40 && available >= 40) format = Le16(chunk + 32);  // extensible
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // A truncated file keeps what it has.
      data = bytes.subspan(body, size_t(std::min<uint64_t>(size, available)));
      haveData = true;
    }
    // Chunk bodies are padded to even length, so size 5 advances 6. The cap at the available bytes
    // stops an oversized chunk from moving pos past the end.
    pos = body + size_t(std::min<uint64_t>(size + (size & 1), available));
    if (haveFormat && haveData) break;
  }
  // Format 1 is integer PCM and 3 is IEEE float. A rate too large for int turns negative in the
  // cast above and is refused here too.
  const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool ieee = format == 3 && bits == 32;
  if (!haveFormat || !haveData || !(pcm || ieee) || channels < 1 || channels > 8 || rate < 1000 ||
      rate > 384000) {
    return std::nullopt;
  }
  // The checks above rule out a zero frameBytes. An incomplete last frame is dropped: 10 bytes of
  // 16-bit stereo make 2 frames.
  const size_t sampleBytes = size_t(bits / 8), frameBytes = sampleBytes * size_t(channels);
  const size_t frames = data.size() / frameBytes;
  auto sample = [&](size_t frame, int channel) -> float {
    const uint8_t* p = data.data() + frame * frameBytes + size_t(channel) * sampleBytes;
    switch (bits) {
      case 8:
        // 8-bit WAV samples are unsigned around 128: 0 becomes -1 and 128 becomes 0.
        return (float(p[0]) - 128.0f) / 128.0f;
      case 16:
        return float(int16_t(Le16(p))) / 32768.0f;
      case 24:
        // The three bytes fill the top of the word so that the shift back down extends the sign:
        // FF FF FF becomes -1, not 16777215.
        return float(int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8) /
               8388608.0f;
      default: {
        const uint32_t raw = Le32(p);
        if (ieee) {
          float f;
          std::memcpy(&f, &raw, 4);
          // A NaN or infinity becomes silence, as interpolation would spread it to neighbouring
          // output frames.
          return std::isfinite(f) ? f : 0.0f;
        }
        return float(int32_t(raw)) / 2147483648.0f;
      }
    }
  };
  // Captured by reference, so each pull resumes where the previous one stopped.
  size_t next = 0;
  auto pull = [&](float* dst, int n) {
    int got = 0;
    for (; got < n && next < frames; ++got, ++next) {
      dst[2 * ptrdiff_t(got)] = sample(next, 0);
      dst[2 * ptrdiff_t(got) + 1] = sample(next, channels > 1 ? 1 : 0);
    }
    return got;
  };
  StereoBuffer out;
  if (rate == kMixRate) {
    out.resize(2 * frames);
    pull(out.data(), int(frames));
    return out;
  }
  Resampler resampler(rate);
  out.reserve(size_t(double(frames) * kMixRate / rate + 2) * 2);
  const int chunk = 4096;
  for (;;) {
    const size_t before = out.size();
    out.resize(before + 2 * size_t(chunk));
    const int got = resampler.Convert(out.data() + before, chunk, pull);
    out.resize(before + 2 * size_t(got));
    // Convert falls short only when the source has run out, so a short chunk is the last.
    if (got < chunk) break;
  }
  return out;
}

}  // namespace platform::detail
