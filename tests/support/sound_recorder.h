#pragma once
#include <string>
#include <vector>

#include "foundation/audio_clip.h"

namespace wimsels_test {

// Records every sound that starts playing, in order, by the name it was loaded from,
// for the recorder's life.
class SoundRecorder {
 public:
  SoundRecorder() {
    AudioClip::SetPlayObserver([this](const AudioClip& clip) { played_.push_back(clip.Url()); });
  }
  ~SoundRecorder() { AudioClip::SetPlayObserver({}); }
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  const std::vector<std::string>& Played() const { return played_; }
  // How often the sound of that name started.
  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& url : played_) n += url == name ? 1 : 0;
    return n;
  }
  void Clear() { played_.clear(); }

 private:
  std::vector<std::string> played_;
};

}  // namespace wimsels_test
