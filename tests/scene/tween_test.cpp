/*
 * Checks how tweens move a sprite's position, scale, rotation, alpha, colour and visibility, one
 * update step at a time. A test creates a tween, hands it to the fixture's effect list with Run,
 * and then calls Step, which advances the virtual clock by 17 ms before each update. Most tweens
 * count update steps for their progress, while delays and time limits are read from the clock, so
 * some tests move the clock without updating. Start values are taken when a tween is created, so
 * the sprite has to be set up before Create.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/error.h"
#include "scene/circle_tweens.h"
#include "scene/effect_list.h"
#include "scene/move_tweens.h"
#include "scene/property_tweens.h"
#include "scene/simple_image.h"
#include "scene_fixture.h"

namespace {

using TweenTest = EffectFixture;

TEST_F(TweenTest, KthStepShowsTheCurveAtKMinusOneAndTheLastTheExactEnd) {
  // The curve is read at t = 0, 1, 2 for steps 1, 2, 3, but the last step shows the end value
  // instead: x is 30 * 0/3 = 0, then 30 * 1/3 = 10, then 30 rather than 20.
  auto move = Run(MoveToTween::Create(sprite, 30, -9, 3, kEaseLinear));
  std::vector<float> xs, ys;
  for (int i = 0; i < 3; ++i) {
    Step();
    xs.push_back(sprite->GetX());
    ys.push_back(sprite->GetY());
  }
  EXPECT_EQ(xs, (std::vector<float>{0, 10, 30}));
  EXPECT_EQ(ys, (std::vector<float>{0, -3, -9}));
  EXPECT_TRUE(move->IsFinished());
  EXPECT_TRUE(effects.IsEmpty());
}

TEST_F(TweenTest, OneStepAndZeroStepsEndAtOnceAtTheTarget) {
  for (int steps : {1, 0}) {
    // The sprite goes back to the origin each round; otherwise the second tween would start on its
    // target and prove nothing.
    sprite->SetPosition(0, 0);
    auto move = Run(MoveToTween::Create(sprite, 7, 8, steps, kEaseQuadOut));
    Step();
    EXPECT_EQ(sprite->GetX(), 7.0f) << steps;
    EXPECT_EQ(sprite->GetY(), 8.0f) << steps;
    EXPECT_TRUE(move->IsFinished()) << steps;
  }
}

TEST_F(TweenTest, ButtonHoverScaleShowsStartFirstAndExactEndLast) {
  auto grow = Run(ScaleToTween::Create(sprite, 1.1f, 1.1f, 25, kEaseBounceOut));
  Step();
  EXPECT_EQ(sprite->GetScaleX(), 1.0f);
  // 24 steps are done after this, so the curve stands at t = 23 of 25, still short of the end.
  Step(23);
  EXPECT_LT(sprite->GetScaleX(), 1.1f);
  EXPECT_FALSE(grow->IsFinished());
  Step();
  EXPECT_EQ(sprite->GetScaleX(), 1.1f);
  EXPECT_EQ(sprite->GetScaleY(), 1.1f);
  EXPECT_TRUE(grow->IsFinished());
}

TEST_F(TweenTest, StartValuesAreTakenAtCreationNotAfterTheDelay) {
  // The last two arguments are the time limit, 0 for none, and the delay in ms. Four steps take
  // only 68 ms, so this tween is still waiting while the next one moves the sprite to 40.
  auto late = Run(MoveToTween::Create(sprite, 100, 0, 2, kEaseLinear, {}, 0, 500));
  Run(MoveToTween::Create(sprite, 40, 40, 4, kEaseLinear));
  Step(4);
  EXPECT_EQ(sprite->GetX(), 40.0f);
  time.Advance(500);
  Step();
  EXPECT_EQ(sprite->GetX(), 0.0f);  // the first step shows the curve's start: where it stood at creation
  EXPECT_EQ(sprite->GetY(), 0.0f);
  Step();
  EXPECT_EQ(sprite->GetX(), 100.0f);
  EXPECT_TRUE(late->IsFinished());
}

TEST_F(TweenTest, StepsStandStillWithoutUpdatesWhileDelaysRunOn) {
  auto fade = Run(FadeToTween::Create(sprite, 0.0f, 4, kEaseLinear, {}, 0, 100));
  time.Advance(5000);  // paused: no update step applies the tween
  EXPECT_EQ(fade->GetCounter(), 0);
  effects.Update();  // the delay has long passed; the first step is still t = 0
  EXPECT_EQ(sprite->GetAlpha(), 1.0f);
  effects.Update();
  // The second update reads the curve at t = 1 of 4: 1 - 1/4 = 0.75.
  EXPECT_EQ(sprite->GetAlpha(), 0.75f);
}

TEST_F(TweenTest, MoveToAndBackReturnsExactlyHomeAfterEveryRepeat) {
  for (int repeats : {1, 2}) {
    sprite->SetPosition(5, 5);
    // One repeat is a way out and a way back of 4 steps each, so it takes 8 steps.
    auto bob = Run(MoveToAndBackTween::Create(sprite, 25, 5, 4, repeats, kEaseLinear));
    std::vector<float> xs;
    for (int i = 0; i < 8 * repeats && !bob->IsFinished(); ++i) {
      Step();
      xs.push_back(sprite->GetX());
    }
    // Out: 5 10 15 20, back: 25 20 15 10, then home (the turning point at 25 is the
    // curve's t = 0 of the way back).
    std::vector<float> leg = {5, 10, 15, 20, 25, 20, 15, 10};
    std::vector<float> expected;
    for (int r = 0; r < repeats; ++r) expected.insert(expected.end(), leg.begin(), leg.end());
    // The curve would give 10 on the very last step, but the tween ends exactly on its start.
    // Between repeats the 10 stays, and home is shown as the first step of the next way out.
    expected.back() = 5;
    EXPECT_EQ(xs, expected) << repeats;
    EXPECT_TRUE(bob->IsFinished()) << repeats;
    EXPECT_EQ(sprite->GetX(), 5.0f);
  }
}

TEST_F(TweenTest, SpinFadeAndColourTweensEaseTheirProperty) {
  sprite->SetRotation(90);
  // One turn means an end angle of 360, not 90 + 360: the 270 degrees left are split over 3 steps,
  // giving 90, 180 and then the end.
  Run(EasedSpinTween::Create(sprite, 1.0f, 3, kEaseLinear));
  Run(FadeToTween::Create(sprite, 0.5f, 2, kEaseLinear));
  Step();
  EXPECT_EQ(sprite->GetRotation(), 90.0f);
  EXPECT_EQ(sprite->GetAlpha(), 1.0f);
  Step();
  EXPECT_EQ(sprite->GetRotation(), 180.0f);
  EXPECT_EQ(sprite->GetAlpha(), 0.5f);
  Step();
  EXPECT_EQ(sprite->GetRotation(), 360.0f);
}

TEST_F(TweenTest, ColourTweenSwingsForItsRepeatsAndKeepsTheLastEasedColour) {
  sprite->SetColour(0, 100, 255);
  // Here a repeat is one direction only: 3 steps out and 3 back use up both. The last colour is
  // the eased 10, with no jump to the start value.
  auto colour = Run(ColourToTween::Create(sprite, 30, 100, 0, 3, 2, kEaseLinear));
  std::vector<int> reds, blues;
  // The size limit keeps a tween that fails to finish from hanging the test.
  while (!colour->IsFinished() && reds.size() < 20) {
    Step();
    reds.push_back(sprite->GetRed());
    blues.push_back(sprite->GetBlue());
  }
  EXPECT_EQ(reds, (std::vector<int>{0, 10, 20, 30, 20, 10}));
  // Whole numbers by truncation: 255 - 85 = 170, 255 - 170 = 85.
  EXPECT_EQ(blues, (std::vector<int>{255, 170, 85, 0, 85, 170}));
  EXPECT_EQ(sprite->GetGreen(), 100);
}

TEST_F(TweenTest, EndlessColourTweenNeverFinishes) {
  auto colour = Run(ColourToTween::Create(sprite, 0, 0, 0, 2, -1, kEaseLinear));
  Step(50);
  EXPECT_FALSE(colour->IsFinished());
  EXPECT_EQ(colour->GetRepeats(), -1);
}

TEST_F(TweenTest, EasedBlinkTogglesFasterThenRestoresTheTarget) {
  auto blink = Run(EasedBlinkTween::Create(sprite, 100, 5, kEaseLinear));
  std::vector<int64_t> toggles;
  int visible = sprite->GetVisible();
  for (int i = 0; i < 1000 && !blink->IsFinished(); ++i) {
    time.Advance(1);
    effects.Update();
    // The finish needs its own check: the sprite is already visible after the toggle at 1344, and
    // finishing at 1384 leaves it visible, so a change of visibility alone would miss the fifth
    // time.
    if (sprite->GetVisible() != visible || blink->IsFinished()) {
      toggles.push_back(time.clock->Millisecs());
      visible = sprite->GetVisible();
    }
  }
  ASSERT_TRUE(blink->IsFinished());
  // Waits of more than 100, 100, 80, 60 and 39 ms: the interval eases toward 0 and is
  // truncated (the single-precision 40 comes out a hair below).
  EXPECT_EQ(toggles, (std::vector<int64_t>{1101, 1202, 1283, 1344, 1384}));
  EXPECT_EQ(sprite->GetVisible(), 1);
}

TEST_F(TweenTest, EasedBlinkKeepsTheSavedVisibilityWhileWaiting) {
  auto blink = Run(EasedBlinkTween::Create(sprite, 10, 3, kEaseLinear, {}, 0, 1000));
  // Visibility was saved at creation as 1, and the waiting tween puts it back over this change.
  sprite->SetVisible(0);
  Step();
  EXPECT_EQ(sprite->GetVisible(), 1);
  blink->Finish();
  EXPECT_EQ(sprite->GetVisible(), 1);
}

TEST_F(TweenTest, SpiralInReachesTheCentreUnlessTimeRunsOut) {
  sprite->SetPosition(200, 100);
  Run(SpiralInTween::Create(sprite, 50, 0, 1, 4, kEaseLinear));
  Step();
  EXPECT_NEAR(sprite->GetX(), 250.0f, 1e-4);  // radius 50 at angle 0
  EXPECT_NEAR(sprite->GetY(), 100.0f, 1e-4);
  Step();
  EXPECT_NEAR(sprite->GetX(), 200.0f, 1e-3);  // radius 37.5 at 90 degrees: below the centre
  EXPECT_NEAR(sprite->GetY(), 137.5f, 1e-3);
  Step(2);
  EXPECT_EQ(sprite->GetX(), 200.0f);
  EXPECT_EQ(sprite->GetY(), 100.0f);

  // 300 ms are over long before 40 steps: the tween ends where it was.
  auto cut = Run(SpiralInTween::Create(sprite, 50, 0, 1, 40, kEaseLinear, {}, 300));
  // 30 steps are 510 ms, past the limit but short of the 40 steps, so only the time limit can have
  // finished it.
  Step(30);
  EXPECT_TRUE(cut->IsFinished());
  EXPECT_GT(std::hypot(sprite->GetX() - 200.0f, sprite->GetY() - 100.0f), 1.0f);
}

TEST_F(TweenTest, CircleAndOrbitTweensPlaceTheTargetAtOnceAndEndOnTheEndAngle) {
  auto centre = SimpleImage::Create(nullptr, 300, 300);
  auto orbiter = SimpleImage::Create(nullptr, 0, 0);
  // Half a turn from 90 degrees ends at 180, which is (90, 100). Angles grow clockwise on the
  // screen because y points down.
  Run(EasedCircleTween::Create(sprite, 100, 100, 10, 90, 0.5f, 2, kEaseLinear));
  Run(EasedOrbitTween::Create(orbiter, centre, 20, 0, 0.25f, 2, kEaseLinear));
  EXPECT_NEAR(sprite->GetX(), 100.0f, 1e-4);
  EXPECT_NEAR(sprite->GetY(), 110.0f, 1e-4);
  EXPECT_NEAR(orbiter->GetX(), 320.0f, 1e-4);
  centre->SetPosition(0, 0);  // the orbit follows the other sprite
  Step(2);
  EXPECT_NEAR(sprite->GetX(), 90.0f, 1e-4);  // 180 degrees
  EXPECT_NEAR(sprite->GetY(), 100.0f, 1e-4);
  EXPECT_NEAR(orbiter->GetX(), 0.0f, 1e-4);  // 90 degrees about (0, 0)
  EXPECT_NEAR(orbiter->GetY(), 20.0f, 1e-4);
}

TEST_F(TweenTest, InvalidEaseTypeRaisesAtTheFirstActiveStep) {
  // Create accepts the bad type; it is noticed only when the curve is first evaluated.
  auto bad = Run(MoveToTween::Create(sprite, 1, 1, 5, 31, {}, 0, 100));
  Step();  // still in its delay
  time.Advance(100);
  try {
    effects.Update();
    FAIL();
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "Invalid ease type. 31");
  }
}

TEST_F(TweenTest, ElasticAndBackTypesTakeTheirParams) {
  // A back overshoot of 1.70158 goes below the start on the way out.
  Run(MoveToTween::Create(sprite, 100, 0, 10, kEaseBackIn, {1.70158f, 0}));
  // Three steps reach t = 2 of 10. The usual back curve gives 100 * 0.04 * (2.70158 * 0.2 -
  // 1.70158), about -4.6.
  Step(3);
  EXPECT_LT(sprite->GetX(), 0.0f);
  EXPECT_NEAR(sprite->GetX(), Ease(kEaseBackIn, 2, 0, 100, 10, {1.70158f, 0}), 1e-5);
}

}  // namespace
