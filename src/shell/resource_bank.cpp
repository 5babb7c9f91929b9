/*
 * Keeps the loaded assets in five lists, where the order of adding fixes the index they are read
 * by. CreateLists must come before adding, reading, or changing volumes and pauses, since these
 * use the lists without a test; the counts, the stops and FreeLists also accept missing lists.
 * Sound calls cover effects and voices together, while music is handled apart.
 */
#include "shell/resource_bank.h"

#include "foundation/audio_clip.h"
#include "platform/image.h"
#include "scene/image_strip.h"

void ResourceBank::CreateLists() {
  images_ = DLinkedList<platform::Image>::Create();
  imageStrips_ = DLinkedList<ImageStrip>::Create();
  voices_ = ClipList::Create();
  sounds_ = ClipList::Create();
  music_ = ClipList::Create();
}

// Empties each list before dropping the bank's pointer to it. A call without lists, or a second
// call, changes nothing.
void ResourceBank::FreeLists() {
  // Holds the addresses of the members, so that reset clears the members themselves and not
  // copies.
  for (auto* list : {&voices_, &sounds_, &music_}) {
    if (*list) (*list)->Clear();
    list->reset();
  }
  if (images_) images_->Clear();
  if (imageStrips_) imageStrips_->Clear();
  images_.reset();
  imageStrips_.reset();
}

void ResourceBank::AddImage(std::shared_ptr<platform::Image> image) { images_->AddLast(std::move(image)); }
std::shared_ptr<platform::Image> ResourceBank::GetImage(int index) const { return images_->ValueAt(index); }
void ResourceBank::AddImageStrip(std::shared_ptr<ImageStrip> strip) {
  imageStrips_->AddLast(std::move(strip));
}
std::shared_ptr<ImageStrip> ResourceBank::GetImageStrip(int index) const {
  return imageStrips_->ValueAt(index);
}
void ResourceBank::AddVoice(std::shared_ptr<AudioClip> clip) { voices_->AddLast(std::move(clip)); }
std::shared_ptr<AudioClip> ResourceBank::GetVoice(int index) const { return voices_->ValueAt(index); }
void ResourceBank::AddSound(std::shared_ptr<AudioClip> clip) { sounds_->AddLast(std::move(clip)); }
std::shared_ptr<AudioClip> ResourceBank::GetSound(int index) const { return sounds_->ValueAt(index); }
void ResourceBank::AddMusic(std::shared_ptr<AudioClip> clip) { music_->AddLast(std::move(clip)); }
std::shared_ptr<AudioClip> ResourceBank::GetMusic(int index) const { return music_->ValueAt(index); }

void ResourceBank::SetVolume(const ClipList& clips, int percent) {
  // Always worked out from the base volume, so repeated calls do not add up: a base of 0.8 at 50
  // percent gives 0.4, and 100 percent brings back 0.8.
  for (const auto& clip : clips) clip->SetVolume(clip->GetBaseVolume() * float(percent) / 100.0f);
}

void ResourceBank::Pause(const ClipList& clips) {
  for (const auto& clip : clips) {
    if (!clip->IsPlaying()) continue;
    clip->Pause();
    // Set only on clips this call paused; Resume goes by this mark alone.
    clip->SetGroupPaused(true);
  }
}

void ResourceBank::Resume(const ClipList& clips) {
  for (const auto& clip : clips) {
    if (!clip->IsGroupPaused()) continue;
    clip->Resume();
    // Cleared so that a later group resume does not restart a clip its owner has paused since.
    clip->SetGroupPaused(false);
  }
}

void ResourceBank::Stop(const ClipList& clips) {
  for (const auto& clip : clips) clip->Stop();
}

void ResourceBank::SetSoundVolume(int percent) {
  SetVolume(*sounds_, percent);
  SetVolume(*voices_, percent);
}

void ResourceBank::PauseSounds() {
  Pause(*sounds_);
  Pause(*voices_);
}

void ResourceBank::ResumeSounds() {
  Resume(*sounds_);
  Resume(*voices_);
}

void ResourceBank::StopSounds() {
  // Tested for null, unlike the pause calls, so stopping also works before CreateLists and after
  // FreeLists.
  if (sounds_) Stop(*sounds_);
  if (voices_) Stop(*voices_);
}

void ResourceBank::SetMusicVolume(int percent) { SetVolume(*music_, percent); }
void ResourceBank::PauseMusic() { Pause(*music_); }
void ResourceBank::ResumeMusic() { Resume(*music_); }
void ResourceBank::StopMusic() {
  if (music_) Stop(*music_);
}
