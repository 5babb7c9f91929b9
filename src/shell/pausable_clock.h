#pragma once
#include <memory>

class TimeCounter;

// The game's clock and its pause: screens, boards and panels take their time from it,
// and it stands still while the game is paused.
class PausableClock {
 public:
  PausableClock();

  // Starts counting the platform's milliseconds.
  void Start();
  int Time() const;
  // Once per update step: the clock gains the real time only while not paused.
  void Sync();
  void SetPaused(int flag) { paused_ = flag; }
  int IsPaused() const { return paused_; }
  const std::shared_ptr<TimeCounter>& Counter() const { return counter_; }

 private:
  std::shared_ptr<TimeCounter> counter_;
  int paused_ = 0;
};
