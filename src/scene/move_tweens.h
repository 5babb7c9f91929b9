#pragma once
#include <memory>

#include "scene/tween.h"

// Eases the target's position to (x, y).
class MoveToTween : public Tween {
 public:
  static std::shared_ptr<MoveToTween> Create(std::shared_ptr<Drawable> target, float x, float y, int steps,
                                             int easeType, const EaseParams& params = {}, int ms = 0,
                                             int delayMs = 0);

 protected:
  void Step() override;
  void End() override;

 private:
  float startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0, changeX_ = 0, changeY_ = 0;
};

// Eases the position to (x, y) and back, repeats times (legs of stepsPerLeg steps),
// ending exactly where the target stood at creation. The turning point itself is
// not shown.
class MoveToAndBackTween : public Tween {
 public:
  static std::shared_ptr<MoveToAndBackTween> Create(std::shared_ptr<Drawable> target, float x, float y,
                                                    int stepsPerLeg, int repeats, int easeType,
                                                    const EaseParams& params = {}, int ms = 0,
                                                    int delayMs = 0);
  int GetLegsLeft() const { return legs_; }

 protected:
  void Step() override;
  void End() override;
  void StepsDone() override;

 private:
  float homeX_ = 0, homeY_ = 0;
  float legStartX_ = 0, legStartY_ = 0, changeX_ = 0, changeY_ = 0;
  int legs_ = 0;
};
