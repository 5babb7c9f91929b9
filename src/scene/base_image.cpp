/*
 * Common ground of the picture drawables: it loads pictures or throws, shares them with clones,
 * and passes an object's colour, alpha, origin and transform to the platform's graphics. Those
 * settings are held outside the object, so a draw that applies them is followed by ResetDrawState,
 * or they would carry over into what is drawn next.
 */
#include "scene/base_image.h"

#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/image.h"

std::shared_ptr<platform::Image> BaseImage::LoadImage(const std::string& url, int flags) {
  auto image = platform::Image::Load(url, flags);
  CheckLoaded(image, url);
  return image;
}

std::shared_ptr<ImageStrip> BaseImage::LoadImageStrip(const std::string& url, int frameCount, int flags) {
  auto strip = ImageStrip::Create(url, frameCount, flags);
  CheckLoaded(strip->GetImage(), url);
  return strip;
}

void BaseImage::ThrowLoadFailed(const std::string& url) { throw GameError("Failed to load image " + url); }

void BaseImage::ResetDrawState() {
  platform::Graphics& g = platform::Gfx();
  g.SetColor(255, 255, 255);
  g.SetAlpha(1.0f);
  g.SetTransform(rotation_, scaleX_, scaleY_);
  g.SetOrigin(0.0f, 0.0f);
}

void BaseImage::FreeImages() {
  image_.reset();
  backImage_.reset();
  strip_.reset();
  backStrip_.reset();
}

void BaseImage::CopyImageTo(BaseImage& copy) const {
  CopyPropertiesTo(copy);
  // Only the pointers are copied; the clone keeps the same pictures alive after FreeImages on the
  // original.
  copy.image_ = image_;
  copy.backImage_ = backImage_;
  copy.strip_ = strip_;
  copy.backStrip_ = backStrip_;
  copy.kind_ = kind_;
}

// The handle is set on the picture itself, so other objects sharing that picture are affected too.
void BaseImage::CentreHandles(bool withBack) {
  if (midHandle_ != 1) return;
  if (image_) image_->MidHandle();
  if (withBack && backImage_) backImage_->MidHandle();
}

void BaseImage::ApplyOwnState(bool withAlpha) {
  if (ownDrawState_ != 1) return;
  platform::Graphics& g = platform::Gfx();
  g.SetColor(red_, green_, blue_);
  if (withAlpha) g.SetAlpha(alpha_);
  ApplyCentreOrigin();
  ApplyTransform();
}

void BaseImage::ApplyCentreOrigin() {
  if (centreHandle_ != 1) return;
  // A width of 100 at scale 0.5 gives an origin x of 25.
  platform::Gfx().SetOrigin(float(width_ * scaleX_ / 2.0), float(height_ * scaleY_ / 2.0));
}

void BaseImage::ApplyTransform() { platform::Gfx().SetTransform(rotation_, scaleX_, scaleY_); }
