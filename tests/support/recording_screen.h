#pragma once
#include <memory>
#include <string>
#include <vector>

#include "shell/screen.h"

namespace wimsels_test {

// A screen that writes every call it receives into a shared log as "name.Call".
class RecordingScreen : public Screen {
 public:
  static std::shared_ptr<RecordingScreen> Create(std::string name,
                                                 std::shared_ptr<std::vector<std::string>> log) {
    // Name and log are set only here, and Note dereferences the log unchecked, so it must not be
    // null.
    auto screen = std::make_shared<RecordingScreen>();
    screen->name_ = std::move(name);
    screen->log_ = std::move(log);
    return screen;
  }
  void Start() override { Note("Start"); }
  void Reset() override { Note("Reset"); }
  void Leave() override { Note("Leave"); }
  void Resume() override { Note("Resume"); }
  void Pause() override { Note("Pause"); }
  void Input() override { Note("Input"); }
  void Update() override { Note("Update"); }
  void Draw() override { Note("Draw"); }
  void Switch() override { Note("Switch"); }
  void Proceed() override { Note("Proceed"); }
  void GoBack() override { Note("GoBack"); }

 private:
  void Note(const char* call) { log_->push_back(name_ + "." + call); }
  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
};

}  // namespace wimsels_test
