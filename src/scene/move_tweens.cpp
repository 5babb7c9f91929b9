/*
 * Eases a target's position along a curve, either one way or out and back. Create records the
 * start and the distance at once, even when a delay is given, and Step works out each position
 * from those two, so rounding does not build up from step to step. End then sets the exact final
 * place.
 */
#include "scene/move_tweens.h"

std::shared_ptr<MoveToTween> MoveToTween::Create(std::shared_ptr<Drawable> target, float x, float y,
                                                 int steps, int easeType, const EaseParams& params,
                                                 int /*ms*/, int delayMs) {
  auto t = std::make_shared<MoveToTween>();
  // The values are read before std::move(target) below empties the pointer.
  const Drawable& from = ValuesOf(target);
  t->startX_ = from.GetX();
  t->startY_ = from.GetY();
  t->endX_ = x;
  t->endY_ = y;
  t->changeX_ = x - t->startX_;
  t->changeY_ = y - t->startY_;
  t->InitTween(std::move(target), steps, easeType, params, 0, delayMs);
  return t;
}

void MoveToTween::Step() { target_->SetPosition(EaseAt(startX_, changeX_), EaseAt(startY_, changeY_)); }
void MoveToTween::End() { target_->SetPosition(endX_, endY_); }

std::shared_ptr<MoveToAndBackTween> MoveToAndBackTween::Create(std::shared_ptr<Drawable> target, float x,
                                                               float y, int stepsPerLeg, int repeats,
                                                               int easeType, const EaseParams& params,
                                                               int /*ms*/, int delayMs) {
  auto t = std::make_shared<MoveToAndBackTween>();
  const Drawable& from = ValuesOf(target);
  t->homeX_ = t->legStartX_ = from.GetX();
  t->homeY_ = t->legStartY_ = from.GetY();
  t->changeX_ = x - t->homeX_;
  t->changeY_ = y - t->homeY_;
  // One repeat is two legs, out and home.
  t->legs_ = 2 * repeats;
  t->InitTween(std::move(target), stepsPerLeg, easeType, params, 0, delayMs);
  return t;
}

void MoveToAndBackTween::Step() {
  target_->SetPosition(EaseAt(legStartX_, changeX_), EaseAt(legStartY_, changeY_));
}

void MoveToAndBackTween::End() { target_->SetPosition(homeX_, homeY_); }

void MoveToAndBackTween::StepsDone() {
  legs_ -= 1;
  if (legs_ > 0) {
    // The next leg eases from its beginning again. With home x 10 and goal 50, the first leg has
    // start 10 and change 40; here they become 50 and -40, so the next leg runs home. The start
    // has to move before the sign flips.
    counter_ = 0;
    legStartX_ += changeX_;
    legStartY_ += changeY_;
    changeX_ = -changeX_;
    changeY_ = -changeY_;
    return;
  }
  End();
  Finish();
}
