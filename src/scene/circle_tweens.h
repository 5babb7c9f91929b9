#pragma once
#include <memory>

#include "scene/tween.h"

// Spirals the target in onto where it stood at creation: the radius eases to 0 and the
// angle from startAngle to 360 x turns. durationMs is a time limit; a tween cut short
// by it does not reach the centre.
class SpiralInTween : public Tween {
 public:
  static std::shared_ptr<SpiralInTween> Create(std::shared_ptr<Drawable> target, float radius,
                                               float startAngle, float turns, int steps, int easeType,
                                               const EaseParams& params = {}, int durationMs = 0,
                                               int delayMs = 0);

 protected:
  void Step() override;
  void End() override { target_->SetPosition(centreX_, centreY_); }

 private:
  float centreX_ = 0, centreY_ = 0;
  float radius_ = 0, startAngle_ = 0, angleChange_ = 0;
};

// Circles the target about a centre (another drawable's position, or a fixed point)
// as the angle eases from startAngle to 360 x turns; the target is put on the circle
// at once.
class EasedCircleTween : public Tween {
 public:
  static std::shared_ptr<EasedCircleTween> Create(std::shared_ptr<Drawable> target, float centreX,
                                                  float centreY, float radius, float startAngle, float turns,
                                                  int steps, int easeType, const EaseParams& params = {},
                                                  int durationMs = 0, int delayMs = 0);

 protected:
  void Step() override { PlaceAt(EaseAt(startAngle_, angleChange_)); }
  void End() override { PlaceAt(startAngle_ + angleChange_); }
  // The centre the circle is drawn about.
  virtual void Centre(float& x, float& y) const {
    x = centreX_;
    y = centreY_;
  }
  void PlaceAt(float angle);
  void Setup(std::shared_ptr<Drawable> target, float radius, float startAngle, float turns, int steps,
             int easeType, const EaseParams& params, int durationMs, int delayMs);

  float centreX_ = 0, centreY_ = 0;
  float radius_ = 0, startAngle_ = 0, angleChange_ = 0;
};

// EasedCircleTween about another drawable's current position.
class EasedOrbitTween : public EasedCircleTween {
 public:
  static std::shared_ptr<EasedOrbitTween> Create(std::shared_ptr<Drawable> target,
                                                 std::shared_ptr<Drawable> other, float radius,
                                                 float startAngle, float turns, int steps, int easeType,
                                                 const EaseParams& params = {}, int durationMs = 0,
                                                 int delayMs = 0);

 protected:
  void Centre(float& x, float& y) const override;
};
