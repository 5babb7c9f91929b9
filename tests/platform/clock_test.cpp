/*
 * Checks the replaceable clock and the periodic timer on virtual time, where a wait moves the
 * clock forward instead of taking real time. The fixture installs one clock that starts at 5000
 * ms, and Millisecs, Delay and the timers all read it, so exact results can be expected. The last
 * test runs on the system clock and so checks only a lower bound.
 */
#include "platform/clock.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input.h"

namespace platform {
namespace {

class VirtualTime : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = VirtualClock::Create(5000);
    SetClock(clock_);
  }
  // Puts the system clock back, so that no later test runs on time that stands still.
  void TearDown() override { SetClock(nullptr); }
  std::shared_ptr<VirtualClock> clock_;
};

TEST_F(VirtualTime, InstalledClockIsWhatEveryoneReads) {
  EXPECT_EQ(Millisecs(), 5000);
  Delay(250);
  EXPECT_EQ(Millisecs(), 5250);
  Delay(-5);  // a negative delay must not run time backwards
  EXPECT_EQ(Millisecs(), 5250);
  clock_->Advance(750);
  EXPECT_EQ(CurrentClock().Millisecs(), 6000);
}

TEST_F(VirtualTime, TimerWaitReturnsTheTicksSinceThePreviousWait) {
  auto timer = PeriodicTimer::Create(1000);
  // Nothing elapsed yet: the wait sleeps until the first tick arrives.
  EXPECT_EQ(timer->Wait(), 1);
  EXPECT_EQ(Millisecs(), 5001);
  clock_->Advance(40);
  EXPECT_EQ(timer->Wait(), 40);
  // Ticks counts from the timer's creation, 1 + 40 = 41, while Wait gives only the ticks since the
  // last wait.
  EXPECT_EQ(timer->Ticks(), 41);
  EXPECT_EQ(timer->Wait(), 1);
}

TEST_F(VirtualTime, WaitingPumpsTheEvents) {
  // A window that waits on the timer still hears its close box.
  PumpEvents();
  // Clears any close request the pump has just recorded, so only the event pushed below can set
  // it.
  In().Reset();
  auto timer = PeriodicTimer::Create(1000);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_EQ(timer->Wait(), 1);
  EXPECT_TRUE(In().TerminateRequested()) << "the wait left the close request in the queue";
  In().Reset();
}

TEST_F(VirtualTime, TicksFollowTheRate) {
  // Only whole ticks count: at 60 Hz, 16 ms is 0.96 of a tick and gives 0, while 17 ms is 1.02 and
  // gives 1.
  struct Case {
    int hz;
    int64_t elapsedMs;
    int64_t ticks;
  } cases[] = {{1000, 17, 17}, {60, 1000, 60}, {60, 16, 0}, {60, 17, 1}, {50, 3000, 150}};
  for (const Case& c : cases) {
    auto timer = PeriodicTimer::Create(c.hz);
    clock_->Advance(c.elapsedMs);
    EXPECT_EQ(timer->Ticks(), c.ticks) << c.hz << " Hz after " << c.elapsedMs << " ms";
  }
}

TEST_F(VirtualTime, SlowRateWaitsWholeTicks) {
  auto timer = PeriodicTimer::Create(60);
  const int64_t start = Millisecs();
  EXPECT_EQ(timer->Wait(), 1);
  EXPECT_EQ(Millisecs() - start, 17);  // first 60 Hz tick falls at 16.7 ms
}

TEST_F(VirtualTime, NonPositiveRateStillTicks) {
  auto timer = PeriodicTimer::Create(0);
  EXPECT_GE(timer->Hz(), 1);
  EXPECT_EQ(timer->Wait(), 1);
}

TEST(SystemClock, RestoredAndMonotonic) {
  SetClock(nullptr);
  const int64_t a = Millisecs();
  Delay(2);
  const int64_t b = Millisecs();
  EXPECT_GE(b, a + 1);
}

}  // namespace
}  // namespace platform
