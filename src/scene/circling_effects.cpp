/*
 * Turns a drawable round a centre at a constant speed, optionally drawing it inward until it
 * reaches the middle. The Create functions differ only in the centre they pass and in whether they
 * add a spiral. Setup stores the geometry and puts the target on the circle; after that Step
 * places it, advances the angle and shrinks the radius. Unlike an eased path, the state is carried
 * from step to step in angle_ and radius_.
 */
#include "scene/circling_effects.h"

#include "scene/circling.h"

void CirclingEffect::Setup(std::shared_ptr<Drawable> target, std::shared_ptr<Drawable> other, float centreX,
                           float centreY, float radius, float speed, float angle, int durationMs,
                           int delayMs) {
  other_ = std::move(other);
  centreX_ = centreX;
  centreY_ = centreY;
  radius_ = radius;
  speed_ = speed;
  angle_ = angle;
  Init(std::move(target), durationMs, delayMs);
  // Place dereferences target_, so it runs only after Init and only if there is a target.
  if (target_) Place();
}

void CirclingEffect::SetSpiral(float turns) {
  spiral_ = true;
  // No turns at all: the whole radius goes in one step.
  shrink_ = turns != 0.0f ? radius_ * speed_ / turns : radius_;
}

// A drawable takes precedence over the fixed point, and its position is read on each call, so the
// circle moves with it.
void CirclingEffect::Centre(float& x, float& y) const {
  if (other_) {
    x = other_->GetX();
    y = other_->GetY();
  } else {
    x = centreX_;
    y = centreY_;
  }
}

void CirclingEffect::Place() {
  float cx = 0, cy = 0;
  Centre(cx, cy);
  PlaceOnCircle(*target_, cx, cy, radius_, angle_);
}

void CirclingEffect::Step() {
  // Placing comes before advancing, so the first step uses the starting angle and radius again.
  Place();
  angle_ += 360.0f * speed_;
  // The excess is dropped: from 0 in steps of 25.2 degrees, the fifteenth reaches 378 and becomes
  // 0, not 18. Negative angles are not wrapped.
  if (angle_ >= 360.0f) angle_ = 0.0f;
  if (!spiral_) return;
  radius_ -= shrink_;
  // A radius of exactly 0 does not end the spiral yet; the following step takes it below 0 and
  // finishes.
  if (radius_ < 0.0f) {
    float cx = 0, cy = 0;
    Centre(cx, cy);
    target_->SetPosition(cx, cy);
    Finish();
  }
}

std::shared_ptr<OrbitEffect> OrbitEffect::Create(std::shared_ptr<Drawable> target,
                                                 std::shared_ptr<Drawable> other, float radius, float speed,
                                                 float angle, int durationMs, int delayMs) {
  auto e = std::make_shared<OrbitEffect>();
  e->Setup(std::move(target), std::move(other), 0, 0, radius, speed, angle, durationMs, delayMs);
  return e;
}

std::shared_ptr<CircleEffect> CircleEffect::Create(std::shared_ptr<Drawable> target, float centreX,
                                                   float centreY, float radius, float speed, float angle,
                                                   int durationMs, int delayMs) {
  auto e = std::make_shared<CircleEffect>();
  // The null drawable makes Centre use the fixed point.
  e->Setup(std::move(target), nullptr, centreX, centreY, radius, speed, angle, durationMs, delayMs);
  return e;
}

std::shared_ptr<SpiralToSpriteEffect> SpiralToSpriteEffect::Create(std::shared_ptr<Drawable> target,
                                                                   std::shared_ptr<Drawable> other,
                                                                   float radius, float turns, float speed,
                                                                   float angle, int durationMs, int delayMs) {
  auto e = std::make_shared<SpiralToSpriteEffect>();
  e->Setup(std::move(target), std::move(other), 0, 0, radius, speed, angle, durationMs, delayMs);
  e->SetSpiral(turns);
  return e;
}

std::shared_ptr<SpiralToPointEffect> SpiralToPointEffect::Create(std::shared_ptr<Drawable> target,
                                                                 float centreX, float centreY, float radius,
                                                                 float turns, float speed, float angle,
                                                                 int durationMs, int delayMs) {
  auto e = std::make_shared<SpiralToPointEffect>();
  e->Setup(std::move(target), nullptr, centreX, centreY, radius, speed, angle, durationMs, delayMs);
  e->SetSpiral(turns);
  return e;
}
