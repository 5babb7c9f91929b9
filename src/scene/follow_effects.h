#pragma once
#include <memory>

#include "scene/sprite_effect.h"

// Keeps the target at another drawable's position plus an offset.
class FollowEffect : public SpriteEffect {
 public:
  // unused is accepted for the callers' argument order and has no effect.
  static std::shared_ptr<FollowEffect> Create(std::shared_ptr<Drawable> target,
                                              std::shared_ptr<Drawable> other, float offsetX, float offsetY,
                                              int unused = 0, int durationMs = 0, int delayMs = 0);

 protected:
  void Step() override;

 private:
  float offsetX_ = 0, offsetY_ = 0;
};

// Keeps the target at another drawable's rotation.
class RotationFollowEffect : public SpriteEffect {
 public:
  static std::shared_ptr<RotationFollowEffect> Create(std::shared_ptr<Drawable> target,
                                                      std::shared_ptr<Drawable> other, int unused = 0,
                                                      int durationMs = 0, int delayMs = 0);

 protected:
  void Step() override {
    if (other_) target_->SetRotation(other_->GetRotation());
  }
};

// Slides the target by a velocity per step through the area (0, 0) to (areaWidth,
// areaHeight). Once it is wholly outside it finishes (finishOnExit) or comes back in on
// the opposite side, on the line of motion through its starting position.
class SlideEffect : public SpriteEffect {
 public:
  static std::shared_ptr<SlideEffect> Create(std::shared_ptr<Drawable> target, float velocityX,
                                             float velocityY, int areaWidth, int areaHeight,
                                             int durationMs = 0, int delayMs = 0, int finishOnExit = 0);
  // Every corner of the target lies outside the area.
  bool IsOutside() const;

 protected:
  void Step() override;

 private:
  void ReEnter();

  float vx_ = 0, vy_ = 0;
  int areaWidth_ = 0, areaHeight_ = 0;
  float originX_ = 0, originY_ = 0;
  int finishOnExit_ = 0;
};
