#pragma once
#include <memory>

#include "scene/effect.h"

// The base of the sprite effects: a constant change per active update step, or a
// toggle on a millisecond timetable, without an easing curve.
class SpriteEffect : public Effect {
 public:
  void Apply() final;

 protected:
  // One active step; the target is there.
  virtual void Step() = 0;
};
