#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "scene/circling_effects.h"
#include "scene/colour_rect.h"
#include "scene/effect_list.h"
#include "scene/follow_effects.h"
#include "scene/simple_image.h"
#include "scene/timed_effects.h"
#include "scene/turn_effects.h"
#include "scene_fixture.h"

namespace {

using SpriteEffectTest = EffectFixture;

TEST_F(SpriteEffectTest, OrbitCompletesATurnIn100StepsAndWrapsToExactlyZero) {
  auto centre = SimpleImage::Create(nullptr, 50, 50);
  auto orbit = Run(OrbitEffect::Create(sprite, centre, 10, 0.01f, 0));
  EXPECT_NEAR(sprite->GetX(), 60.0f, 1e-4);  // placed on the circle at creation
  Step(99);
  EXPECT_GT(orbit->GetAngle(), 350.0f);
  Step();
  EXPECT_EQ(orbit->GetAngle(), 0.0f);
}

TEST_F(SpriteEffectTest, CircleGoesRoundAFixedPointClockwise) {
  auto circle = Run(CircleEffect::Create(sprite, 100, 100, 20, 0.25f, 0));
  Step();  // shown at 0 degrees, then the angle moves on to 90
  EXPECT_NEAR(sprite->GetX(), 120.0f, 1e-4);
  Step();
  EXPECT_NEAR(sprite->GetX(), 100.0f, 1e-4);
  EXPECT_NEAR(sprite->GetY(), 120.0f, 1e-4);
  EXPECT_FALSE(circle->IsFinished());
}

TEST_F(SpriteEffectTest, SpiralsShrinkOntoTheirCentreAndFinish) {
  auto target = SimpleImage::Create(nullptr, 40, 40);
  auto spiral = Run(SpiralToSpriteEffect::Create(sprite, target, 30, 1, 0.25f, 0));
  auto point = Run(SpiralToPointEffect::Create(SimpleImage::Create(nullptr, 0, 0), -5, 5, 8, 2, 0.5f, 0));
  // One turn at a quarter turn per step: the radius drops by 7.5 per step and goes
  // below 0 on the fifth.
  Step(4);
  EXPECT_FALSE(spiral->IsFinished());
  Step();
  EXPECT_TRUE(spiral->IsFinished());
  EXPECT_EQ(sprite->GetX(), 40.0f);
  EXPECT_EQ(sprite->GetY(), 40.0f);
  EXPECT_TRUE(point->IsFinished());
  EXPECT_EQ(point->GetTarget()->GetX(), -5.0f);
}

TEST_F(SpriteEffectTest, PulseTurnsXBackFirstAndYOneStepLater) {
  Run(PulseEffect::Create(sprite, 1, 1, 1.2f, 1.2f, 4));
  std::vector<float> xs, ys;
  for (int i = 0; i < 10; ++i) {
    Step();
    xs.push_back(sprite->GetScaleX());
    ys.push_back(sprite->GetScaleY());
  }
  // Each axis shows one step beyond its bound before it turns; y, turned a step late,
  // comes all the way back instead of sticking outside.
  const std::vector<float> expectX = {1, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.2f, 1.15f, 1.1f, 1.05f};
  const std::vector<float> expectY = {1, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.25f, 1.2f, 1.15f};
  for (size_t i = 0; i < xs.size(); ++i) {
    EXPECT_NEAR(xs[i], expectX[i], 1e-5) << "step " << i + 1;
    EXPECT_NEAR(ys[i], expectY[i], 1e-5) << "step " << i + 1;
  }
}

TEST_F(SpriteEffectTest, PulseOnOneAxisLeavesTheOtherAlone) {
  sprite->SetScale(3, 3);
  Run(PulseEffect::Create(sprite, 1, 1, 2, 1, 0));  // 0 steps are taken as 1
  Step(2);
  EXPECT_EQ(sprite->GetScaleY(), 3.0f);
  EXPECT_EQ(sprite->GetScaleX(), 2.0f);
}

TEST_F(SpriteEffectTest, RockSwingsSwingStepsPlusOneEachWay) {
  Run(RockEffect::Create(sprite, 2, 2));
  std::vector<float> angles;
  for (int i = 0; i < 7; ++i) {
    Step();
    angles.push_back(sprite->GetRotation());
  }
  EXPECT_EQ(angles, (std::vector<float>{2, 4, 6, 4, 2, 0, 2}));
}

TEST_F(SpriteEffectTest, BlinkTogglesOnItsTimetableAndRestoresTheCaret) {
  auto blink = Run(BlinkEffect::Create(sprite, 500, 500));
  Step(1, 500);  // exactly 500 ms: not more than the wait yet
  EXPECT_EQ(sprite->GetVisible(), 1);
  Step(1, 1);
  EXPECT_EQ(sprite->GetVisible(), 0);
  Step(1, 500);
  EXPECT_EQ(sprite->GetVisible(), 0);
  Step(1, 1);
  EXPECT_EQ(sprite->GetVisible(), 1);
  Step(1, 501);
  EXPECT_EQ(sprite->GetVisible(), 0);
  blink->Finish();
  EXPECT_EQ(sprite->GetVisible(), 1);
}

// However a blink or a flash ends (its time limit, or the list finishing the newest
// effect as a closing panel does), the target is left as it was at creation / white.
TEST_F(SpriteEffectTest, TimedEffectsRestoreTheTargetHoweverTheyEnd) {
  for (bool byTimeLimit : {true, false}) {
    sprite->SetVisible(1);
    sprite->SetColour(255, 255, 255);
    const int limit = byTimeLimit ? 700 : 0;
    auto blink = Run(BlinkEffect::Create(sprite, 1000, 100, limit));
    auto flash = Run(ColourFlashEffect::Create(sprite, 1000, 100, 9, 8, 7, limit));
    Step(10);  // 170 ms: hidden and coloured
    ASSERT_EQ(sprite->GetVisible(), 0);
    ASSERT_EQ(sprite->GetRed(), 9);
    if (byTimeLimit) {
      Step(40);
    } else {
      effects.FinishLast();
      effects.FinishLast();
    }
    EXPECT_TRUE(blink->IsFinished()) << byTimeLimit;
    EXPECT_TRUE(flash->IsFinished()) << byTimeLimit;
    EXPECT_EQ(sprite->GetVisible(), 1) << byTimeLimit;
    EXPECT_EQ(sprite->GetRed(), 255) << byTimeLimit;
    EXPECT_EQ(sprite->GetBlue(), 255) << byTimeLimit;
    EXPECT_TRUE(effects.IsEmpty()) << byTimeLimit;
  }
}

// A blink finished by its owner while still in the list (a notice closed with its
// panel) is dropped at the next step without showing the target again.
TEST_F(SpriteEffectTest, AFinishedBlinkLeftInTheListDoesNotRestoreAgain) {
  sprite->SetVisible(1);
  auto blink = Run(BlinkEffect::Create(sprite, 500, 500));
  Step(2);
  blink->Finish();
  sprite->SetVisible(0);
  Step();
  EXPECT_EQ(sprite->GetVisible(), 0);
  EXPECT_TRUE(effects.IsEmpty());
}

TEST_F(SpriteEffectTest, BlinkKeepsTheSavedVisibilityDuringItsDelay) {
  Run(BlinkEffect::Create(sprite, 100, 100, 0, 1000));
  sprite->SetVisible(0);
  Step();
  EXPECT_EQ(sprite->GetVisible(), 1);
}

TEST_F(SpriteEffectTest, ColourFlashStartsWhiteThenAlternatesAndEndsWhite) {
  sprite->SetColour(1, 2, 3);
  auto flash = Run(ColourFlashEffect::Create(sprite, 100, 200, 255, 0, 0, 0, 0));
  struct Sample {
    int advanceMs;
    int red, green;
  };
  const Sample samples[] = {{100, 255, 255}, {101, 255, 0}, {100, 255, 0}, {1, 255, 255}, {101, 255, 0}};
  for (const auto& s : samples) {
    Step(1, s.advanceMs);
    EXPECT_EQ(sprite->GetRed(), s.red) << time.clock->Millisecs();
    EXPECT_EQ(sprite->GetGreen(), s.green) << time.clock->Millisecs();
  }
  flash->Finish();
  EXPECT_EQ(sprite->GetGreen(), 255);
  EXPECT_EQ(sprite->GetBlue(), 255);
}

TEST_F(SpriteEffectTest, SpinRunsForItsDurationAndLeavesTheRotation) {
  Run(SpinEffect::Create(sprite, 3, 1000));
  Step(100);
  EXPECT_TRUE(effects.IsEmpty());
  // Steps at 1017 .. 1986 (58 of them) lie within the second after the start at 1017.
  EXPECT_EQ(sprite->GetRotation(), 3.0f * 59);
}

TEST_F(SpriteEffectTest, WaveBobsAboutWhereTheTargetStoodAndRestartsItsPhaseAtAFullTurn) {
  struct Case {
    float speed;
    std::vector<float> xs;
  };
  auto at = [](double degrees) { return float(10 + 5 * std::sin(degrees * std::numbers::pi / 180.0)); };
  const Case cases[] = {
      // sin of 0, 90, 180, 270, then 0 again.
      {0.25f, {10, 15, 10, 5, 10}},
      // 0, 108, 216, 324; 432 passes a full turn and starts again at 0, not at 72.
      {0.3f, {10, at(108), at(216), at(324), 10, at(108)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    effects.Clear();
    sprite->SetPosition(10, 20);
    Run(WaveEffect::Create(sprite, 5, 1, c.speed, 0, 1, 0));
    for (size_t i = 0; i < c.xs.size(); ++i) {
      Step();
      EXPECT_NEAR(sprite->GetX(), c.xs[i], 1e-3) << "step " << i;
    }
    EXPECT_EQ(sprite->GetY(), 20.0f);
  }
}

TEST_F(SpriteEffectTest, FollowEffectsCopyTheOthersPositionAndRotation) {
  auto leader = SimpleImage::Create(nullptr, 100, 50);
  leader->SetRotation(45);
  Run(FollowEffect::Create(sprite, leader, 5, -5));
  Run(RotationFollowEffect::Create(sprite, leader));
  Step();
  EXPECT_EQ(sprite->GetX(), 105.0f);
  EXPECT_EQ(sprite->GetY(), 45.0f);
  EXPECT_EQ(sprite->GetRotation(), 45.0f);
}

TEST_F(SpriteEffectTest, SlideFinishesOnExitOrComesBackOnTheOtherSide) {
  auto box = ColourRect::Create(80, 10, 10, 10, 0, 0, 0);
  auto exit = Run(SlideEffect::Create(box, 10, 0, 100, 100, 0, 0, 1));
  Step(2);
  EXPECT_EQ(box->GetX(), 100.0f);  // the left corners at 100 are still on the edge
  Step();
  EXPECT_EQ(box->GetX(), 110.0f);
  EXPECT_TRUE(exit->IsOutside());
  Step();
  EXPECT_TRUE(exit->IsFinished());

  auto wrapBox = ColourRect::Create(80, 10, 10, 10, 0, 0, 0);
  auto wrap = Run(SlideEffect::Create(wrapBox, 10, 5, 100, 100));
  Step(3);  // (110, 25): outside on the right
  ASSERT_TRUE(wrap->IsOutside());
  Step();
  // Back in just beyond the left edge, on the line through (80, 10) with slope 1/2.
  EXPECT_EQ(wrapBox->GetX(), -10.0f);
  EXPECT_EQ(wrapBox->GetY(), 10.0f + (-10.0f - 80.0f) * 0.5f);
  EXPECT_FALSE(wrap->IsFinished());
}

}  // namespace
