#pragma once
#include <memory>

#include "scene/sprite_effect.h"

// Turns the target by speed degrees per step.
class SpinEffect : public SpriteEffect {
 public:
  static std::shared_ptr<SpinEffect> Create(std::shared_ptr<Drawable> target, float speed, int durationMs = 0,
                                            int delayMs = 0);

 protected:
  void Step() override { target_->Turn(speed_); }

 private:
  float speed_ = 0;
};

// Rocks the target: turns by speed for swingSteps + 1 steps, then the other way.
class RockEffect : public SpriteEffect {
 public:
  static std::shared_ptr<RockEffect> Create(std::shared_ptr<Drawable> target, float speed, int swingSteps,
                                            int durationMs = 0, int delayMs = 0);

 protected:
  void Step() override;

 private:
  float speed_ = 0;
  int swingSteps_ = 0;
  int counter_ = 0;
};

// Pulses the scale between (scaleX0, scaleY0) and (scaleX1, scaleY1) in steps steps
// each way. When both axes leave their bounds on one step, y turns back one step
// after x.
class PulseEffect : public SpriteEffect {
 public:
  static std::shared_ptr<PulseEffect> Create(std::shared_ptr<Drawable> target, float scaleX0, float scaleY0,
                                             float scaleX1, float scaleY1, int steps, int durationMs = 0,
                                             int delayMs = 0);

 protected:
  void Step() override;

 private:
  static void TurnBack(float current, float low, float high, float& step);

  float currentX_ = 0, currentY_ = 0;
  float stepX_ = 0, stepY_ = 0;
  float lowX_ = 0, highX_ = 0, lowY_ = 0, highY_ = 0;
};
