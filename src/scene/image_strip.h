#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
}

// One image holding a row of equal animation frames side by side. A frame is drawn
// as the pixel window of its column, so the whole strip stays one texture.
class ImageStrip {
 public:
  // Loads the image (a failed load leaves it null; BaseImage::LoadImageStrip reports
  // it) and builds the per-frame texture-coordinate tables. frameCount must be >= 1.
  static std::shared_ptr<ImageStrip> Create(const std::string& url, int frameCount, int flags = -1);
  // The same over an image already in memory (null allowed).
  static std::shared_ptr<ImageStrip> FromImage(std::shared_ptr<platform::Image> image, int frameCount);
  // The smallest power of two >= n, from 1.
  static float NextPowerOfTwo(float n);

  void Free() { image_.reset(); }
  // Draws frame 0 .. frameCount - 1 stretched to frameWidth x frameHeight at (x, y)
  // with the current draw state; other frames raise the index error.
  void DrawFrame(float x, float y, int frame);

  const std::shared_ptr<platform::Image>& GetImage() const { return image_; }
  int GetFrameCount() const { return frameCount_; }
  int GetImageWidth() const { return imageWidth_; }
  int GetImageHeight() const { return imageHeight_; }
  float GetFrameWidth() const { return frameWidth_; }
  float GetFrameHeight() const { return frameHeight_; }
  // Texture coordinates of each frame as fractions of a power-of-two texture, for
  // back ends that draw strips that way.
  float Left(int frame) const { return left_.at(frame); }
  float Top(int frame) const { return top_.at(frame); }
  float Right(int frame) const { return right_.at(frame); }
  float Bottom(int frame) const { return bottom_.at(frame); }

 private:
  std::shared_ptr<platform::Image> image_;
  int frameCount_ = 0;
  int imageWidth_ = 0, imageHeight_ = 0;
  float frameWidth_ = 0.0f, frameHeight_ = 0.0f;
  std::vector<float> left_, top_, right_, bottom_;
};
