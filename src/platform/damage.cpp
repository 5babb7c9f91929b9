/*
 * Gathers the parts of the screen a frame changed and reduces them to a short list to redraw.
 * Rectangles are cut to the screen as they come in, so the later area sums compare fairly with the
 * screen's. Settle does the merging and may switch to the whole screen; Rects only reports the
 * current state, so before Settle it can return overlapping or numerous rectangles.
 */
#include "platform/damage.h"

#include <algorithm>
#include <limits>

namespace platform::detail {

bool PixelRect::Meets(const PixelRect& o) const { return !Intersection(*this, o).Empty(); }

bool PixelRect::Contains(const PixelRect& o) const {
  return o.Empty() || (x <= o.x && y <= o.y && x + w >= o.x + o.w && y + h >= o.y + o.h);
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  // An empty rectangle must not count, or its corner would stretch the bounds.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

void Damage::Add(const PixelRect& r) {
  const PixelRect cut = Intersection(r, screen_);
  if (!cut.Empty()) rects_.push_back(cut);
}

void Damage::Grow(size_t i, const PixelRect& r) { rects_[i] = Intersection(Union(rects_[i], r), screen_); }

namespace {

// Rectangles that overlap or share an edge are better drawn as one.
bool Touch(const PixelRect& a, const PixelRect& b) {
  // Unlike Meets, this accepts a shared edge or corner: x 0 with w 10 touches x 10.
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace

void Damage::MergeTouching() {
  bool merged = true;
  // A union can reach rectangles that neither part touched, so the search restarts after each
  // merge until a full pass finds none.
  while (merged) {
    merged = false;
    for (size_t i = 0; i < rects_.size() && !merged; ++i) {
      for (size_t j = i + 1; j < rects_.size(); ++j) {
        if (Touch(rects_[i], rects_[j])) {
          rects_[i] = Union(rects_[i], rects_[j]);
          rects_.erase(rects_.begin() + std::ptrdiff_t(j));
          merged = true;
          break;
        }
      }
    }
  }
}

void Damage::Settle() {
  if (whole_) return;
  MergeTouching();
  while (rects_.size() > kMaxRects) {
    // The pair whose union adds the least area beyond the two.
    size_t bi = 0, bj = 1;
    long long best = std::numeric_limits<long long>::max();
    for (size_t i = 0; i < rects_.size(); ++i) {
      for (size_t j = i + 1; j < rects_.size(); ++j) {
        // Two 10 x 10 squares at x 0 and x 20 have a 30 x 10 union: 300 - 100 - 100 = 100 extra.
        const long long extra = Union(rects_[i], rects_[j]).Area() - rects_[i].Area() - rects_[j].Area();
        if (extra < best) {
          best = extra;
          bi = i;
          bj = j;
        }
      }
    }
    rects_[bi] = Union(rects_[bi], rects_[bj]);
    rects_.erase(rects_.begin() + std::ptrdiff_t(bj));
    MergeTouching();
  }
  // Nothing overlaps after the merging, so no pixel is counted twice.
  long long area = 0;
  for (const PixelRect& r : rects_) area += r.Area();
  // Past about half the screen, drawing it all costs no more and is one present.
  if (area * 2 > screen_.Area()) whole_ = true;
}

std::vector<PixelRect> Damage::Rects() const {
  if (whole_) return {screen_};
  return rects_;
}

}  // namespace platform::detail
