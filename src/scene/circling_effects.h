#pragma once
#include <memory>

#include "scene/sprite_effect.h"

// The circling effects: the target goes round a centre (another drawable's position,
// or a fixed point) by 360 x speed degrees per step; the angle wraps to exactly 0 at
// 360. The spirals also shrink the radius so it reaches 0 after `turns` turns, then put
// the target on the centre and finish. Every one places the target on its circle at
// creation.
class CirclingEffect : public SpriteEffect {
 public:
  float GetAngle() const { return angle_; }
  float GetRadius() const { return radius_; }

 protected:
  void Setup(std::shared_ptr<Drawable> target, std::shared_ptr<Drawable> other, float centreX, float centreY,
             float radius, float speed, float angle, int durationMs, int delayMs);
  // A shrink per step of radius x speed / turns (spirals only).
  void SetSpiral(float turns);
  void Step() override;

 private:
  void Centre(float& x, float& y) const;
  void Place();

  float centreX_ = 0, centreY_ = 0;
  float radius_ = 0, speed_ = 0, angle_ = 0;
  bool spiral_ = false;
  float shrink_ = 0;
};

class OrbitEffect : public CirclingEffect {
 public:
  static std::shared_ptr<OrbitEffect> Create(std::shared_ptr<Drawable> target,
                                             std::shared_ptr<Drawable> other, float radius, float speed,
                                             float angle, int durationMs = 0, int delayMs = 0);
};

class CircleEffect : public CirclingEffect {
 public:
  static std::shared_ptr<CircleEffect> Create(std::shared_ptr<Drawable> target, float centreX, float centreY,
                                              float radius, float speed, float angle, int durationMs = 0,
                                              int delayMs = 0);
};

class SpiralToSpriteEffect : public CirclingEffect {
 public:
  static std::shared_ptr<SpiralToSpriteEffect> Create(std::shared_ptr<Drawable> target,
                                                      std::shared_ptr<Drawable> other, float radius,
                                                      float turns, float speed, float angle,
                                                      int durationMs = 0, int delayMs = 0);
};

class SpiralToPointEffect : public CirclingEffect {
 public:
  static std::shared_ptr<SpiralToPointEffect> Create(std::shared_ptr<Drawable> target, float centreX,
                                                     float centreY, float radius, float turns, float speed,
                                                     float angle, int durationMs = 0, int delayMs = 0);
};
