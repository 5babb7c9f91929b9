#pragma once
// Internal to the platform layer: the parts of the picture a frame changed, as a few
// rectangles in picture pixels. Pure arithmetic, no SDL.
#include <cstddef>
#include <vector>

namespace platform::detail {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  long long Area() const { return Empty() ? 0 : (long long)w * h; }
  bool Meets(const PixelRect& o) const;
  bool Contains(const PixelRect& o) const;
  bool operator==(const PixelRect& o) const = default;
};

PixelRect Intersection(const PixelRect& a, const PixelRect& b);
PixelRect Union(const PixelRect& a, const PixelRect& b);

// The damaged rectangles of one frame on a screen of width x height.
class Damage {
 public:
  static constexpr std::size_t kMaxRects = 8;

  static Damage Create(int width, int height) { return Damage(width, height); }
  // Adds a rectangle, cut to the screen.
  void Add(const PixelRect& r);
  void AddWhole() { whole_ = true; }
  // Grows the rectangle at index i to cover r as well.
  void Grow(std::size_t i, const PixelRect& r);
  // Merges rectangles that overlap or touch, and the closest ones while there are
  // more than kMaxRects; most of the screen damaged becomes the whole screen.
  void Settle();
  bool Whole() const { return whole_; }
  bool Nothing() const { return !whole_ && rects_.empty(); }
  // The rectangles (the whole screen as one when Whole).
  std::vector<PixelRect> Rects() const;

 private:
  Damage(int width, int height) : screen_{0, 0, width, height} {}
  void MergeTouching();

  PixelRect screen_;
  std::vector<PixelRect> rects_;
  bool whole_ = false;
};

}  // namespace platform::detail
