#pragma once
// Checks for the screenshot programs: that a picture of the game's own artwork stands where
// the layout puts it. The screen must show the picture's opaque pixels at their edges (the
// outline of a frame, the letters of a title) unchanged there; an edge is where the eye
// finds a misplaced panel, and a picture shifted by a few pixels loses most of its edges
// while a flat inside would still match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/embedded.h"
#include "platform/pixmap.h"

namespace wimsels_test {

// An embedded picture ("Images/Texts/Text_Large_Quit.png") and where its top-left corner
// belongs on the screen.
struct Placed {
  std::string picture;
  int x = 0;
  int y = 0;
};

// The share of the picture's opaque edge pixels that the screen shows with the picture's
// top-left corner at (x, y), each colour channel within `tolerance`; -1 when the picture
// is not embedded or has no such pixel on the screen.
inline double ShownShare(const platform::Pixmap& screen, const platform::Pixmap& picture, int x0, int y0,
                         int tolerance = 24) {
  auto alpha = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return 0;
    return int(picture.At(x, y) >> 24);
  };
  auto channelsNear = [&](uint32_t a, uint32_t b) {
    for (int shift : {16, 8, 0}) {
      if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > tolerance) return false;
    }
    return true;
  };
  constexpr int kReach = 2;
  int edges = 0, shown = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (alpha(x, y) != 255) continue;
      const int sx = x0 + x, sy = y0 + y;
      if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
      bool edge = false;
      for (int dy = -kReach; dy <= kReach && !edge; ++dy) {
        for (int dx = -kReach; dx <= kReach && !edge; ++dx) edge = alpha(x + dx, y + dy) < 128;
      }
      if (!edge) continue;
      ++edges;
      if (channelsNear(screen.At(sx, sy), picture.At(x, y))) ++shown;
    }
  }
  return edges == 0 ? -1 : double(shown) / edges;
}

// The best share within a pixel of the place: the renderer rounds positions that tweens
// leave between pixels either way.
inline double ShownShare(const platform::Pixmap& screen, const Placed& placed) {
  const auto bytes = platform::FindEmbedded(placed.picture);
  if (!bytes) return -1;
  const auto picture = platform::DecodeImage(*bytes);
  if (!picture) return -1;
  double best = -1;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx)
      best = std::max(best, ShownShare(screen, *picture, placed.x + dx, placed.y + dy));
  }
  return best;
}

// Expects each picture at its place: at least `share` of its edges shown there (what lies
// over a picture, a button or the pointer, takes a few of them).
inline void ExpectShows(const platform::Pixmap& screen, const std::vector<Placed>& pictures,
                        const std::string& shot, double share = 0.9) {
  for (const Placed& p : pictures) {
    const double shown = ShownShare(screen, p);
    EXPECT_GE(shown, share) << shot << ": " << p.picture << " at (" << p.x << ", " << p.y << ") shows "
                            << int(shown * 100) << "% of its edges";
  }
}

}  // namespace wimsels_test
