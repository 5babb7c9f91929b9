/*
 * Holds the geometry common to drawn objects: moving, swapping depths, finding turned corners and
 * copying properties to a clone. Corner works in the object's own scaled space, has RotatePoint
 * turn the point about the centre, and adds the position last. RotatePoint does its work with
 * small float matrices. A separate helper draws a clipped window onto an image.
 */
#include "scene/drawable.h"

#include <cmath>
#include <numbers>

#include "platform/error.h"
#include "platform/graphics.h"

namespace {

using Mat3 = std::array<std::array<float, 3>, 3>;

// a = a x b with every product and partial sum in single precision, so the turned
// points come out exactly as the game's float matrix product gives them.
void MultiplyInto(Mat3& a, const Mat3& b) {
  // The product is gathered in r because a is still being read while the sums are formed.
  Mat3 r{};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      float sum = 0.0f;
      for (int k = 0; k < 3; ++k) sum = sum + a[row][k] * b[k][col];
      r[row][col] = sum;
    }
  }
  a = r;
}

Mat3 Translation(float dx, float dy) { return Mat3{{{1, 0, dx}, {0, 1, dy}, {0, 0, 1}}}; }

}  // namespace

void Drawable::SetCentreHandle(int flag) {
  if (flag == 0 || flag == 1) centreHandle_ = flag;
}

void Drawable::Move(float dx, float dy, int mode) {
  if (mode != 0) return;
  x_ += dx;
  y_ += dy;
}

// Goes through the virtual accessors, so a subclass that overrides depth handling sees the change.
void Drawable::SwapDepth(Drawable& other) {
  int mine = GetDepth();
  SetDepth(other.GetDepth());
  other.SetDepth(mine);
}

// The matrices combine right to left: move the pivot to the origin, turn, move back. Turning (10,
// 0) by 90 degrees about (5, 5) gives (10, 10).
std::array<float, 2> Drawable::RotatePoint(float px, float py, float cx, float cy, float angle) {
  const double radians = double(angle) * std::numbers::pi / 180.0;
  const float c = float(std::cos(radians));
  const float s = float(std::sin(radians));
  Mat3 rotation{{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
  Mat3 toOrigin = Translation(-cx, -cy);
  Mat3 back = Translation(cx, cy);
  // The point is a column in the first column of the matrix; the 1 below it lets the translations
  // take effect. The result is read from that same column.
  Mat3 point{{{px, 0, 0}, {py, 0, 0}, {1, 0, 0}}};
  MultiplyInto(rotation, toOrigin);
  MultiplyInto(back, rotation);
  MultiplyInto(back, point);
  return {back[0][0], back[1][0]};
}

std::array<float, 2> Drawable::Corner(int type) const {
  const float w = float(width_) * scaleX_;
  const float h = float(height_) * scaleY_;
  const float cx = float(w / 2.0);
  const float cy = float(h / 2.0);
  std::array<float, 2> p;
  switch (type) {
    case 0:
      // The centre is the pivot, so it needs no turning. For comparison, a 20 x 10 object at (100,
      // 50) turned by 90 degrees has its top-left corner at (115, 45).
      p = {cx, cy};
      break;
    case 1:
      p = RotatePoint(0, 0, cx, cy, rotation_);
      break;
    case 2:
      p = RotatePoint(w, 0, cx, cy, rotation_);
      break;
    case 3:
      p = RotatePoint(0, h, cx, cy, rotation_);
      break;
    case 4:
      p = RotatePoint(w, h, cx, cy, rotation_);
      break;
    default:
      throw GameError("Invalid corner type.");
  }
  return {p[0] + x_, p[1] + y_};
}

void Drawable::CopyPropertiesTo(Drawable& copy) const {
  copy.midHandle_ = midHandle_;
  copy.centreHandle_ = centreHandle_;
  copy.ownDrawState_ = ownDrawState_;
  copy.visible_ = visible_;
  copy.alpha_ = alpha_;
  copy.blend_ = blend_;
  copy.red_ = red_;
  copy.green_ = green_;
  copy.blue_ = blue_;
  // Truncation is toward zero: 12.7 becomes 12 and -3.5 becomes -3.
  copy.x_ = float(int(x_));
  copy.y_ = float(int(y_));
  copy.width_ = width_;
  copy.height_ = height_;
  copy.rotation_ = rotation_;
  copy.scaleX_ = scaleX_;
  copy.scaleY_ = scaleY_;
  // Written straight to the field, so no SetDepth override runs on the copy.
  copy.depth_ = depth_;
}

void DrawClipped(platform::Image& image, float x, float y, float offsetX, float offsetY, float width,
                 float height) {
  platform::Graphics& g = platform::Gfx();
  g.SetViewport(int(x), int(y), int(width), int(height));
  g.DrawImage(image, x - offsetX, y - offsetY);
  // The whole display is set, not the viewport in force before the call, so a caller using a
  // narrower one must set it again.
  g.SetViewport(0, 0, g.Width(), g.Height());
}
