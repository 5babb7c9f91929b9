/*
 * Plays the frames of a strip as a sprite. Draw steps the animation by the platform clock, applies
 * the object's colour, alpha, origin and transform, draws the back strip and then the front strip
 * at the same frame number, and resets the state. The animation has no timer of its own: it moves
 * on only when Draw or a caller runs Animate.
 */
#include "scene/anim_image.h"

#include <cmath>
#include <numbers>

#include "platform/clock.h"
#include "platform/graphics.h"

std::shared_ptr<AnimImage> AnimImage::Create(std::shared_ptr<ImageStrip> strip,
                                             std::shared_ptr<ImageStrip> backStrip, float x, float y,
                                             int depth, int frameDelay, int loops) {
  auto a = std::make_shared<AnimImage>();
  a->kind_ = kAnimated;
  a->lastFrameTime_ = platform::Millisecs();
  if (strip) {
    a->SetAnimation(strip->GetFrameCount(), frameDelay, loops);
    a->SetSize(int(strip->GetFrameWidth()), strip->GetImageHeight());
  } else {
    a->SetAnimation(0, frameDelay, loops);
  }
  // Moved only after the sizes were read above; the pointer is null from here on.
  a->strip_ = std::move(strip);
  a->backStrip_ = std::move(backStrip);
  a->SetPosition(x, y);
  a->SetDepth(depth);
  return a;
}

std::shared_ptr<Drawable> AnimImage::Clone() {
  auto copy = std::make_shared<AnimImage>();
  CopyImageTo(*copy);
  copy->frameCount_ = frameCount_;
  copy->frame_ = frame_;
  copy->frameDelay_ = frameDelay_;
  copy->lastFrameTime_ = lastFrameTime_;
  copy->playing_ = playing_;
  copy->loops_ = loops_;
  return copy;
}

void AnimImage::SetAnimation(int frameCount, int frameDelay, int loops) {
  frameCount_ = frameCount;
  frameDelay_ = frameDelay;
  loops_ = loops;
}

void AnimImage::Animate() {
  const int64_t now = platform::Millisecs();
  // With a delay of 50 the step comes after 51 ms at the earliest. Timing restarts from now, so a
  // late draw skips no frames.
  if (now <= lastFrameTime_ + frameDelay_) return;
  lastFrameTime_ = now;
  frame_ += 1;
  // With 5 frames, the step from 3 to 4 wraps to 0. If loops_ was 1 it drops to 0 and the frame
  // becomes 4; a loops_ of -1 is not counted down.
  if (frame_ < frameCount_ - 1) return;
  frame_ = 0;
  if (loops_ > 0) {
    loops_ -= 1;
    if (loops_ <= 0) frame_ = frameCount_ - 1;
  }
}

void AnimImage::ApplyDrawState() {
  if (ownDrawState_ != 1) return;
  platform::Graphics& g = platform::Gfx();
  g.SetColor(red_, green_, blue_);
  g.SetAlpha(alpha_);
  // Keeps a turned frame over the same rectangle: at 180 degrees the frame, turned
  // about its top-left, is shifted back by its whole size.
  const double half = std::abs(std::sin(double(rotation_) / 2.0 * std::numbers::pi / 180.0));
  const float fw = strip_ ? strip_->GetFrameWidth() : 0.0f;
  const float fh = strip_ ? strip_->GetFrameHeight() : 0.0f;
  // A frame 40 wide at scale 1, turned 90 degrees, gets an origin x of about 28 (40 times the sine
  // of 45 degrees).
  g.SetOrigin(float(fw * scaleX_ * half), float(fh * scaleY_ * half));
  ApplyTransform();
}

void AnimImage::Draw() {
  if (!IsVisible()) return;
  if (IsAnimating()) Animate();
  ApplyDrawState();
  platform::Graphics& g = platform::Gfx();
  const float x = float(GetXInt());
  const float y = float(GetYInt());
  if (backStrip_) backStrip_->DrawFrame(x, y, frame_);
  // Set after the back strip, so the object's blend applies to the front strip alone. Solid is put
  // back below because ResetDrawState does not touch the blend.
  g.SetBlend(blend_);
  if (strip_) strip_->DrawFrame(x, y, frame_);
  g.SetBlend(platform::kBlendSolid);
  ResetDrawState();
}
