/*
 * Runs a board item's eased movements and keeps its resting place apart from where its sprite is
 * at the moment. A movement builds a tween on the sprite, keeps it in moveTween_ and hands it to
 * the framework, which runs it while the item answers IsMoving from its own reference. DropToY,
 * MoveTo and MoveToX write the destination into the pixel position at once, so the sprite lags
 * behind it until the tween ends. KnockOut keeps its fall and spin in members of their own, and
 * Update ends the spin after the fall. Remove drops the sprite, after which the movements return
 * without effect.
 */
#include "board/grid_item.h"

#include "foundation/is_null.h"
#include "foundation/item_code.h"
#include "scene/base_image.h"
#include "scene/circle_tweens.h"
#include "scene/circling_effects.h"
#include "scene/move_tweens.h"
#include "scene/property_tweens.h"
#include "scene/turn_effects.h"
#include "shell/framework.h"

GridItem::GridItem(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets)
    : owner_(owner), assets_(std::move(assets)) {}

GridItem::~GridItem() = default;

int GridItem::KindOfCode(int code) { return ItemCode::KindOfCode(code); }

// The flag is ignored because a plain item has no animation digit: a bomb answers 2 either way.
int GridItem::GetCode(int) const { return kind_; }

void GridItem::SetPosition(int x, int y) {
  pixelX_ = x;
  pixelY_ = y;
  if (sprite_) sprite_->SetPosition(float(x), float(y));
}

void GridItem::MoveSpriteBy(int x, int y) {
  pixelX_ = x;
  pixelY_ = y;
  if (sprite_) sprite_->SetPosition(float(x) + sprite_->GetX(), float(y) + sprite_->GetY());
}

// During a tween this is the sprite's momentary place, while pixelX_ may already hold the
// destination.
int GridItem::GetSpriteX() const { return sprite_ ? sprite_->GetXInt() : pixelX_; }
int GridItem::GetSpriteY() const { return sprite_ ? sprite_->GetYInt() : pixelY_; }

void GridItem::StoreSpritePosition() {
  storedX_ = GetSpriteX();
  storedY_ = GetSpriteY();
}

void GridItem::SetScale(float s) {
  if (sprite_) sprite_->SetScale(s, s);
}
void GridItem::SetRotation(float degrees) {
  if (sprite_) sprite_->SetRotation(degrees);
}
float GridItem::GetRotation() const { return sprite_ ? sprite_->GetRotation() : 0.0f; }
float GridItem::GetScale() const { return sprite_ ? sprite_->GetScaleX() : 1.0f; }

// A finished tween stays in moveTween_ until it is replaced or ended, so the reference alone does
// not mean movement.
int GridItem::IsMoving() const { return !IsNull(moveTween_) && !moveTween_->IsFinished() ? 1 : 0; }
int GridItem::IsFalling() const { return !IsNull(fallTween_) && !fallTween_->IsFinished() ? 1 : 0; }

void GridItem::EndMove() {
  if (IsNull(moveTween_)) return;
  // Clearing the reference alone would not stop the tween, since the framework was handed it too.
  moveTween_->Finish();
  moveTween_ = nullptr;
}

void GridItem::AddEffect(const std::shared_ptr<Effect>& effect) const {
  if (auto owner = Owner()) owner->AddEffect(effect);
}

// Takes the member by reference so that it ends up null; a second call then does nothing.
void GridItem::FinishEffect(std::shared_ptr<Effect>& effect) {
  if (!IsNull(effect)) effect->Finish();
  effect = nullptr;
}

void GridItem::DropToY(int y, int steps, int ease, const EaseParams& params, int delayMs) {
  if (!sprite_) return;
  // The column stays where the sprite is now; only the row gets a new destination.
  pixelX_ = GetSpriteX();
  pixelY_ = y;
  // The image offset goes into the sprite's target but not into pixelY_. With y 120 and offset 5
  // the sprite comes to rest at 125 while pixelY_ stays 120.
  moveTween_ = MoveToTween::Create(sprite_, sprite_->GetX(), float(y + imageOffsetY_), steps, ease, params, 0,
                                   delayMs);
  AddEffect(moveTween_);
}

std::shared_ptr<Effect> GridItem::MoveTo(int x, int y, int steps, int ease, const EaseParams& params,
                                         int delayMs) {
  // Without a sprite the caller gets the tween kept from before, which may be null.
  if (!sprite_) return moveTween_;
  pixelX_ = x;
  pixelY_ = y;
  moveTween_ = MoveToTween::Create(sprite_, float(x), float(y), steps, ease, params, 0, delayMs);
  AddEffect(moveTween_);
  return moveTween_;
}

void GridItem::MoveToX(int x, int steps, int ease, const EaseParams& params, int delayMs) {
  if (!sprite_) return;
  pixelX_ = x;
  pixelY_ = GetSpriteY();
  moveTween_ = MoveToTween::Create(sprite_, float(x + imageOffsetX_), sprite_->GetY(), steps, ease, params, 0,
                                   delayMs);
  AddEffect(moveTween_);
}

void GridItem::MoveToY(int y, int steps, int ease, const EaseParams& params, int delayMs) {
  DropToY(y, steps, ease, params, delayMs);
}

void GridItem::BumpToX(int x, int stepsPerLeg, int repeats, int ease, const EaseParams& params, int delayMs) {
  if (!sprite_) return;
  // The pixel position is left alone, so it still names the resting place during the bump.
  moveTween_ = MoveToAndBackTween::Create(sprite_, float(x), sprite_->GetY(), stepsPerLeg, repeats, ease,
                                          params, 0, delayMs);
  AddEffect(moveTween_);
}

void GridItem::BumpToY(int y, int stepsPerLeg, int repeats, int ease, const EaseParams& params, int delayMs) {
  if (!sprite_) return;
  moveTween_ = MoveToAndBackTween::Create(sprite_, sprite_->GetX(), float(y), stepsPerLeg, repeats, ease,
                                          params, 0, delayMs);
  AddEffect(moveTween_);
}

void GridItem::SpiralIn(float radius, int startAngle, float endAngle, int steps, int, int, int delayMs) {
  if (!sprite_) return;
  // The ease is fixed here and the two unnamed arguments have no influence.
  moveTween_ = SpiralInTween::Create(sprite_, radius, float(startAngle), endAngle, steps, kEaseSineOut,
                                     {100, 90}, 0, delayMs);
  AddEffect(moveTween_);
}

void GridItem::Blink(int intervalMs, int steps, int ease, const EaseParams& params, int delayMs) {
  if (!sprite_) return;
  moveTween_ = EasedBlinkTween::Create(sprite_, intervalMs, steps, ease, params, 0, delayMs);
  AddEffect(moveTween_);
}

void GridItem::Circle(int radius, float speed, int angle) {
  if (!sprite_) return;
  // Ended first, or the old movement and the circle would both drive the sprite, with the old one
  // no longer reachable through moveTween_.
  EndMove();
  moveTween_ =
      CircleEffect::Create(sprite_, sprite_->GetX(), sprite_->GetY(), float(radius), speed, float(angle));
  AddEffect(moveTween_);
}

void GridItem::KnockOut(int dx, float scale, int spinSpeed, int delayMs) {
  if (!sprite_) return;
  EndMove();
  auto owner = Owner();
  const int width = owner ? owner->GetWidth() : 800;
  const float toX = sprite_->GetX() + float(dx);
  const float toY = float(width + 100);
  // Kept apart from moveTween_, so a knocked-out item answers IsFalling and not IsMoving.
  fallTween_ = MoveToTween::Create(sprite_, toX, toY, 25, kEaseCubicIn, {0, 0}, 0, delayMs);
  pixelX_ = int(toX);
  pixelY_ = int(toY);
  spinEffect_ = SpinEffect::Create(sprite_, float(spinSpeed));
  AddEffect(fallTween_);
  AddEffect(ScaleToTween::Create(sprite_, scale, scale, 10, kEaseSineOut, {2, 2}, 0, delayMs));
  AddEffect(spinEffect_);
}

void GridItem::FadeIn() {
  if (!sprite_) return;
  EndMove();
  // Starting from 0 makes the fade cover the whole range whatever alpha an earlier fade left. The
  // fade sits in moveTween_, so IsMoving answers 1 while it runs.
  sprite_->SetAlpha(0.0f);
  moveTween_ = FadeToTween::Create(sprite_, 1.0f, 20, kEaseSineOut, {0, 0});
  AddEffect(moveTween_);
}

void GridItem::FadeOut() {
  if (!sprite_) return;
  EndMove();
  sprite_->SetAlpha(1.0f);
  moveTween_ = FadeToTween::Create(sprite_, 0.0f, 20, kEaseSineOut, {0, 0});
  AddEffect(moveTween_);
}

int GridItem::IsBusy() const { return IsAnimating() && IsDead() ? 1 : 0; }

int GridItem::IsAnimating() const { return sprite_ && sprite_->IsAnimating() ? 1 : 0; }

void GridItem::Update() {
  // FinishEffect nulls spinEffect_, so this happens once per knock-out.
  if (!IsNull(fallTween_) && !IsNull(spinEffect_) && fallTween_->IsFinished()) FinishEffect(spinEffect_);
  // SetVisible stores its flag unchanged, and a value other than 1 hides the item.
  if (visible_ == 1 && sprite_) sprite_->Draw();
}

void GridItem::Remove() {
  // The effects act on the sprite, so they are finished before its images are freed.
  FinishEffect(moveTween_);
  FinishEffect(fallTween_);
  FinishEffect(spinEffect_);
  if (sprite_) sprite_->FreeImages();
  sprite_ = nullptr;
}

// Cell, pixel and stored positions, mark, life and tweens are not copied: a caller has to place
// the copy, and it starts without movement.
void GridItem::CopyBaseTo(GridItem& copy) const {
  copy.kind_ = kind_;
  copy.visible_ = visible_;
  copy.locked_ = locked_;
  copy.imageOffsetX_ = imageOffsetX_;
  copy.imageOffsetY_ = imageOffsetY_;
  // Remove frees the images of its own sprite, so two items must not share one.
  if (sprite_) copy.sprite_ = std::static_pointer_cast<BaseImage>(sprite_->Clone());
}
