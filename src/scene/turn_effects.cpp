#include "scene/turn_effects.h"

#include <algorithm>

std::shared_ptr<SpinEffect> SpinEffect::Create(std::shared_ptr<Drawable> target, float speed, int durationMs,
                                               int delayMs) {
  auto e = std::make_shared<SpinEffect>();
  e->speed_ = speed;
  e->Init(std::move(target), durationMs, delayMs);
  return e;
}

std::shared_ptr<RockEffect> RockEffect::Create(std::shared_ptr<Drawable> target, float speed, int swingSteps,
                                               int durationMs, int delayMs) {
  auto e = std::make_shared<RockEffect>();
  e->speed_ = speed;
  e->swingSteps_ = swingSteps;
  e->Init(std::move(target), durationMs, delayMs);
  return e;
}

void RockEffect::Step() {
  target_->Turn(speed_);
  if (counter_ >= swingSteps_) {
    speed_ = -speed_;
    counter_ = 0;
  } else {
    counter_ += 1;
  }
}

std::shared_ptr<PulseEffect> PulseEffect::Create(std::shared_ptr<Drawable> target, float scaleX0,
                                                 float scaleY0, float scaleX1, float scaleY1, int steps,
                                                 int durationMs, int delayMs) {
  auto e = std::make_shared<PulseEffect>();
  // Fewer than one step would divide by zero; one step jumps between the two scales.
  const float n = float(std::max(steps, 1));
  e->currentX_ = scaleX0;
  e->currentY_ = scaleY0;
  e->lowX_ = std::min(scaleX0, scaleX1);
  e->highX_ = std::max(scaleX0, scaleX1);
  e->lowY_ = std::min(scaleY0, scaleY1);
  e->highY_ = std::max(scaleY0, scaleY1);
  e->stepX_ = (scaleX1 - scaleX0) / n;
  e->stepY_ = (scaleY1 - scaleY0) / n;
  e->Init(std::move(target), durationMs, delayMs);
  return e;
}

void PulseEffect::Step() {
  if (stepX_ != 0.0f) target_->SetScaleX(currentX_);
  if (stepY_ != 0.0f) target_->SetScaleY(currentY_);
  currentX_ += stepX_;
  currentY_ += stepY_;
  // A step is turned back only while it leads further out. y, tested only while x is
  // in bounds, may turn a step late and then still lie a step outside on its way
  // back; negating it again there would pin it outside for good.
  if (currentX_ < lowX_ || currentX_ > highX_) {
    TurnBack(currentX_, lowX_, highX_, stepX_);
  } else if (currentY_ < lowY_ || currentY_ > highY_) {
    TurnBack(currentY_, lowY_, highY_, stepY_);
  }
}

void PulseEffect::TurnBack(float current, float low, float high, float& step) {
  if ((current > high && step > 0.0f) || (current < low && step < 0.0f)) step = -step;
}
