#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A loaded sound: Ogg Vorbis (vorbisfile) or WAV, by signature. Short sounds are
// decoded to 16-bit PCM at load; long ones (music) stream from their Ogg bytes.
class Sound;
// One playing voice of the mixer.
class Channel;

enum SoundFlags : int { kSoundLoop = 1 };

// Loads by name (embedded first, then disk) with flags (1 = loop). Null on failure.
std::shared_ptr<Sound> LoadSound(const std::string& name, int flags);
std::shared_ptr<Channel> AllocChannel();
// Starts the sound from its beginning on the channel (also after pause or halt).
void PlaySound(const std::shared_ptr<Sound>& sound, const std::shared_ptr<Channel>& channel);
// Prepares the sound on the channel without starting it: the channel waits paused
// until ResumeChannel.
void CueSound(const std::shared_ptr<Sound>& sound, const std::shared_ptr<Channel>& channel);
void PauseChannel(const std::shared_ptr<Channel>& channel);
void ResumeChannel(const std::shared_ptr<Channel>& channel);
void StopChannel(const std::shared_ptr<Channel>& channel);
// True while the channel has a sound that has not ended and is not paused.
bool ChannelPlaying(const std::shared_ptr<Channel>& channel);
// 0 to 10; 1.0 is the sound's own level, 2.0 twice as loud (clipped, never capped).
void SetChannelVolume(const std::shared_ptr<Channel>& channel, float volume);

// Length of a sound in sample frames at 44.1 kHz (tests).
int64_t SoundFrames(const Sound& sound);

// Opens the audio device and starts mixing on SDL's audio thread; a machine without
// a device mixes on SDL's dummy driver, silently but in real time, so sounds still
// end. Nothing plays until this is called. CloseAudio stops it.
void OpenAudio();
void CloseAudio();
// Mixes frames of 16-bit stereo at 44.1 kHz into out, as the audio thread does
// (tests call it directly with no device open).
void MixAudio(int16_t* out, int frames);

}  // namespace platform
