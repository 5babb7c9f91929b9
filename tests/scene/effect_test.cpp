#include "scene/effect.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "scene/circle_tweens.h"
#include "scene/circling_effects.h"
#include "scene/effect_list.h"
#include "scene/follow_effects.h"
#include "scene/move_tweens.h"
#include "scene/property_tweens.h"
#include "scene/simple_image.h"
#include "scene/timed_effects.h"
#include "scene/turn_effects.h"
#include "scene_fixture.h"

namespace {

using EffectTest = EffectFixture;

TEST_F(EffectTest, DelayCountsPlatformMillisecondsFromCreation) {
  auto spin = SpinEffect::Create(sprite, 1.0f, 0, 500);  // made at 1000
  effects.Add(spin);
  time.Advance(499);
  effects.Update();
  EXPECT_FALSE(spin->IsActive());
  EXPECT_EQ(sprite->GetRotation(), 0.0f);
  time.Advance(1);  // 1500: the delay is over
  effects.Update();
  EXPECT_EQ(sprite->GetRotation(), 1.0f);
  EXPECT_EQ(spin->GetStartTime(), 1500);
}

TEST_F(EffectTest, TimeLimitFinishesWithoutALastApplication) {
  auto spin = SpinEffect::Create(sprite, 1.0f, 300, 0);
  effects.Add(spin);
  // Steps at 1017 (the start), 1034, ... apply while now < 1317: 18 of them.
  Step(18);
  EXPECT_EQ(sprite->GetRotation(), 18.0f);
  EXPECT_FALSE(spin->IsFinished());
  Step();
  EXPECT_TRUE(spin->IsFinished());
  EXPECT_EQ(sprite->GetRotation(), 18.0f);  // the rotation stays where it ended
  EXPECT_TRUE(effects.IsEmpty());
}

TEST_F(EffectTest, NextEffectWaitsAndItsDelayCountsFromTheFinish) {
  auto first = SpinEffect::Create(sprite, 1.0f, 0, 0);
  auto second = SpinEffect::Create(sprite, 10.0f, 0, 100);
  first->SetNext(second);
  EXPECT_TRUE(second->IsStopped());
  effects.Add(second);
  effects.Add(first);
  Step(3);
  EXPECT_EQ(sprite->GetRotation(), 3.0f);
  time.Advance(1000);  // long past second's own delay counted from creation
  first->Finish();
  EXPECT_FALSE(second->IsStopped());
  EXPECT_EQ(second->GetCreationTime(), 2051);
  Step(5);  // 85 ms: still in the delay that started at the finish
  EXPECT_EQ(sprite->GetRotation(), 3.0f);
  Step(1);  // 102 ms after the finish
  EXPECT_EQ(sprite->GetRotation(), 13.0f);
  EXPECT_EQ(effects.Count(), 1);
}

TEST_F(EffectTest, DelayEffectLetsGoOfItsTargetAndIsNotCountedLive) {
  auto wait = DelayEffect::Create(sprite, 1000);
  auto after = SpinEffect::Create(sprite, 5.0f);
  wait->SetNext(after);
  EXPECT_EQ(Effect::LiveEffectCount(), 1);  // only the spin
  effects.Add(after);
  effects.Add(wait);
  int steps = 0;
  while (!wait->IsFinished() && steps < 200) {
    Step();
    ++steps;
  }
  // 59 steps reach 2003, the first update past the 999 ms delay; the next one ends it.
  EXPECT_EQ(steps, 60);
  EXPECT_EQ(wait->GetTarget(), nullptr);
  EXPECT_EQ(Effect::LiveEffectCount(), 1);
  // The spin stands behind the delay in the list, so it already turned in that step.
  EXPECT_EQ(sprite->GetRotation(), 5.0f);
}

TEST_F(EffectTest, DelayEffectWithADelayFarInThePastEndsLikeNoDelay) {
  for (int delay : {0, -1, -100000, std::numeric_limits<int>::min() + 1, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(delay);
    auto wait = DelayEffect::Create(sprite, delay);
    effects.Add(wait);
    Step();  // its one millisecond starts
    EXPECT_FALSE(wait->IsFinished());
    Step();
    EXPECT_TRUE(wait->IsFinished());
    EXPECT_TRUE(effects.IsEmpty());
  }
}

TEST_F(EffectTest, TimeLimitEndsExactlyAtStartPlusDuration) {
  // Started at the first step (1017); every step before start + duration applies, the
  // step landing exactly on it ends the effect without applying.
  struct Case {
    int durationMs;
    int lastStepMs;  // the step that lands on or first passes start + duration
    float turned;
  };
  const Case cases[] = {{34, 17, 2.0f}, {33, 17, 2.0f}, {35, 17, 3.0f}, {17, 17, 1.0f}, {1, 1, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.durationMs);
    effects.Clear();
    sprite->SetRotation(0);
    auto spin = Run(SpinEffect::Create(sprite, 1.0f, c.durationMs, 0));
    Step();  // the start
    const int64_t start = spin->GetStartTime();
    while (!spin->IsFinished() && time.clock->Millisecs() < start + 200) Step(1, c.lastStepMs);
    EXPECT_EQ(sprite->GetRotation(), c.turned);
    EXPECT_GE(time.clock->Millisecs(), start + c.durationMs);
    EXPECT_LT(time.clock->Millisecs(), start + c.durationMs + c.lastStepMs);
  }
}

TEST_F(EffectTest, FinishTwiceCountsOnce) {
  auto a = SpinEffect::Create(sprite, 1.0f);
  auto b = SpinEffect::Create(sprite, 1.0f);
  EXPECT_EQ(Effect::LiveEffectCount(), 2);
  a->Finish();
  a->Finish();
  EXPECT_EQ(Effect::LiveEffectCount(), 1);
  EXPECT_TRUE(a->IsFinished());
  EXPECT_FALSE(a->IsActive());
  a->Start();  // a finished effect is never active again
  EXPECT_FALSE(a->IsActive());
}

TEST_F(EffectTest, StoppedEffectStandsStillAndStaysInTheList) {
  auto spin = SpinEffect::Create(sprite, 1.0f);
  effects.Add(spin);
  spin->Stop();
  Step(4);
  EXPECT_EQ(sprite->GetRotation(), 0.0f);
  EXPECT_EQ(effects.Count(), 1);
  spin->Start();
  Step(2);
  EXPECT_EQ(sprite->GetRotation(), 2.0f);
}

TEST_F(EffectTest, FreezeStopsEveryEffectButFinishedOnesAreStillDropped) {
  auto spin = SpinEffect::Create(sprite, 1.0f);
  auto done = SpinEffect::Create(sprite, 1.0f);
  effects.Add(spin);
  effects.Add(done);
  done->Finish();
  Effect::FreezeAll();
  Step(3);
  EXPECT_EQ(sprite->GetRotation(), 0.0f);
  EXPECT_EQ(effects.Count(), 1);
  Effect::UnfreezeAll();
  Step();
  EXPECT_EQ(sprite->GetRotation(), 1.0f);
}

TEST_F(EffectTest, ListKeepsTheNewestFirst) {
  EXPECT_EQ(effects.GetLast(), nullptr);
  effects.FinishLast();  // nothing to finish
  auto a = SpinEffect::Create(sprite, 1.0f);
  auto b = SpinEffect::Create(sprite, 1.0f);
  effects.Add(a);
  effects.Add(b);
  EXPECT_EQ(effects.GetLast(), b);
  effects.FinishLast();
  EXPECT_TRUE(b->IsFinished());
  EXPECT_FALSE(a->IsFinished());
  EXPECT_EQ(effects.Count(), 1);
  EXPECT_EQ(effects.GetLast(), a);
  effects.Add(nullptr);  // empty entries are skipped, not applied
  Step();
  EXPECT_EQ(sprite->GetRotation(), 1.0f);
}

TEST_F(EffectTest, TargetOutlivesItsOwnerWhileTheEffectRuns) {
  std::weak_ptr<SimpleImage> watch = sprite;
  effects.Add(SpinEffect::Create(sprite, 2.0f, 100));
  sprite.reset();  // the owner lets go; the effect still holds the sprite
  Step(3);
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(watch.lock()->GetRotation(), 6.0f);
  Step(10);
  EXPECT_TRUE(effects.IsEmpty());
  EXPECT_TRUE(watch.expired());
}

// An effect made for an empty target (an image slot not filled yet) is harmless: it
// reads nothing at creation and finishes at its first active step.
TEST_F(EffectTest, EveryKindMadeForAnEmptyTargetFinishesAtItsFirstActiveStep) {
  const std::shared_ptr<Drawable> none;
  auto other = SimpleImage::Create(nullptr, 5, 5);
  const std::vector<std::function<std::shared_ptr<Effect>()>> makers = {
      [&] { return MoveToTween::Create(none, 1, 1, 5, kEaseLinear); },
      [&] { return MoveToAndBackTween::Create(none, 1, 1, 5, 1, kEaseLinear); },
      [&] { return EasedSpinTween::Create(none, 1, 5, kEaseLinear); },
      [&] { return ScaleToTween::Create(none, 2, 2, 5, kEaseLinear); },
      [&] { return FadeToTween::Create(none, 0, 5, kEaseLinear); },
      [&] { return ColourToTween::Create(none, 1, 2, 3, 5, 1, kEaseLinear); },
      [&] { return EasedBlinkTween::Create(none, 10, 5, kEaseLinear); },
      [&] { return SpiralInTween::Create(none, 10, 0, 1, 5, kEaseLinear); },
      [&] { return EasedCircleTween::Create(none, 0, 0, 10, 0, 1, 5, kEaseLinear); },
      [&] { return EasedOrbitTween::Create(none, other, 10, 0, 1, 5, kEaseLinear); },
      [&] { return SpinEffect::Create(none, 1); },
      [&] { return RockEffect::Create(none, 1, 2); },
      [&] { return PulseEffect::Create(none, 1, 1, 2, 2, 4); },
      [&] { return OrbitEffect::Create(none, other, 10, 0.1f, 0); },
      [&] { return CircleEffect::Create(none, 0, 0, 10, 0.1f, 0); },
      [&] { return SpiralToSpriteEffect::Create(none, other, 10, 1, 0.1f, 0); },
      [&] { return SpiralToPointEffect::Create(none, 0, 0, 10, 1, 0.1f, 0); },
      [&] { return BlinkEffect::Create(none, 10, 10); },
      [&] { return WaveEffect::Create(none, 1, 1, 0.1f, 1, 1, 0.1f); },
      [&] { return ColourFlashEffect::Create(none, 10, 10, 1, 2, 3); },
      [&] { return FollowEffect::Create(none, other, 1, 1); },
      [&] { return RotationFollowEffect::Create(none, other); },
      [&] { return SlideEffect::Create(none, 1, 1, 100, 100); },
  };
  for (size_t i = 0; i < makers.size(); ++i) {
    auto effect = makers[i]();
    effects.Add(effect);
    Step();
    EXPECT_TRUE(effect->IsFinished()) << "kind " << i;
  }
  EXPECT_TRUE(effects.IsEmpty());
  EXPECT_EQ(Effect::LiveEffectCount(), 0);
  EXPECT_EQ(other->GetX(), 5.0f);
}

}  // namespace
