#pragma once
#include <memory>

#include "scene/base_image.h"

namespace platform {
struct Pixmap;
}

// One tile of a larger picture, drawn at its owner's position plus its offset in the
// picture, with whatever draw state is in force.
class QuadImage : public BaseImage {
 public:
  // The tile is a copy of the window (x, y, w, h) of the pixel map; the window is
  // clipped to the map. The size is the whole map's.
  static std::shared_ptr<QuadImage> Create(const platform::Pixmap& pixmap, int x, int y, int w, int h);
  // The tile shares a picture already cut at (x, y) from a whole map of fullW x fullH.
  static std::shared_ptr<QuadImage> Create(std::shared_ptr<platform::Image> tile, int x, int y, int fullW,
                                           int fullH);

  // Tiles are never cloned on their own: null.
  std::shared_ptr<Drawable> Clone() override { return nullptr; }
  void Draw() override;
  void ApplyDrawState() override;

  void SetOffset(int x, int y) {
    offsetX_ = x;
    offsetY_ = y;
  }
  int GetOffsetX() const { return offsetX_; }
  int GetOffsetY() const { return offsetY_; }
  void SetAngle(double angle) { angle_ = angle; }
  double GetAngle() const { return angle_; }
  void SetDistance(double distance) { distance_ = distance; }
  double GetDistance() const { return distance_; }

 private:
  int offsetX_ = 0, offsetY_ = 0;
  double angle_ = 0.0, distance_ = 0.0;
};
