/*
 * Provides a button that picks its strip frame by state, and an image that only tracks the
 * pointer. For the button, Update tests the pointer against the scaled frame and sets state_,
 * which Draw then uses as the frame index for both strips. The enter and leave tests keep their
 * own flag, mouseOver_, and do not touch state_.
 */
#include "scene/strip_kinds.h"

#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "scene/static_image.h"

namespace {

void SizeFromStrip(BaseImage& image, const ImageStrip* strip) {
  // This is the size of the strip's picture; the size of one frame is kept apart in frameWidth_
  // and frameHeight_.
  if (strip) image.SetSize(strip->GetImageWidth(), strip->GetImageHeight());
}

}  // namespace

std::shared_ptr<StripButton> StripButton::Create(std::shared_ptr<ImageStrip> strip,
                                                 std::shared_ptr<ImageStrip> backStrip, float x, float y,
                                                 int depth) {
  auto b = std::make_shared<StripButton>();
  b->kind_ = kStripButton;
  SizeFromStrip(*b, strip.get());
  if (strip) b->SetFrameSize(int(strip->GetFrameWidth()), int(strip->GetFrameHeight()));
  b->strip_ = std::move(strip);
  b->backStrip_ = std::move(backStrip);
  b->SetPosition(x, y);
  b->SetDepth(depth);
  return b;
}

std::shared_ptr<Drawable> StripButton::Clone() {
  auto copy = std::make_shared<StripButton>();
  CopyImageTo(*copy);
  // The frame size is copied because Contains depends on it. state_ and mouseOver_ are not copied
  // here, so the clone starts as normal and not entered.
  copy->frameWidth_ = frameWidth_;
  copy->frameHeight_ = frameHeight_;
  return copy;
}

void StripButton::ApplyDrawState() {
  // The handles belong to the strips' pictures, so each strip is checked for a picture before its
  // handle is centred.
  if (midHandle_ == 1) {
    if (strip_ && strip_->GetImage()) strip_->GetImage()->MidHandle();
    if (backStrip_ && backStrip_->GetImage()) backStrip_->GetImage()->MidHandle();
  }
  ApplyOwnState(true);
}

void StripButton::Draw() {
  if (!IsVisible()) return;
  ApplyDrawState();
  platform::Graphics& g = platform::Gfx();
  const float x = float(GetXInt());
  const float y = float(GetYInt());
  // Both strips show the same state's frame. Only the front one is drawn with blend_.
  if (backStrip_) backStrip_->DrawFrame(x, y, state_);
  g.SetBlend(blend_);
  if (strip_) strip_->DrawFrame(x, y, state_);
  g.SetBlend(platform::kBlendSolid);
  ResetDrawState();
}

bool StripButton::Contains(int mx, int my, int offsetX, int offsetY) const {
  const float left = x_ + float(offsetX);
  const float top = y_ + float(offsetY);
  // Scale stretches the frame but not the offset: x 100, offset 20, frame 50 and scale 2 give 120
  // to 220. The left edge stays a float while the right one is cut to int, so at x 10.5 with frame
  // 50 and scale 1, 11 to 60 are inside.
  const int right = int(left + frameWidth_ * scaleX_);
  const int bottom = int(top + frameHeight_ * scaleY_);
  return left <= float(mx) && mx <= right && top <= float(my) && my <= bottom;
}

int StripButton::Update(int mx, int my, int offsetX, int offsetY) {
  // Outside the button the hit is not read, so a click there stays available to whoever tests
  // next.
  if (!Contains(mx, my, offsetX, offsetY)) {
    state_ = 0;
    return 0;
  }
  if (platform::In().MouseHit(1) != 0) {
    // The pressed state lasts until the next Update, which sets 1 or 0 unless there is a new hit.
    state_ = 2;
    return 1;
  }
  state_ = 1;
  return 0;
}

bool StripButton::MouseEntered(int mx, int my, int offsetX, int offsetY) {
  // Unlike the static image's test, this one does not ask whether the pointer is in the window.
  if (Contains(mx, my, offsetX, offsetY) && mouseOver_ == 0) {
    mouseOver_ = 1;
    return true;
  }
  return false;
}

bool StripButton::MouseLeft(int mx, int my, int offsetX, int offsetY) {
  if (!Contains(mx, my, offsetX, offsetY) && mouseOver_ == 1) {
    mouseOver_ = 0;
    return true;
  }
  return false;
}

// This accepts button 2 as well, whereas Update presses on button 1 only.
bool StripButton::MouseClicked() { return StaticImage::MouseClicked(); }

bool StripButton::MouseDown() { return platform::In().MouseDown(1); }

std::shared_ptr<StripImage> StripImage::Create(std::shared_ptr<ImageStrip> strip,
                                               std::shared_ptr<ImageStrip> backStrip, float x, float y,
                                               int frame) {
  auto s = std::make_shared<StripImage>();
  s->kind_ = kStripImage;
  SizeFromStrip(*s, strip.get());
  // Without a strip the frame values stay 0 and the frame argument is not used.
  if (strip) {
    s->SetFrameInfo(int(strip->GetFrameWidth()), int(strip->GetFrameHeight()), strip->GetFrameCount(), frame);
  }
  s->strip_ = std::move(strip);
  s->backStrip_ = std::move(backStrip);
  s->SetPosition(x, y);
  return s;
}

std::shared_ptr<Drawable> StripImage::Clone() {
  auto copy = std::make_shared<StripImage>();
  CopyImageTo(*copy);
  copy->SetFrameInfo(frameWidth_, frameHeight_, frameCount_, frame_);
  return copy;
}

void StripImage::SetFrameInfo(int frameWidth, int frameHeight, int frameCount, int frame) {
  frameWidth_ = frameWidth;
  frameHeight_ = frameHeight;
  frameCount_ = frameCount;
  frame_ = frame;
}

void StripImage::Draw() {
  const platform::Input& in = platform::In();
  // The position is taken from the pointer on each call, visible or not, so the one given to
  // Create lasts only until the first Draw.
  SetPosition(float(in.MouseX()), float(in.MouseY()));
  platform::Graphics& g = platform::Gfx();
  g.SetBlend(blend_);
  g.SetBlend(platform::kBlendSolid);
}
