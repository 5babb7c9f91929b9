/*
 * Three timed effects on one drawable: blinking, colour flashing and a wave motion. Each factory
 * stores its settings and passes the target to the inherited Init. Step then makes the change:
 * blink and flash compare platform milliseconds with a stored wait, while the wave advances by a
 * fixed phase per step, so its pace follows the step rate. Restore puts back the saved visibility
 * or plain white.
 */
#include "scene/timed_effects.h"

#include <cmath>
#include <numbers>

#include "platform/clock.h"

std::shared_ptr<BlinkEffect> BlinkEffect::Create(std::shared_ptr<Drawable> target, int offMs, int onMs,
                                                 int durationMs, int delayMs) {
  auto e = std::make_shared<BlinkEffect>();
  e->offMs_ = offMs;
  e->onMs_ = onMs;
  e->wait_ = onMs;
  // Must be read before Init, because the target pointer is moved away there.
  e->savedVisible_ = ValuesOf(target).GetVisible();
  e->Init(std::move(target), durationMs, delayMs);
  e->lastToggle_ = e->creationTime_;
  return e;
}

void BlinkEffect::Step() {
  const int64_t now = platform::Millisecs();
  // The comparison is strict: a wait of 200 ms toggles at 201 ms at the earliest. Counting
  // restarts from now, so a long gap gives one toggle, not several.
  if (now - lastToggle_ <= wait_) return;
  // The target's own visibility decides, so if other code hid it meanwhile, this toggle shows it.
  if (target_->GetVisible() != 0) {
    target_->SetVisible(0);
    wait_ = offMs_;
  } else {
    target_->SetVisible(1);
    wait_ = onMs_;
  }
  lastToggle_ = now;
}

void BlinkEffect::Restore() {
  if (target_) target_->SetVisible(savedVisible_);
}

std::shared_ptr<ColourFlashEffect> ColourFlashEffect::Create(std::shared_ptr<Drawable> target, int flashMs,
                                                             int firstMs, int red, int green, int blue,
                                                             int durationMs, int delayMs) {
  auto e = std::make_shared<ColourFlashEffect>();
  e->flashMs_ = flashMs;
  e->wait_ = firstMs;
  e->red_ = red;
  e->green_ = green;
  e->blue_ = blue;
  e->Init(std::move(target), durationMs, delayMs);
  e->lastSwitch_ = e->creationTime_;
  return e;
}

void ColourFlashEffect::Step() {
  const int64_t now = platform::Millisecs();
  // The first wait is firstMs; each later one is flashMs. The colour below is set on each step,
  // even without a switch, so it overrides colours set elsewhere.
  if (now - lastSwitch_ > wait_) {
    showingColour_ = !showingColour_;
    wait_ = flashMs_;
    lastSwitch_ = now;
  }
  if (showingColour_) {
    target_->SetColour(red_, green_, blue_);
  } else {
    target_->SetColour(255, 255, 255);
  }
}

void ColourFlashEffect::Restore() {
  if (target_) target_->SetColour(255, 255, 255);
}

std::shared_ptr<WaveEffect> WaveEffect::Create(std::shared_ptr<Drawable> target, float amplitudeX,
                                               float frequencyX, float speedX, float amplitudeY,
                                               float frequencyY, float speedY, int durationMs, int delayMs) {
  auto e = std::make_shared<WaveEffect>();
  const Drawable& from = ValuesOf(target);
  e->centreX_ = from.GetX();
  e->centreY_ = from.GetY();
  e->amplitudeX_ = amplitudeX;
  e->frequencyX_ = frequencyX;
  e->speedX_ = speedX;
  e->amplitudeY_ = amplitudeY;
  e->frequencyY_ = frequencyY;
  e->speedY_ = speedY;
  e->Init(std::move(target), durationMs, delayMs);
  return e;
}

void WaveEffect::Step() {
  constexpr double kDegToRad = std::numbers::pi / 180.0;
  // The position is computed afresh from the centre, so no drift builds up. With amplitude 10,
  // frequency 1 and speed 0.25 the phases run 0, 90, 180, 270 and back to 0, giving offsets of
  // about 0, 10, 0 and -10.
  target_->SetPosition(float(centreX_ + amplitudeX_ * std::sin(double(frequencyX_ * phaseX_) * kDegToRad)),
                       float(centreY_ + amplitudeY_ * std::sin(double(frequencyY_ * phaseY_) * kDegToRad)));
  phaseX_ += 360.0f * speedX_;
  phaseY_ += 360.0f * speedY_;
  if (phaseX_ >= 360.0f) phaseX_ = 0.0f;
  if (phaseY_ >= 360.0f) phaseY_ = 0.0f;
}
