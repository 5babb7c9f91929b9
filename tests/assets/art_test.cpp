// Properties of the pictures that the game's drawing relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "asset_fixture.h"

namespace {

using ArtTest = EmbeddedAssetsTest;

// One colour channel from 0 to 255: shift 16 gives red, 8 green and 0 blue.
int Grey(uint32_t argb, int shift) { return int((argb >> shift) & 255); }

// Share of pixels in the window whose alpha is at least `alpha`.
double CoveredShare(const platform::Pixmap& p, int x0, int y0, int w, int h, int alpha) {
  // The window must lie inside the picture and must not be empty, since its area is the divisor.
  int covered = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) covered += Alpha(p.At(x, y)) >= alpha ? 1 : 0;
  }
  return double(covered) / (w * h);
}

// A frame has 60 * 60 = 3600 pixels, so a share of 0.35 asks for more than 1260 nearly opaque
// ones. The empty dying frame may have fewer than 36 pixels that reach even alpha 16.
TEST_F(ArtTest, EveryPieceFrameShowsAPieceAndTheHeldDyingFrameIsEmpty) {
  for (int colour = 1; colour <= kPieceColours; ++colour) {
    for (int set = 1; set <= kIdleSets; ++set) {
      const platform::Pixmap strip = Picture(kStripList[IdleStripIndex(set, colour)]);
      // Fatal on a wrong width, because the loop below would read windows beyond the picture.
      ASSERT_EQ(strip.width, kIdleFrames * kStripFrameSize);
      for (int frame = 0; frame < kIdleFrames; ++frame) {
        EXPECT_GT(CoveredShare(strip, frame * 60, 0, 60, 60, 250), 0.35)
            << "set " << set << " colour " << colour << " frame " << frame;
      }
    }
    const platform::Pixmap die = Picture(kStripList[DieStripIndex(colour)]);
    ASSERT_EQ(die.width, kDieFrames * kStripFrameSize);
    EXPECT_GT(CoveredShare(die, 0, 0, 60, 60, 250), 0.35) << "colour " << colour;
    // Frame 9 stays on screen until the piece is removed.
    EXPECT_LT(CoveredShare(die, 9 * 60, 0, 60, 60, 16), 0.01) << "colour " << colour;
  }
}

TEST_F(ArtTest, IdleSetsAreDifferentBehaviours) {
  for (int colour = 1; colour <= kPieceColours; ++colour) {
    for (int a = 1; a <= kIdleSets; ++a) {
      const platform::Pixmap first = Picture(kStripList[IdleStripIndex(a, colour)]);
      // Starting at a + 1 compares each pair once and no strip with itself. One differing pixel is
      // enough to pass.
      for (int b = a + 1; b <= kIdleSets; ++b) {
        EXPECT_NE(first.pixels, Picture(kStripList[IdleStripIndex(b, colour)]).pixels)
            << "sets " << a << " and " << b << " colour " << colour;
      }
    }
  }
}

// Equal red, green and blue give a picture no hue of its own, so a tint shows in its true colour.
TEST_F(ArtTest, TintedPicturesAreGrey) {
  for (std::string_view name : {"Images/Item_Highlight.png", "Images/Flare.png"}) {
    const platform::Pixmap p = Picture(name);
    int visible = 0;
    for (uint32_t argb : p.pixels) {
      // The colour of a fully transparent pixel is never seen, so it may be anything.
      if (Alpha(argb) == 0) continue;
      ++visible;
      EXPECT_EQ(Grey(argb, 16), Grey(argb, 8)) << name;
      EXPECT_EQ(Grey(argb, 8), Grey(argb, 0)) << name;
      // Stops at the first coloured pixel, which keeps one bad picture from reporting thousands of
      // failures.
      if (Grey(argb, 16) != Grey(argb, 8) || Grey(argb, 8) != Grey(argb, 0)) break;
    }
    // Without this a picture with no visible pixel would pass unchecked.
    EXPECT_GT(visible, 0) << name;
  }
}

// Of the 2500 pixels in the window, more than 250 must be nearly opaque so the lock is seen, and
// fewer than 1500 may reach alpha 128 so the piece is seen too.
TEST_F(ArtTest, LockOverlayLetsThePieceShowThrough) {
  const platform::Pixmap lock = Picture("Images/Item_Lock.png");
  EXPECT_GT(CoveredShare(lock, 0, 0, 50, 50, 250), 0.1);
  EXPECT_LT(CoveredShare(lock, 0, 0, 50, 50, 128), 0.6);
}

TEST_F(ArtTest, SymbolFramesAreDistinct) {
  const platform::Pixmap strip = Picture("Images/Item_Symbols.png");
  ASSERT_EQ(strip.width, kSymbolFrames * kStripFrameSize);
  for (int a = 0; a < kSymbolFrames; ++a) {
    // More than 108 of the 3600 pixels must be nearly opaque, which rules out a blank frame. Frame
    // 2, for example, spans x 120 to 179.
    EXPECT_GT(CoveredShare(strip, a * 60, 0, 60, 60, 250), 0.03) << "frame " << a;
    for (int b = a + 1; b < kSymbolFrames; ++b) {
      EXPECT_NE(strip.Window(a * 60, 0, 60, 60).pixels, strip.Window(b * 60, 0, 60, 60).pixels)
          << "frames " << a << " and " << b;
    }
  }
}

// The clear rows stop at 6 and the clear columns at 5, which leaves a little room for a soft edge
// around the tip at (13, 8).
TEST_F(ArtTest, HandPointsWithItsFingertipAtThirteenEight) {
  const platform::Pixmap hand = Picture("Images/Hand.png");
  EXPECT_GE(Alpha(hand.At(13, 8)), 200);
  // Nothing of the hand above or left of the tip.
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 50; ++x) EXPECT_EQ(Alpha(hand.At(x, y)), 0) << x << "," << y;
  }
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(Alpha(hand.At(x, y)), 0) << x << "," << y;
  }
}

TEST_F(ArtTest, SlimeHasAnOpaqueEllipticalCoreAboutItsCentre) {
  // Four slimes scaled 2.3 about their centres cover the screen only with a core of
  // these half-axes.
  const platform::Pixmap slime = Picture("Images/Slime.png");
  const double cx = slime.width / 2.0;
  const double cy = slime.height / 2.0;
  int holes = 0;
  std::string first;
  for (int y = 0; y < slime.height; ++y) {
    for (int x = 0; x < slime.width; ++x) {
      // The half moves the sample to the pixel's centre. A point 90 across and 88 down from the
      // middle gives 0.6 and 0.8, whose squares add up to 1, so it lies just on the edge of the
      // core.
      const double dx = (x + 0.5 - cx) / 150.0;
      const double dy = (y + 0.5 - cy) / 110.0;
      if (dx * dx + dy * dy <= 1.0 && Alpha(slime.At(x, y)) != 255) {
        // Only the first hole is kept for the message; the rest are counted, so a bad picture
        // gives one failure.
        if (holes++ == 0) first = std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  EXPECT_EQ(holes, 0) << "first see-through pixel at " << first;
}

TEST_F(ArtTest, BackdropHalvesJoinWithoutASeam) {
  const platform::Pixmap left = Picture("Images/Backdrops/Backdrop_01.jpg");
  const platform::Pixmap right = Picture("Images/Backdrops/Backdrop_02.jpg");
  // Must hold before the columns are compared, since the loop takes its row count from the first
  // picture and reads both.
  ASSERT_EQ(left.height, right.height);
  auto column_step = [](const platform::Pixmap& a, int ax, const platform::Pixmap& b, int bx) {
    double sum = 0;
    for (int y = 0; y < a.height; ++y) {
      for (int shift : {0, 8, 16}) sum += std::abs(Grey(a.At(ax, y), shift) - Grey(b.At(bx, y), shift));
    }
    // The mean difference per channel and row, so the result does not depend on the height.
    return sum / (a.height * 3);
  };
  const double across = column_step(left, left.width - 1, right, 0);
  // The step between the last two columns of the left half shows how much the picture varies there
  // anyway. If that is 3, a step of 6.5 across the join passes and one of 7 fails.
  const double within = column_step(left, left.width - 2, left, left.width - 1);
  EXPECT_LT(across, within + 4.0);
}

}  // namespace
