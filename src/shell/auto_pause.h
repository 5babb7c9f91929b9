#pragma once

// The main loop's automatic pause: the game pauses while the application is in the
// background or its window is minimised (unless switched off), and resumes only on a
// left or right click once the window is back, so the resuming click never reaches
// the screen.
class AutoPause {
 public:
  enum class Action { kNone, kPause, kResume };

  // One main-loop pass. clicked is asked only when a resume is possible, since reading
  // the press consumes it.
  template <class ClickedFn>
  Action Step(bool suspended, bool minimised, bool noAutoPause, ClickedFn clicked) {
    if ((suspended || minimised) && !noAutoPause) {
      paused_ = true;
      return Action::kPause;  // repeated on every pass while the condition holds
    }
    if (!suspended && !minimised && paused_ && clicked()) {
      paused_ = false;
      return Action::kResume;
    }
    return Action::kNone;
  }
  bool Paused() const { return paused_; }

 private:
  bool paused_ = false;
};
