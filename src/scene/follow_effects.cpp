/*
 * Moves a target by one rule per update step: copying another drawable's position or rotation, or
 * sliding it by a fixed velocity. Each Create fills the effect's own fields and then calls Init,
 * which takes over the target and starts the delay clock. The step code uses the target without
 * testing it, so it must run only while a target is held.
 */
#include "scene/follow_effects.h"

std::shared_ptr<FollowEffect> FollowEffect::Create(std::shared_ptr<Drawable> target,
                                                   std::shared_ptr<Drawable> other, float offsetX,
                                                   float offsetY, int /*unused*/, int durationMs,
                                                   int delayMs) {
  auto e = std::make_shared<FollowEffect>();
  e->other_ = std::move(other);
  e->offsetX_ = offsetX;
  e->offsetY_ = offsetY;
  e->Init(std::move(target), durationMs, delayMs);
  return e;
}

// Reads the other drawable's position as it is at this moment, so if that drawable moves later in
// the same update, the target trails it by one step. Without another drawable the target stays
// put, yet the effect runs on until its time limit, or without end when the duration is 0.
void FollowEffect::Step() {
  if (other_) target_->SetPosition(other_->GetX() + offsetX_, other_->GetY() + offsetY_);
}

std::shared_ptr<RotationFollowEffect> RotationFollowEffect::Create(std::shared_ptr<Drawable> target,
                                                                   std::shared_ptr<Drawable> other,
                                                                   int /*unused*/, int durationMs,
                                                                   int delayMs) {
  auto e = std::make_shared<RotationFollowEffect>();
  e->other_ = std::move(other);
  e->Init(std::move(target), durationMs, delayMs);
  return e;
}

std::shared_ptr<SlideEffect> SlideEffect::Create(std::shared_ptr<Drawable> target, float velocityX,
                                                 float velocityY, int areaWidth, int areaHeight,
                                                 int durationMs, int delayMs, int finishOnExit) {
  auto e = std::make_shared<SlideEffect>();
  e->vx_ = velocityX;
  e->vy_ = velocityY;
  e->areaWidth_ = areaWidth;
  e->areaHeight_ = areaHeight;
  // Must be read before Init, because the target is moved away there. The start point anchors the
  // line of motion for every later re-entry.
  const Drawable& from = ValuesOf(target);
  e->originX_ = from.GetX();
  e->originY_ = from.GetY();
  e->finishOnExit_ = finishOnExit;
  e->Init(std::move(target), durationMs, delayMs);
  return e;
}

// One corner inside is enough to count as inside, and the borders belong to the area: a corner at
// exactly x = areaWidth is still inside. A missing target counts as outside.
bool SlideEffect::IsOutside() const {
  if (!target_) return true;
  for (int type = 1; type <= 4; ++type) {
    const auto p = target_->Corner(type);
    const bool inside =
        p[0] >= 0.0f && p[0] <= float(areaWidth_) && p[1] >= 0.0f && p[1] <= float(areaHeight_);
    if (inside) return false;
  }
  return true;
}

void SlideEffect::ReEnter() {
  const float w = float(target_->GetWidth()) * target_->GetScaleX();
  const float h = float(target_->GetHeight()) * target_->GetScaleY();
  const float x = target_->GetX();
  const float y = target_->GetY();
  // Comes back in on the side opposite the one it left, chosen by the direction of
  // travel; the point lies on the line of motion through the starting position.
  const bool leftRight = vx_ > 0.0f && x >= float(areaWidth_);
  const bool leftLeft = vx_ < 0.0f && x + w <= 0.0f;
  if (vx_ != 0.0f && (leftRight || leftLeft)) {
    // Places the target just beyond the opposite border, its near edge touching it. In an area 800
    // wide, a target 50 wide that started at (100, 300) with velocity (4, 1) re-enters at x = -50,
    // y = 300 + (-150) * 1 / 4 = 262.5. The test above keeps the divisor from being 0.
    const float nx = leftRight ? -w : float(areaWidth_);
    target_->SetPosition(nx, originY_ + (nx - originX_) * vy_ / vx_);
    return;
  }
  const bool leftBottom = vy_ > 0.0f && y >= float(areaHeight_);
  const bool leftTop = vy_ < 0.0f && y + h <= 0.0f;
  // Reached only when no side exit applied, so a target leaving past a corner re-enters from the
  // left or right.
  if (vy_ != 0.0f && (leftBottom || leftTop)) {
    const float ny = leftBottom ? -h : float(areaHeight_);
    target_->SetPosition(originX_ + (ny - originY_) * vx_ / vy_, ny);
    return;
  }
  // Outside and not moving away from any edge: keep moving, it comes in by itself.
  target_->Move(vx_, vy_, 0);
}

// The test comes before the move, so the step that carries the target out leaves it there, and the
// following step finishes or re-enters it.
void SlideEffect::Step() {
  if (!IsOutside()) {
    target_->Move(vx_, vy_, 0);
  } else if (finishOnExit_ != 0) {
    Finish();
  } else {
    ReEnter();
  }
}
