/*
 * Checks the state and geometry that drawable objects share, using plain rectangles and an image
 * without a picture. Setters are followed by getters to show which values are accepted, and corner
 * positions are worked out from position, size, scale and rotation together.
 */
#include "scene/drawable.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "scene/colour_rect.h"
#include "scene/simple_image.h"

namespace {

std::shared_ptr<ColourRect> Box(float x, float y, int w, int h) {
  return ColourRect::Create(x, y, w, h, 0, 0, 0);
}

TEST(Drawable, NewObjectDefaults) {
  auto d = SimpleImage::Create(nullptr, 0, 0);
  EXPECT_EQ(d->GetBlend(), 2);
  EXPECT_EQ(d->GetRed(), 255);
  EXPECT_EQ(d->GetGreen(), 255);
  EXPECT_EQ(d->GetBlue(), 255);
  EXPECT_EQ(d->GetScaleX(), 1.0f);
  EXPECT_EQ(d->GetScaleY(), 1.0f);
  EXPECT_EQ(d->GetRotation(), 0.0f);
  EXPECT_EQ(d->GetDepth(), 0);
  EXPECT_TRUE(d->IsVisible());
  EXPECT_EQ(d->GetAlpha(), 1.0f);
  EXPECT_EQ(d->GetMidHandle(), 1);
  EXPECT_EQ(d->GetCentreHandle(), 1);
  EXPECT_EQ(d->GetOwnDrawState(), 1);
}

TEST(Drawable, FlagsAndMoves) {
  auto d = Box(10, 20, 5, 5);
  d->SetCentreHandle(2);
  // A value other than 0 or 1 is ignored and the old flag stays, unlike SetVisible below, where 2
  // hides the object.
  EXPECT_EQ(d->GetCentreHandle(), 1);
  d->SetCentreHandle(0);
  EXPECT_EQ(d->GetCentreHandle(), 0);
  // A last argument of 1 leaves the object where it is. The next move confirms it for y too: 20 -
  // 5 = 15.
  d->Move(5, 5, 1);
  EXPECT_EQ(d->GetX(), 10.0f);
  d->Move(5, -5, 0);
  EXPECT_EQ(d->GetX(), 15.0f);
  EXPECT_EQ(d->GetY(), 15.0f);
  d->SetVisible(2);  // only exactly 1 shows
  EXPECT_FALSE(d->IsVisible());
  d->SetPosition(-3.7f, 2.9f);
  // Whole coordinates are cut towards zero, so -3.7 gives -3 and not -4.
  EXPECT_EQ(d->GetXInt(), -3);
  EXPECT_EQ(d->GetYInt(), 2);
}

TEST(Drawable, CornersOfAnUnturnedObject) {
  auto d = Box(10, 20, 100, 50);
  struct Case {
    int type;
    float x, y;
  };
  // Type 0 is the centre, 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45; 1 to 4 are top left, top right,
  // bottom left and bottom right.
  for (const Case c : {Case{0, 60, 45}, {1, 10, 20}, {2, 110, 20}, {3, 10, 70}, {4, 110, 70}}) {
    const auto p = d->Corner(c.type);
    EXPECT_FLOAT_EQ(p[0], c.x) << "type " << c.type;
    EXPECT_FLOAT_EQ(p[1], c.y) << "type " << c.type;
  }
}

TEST(Drawable, CornerOfATurnedAndScaledObject) {
  auto d = Box(0, 0, 100, 50);
  d->SetRotation(90);
  // The turn is about the centre (50, 25): the corner's offset (-50, -25) becomes (25, -50), which
  // gives (75, -25).
  auto p = d->Corner(1);
  EXPECT_NEAR(p[0], 75.0f, 1e-4);
  EXPECT_NEAR(p[1], -25.0f, 1e-4);
  // Scale 2 doubles the box about (0, 0) before turning about the new centre (100, 50).
  d->SetScale(2, 2);
  p = d->Corner(4);
  EXPECT_NEAR(p[0], 50.0f, 1e-4);
  EXPECT_NEAR(p[1], 150.0f, 1e-4);
}

TEST(Drawable, RotatePointIsClockwiseOnScreen) {
  // With y growing downwards, a quarter turn takes the positive x axis to the positive y axis.
  const auto p = Drawable::RotatePoint(10, 0, 0, 0, 90);
  EXPECT_NEAR(p[0], 0.0f, 1e-5);
  EXPECT_NEAR(p[1], 10.0f, 1e-5);
  const auto q = Drawable::RotatePoint(5, 5, 5, 5, 33);
  EXPECT_FLOAT_EQ(q[0], 5.0f);
  EXPECT_FLOAT_EQ(q[1], 5.0f);
}

TEST(Drawable, InvalidCornerType) {
  auto d = Box(0, 0, 1, 1);
  for (int type : {-1, 5}) {
    try {
      d->Corner(type);
      FAIL() << "type " << type;
    } catch (const GameError& e) {
      EXPECT_STREQ(e.what(), "Invalid corner type.");
    }
  }
}

TEST(Drawable, SwapDepthAndDepthAbove) {
  auto a = Box(0, 0, 1, 1);
  auto b = Box(0, 0, 1, 1);
  a->SetDepth(3);
  b->SetDepth(7);
  a->SwapDepth(*b);
  EXPECT_EQ(a->GetDepth(), 7);
  EXPECT_EQ(b->GetDepth(), 3);
  // The new depth is one above the number given, whatever the object had before.
  a->SetDepthAbove(10);
  EXPECT_EQ(a->GetDepth(), 11);
}

}  // namespace
