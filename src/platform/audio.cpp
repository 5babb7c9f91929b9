#include "platform/audio.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/embedded.h"
#include "platform/sdl_core.h"
#include "platform/sound_decode.h"

namespace platform {

// Sounds longer than this stream from their Ogg bytes instead of being decoded at
// load, so loading every music track stays quick and small.
constexpr int64_t kStreamAboveFrames = int64_t(10) * detail::kMixRate;

namespace {

// A decoded sound in the least memory that still gives back every decoded sample bit
// for bit: one channel when both are the same, 16 bits when every sample is a 16-bit
// value (k / 32768, as 16-bit WAV files decode), else 32-bit floats.
class Samples {
 public:
  void Store(const detail::StereoBuffer& stereo) {
    const size_t frames = stereo.size() / 2;
    bool mono = true;
    for (size_t i = 0; i < frames && mono; ++i) {
      mono = std::bit_cast<uint32_t>(stereo[2 * i]) == std::bit_cast<uint32_t>(stereo[2 * i + 1]);
    }
    channels_ = mono ? 1 : 2;
    const size_t count = frames * size_t(channels_);
    auto at = [&](size_t i) { return mono ? stereo[2 * i] : stereo[i]; };
    bool shorts = true;
    for (size_t i = 0; i < count && shorts; ++i) {
      const float k = at(i) * 32768.0f;
      shorts = k >= -32768.0f && k <= 32767.0f && k == std::nearbyint(k);
    }
    floats_.clear();
    shorts_.clear();
    if (shorts) {
      shorts_.resize(count);
      for (size_t i = 0; i < count; ++i) shorts_[i] = int16_t(at(i) * 32768.0f);
    } else {
      floats_.resize(count);
      for (size_t i = 0; i < count; ++i) floats_[i] = at(i);
    }
    frames_ = int64_t(frames);
  }
  int64_t Frames() const { return frames_; }
  // Adds n frames from frame `from`, times gain, into the stereo frames at out.
  void MixInto(float* out, int64_t from, int n, float gain) const {
    if (!shorts_.empty()) {
      Mix(out, shorts_.data(), from, n, gain, [](int16_t v) { return float(v) / 32768.0f; });
    } else {
      Mix(out, floats_.data(), from, n, gain, [](float v) { return v; });
    }
  }

 private:
  template <class T, class ToFloat>
  void Mix(float* out, const T* data, int64_t from, int n, float gain, ToFloat toFloat) const {
    const size_t channels = size_t(channels_);
    const T* src = data + size_t(from) * channels;
    for (size_t i = 0; i < size_t(n); ++i) {
      const float left = toFloat(src[i * channels]);
      const float right = channels == 2 ? toFloat(src[i * channels + 1]) : left;
      out[2 * i] += left * gain;
      out[2 * i + 1] += right * gain;
    }
  }

  int channels_ = 2;
  int64_t frames_ = 0;
  std::vector<float> floats_;
  std::vector<int16_t> shorts_;
};

}  // namespace

class Sound {
 public:
  bool loop = false;
  int64_t frames = 0;
  Samples pcm;                           // decoded sounds
  std::vector<uint8_t> ownedBytes;       // streamed sounds read from disk
  std::span<const uint8_t> streamBytes;  // streamed sounds: embedded or ownedBytes
  bool Streamed() const { return !streamBytes.empty(); }
};

// Every field is guarded by the mixer's lock: the audio thread reads and advances it.
class Channel {
 public:
  std::shared_ptr<Sound> sound;
  std::unique_ptr<detail::FrameSource> stream;
  int64_t position = 0;  // next frame of a decoded sound
  bool active = false;   // has a sound that has not finished
  bool paused = false;
  float volume = 1.0f;
};

namespace {

struct Mixer {
  std::mutex lock;
  std::vector<std::weak_ptr<Channel>> channels;
  SDL_AudioDeviceID device = 0;
  std::vector<float> accumulator;
  std::vector<float> scratch;

  ~Mixer() {
    // The audio thread must stop before the lock and the channels go.
    if (device) SDL_CloseAudioDevice(device);
  }
};

Mixer& TheMixer() {
  static Mixer mixer;
  return mixer;
}

void OnAudio(void*, Uint8* stream, int length) {
  MixAudio(reinterpret_cast<int16_t*>(stream), length / int(2 * sizeof(int16_t)));
}

// Adds `frames` frames of the channel, at its volume, into `out`; the channel ends
// when a sound that does not loop runs out.
void MixChannel(Channel& channel, float* out, int frames, std::vector<float>& scratch) {
  const Sound& sound = *channel.sound;
  const float gain = channel.volume;
  int done = 0;
  int emptyPasses = 0;
  while (done < frames && channel.active) {
    int got = 0;
    if (channel.stream) {
      scratch.resize(size_t(frames) * 2);
      got = channel.stream->Read(scratch.data(), frames - done);
      for (int i = 0; i < 2 * got; ++i) out[2 * done + i] += scratch[size_t(i)] * gain;
    } else {
      const int64_t left = sound.frames - channel.position;
      got = int(std::min<int64_t>(left, frames - done));
      sound.pcm.MixInto(out + 2 * size_t(done), channel.position, got, gain);
      channel.position += got;
    }
    done += got;
    if (done < frames) {
      // The sound ran out: start over when it loops (guarding against an empty one).
      if (!sound.loop || (got == 0 && ++emptyPasses > 1)) {
        channel.active = false;
        break;
      }
      channel.position = 0;
      if (channel.stream && !channel.stream->Rewind()) channel.active = false;
    }
  }
}

std::shared_ptr<Sound> MakeSound(std::span<const uint8_t> bytes, std::vector<uint8_t> owned, int flags) {
  auto sound = std::make_shared<Sound>();
  sound->loop = (flags & kSoundLoop) != 0;
  if (detail::LooksLikeOgg(bytes)) {
    const auto frames = detail::OggFrames(bytes);
    if (!frames) return nullptr;
    if (*frames > kStreamAboveFrames) {
      sound->ownedBytes = std::move(owned);
      sound->streamBytes = sound->ownedBytes.empty() ? bytes : std::span<const uint8_t>(sound->ownedBytes);
      sound->frames = *frames;
      return sound;
    }
    auto pcm = detail::DecodeOgg(bytes);
    if (!pcm) return nullptr;
    sound->pcm.Store(*pcm);
  } else if (auto pcm = detail::DecodeWav(bytes)) {
    sound->pcm.Store(*pcm);
  } else {
    return nullptr;
  }
  sound->frames = sound->pcm.Frames();
  return sound;
}

// What a channel let go of, freed after the mixer's lock is released so the audio
// thread never waits on it. The stream goes before the sound whose bytes it reads.
struct Released {
  std::shared_ptr<Sound> sound;
  std::unique_ptr<detail::FrameSource> stream;
  void Take(Channel& channel) {
    sound = std::move(channel.sound);
    stream = std::move(channel.stream);
  }
};

void Start(const std::shared_ptr<Sound>& sound, const std::shared_ptr<Channel>& channel, bool paused) {
  if (!channel) return;
  // Opening a stream parses its headers: do it before taking the audio thread's lock.
  std::unique_ptr<detail::FrameSource> stream;
  if (sound && sound->Streamed()) {
    stream = detail::OpenOggStream(sound->streamBytes);
    if (!stream) return;
  }
  Released old;
  {
    std::lock_guard<std::mutex> guard(TheMixer().lock);
    old.Take(*channel);
    channel->stream = std::move(stream);
    channel->sound = sound;
    channel->position = 0;
    channel->active = sound != nullptr;
    channel->paused = paused;
  }
}

}  // namespace

std::shared_ptr<Sound> LoadSound(const std::string& name, int flags) {
  // Embedded bytes live as long as the program: stream from them without a copy.
  if (const auto embedded = FindEmbedded(name)) return MakeSound(*embedded, {}, flags);
  auto bytes = ReadAsset(name);
  if (!bytes) return nullptr;
  const std::span<const uint8_t> view(*bytes);
  return MakeSound(view, std::move(*bytes), flags);
}

std::shared_ptr<Channel> AllocChannel() {
  auto channel = std::make_shared<Channel>();
  Mixer& mixer = TheMixer();
  std::lock_guard<std::mutex> guard(mixer.lock);
  std::erase_if(mixer.channels, [](const std::weak_ptr<Channel>& c) { return c.expired(); });
  mixer.channels.push_back(channel);
  return channel;
}

void PlaySound(const std::shared_ptr<Sound>& sound, const std::shared_ptr<Channel>& channel) {
  Start(sound, channel, false);
}

void CueSound(const std::shared_ptr<Sound>& sound, const std::shared_ptr<Channel>& channel) {
  Start(sound, channel, true);
}

void PauseChannel(const std::shared_ptr<Channel>& channel) {
  if (!channel) return;
  std::lock_guard<std::mutex> guard(TheMixer().lock);
  channel->paused = true;
}

void ResumeChannel(const std::shared_ptr<Channel>& channel) {
  if (!channel) return;
  std::lock_guard<std::mutex> guard(TheMixer().lock);
  channel->paused = false;
}

void StopChannel(const std::shared_ptr<Channel>& channel) {
  if (!channel) return;
  Released old;
  {
    std::lock_guard<std::mutex> guard(TheMixer().lock);
    old.Take(*channel);
    channel->active = false;
    channel->paused = false;
    channel->position = 0;
  }
}

bool ChannelPlaying(const std::shared_ptr<Channel>& channel) {
  if (!channel) return false;
  std::lock_guard<std::mutex> guard(TheMixer().lock);
  return channel->active && !channel->paused;
}

void SetChannelVolume(const std::shared_ptr<Channel>& channel, float volume) {
  if (!channel) return;
  const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 10.0f) : 0.0f;
  std::lock_guard<std::mutex> guard(TheMixer().lock);
  channel->volume = v;
}

int64_t SoundFrames(const Sound& sound) { return sound.frames; }

namespace {

SDL_AudioDeviceID OpenDevice() {
  if (!detail::EnsureSdl(SDL_INIT_AUDIO)) return 0;
  SDL_AudioSpec want{};
  want.freq = detail::kMixRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = OnAudio;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device really takes.
  return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

}  // namespace

void OpenAudio() {
  Mixer& mixer = TheMixer();
  if (mixer.device) return;
  mixer.device = OpenDevice();
  if (!mixer.device) {
    // No sound device (or no driver): SDL's dummy driver still runs the mixer in real
    // time, so the game plays silently and sounds that do not loop still end.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    mixer.device = OpenDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  if (mixer.device) SDL_PauseAudioDevice(mixer.device, 0);
}

void CloseAudio() {
  Mixer& mixer = TheMixer();
  if (!mixer.device) return;
  SDL_CloseAudioDevice(mixer.device);
  mixer.device = 0;
  // The next OpenAudio chooses its driver afresh.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixAudio(int16_t* out, int frames) {
  if (!out || frames <= 0) return;
  Mixer& mixer = TheMixer();
  // Channels dropped by the main thread meanwhile are released after the lock. The
  // list keeps its room from call to call: the audio thread allocates nothing here.
  static thread_local std::vector<std::shared_ptr<Channel>> held;
  {
    std::lock_guard<std::mutex> guard(mixer.lock);
    mixer.accumulator.assign(size_t(frames) * 2, 0.0f);
    for (const auto& weak : mixer.channels) {
      auto channel = weak.lock();
      if (!channel || !channel->active || channel->paused || !channel->sound) continue;
      MixChannel(*channel, mixer.accumulator.data(), frames, mixer.scratch);
      held.push_back(std::move(channel));
    }
    for (size_t i = 0; i < mixer.accumulator.size(); ++i) {
      const float v = mixer.accumulator[i] * 32767.0f;
      out[i] = int16_t(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
    }
  }
  held.clear();
}

}  // namespace platform
