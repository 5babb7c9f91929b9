/*
 * Drives an eased tween: each ready Apply shows one step, and the last goes on to the exact end
 * values and Finish.
 */
#include "scene/tween.h"

void Tween::InitTween(std::shared_ptr<Drawable> target, int steps, int easeType, const EaseParams& params,
                      int durationMs, int delayMs) {
  Init(std::move(target), durationMs, delayMs);
  steps_ = steps;
  easeType_ = easeType;
  params_ = params;
}

float Tween::EaseAt(float start, float change) const {
  return Ease(easeType_, float(counter_), start, change, float(steps_), params_);
}

void Tween::StepsDone() {
  End();
  Finish();
}

void Tween::Apply() {
  if (!ReadyToStep()) return;
  if (steps_ <= 0) {
    End();
    Finish();
    return;
  }
  Step();
  // Counted after Step, so 3 steps show counters 0, 1 and 2, and StepsDone follows in the same
  // call.
  counter_ += 1;
  if (counter_ >= steps_) StepsDone();
}
