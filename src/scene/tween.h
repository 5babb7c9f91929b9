#pragma once
#include <memory>

#include "scene/easing.h"
#include "scene/effect.h"

// The base of the eased tweens: properties move from their values at creation to
// target values over a number of update steps along an easing curve. The k-th active
// step shows the curve at t = k - 1, the last one the exact end. A tween of 0 steps
// ends at its target on its first active step.
class Tween : public Effect {
 public:
  void Apply() override;

  int GetSteps() const { return steps_; }
  int GetCounter() const { return counter_; }
  int GetEaseType() const { return easeType_; }
  const EaseParams& GetParams() const { return params_; }

 protected:
  void InitTween(std::shared_ptr<Drawable> target, int steps, int easeType, const EaseParams& params,
                 int durationMs, int delayMs);
  // The curve at the current step from start by change.
  float EaseAt(float start, float change) const;
  // Sets the eased values of the current step on the target.
  virtual void Step() = 0;
  // Sets the exact end values.
  virtual void End() = 0;
  // Called when the counter has reached steps; the default ends and finishes.
  virtual void StepsDone();

  int steps_ = 0;
  int counter_ = 0;
  int easeType_ = 0;
  EaseParams params_{};
};
