/*
 * Moves a drawable round a circle, or inward along a spiral, by easing an angle and, for the
 * spiral, the radius as well. The Create functions store the geometry first and then pass the
 * target and timing on to InitTween. From then on the steps turn eased values into a position
 * through PlaceOnCircle. The circle kinds share Setup and PlaceAt and differ only in where Centre
 * finds the middle.
 */
#include "scene/circle_tweens.h"

#include "scene/circling.h"

std::shared_ptr<SpiralInTween> SpiralInTween::Create(std::shared_ptr<Drawable> target, float radius,
                                                     float startAngle, float turns, int steps, int easeType,
                                                     const EaseParams& params, int durationMs, int delayMs) {
  auto t = std::make_shared<SpiralInTween>();
  // The resting position is read here, before the target pointer is moved into InitTween.
  const Drawable& from = ValuesOf(target);
  t->centreX_ = from.GetX();
  t->centreY_ = from.GetY();
  t->radius_ = radius;
  t->startAngle_ = startAngle;
  // Easing takes a start and a change, not an end. Turns count from angle 0, so startAngle 90 with
  // 1 turn gives a change of 270 and ends at 360.
  t->angleChange_ = 360.0f * turns - startAngle;
  t->InitTween(std::move(target), steps, easeType, params, durationMs, delayMs);
  return t;
}

void SpiralInTween::Step() {
  PlaceOnCircle(*target_, centreX_, centreY_, EaseAt(radius_, -radius_), EaseAt(startAngle_, angleChange_));
}

std::shared_ptr<EasedCircleTween> EasedCircleTween::Create(std::shared_ptr<Drawable> target, float centreX,
                                                           float centreY, float radius, float startAngle,
                                                           float turns, int steps, int easeType,
                                                           const EaseParams& params, int durationMs,
                                                           int delayMs) {
  auto t = std::make_shared<EasedCircleTween>();
  // The centre must be set before Setup, which already places the target.
  t->centreX_ = centreX;
  t->centreY_ = centreY;
  t->Setup(std::move(target), radius, startAngle, turns, steps, easeType, params, durationMs, delayMs);
  return t;
}

void EasedCircleTween::Setup(std::shared_ptr<Drawable> target, float radius, float startAngle, float turns,
                             int steps, int easeType, const EaseParams& params, int durationMs, int delayMs) {
  radius_ = radius;
  startAngle_ = startAngle;
  angleChange_ = 360.0f * turns - startAngle;
  InitTween(std::move(target), steps, easeType, params, durationMs, delayMs);
  // Placing comes last because it needs target_ as well as the radius, and Centre must already
  // have its data.
  PlaceAt(startAngle);
}

void EasedCircleTween::PlaceAt(float angle) {
  if (!target_) return;
  float cx = 0, cy = 0;
  Centre(cx, cy);
  PlaceOnCircle(*target_, cx, cy, radius_, angle);
}

std::shared_ptr<EasedOrbitTween> EasedOrbitTween::Create(std::shared_ptr<Drawable> target,
                                                         std::shared_ptr<Drawable> other, float radius,
                                                         float startAngle, float turns, int steps,
                                                         int easeType, const EaseParams& params,
                                                         int durationMs, int delayMs) {
  auto t = std::make_shared<EasedOrbitTween>();
  // Set before Setup for the same reason: the first placement asks Centre for this drawable's
  // position.
  t->other_ = std::move(other);
  t->Setup(std::move(target), radius, startAngle, turns, steps, easeType, params, durationMs, delayMs);
  return t;
}

// Read afresh at every placement, so the circle follows a moving drawable. Without one the centre
// is (0, 0).
void EasedOrbitTween::Centre(float& x, float& y) const {
  x = other_ ? other_->GetX() : 0.0f;
  y = other_ ? other_->GetY() : 0.0f;
}
