/*
 * Drives one platform sound on one channel and keeps its own playing and paused flags beside the
 * channel's state. Load fetches the sound and then a channel; Play needs both, while Pause, Resume
 * and Halt need only the channel. Stop gives up the channel but keeps the sound, so AllocChannel
 * must run before the clip can play again.
 */
#include "foundation/audio_clip.h"

#include "platform/audio.h"
#include "platform/error.h"

namespace {

AudioClip::PlayObserver& Observer() {
  static AudioClip::PlayObserver observer;
  return observer;
}

}  // namespace

void AudioClip::SetPlayObserver(PlayObserver observer) { Observer() = std::move(observer); }

std::shared_ptr<AudioClip> AudioClip::Create(float volume, int32_t flags) {
  auto clip = std::make_shared<AudioClip>();
  clip->SetFlags(flags);
  clip->SetVolume(volume);
  clip->SetBaseVolume(volume);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateFromFile(const std::string& url, int32_t volume, int32_t flags) {
  auto clip = std::make_shared<AudioClip>();
  // The flags must be set before Load, which hands them to the platform.
  clip->SetFlags(flags);
  clip->Load(url);
  clip->SetVolume(static_cast<float>(volume));
  clip->SetBaseVolume(static_cast<float>(volume));
  return clip;
}

void AudioClip::Load(const std::string& url) {
  url_ = url;
  sound_ = platform::LoadSound(url, flags_);
  CheckLoaded();
  AllocChannel();
}

void AudioClip::CheckLoaded() const {
  if (sound_ == nullptr) throw GameError("Failed to load audio " + url_);
}

void AudioClip::Free() {
  // The channel is stopped before the clip lets go of the sound.
  Stop();
  url_.clear();
  sound_.reset();
}

void AudioClip::Play() {
  if (channel_ == nullptr || sound_ == nullptr) return;
  playing_ = true;
  paused_ = false;
  platform::PlaySound(sound_, channel_);
  if (Observer()) Observer()(*this);
}

bool AudioClip::IsPlaying() const {
  // The flag alone is not enough: it stays true when a sound runs out by itself, and only the
  // channel shows that.
  return channel_ != nullptr && playing_ && platform::ChannelPlaying(channel_);
}

void AudioClip::Pause() {
  if (channel_ == nullptr) return;
  playing_ = false;
  paused_ = true;
  platform::PauseChannel(channel_);
}

bool AudioClip::IsPaused() const { return channel_ != nullptr && paused_; }

void AudioClip::Resume() {
  if (channel_ == nullptr) return;
  playing_ = true;
  paused_ = false;
  platform::ResumeChannel(channel_);
}

void AudioClip::Cue() {
  if (channel_ == nullptr || sound_ == nullptr) return;
  platform::CueSound(sound_, channel_);
}

void AudioClip::Halt() {
  if (channel_ == nullptr) return;
  playing_ = false;
  paused_ = false;
  // Uses the same platform call as Pause; only the cleared paused flag tells the two states apart.
  platform::PauseChannel(channel_);
}

void AudioClip::Stop() {
  if (channel_ != nullptr) platform::StopChannel(channel_);
  channel_.reset();
  playing_ = false;
  paused_ = false;
}

void AudioClip::AllocChannel() {
  if (channel_ != nullptr) return;
  channel_ = platform::AllocChannel();
  // A new channel takes over the recorded volume, including one set while the clip had none.
  if (channel_ != nullptr) platform::SetChannelVolume(channel_, volume_);
}

void AudioClip::SetVolume(float volume) {
  // Written so that NaN fails the test too.
  if (!(volume >= 0.0f && volume <= 10.0f)) throw GameError("Volume level out of range!");
  volume_ = volume;
  if (channel_ != nullptr) platform::SetChannelVolume(channel_, volume_);
}
