/*
 * Turns elapsed milliseconds into due update steps and counts frames per second.
 */
#include "shell/frame_pacer.h"

void FramePacer::Start(int64_t now, double stepMs) {
  nextFrameMs_ = now;
  stepMs_ = stepMs > 0 ? stepMs : 1.0;
}

int FramePacer::TakeSteps(int64_t now) {
  const int64_t lag = now - nextFrameMs_;
  if (lag < 0) return 0;
  if (lag > kMaxLagMs) {
    nextFrameMs_ = now;
    return 1;
  }
  // With 17 ms steps a lag of 40 gives 2 steps and moves the step time by 34; the remaining 6 ms
  // count towards the next pass.
  const int steps = int(double(lag) / stepMs_);
  for (int i = 0; i < steps; ++i) nextFrameMs_ = int64_t(double(nextFrameMs_) + stepMs_);
  return steps;
}

void FpsCounter::Frame(int64_t now) {
  ++frames_;
  if (now >= lastSampleMs_ + 1000) {
    fps_ = frames_;
    frames_ = 0;
    lastSampleMs_ = now;
  }
}
