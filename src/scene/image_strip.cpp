/*
 * Splits one image evenly into side-by-side frames and draws them singly. Create loads the picture
 * and leaves the rest to FromImage, which works out the frame size and texture tables once.
 * DrawFrame relies on the frame size alone and cuts its window in image pixels, without the
 * tables.
 */
#include "scene/image_strip.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/image.h"

std::shared_ptr<ImageStrip> ImageStrip::Create(const std::string& url, int frameCount, int flags) {
  // Checked here as well as in FromImage, so a bad count throws before anything is loaded.
  if (frameCount < 1) throw GameError("Invalid frame count. " + std::to_string(frameCount));
  return FromImage(platform::Image::Load(url, flags), frameCount);
}

std::shared_ptr<ImageStrip> ImageStrip::FromImage(std::shared_ptr<platform::Image> image, int frameCount) {
  if (frameCount < 1) throw GameError("Invalid frame count. " + std::to_string(frameCount));
  auto strip = std::make_shared<ImageStrip>();
  strip->image_ = std::move(image);
  strip->frameCount_ = frameCount;
  if (strip->image_) {
    strip->imageWidth_ = strip->image_->Width();
    strip->imageHeight_ = strip->image_->Height();
  }
  const float w = float(strip->imageWidth_);
  const float h = float(strip->imageHeight_);
  strip->frameWidth_ = w / float(frameCount);
  strip->frameHeight_ = h;
  // The share of a power-of-two texture that the image fills. With 4 frames in a width of 300, the
  // texture is 512 wide and frame 2 runs from 150 / 512 = 0.293 to 225 / 512 = 0.439.
  const float su = w / NextPowerOfTwo(w);
  const float sv = h / NextPowerOfTwo(h);
  // A zero width would make this divide by zero, so the frame count is used instead.
  const float perRow = strip->frameWidth_ > 0 ? w / strip->frameWidth_ : float(frameCount);
  const int wholePerRow = std::max(1, int(perRow));
  strip->left_.resize(frameCount);
  strip->top_.resize(frameCount);
  strip->right_.resize(frameCount);
  strip->bottom_.resize(frameCount);
  for (int i = 0; i < frameCount; ++i) {
    const float px = std::fmod(float(i), perRow) * strip->frameWidth_ * su;
    const float py = float(i / wholePerRow) * strip->frameHeight_ * sv;
    // An empty image has no texture; its tables stay 0.
    if (w <= 0 || h <= 0) continue;
    strip->left_[i] = px / w;
    strip->top_[i] = py / h;
    strip->right_[i] = (px + strip->frameWidth_ * su) / w;
    strip->bottom_[i] = (py + strip->frameHeight_ * sv) / h;
  }
  return strip;
}

// Zero and negative sizes give 1, which keeps the divisions in FromImage defined; 256 stays 256
// and 300 becomes 512.
float ImageStrip::NextPowerOfTwo(float n) {
  float p = 1.0f;
  while (p < n) p *= 2.0f;
  return p;
}

// The index is checked before the image, so a bad frame throws even when the strip has no image or
// was freed.
void ImageStrip::DrawFrame(float x, float y, int frame) {
  if (frame < 0 || frame >= frameCount_) {
    throw GameError("Index out of range! Index = " + std::to_string(frame) +
                    ", Length = " + std::to_string(frameCount_));
  }
  if (!image_) return;
  const platform::SourceRect src{float(frame) * frameWidth_, 0.0f, frameWidth_, frameHeight_};
  platform::Gfx().DrawImageRect(*image_, x, y, frameWidth_, frameHeight_, src);
}
