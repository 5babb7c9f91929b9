#pragma once
#include <memory>

#include "foundation/dlinked_list.h"

class AudioClip;
class ImageStrip;
namespace platform {
class Image;
}

// The loaded assets in five lists, read by position (the asset index tables give the
// positions), and the sound groups controlled as a whole. The game data holds one and
// fills it in its loading stages.
class ResourceBank {
 public:
  static std::shared_ptr<ResourceBank> Create() { return std::make_shared<ResourceBank>(); }

  void CreateLists();
  void FreeLists();

  void AddImage(std::shared_ptr<platform::Image> image);
  std::shared_ptr<platform::Image> GetImage(int index) const;
  void AddImageStrip(std::shared_ptr<ImageStrip> strip);
  std::shared_ptr<ImageStrip> GetImageStrip(int index) const;
  void AddVoice(std::shared_ptr<AudioClip> clip);
  std::shared_ptr<AudioClip> GetVoice(int index) const;
  void AddSound(std::shared_ptr<AudioClip> clip);
  std::shared_ptr<AudioClip> GetSound(int index) const;
  void AddMusic(std::shared_ptr<AudioClip> clip);
  std::shared_ptr<AudioClip> GetMusic(int index) const;

  // Sound effects and voices: every clip plays at its base volume x percent / 100.
  void SetSoundVolume(int percent);
  // Pauses the playing clips and marks them, so a resume leaves alone the clips their
  // owners had paused.
  void PauseSounds();
  void ResumeSounds();
  void StopSounds();
  void SetMusicVolume(int percent);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();

  int ImageCount() const { return images_ ? images_->Count() : 0; }
  int ImageStripCount() const { return imageStrips_ ? imageStrips_->Count() : 0; }
  int VoiceCount() const { return voices_ ? voices_->Count() : 0; }
  int SoundCount() const { return sounds_ ? sounds_->Count() : 0; }
  int MusicCount() const { return music_ ? music_->Count() : 0; }

 private:
  using ClipList = DLinkedList<AudioClip>;
  static void SetVolume(const ClipList& clips, int percent);
  static void Pause(const ClipList& clips);
  static void Resume(const ClipList& clips);
  static void Stop(const ClipList& clips);

  std::shared_ptr<DLinkedList<platform::Image>> images_;
  std::shared_ptr<DLinkedList<ImageStrip>> imageStrips_;
  std::shared_ptr<ClipList> voices_;
  std::shared_ptr<ClipList> sounds_;
  std::shared_ptr<ClipList> music_;
};
