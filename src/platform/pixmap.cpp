#include "platform/pixmap.h"

#include <algorithm>

namespace platform {

Pixmap Pixmap::Create(int w, int h, uint32_t fill) {
  Pixmap p;
  p.width = std::max(0, w);
  p.height = std::max(0, h);
  p.pixels.assign(size_t(p.width) * size_t(p.height), fill);
  return p;
}

Pixmap Pixmap::Window(int x, int y, int w, int h) const {
  // In 64 bits: a far-off window must not overflow on its way to being clipped.
  auto clip = [](int64_t v, int limit) { return int(std::clamp<int64_t>(v, 0, limit)); };
  const int x0 = clip(x, width);
  const int y0 = clip(y, height);
  const int x1 = clip(int64_t(x) + std::max(0, w), width);
  const int y1 = clip(int64_t(y) + std::max(0, h), height);
  // A window that misses the picture is empty in both directions.
  if (x1 <= x0 || y1 <= y0) return Create(0, 0);
  Pixmap out = Create(x1 - x0, y1 - y0);
  for (int row = y0; row < y1; ++row) {
    std::copy_n(pixels.begin() + (size_t(row) * width + x0), out.width,
                out.pixels.begin() + size_t(row - y0) * out.width);
  }
  return out;
}

}  // namespace platform
