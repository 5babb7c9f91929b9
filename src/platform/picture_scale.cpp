#include "platform/picture_scale.h"

#include <algorithm>
#include <cstdlib>

namespace platform::detail {

PictureScale PictureScale::Create(int pictureW, int pictureH, int windowW, int windowH) {
  PictureScale s;
  s.pictureW_ = std::max(pictureW, 1);
  s.pictureH_ = std::max(pictureH, 1);
  s.windowW_ = std::max(windowW, 0);
  s.windowH_ = std::max(windowH, 0);
  // The picture's shape kept, centred: as wide as the window when the window is the
  // wider shape's opposite, else as high, the other side rounded down.
  const long long wide = (long long)s.windowW_ * s.pictureH_, high = (long long)s.windowH_ * s.pictureW_;
  int w = s.windowW_, h = s.windowH_;
  if (wide > high) w = int(high / s.pictureH_);
  if (high > wide) h = int(wide / s.pictureW_);
  s.area_ = PixelRect{(s.windowW_ - w) / 2, (s.windowH_ - h) / 2, w, h};
  s.columns_ = Taps(s.pictureW_, w);
  s.rows_ = Taps(s.pictureH_, h);
  return s;
}

std::vector<PictureScale::Tap> PictureScale::Taps(int picture, int window) {
  // Window pixel i samples the picture at its centre, (i + 0.5) * picture / window,
  // less half a pixel to land between picture pixel centres; in whole numbers, times
  // 2 * window.
  std::vector<Tap> taps(size_t(std::max(window, 0)));
  const long long twice = 2LL * window;
  for (int i = 0; i < window; ++i) {
    const long long at = (2LL * i + 1) * picture - window;
    Tap& t = taps[size_t(i)];
    if (at <= 0) continue;  // before the first centre: the first pixel alone
    const long long first = at / twice, rest = at % twice;
    if (first >= picture - 1) {
      t.first = t.second = picture - 1;
      continue;
    }
    t.first = int(first);
    t.second = int(first) + 1;
    t.weight = uint32_t((rest * 256 + window) / twice);
  }
  return taps;
}

namespace {

// The window pixels i (from lo) whose two taps reach into [from, to).
void Reach(const std::vector<PictureScale::Tap>& taps, int from, int to, int& lo, int& hi) {
  lo = 0;
  while (lo < int(taps.size()) && taps[size_t(lo)].second < from) ++lo;
  hi = int(taps.size()) - 1;
  while (hi >= 0 && taps[size_t(hi)].first >= to) --hi;
}

uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t keep = 256 - w;
  const uint32_t rb = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const uint32_t g = (((a & 0xFF00u) * keep + (b & 0xFF00u) * w) >> 8) & 0xFF00u;
  return rb | g;
}

}  // namespace

PixelRect PictureScale::Cover(const PixelRect& part) const {
  if (part.Empty() || area_.Empty()) return {};
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  Reach(columns_, part.x, part.x + part.w, x0, x1);
  Reach(rows_, part.y, part.y + part.h, y0, y1);
  if (x1 < x0 || y1 < y0) return {};
  return PixelRect{area_.x + x0, area_.y + y0, x1 - x0 + 1, y1 - y0 + 1};
}

void PictureScale::Scale(const uint32_t* picture, int picturePitch, uint32_t* window, int windowPitch,
                         const PixelRect& rect) const {
  const PixelRect cut = Intersection(rect, area_);
  for (int y = cut.y; y < cut.y + cut.h; ++y) {
    const Tap& row = rows_[size_t(y - area_.y)];
    const uint32_t* top = picture + ptrdiff_t(row.first) * picturePitch;
    const uint32_t* bottom = picture + ptrdiff_t(row.second) * picturePitch;
    uint32_t* out = window + ptrdiff_t(y) * windowPitch;
    for (int x = cut.x; x < cut.x + cut.w; ++x) {
      const Tap& c = columns_[size_t(x - area_.x)];
      const uint32_t upper = Mix(top[c.first], top[c.second], c.weight);
      const uint32_t lower = Mix(bottom[c.first], bottom[c.second], c.weight);
      out[x] = Mix(upper, lower, row.weight) | 0xFF000000u;
    }
  }
}

void PictureScale::ScaleWhole(const uint32_t* picture, int picturePitch, uint32_t* window,
                              int windowPitch) const {
  for (int y = 0; y < windowH_; ++y) {
    uint32_t* out = window + ptrdiff_t(y) * windowPitch;
    if (y < area_.y || y >= area_.y + area_.h) {
      std::fill(out, out + windowW_, 0xFF000000u);
      continue;
    }
    std::fill(out, out + area_.x, 0xFF000000u);
    std::fill(out + area_.x + area_.w, out + windowW_, 0xFF000000u);
  }
  Scale(picture, picturePitch, window, windowPitch, area_);
}

void PictureScale::ToPicture(int windowX, int windowY, int& x, int& y) const {
  // As SDL maps the pointer onto a logical size: less the bar, over the scale, truncated.
  x = area_.w > 0 ? int(float(windowX - area_.x) * float(pictureW_) / float(area_.w)) : 0;
  y = area_.h > 0 ? int(float(windowY - area_.y) * float(pictureH_) / float(area_.h)) : 0;
}

}  // namespace platform::detail
