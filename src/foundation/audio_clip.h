#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Sound;
class Channel;
}  // namespace platform

// One loaded sound with the channel it plays on, its volume (0 to 10) and the flags
// the resource bank uses to pause and resume sounds as a group.
//
// Loaded (channel allocated, idle) -> playing (Play) -> paused (Pause) -> playing
// (Resume); Halt stops without marking paused; Stop releases the channel, and until
// AllocChannel gives it a new one, Play, Pause, Resume, Cue and Halt do nothing and
// SetVolume only records the volume for the next channel.
class AudioClip {
 public:
  // A clip without a sound.
  static std::shared_ptr<AudioClip> Create(float volume, int32_t flags);
  // Loads url (raising "Failed to load audio " + url) and sets the volume and base
  // volume. flags 1 loops the sound.
  static std::shared_ptr<AudioClip> CreateFromFile(const std::string& url, int32_t volume, int32_t flags);

  virtual ~AudioClip() = default;

  void Load(const std::string& url);
  void CheckLoaded() const;
  // Stops the sound and drops it with its channel.
  void Free();

  // Starts the sound from the beginning, also after Halt or Pause.
  void Play();
  // The channel is playing and the clip has not been paused or halted since Play.
  bool IsPlaying() const;
  void Pause();
  bool IsPaused() const;
  void Resume();
  // Prepares the sound on the channel without starting it.
  void Cue();
  void Halt();
  void Stop();
  void AllocChannel();
  bool HasChannel() const { return channel_ != nullptr; }

  // Raises "Volume level out of range!" unless 0 <= volume <= 10.
  void SetVolume(float volume);
  float GetVolume() const { return volume_; }
  void SetBaseVolume(float volume) { baseVolume_ = volume; }
  float GetBaseVolume() const { return baseVolume_; }
  void SetFlags(int32_t flags) { flags_ = flags; }
  int32_t GetFlags() const { return flags_; }
  void SetGroupPaused(bool paused) { groupPaused_ = paused; }
  bool IsGroupPaused() const { return groupPaused_; }
  const std::string& Url() const { return url_; }

  // Told of every Play that reaches a channel, in order: tests record what played.
  // An empty observer removes it.
  using PlayObserver = std::function<void(const AudioClip&)>;
  static void SetPlayObserver(PlayObserver observer);

 private:
  std::string url_;
  std::shared_ptr<platform::Sound> sound_;
  std::shared_ptr<platform::Channel> channel_;
  float volume_ = 1.0f;
  float baseVolume_ = 1.0f;
  int32_t flags_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool groupPaused_ = false;
};
