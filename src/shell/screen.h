#pragma once
#include <memory>

// A full-screen state of the game. The framework keeps screens on its stack and drives
// only the top one. Concrete screens are made by their own class function
// Create(framework, gameData, value) and keep the two long-lived objects they were
// made with.
class Screen {
 public:
  virtual ~Screen() = default;

  // Builds and loads the screen's content.
  virtual void Start() = 0;
  // Back to the beginning, before the screen is reused.
  virtual void Reset() = 0;
  // Frees the content.
  virtual void Leave() = 0;
  // The screen becomes the top again.
  virtual void Resume() = 0;
  // Another screen covers it, or the framework is paused (then once per update step).
  virtual void Pause() = 0;
  // Once per main-loop pass, before the update steps, while not paused and the
  // curtain is open.
  virtual void Input() = 0;
  // Once per fixed update step while not paused.
  virtual void Update() = 0;
  // Once per main-loop pass while not paused.
  virtual void Draw() = 0;
  // Navigation hooks a screen calls to move on.
  virtual void Switch() = 0;
  virtual void Proceed() = 0;
  virtual void GoBack() = 0;

  void SetInputEnabled(int flag) { inputEnabled_ = flag; }
  int IsInputEnabled() const { return inputEnabled_; }
  void SetTag(int value) { tag_ = value; }
  int GetTag() const { return tag_; }

 private:
  int inputEnabled_ = 1;
  int tag_ = 0;
};
