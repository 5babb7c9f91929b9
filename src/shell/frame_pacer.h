#pragma once
#include <cstdint>

// Fixed-step timing of the main loop: how many update steps are due in a pass, with
// catch-up after a slow frame. After a long stall (laptop sleep, a debugger) running
// every missed step blind would freeze the game for minutes, so a lag beyond
// kMaxLagMs drops the backlog and runs one step.
class FramePacer {
 public:
  static constexpr int64_t kMaxLagMs = 1000;

  // Starts the step sequence at now with steps of stepMs (whole milliseconds).
  void Start(int64_t now, double stepMs);
  double StepMs() const { return stepMs_; }
  int64_t NextFrameMs() const { return nextFrameMs_; }
  // True once a whole step has passed since the last step time.
  bool FrameDue(int64_t now) const { return double(now - nextFrameMs_) >= stepMs_; }
  // The steps to run at now; advances the step time by that many steps.
  int TakeSteps(int64_t now);

 private:
  int64_t nextFrameMs_ = 0;
  double stepMs_ = 17.0;
};

// Frames-per-second count: one sample per 1000 ms.
class FpsCounter {
 public:
  void Start(int64_t now) {
    lastSampleMs_ = now;
    frames_ = 0;
  }
  void Frame(int64_t now);
  int Fps() const { return fps_; }

 private:
  int frames_ = 0;
  int64_t lastSampleMs_ = 0;
  int fps_ = 0;
};
