#pragma once
// Pixel assertions for drawing tests: a failure names the pixel, what it holds and
// the colour that was expected there.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/pixmap.h"

namespace platform::testing {

inline std::string ColourText(uint32_t argb) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", unsigned(argb & 0xFFFFFF));
  return text;
}

// Each colour channel within `tolerance` of the expected one (alpha is not compared).
inline ::testing::AssertionResult PixelIs(const Pixmap& p, int x, int y, uint32_t expected,
                                          int tolerance = 2) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) {
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") lies outside the " << p.width
                                         << " x " << p.height << " picture";
  }
  const uint32_t actual = p.At(x, y);
  for (int shift : {16, 8, 0}) {
    const int a = int(actual >> shift) & 255, e = int(expected >> shift) & 255;
    if (std::abs(a - e) > tolerance) {
      return ::testing::AssertionFailure()
             << "pixel (" << x << "," << y << ") is " << ColourText(actual) << ", expected "
             << ColourText(expected) << " (tolerance " << tolerance << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace platform::testing
