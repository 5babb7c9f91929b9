/*
 * Checks a time counter whose total is a saved offset plus a millisecond count. The plain tests
 * cover its texts, its setters and its readings against a time passed in, and need no clock. The
 * fixture installs a virtual clock before a counter starts its timer, so tick counting depends on
 * the time the test advances and not on the speed of the machine.
 */
#include "foundation/time_counter.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

// Milliseconds in an hour.
constexpr int32_t kHour = 3600000;

TEST(TimeCounterTest, TextForms) {
  struct Case {
    int64_t ms;
    const char* longText;
    const char* shortText;
  };
  // The last field is hundredths of a second and is cut, not rounded: 9 ms shows 00 and 59999 ms
  // shows 99. Hours are not wrapped into days, and a negative time reads as zero.
  for (const Case& c : {
           Case{0, "0h 00m 00s 00ms", "0:00:00'00"},
           Case{150, "0h 00m 00s 15ms", "0:00:00'15"},
           Case{9, "0h 00m 00s 00ms", "0:00:00'00"},
           Case{59999, "0h 00m 59s 99ms", "0:00:59'99"},
           Case{60000, "0h 01m 00s 00ms", "0:01:00'00"},
           Case{kHour + 2 * 60000 + 3450, "1h 02m 03s 45ms", "1:02:03'45"},
           Case{int64_t{100} * kHour, "100h 00m 00s 00ms", "100:00:00'00"},
           Case{kHour - 1, "0h 59m 59s 99ms", "0:59:59'99"},
           Case{-500, "0h 00m 00s 00ms", "0:00:00'00"},
       }) {
    EXPECT_EQ(TimeCounter::LongTextOf(c.ms), c.longText) << c.ms;
    EXPECT_EQ(TimeCounter::ShortTextOf(c.ms), c.shortText) << c.ms;
  }
  // The first argument is the offset, the second the count; the texts are made from their sum.
  auto t = TimeCounter::Create(0, kHour + 2 * 60000 + 3450);
  EXPECT_EQ(t->HoursText(), "1");
  EXPECT_EQ(t->MinutesText(), "02");
  EXPECT_EQ(t->SecondsText(), "03");
  EXPECT_EQ(t->HundredthsText(), "45");
  EXPECT_EQ(t->LongText(), "1h 02m 03s 45ms");
  EXPECT_EQ(t->ShortText(), "1:02:03'45");
}

TEST(TimeCounterTest, SettersClampAndOffsetAdds) {
  auto t = TimeCounter::Create(-5, -10);
  EXPECT_EQ(t->GetOffset(), 0);
  EXPECT_EQ(t->GetMilliseconds(), 0);
  t->SetOffset(250);
  t->SetSeconds(2);
  // The setters write the count alone while the getters for seconds and hours read the total: 250
  // + 2000 = 2250.
  EXPECT_EQ(t->GetTotal(), 2250);
  EXPECT_DOUBLE_EQ(t->GetSeconds(), 2.25);
  t->SubtractMilliseconds(5000);
  EXPECT_EQ(t->GetMilliseconds(), 0);
  t->AddMilliseconds(-100);  // the one unclamped setter
  EXPECT_EQ(t->GetMilliseconds(), -100);
  // A negative count eats into the offset: 250 - 100.
  EXPECT_EQ(t->GetTotal(), 150);
  t->SetMinutes(3);
  EXPECT_EQ(t->GetMilliseconds(), 180000);
  t->SetHours(-1);
  EXPECT_EQ(t->GetMilliseconds(), 0);
  t->SetHours(2);
  EXPECT_DOUBLE_EQ(t->GetHours(), 2.0 + 250.0 / kHour);
  // 1000 hours are 3,600,000,000 ms.
  t->SetHours(1000);  // beyond the 32-bit count: saturates rather than wraps
  EXPECT_EQ(t->GetMilliseconds(), 2147483647);
  t->SetMilliseconds(2147483647);
  // Adding does not stop at zero on the way down, but it does stop at the upper limit.
  t->AddMilliseconds(10);
  EXPECT_EQ(t->GetMilliseconds(), 2147483647);
}

TEST(TimeCounterTest, ReadingsAgainstAnOutsideClock) {
  // Here the second argument serves as the start time, and a reading is the offset plus the time
  // since then: 1000 + (8000 - 5000) = 4000. The flag, when true, lets the elapsed part go
  // negative, so 3000 gives 1000 - 2000 = -1000.
  auto stopwatch = TimeCounter::Create(1000, 5000);  // saved 1 s, started at 5 s
  EXPECT_EQ(stopwatch->GetTotalAt(8000, false), 4000);
  EXPECT_EQ(stopwatch->GetTotalAt(4000, false), 1000);  // now before the start: the offset only
  EXPECT_EQ(stopwatch->GetTotalAt(4000, true), 0);
  EXPECT_EQ(stopwatch->GetTotalAt(3000, true), -1000);
  EXPECT_DOUBLE_EQ(stopwatch->GetSecondsAt(8000), 4.0);
  // 1000 + 60000 = 61000 ms, divided by 60000.
  EXPECT_DOUBLE_EQ(stopwatch->GetMinutesAt(65000), 1.0166666666666666);
  EXPECT_DOUBLE_EQ(stopwatch->GetHoursAt(4000 + kHour), 1.0);
  EXPECT_EQ(stopwatch->LongTextAt(5150), "0h 00m 01s 15ms");
  EXPECT_EQ(stopwatch->ShortTextAt(5150), "0:00:01'15");
  EXPECT_EQ(stopwatch->HoursTextAt(4000 + kHour), "1");
  EXPECT_EQ(stopwatch->MinutesTextAt(4000 + 60000), "01");
  EXPECT_EQ(stopwatch->SecondsTextAt(9000), "05");
  EXPECT_EQ(stopwatch->HundredthsTextAt(5150), "15");
}

class SteppedClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = platform::VirtualClock::Create(1000);
    platform::SetClock(clock_);
  }
  // The clock is global to the process, so it is taken out again before another test runs.
  void TearDown() override { platform::SetClock(nullptr); }
  std::shared_ptr<platform::VirtualClock> clock_;
};

TEST_F(SteppedClockTest, CountUpPauseAndResume) {
  auto clock = TimeCounter::Create(0, 0);
  // The rate is cut to a whole number, which makes a tick exactly 1 ms below.
  clock->SetFrequency(1000.7f);
  EXPECT_EQ(clock->GetFrequency(), 1000);

  clock_->Advance(17);
  clock->CountUp();
  EXPECT_EQ(clock->GetTotal(), 17);
  clock_->Advance(40);  // paused: the ticks pass without counting
  // Uses up the 40 pending ticks; otherwise the next CountUp would add them to the total.
  clock->SkipTicks();
  EXPECT_EQ(clock->GetTotal(), 17);
  clock_->Advance(17);  // resumed
  clock->CountUp();
  EXPECT_EQ(clock->GetTotal(), 34);
  // Skipped ticks are included here: 17 + 40 + 17.
  EXPECT_EQ(clock->GetTicks(), 74);

  // With no tick pending the wait lets time pass until one arrives.
  clock->CountUp();
  EXPECT_EQ(clock->GetTotal(), 35);
}

TEST_F(SteppedClockTest, CountDownStopsAtZeroAndSlowRatesTruncate) {
  auto countdown = TimeCounter::Create(0, 30);
  countdown->SetFrequency(1000.0f);
  clock_->Advance(20);
  countdown->CountDown();
  EXPECT_EQ(countdown->GetTotal(), 10);
  // 20 ms are taken from the remaining 10, and the count stops at zero.
  clock_->Advance(20);
  countdown->CountDown();
  EXPECT_EQ(countdown->GetTotal(), 0);

  auto slow = TimeCounter::Create(0, 0);
  slow->SetFrequency(3.0f);  // one tick is 333.33 ms; two ticks count 666
  // Two ticks are due after 666.67 ms, so 667 is just enough.
  clock_->Advance(667);
  slow->CountUp();
  EXPECT_EQ(slow->GetTotal(), 666);
}

TEST_F(SteppedClockTest, WithoutTimerWaitsDoNothing) {
  auto t = TimeCounter::Create(0, 50);
  // No frequency has been set, so there is no tick to wait for and the calls must return at once.
  t->CountUp();
  t->CountDown();
  t->SkipTicks();
  EXPECT_EQ(t->GetTotal(), 50);
  EXPECT_EQ(t->GetTicks(), 0);
  t->SetFrequency(1000.0f);
  // After the stop, elapsed time no longer reaches the count.
  t->StopTimer();
  clock_->Advance(10);
  t->CountUp();
  EXPECT_EQ(t->GetTotal(), 50);
  t->SetFrequency(0.0f);  // a rate below 1 Hz would never tick
  EXPECT_EQ(t->GetFrequency(), 1);
}

}  // namespace
