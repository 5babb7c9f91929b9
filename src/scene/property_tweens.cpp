/*
 * Eases rotation, scale, alpha and colour from the values the target has at creation, and blinks a
 * target at a shrinking interval. The plain tweens store start and change for Step and an exact
 * end value for End. Colour and blink depart from that: colour can run several legs by swapping
 * its ends, and blink replaces Apply so that the clock, not each update, decides when a step
 * counts.
 */
#include "scene/property_tweens.h"

#include "platform/clock.h"

std::shared_ptr<EasedSpinTween> EasedSpinTween::Create(std::shared_ptr<Drawable> target, float turns,
                                                       int steps, int easeType, const EaseParams& params,
                                                       int /*ms*/, int delayMs) {
  auto t = std::make_shared<EasedSpinTween>();
  t->start_ = ValuesOf(target).GetRotation();
  // The end is an absolute angle, not an amount added to the start: from 90 degrees with turns 1
  // the change is 270, and the target stops at 360.
  t->end_ = 360.0f * turns;
  t->change_ = t->end_ - t->start_;
  t->InitTween(std::move(target), steps, easeType, params, 0, delayMs);
  return t;
}

std::shared_ptr<ScaleToTween> ScaleToTween::Create(std::shared_ptr<Drawable> target, float scaleX,
                                                   float scaleY, int steps, int easeType,
                                                   const EaseParams& params, int /*ms*/, int delayMs) {
  auto t = std::make_shared<ScaleToTween>();
  const Drawable& from = ValuesOf(target);
  t->startX_ = from.GetScaleX();
  t->startY_ = from.GetScaleY();
  t->endX_ = scaleX;
  t->endY_ = scaleY;
  t->changeX_ = scaleX - t->startX_;
  t->changeY_ = scaleY - t->startY_;
  t->InitTween(std::move(target), steps, easeType, params, 0, delayMs);
  return t;
}

std::shared_ptr<FadeToTween> FadeToTween::Create(std::shared_ptr<Drawable> target, float alpha, int steps,
                                                 int easeType, const EaseParams& params, int /*ms*/,
                                                 int delayMs) {
  auto t = std::make_shared<FadeToTween>();
  t->start_ = ValuesOf(target).GetAlpha();
  t->end_ = alpha;
  t->change_ = alpha - t->start_;
  t->InitTween(std::move(target), steps, easeType, params, 0, delayMs);
  return t;
}

std::shared_ptr<ColourToTween> ColourToTween::Create(std::shared_ptr<Drawable> target, int red, int green,
                                                     int blue, int steps, int repeats, int easeType,
                                                     const EaseParams& params, int /*ms*/, int delayMs) {
  auto t = std::make_shared<ColourToTween>();
  const Drawable& from = ValuesOf(target);
  // Kept as floats so that the eased values are cut to whole numbers only when Step sets the
  // colour.
  t->start_ = {float(from.GetRed()), float(from.GetGreen()), float(from.GetBlue())};
  t->change_ = {float(red) - t->start_[0], float(green) - t->start_[1], float(blue) - t->start_[2]};
  t->repeats_ = repeats;
  t->InitTween(std::move(target), steps, easeType, params, 0, delayMs);
  return t;
}

void ColourToTween::Step() {
  target_->SetColour(int(EaseAt(start_[0], change_[0])), int(EaseAt(start_[1], change_[1])),
                     int(EaseAt(start_[2], change_[2])));
}

void ColourToTween::StepsDone() {
  // repeats_ counts single legs, not round trips: 3 runs out, back and out again, while 2 ends
  // near the starting colour. Values of 1 and 0 both give one leg, and -1 is never counted down.
  if (repeats_ > 1 || repeats_ == -1) {
    for (int i = 0; i < 3; ++i) {
      // The leg's end becomes the new start and the change is reversed. Red 200 with change -150
      // becomes 50 with change 150.
      start_[i] += change_[i];
      change_[i] = -change_[i];
    }
    counter_ = 0;
    if (repeats_ != -1) repeats_ -= 1;
    return;
  }
  Finish();
}

std::shared_ptr<EasedBlinkTween> EasedBlinkTween::Create(std::shared_ptr<Drawable> target, int intervalMs,
                                                         int steps, int easeType, const EaseParams& params,
                                                         int /*ms*/, int delayMs) {
  auto t = std::make_shared<EasedBlinkTween>();
  t->startInterval_ = t->interval_ = intervalMs;
  t->savedVisible_ = ValuesOf(target).GetVisible();
  t->InitTween(std::move(target), steps, easeType, params, 0, delayMs);
  // This follows InitTween because it relies on creationTime_ being set. The first toggle
  // therefore waits a full interval from creation.
  t->lastToggle_ = t->creationTime_;
  return t;
}

void EasedBlinkTween::Restore() {
  // An odd number of toggles leaves the visibility flipped, so the saved value is put back rather
  // than toggled once more.
  if (target_) target_->SetVisible(savedVisible_);
}

void EasedBlinkTween::Apply() {
  if (!ReadyToStep()) return;
  // With no steps to make, the tween ends before any toggle.
  if (steps_ <= 0) {
    Finish();
    return;
  }
  const int64_t now = platform::Millisecs();
  // The wait must be exceeded, not just reached: with interval 200 the toggle comes at 201 ms or
  // later. There is at most one toggle per call, and a late call does not make up for missed ones.
  if (now - lastToggle_ <= interval_) return;
  target_->SetVisible(target_->GetVisible() != 0 ? 0 : 1);
  // A change of minus the start takes the interval toward 0. It is eased before counter_ rises, so
  // it uses the count of toggles before this one.
  interval_ = int(EaseAt(float(startInterval_), float(-startInterval_)));
  lastToggle_ = now;
  counter_ += 1;
  if (counter_ >= steps_) Finish();
}
