#pragma once
// Internal to the platform layer: the finished picture scaled to a larger window,
// bilinearly, keeping its shape (centred, black bars where the shapes differ). Any
// part of the window is computed from the one mapping of the whole picture, so
// scaling only the parts a frame changed gives exactly the pixels scaling it all
// gives there. Pure arithmetic, no SDL.
#include <cstdint>
#include <vector>

#include "platform/damage.h"

namespace platform::detail {

class PictureScale {
 public:
  // For one axis: each window pixel reads picture pixels first and first + 1 (or
  // first alone at the edges) with weight w / 256 on the second.
  struct Tap {
    int first = 0;
    int second = 0;
    uint32_t weight = 0;
  };

  static PictureScale Create(int pictureW, int pictureH, int windowW, int windowH);

  int WindowWidth() const { return windowW_; }
  int WindowHeight() const { return windowH_; }
  // Where the picture lands in the window; the rest is bars.
  const PixelRect& Area() const { return area_; }
  // The window pixels whose value reads any pixel of this part of the picture.
  PixelRect Cover(const PixelRect& part) const;
  // Computes the window pixels of this rectangle (cut to the picture's area) from the
  // picture. Pitches are in pixels; pixels are 0xAARRGGBB, written opaque.
  void Scale(const uint32_t* picture, int picturePitch, uint32_t* window, int windowPitch,
             const PixelRect& rect) const;
  // The whole window: the picture scaled, the bars black.
  void ScaleWhole(const uint32_t* picture, int picturePitch, uint32_t* window, int windowPitch) const;
  // A window point in picture pixels, truncated (pointer positions).
  void ToPicture(int windowX, int windowY, int& x, int& y) const;

 private:
  static std::vector<Tap> Taps(int picture, int window);
  int pictureW_ = 0, pictureH_ = 0, windowW_ = 0, windowH_ = 0;
  PixelRect area_;
  std::vector<Tap> columns_, rows_;  // by window pixel inside the area
};

}  // namespace platform::detail
