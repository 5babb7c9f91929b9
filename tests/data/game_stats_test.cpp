/*
 * Pins the arithmetic of GameStats by setting a few inputs, calling one step or score method, and
 * comparing the getters with worked numbers. The fixture installs a virtual clock before it
 * creates the stats, so the level timer and play time move only through Advance. Score, bar and
 * tally steps are driven by counted calls instead, which lets a test state how many steps an
 * animation takes. Most table-driven cases share one stats object, so each case sets again every
 * input it depends on.
 */
#include "data/game_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace {

// Installs a virtual clock for the test's lifetime, so timers and the stopwatch move
// only when the test says so.
class StatsTest : public ::testing::Test {
 protected:
  // The clock goes in before the stats are created, because play time runs from creation: a new
  // object must read 0 even though the clock already stands at 10,000.
  void SetUp() override {
    clock_ = platform::VirtualClock::Create(10'000);
    platform::SetClock(clock_);
    stats_ = GameStats::Create();
  }
  // The clock is process-wide, so it is taken out here and doesn't stay installed for the next
  // test.
  void TearDown() override { platform::SetClock(nullptr); }

  std::shared_ptr<platform::VirtualClock> clock_;
  std::shared_ptr<GameStats> stats_;
};

}  // namespace

// With cascade 1 the sizes 3 to 8 pay 30, 50, 80, 120, 170 and 230. The other rows scale that by
// (cascade + 1) / 2: size 3 at cascade 4 gives 30 * 5 / 2 = 75, and size 4 at cascade 0 gives 50 /
// 2 = 25.
TEST_F(StatsTest, GroupScoreBySizeAndCascade) {
  // Rows: cascade number 0..4; columns: group sizes 3..8, first group of the step.
  const int expected[5][6] = {
      {15, 25, 40, 60, 85, 115},    // before any step was counted
      {30, 50, 80, 120, 170, 230},  // the step the move itself caused
      {45, 75, 120, 180, 255, 345}, {60, 100, 160, 240, 340, 460}, {75, 125, 200, 300, 425, 575},
  };
  for (int cascade = 0; cascade <= 4; ++cascade) {
    for (int size = 3; size <= 8; ++size) {
      // The cascade must be set before ScoreGroup, which takes only size, group and bonus and
      // reads the cascade from the stats.
      stats_->SetLastCascadeSize(cascade);
      stats_->ScoreGroup(size, 1, 0);
      EXPECT_EQ(stats_->GetLastScore(), expected[cascade][size - 3])
          << "size " << size << " cascade " << cascade;
    }
  }
}

TEST_F(StatsTest, GroupScoreByPlaceBonusAndArea) {
  struct Case {
    int size, group, bonus, cascade, score;
  };
  // Later groups add 20 per place after the cascade factor: size 4 as second group at cascade 2 is
  // 50 * 3 / 2 + 20 = 95. The tenfold bonus comes last, so size 3 as second group gives (30 + 20)
  // * 10 = 500, and a bonus of 7 counts the same as 1. Group 0 or below means an area, which pays
  // 10 per jelt, as do groups smaller than three.
  const Case cases[] = {
      {3, 2, 0, 1, 50},  {3, 3, 0, 1, 70},  {4, 2, 0, 2, 95},
      {8, 4, 0, 1, 290},                                         // later groups of a step
      {3, 1, 1, 1, 300}, {3, 2, 1, 1, 500}, {5, 1, 7, 2, 1200},  // rainbow or star: x10
      {7, 0, 0, 1, 70},  {7, 0, 1, 1, 700}, {5, 0, 1, 0, 500},
      {5, 0, 1, 4, 500},  // areas ignore the cascade
      {6, -1, 0, 3, 60}, {2, 1, 0, 1, 20},  {1, 1, 0, 1, 10},
      {0, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    stats_->SetLastCascadeSize(c.cascade);
    stats_->ScoreGroup(c.size, c.group, c.bonus);
    EXPECT_EQ(stats_->GetLastScore(), c.score)
        << c.size << "/" << c.group << "/" << c.bonus << "/" << c.cascade;
  }
}

TEST_F(StatsTest, ScoresAreCappedAndFreshValuesAreTheDocumentedOnes) {
  EXPECT_EQ(stats_->GetLevel(), 1);
  EXPECT_EQ(stats_->GetScramblesLeft(), 3);
  EXPECT_EQ(stats_->HasScramblesLeft(), 1);
  EXPECT_EQ(stats_->GetTntThreshold(), 100);
  EXPECT_EQ(stats_->GetBombThreshold(), 100);
  EXPECT_EQ(stats_->GetStarThreshold(), 100);
  // Both the total and the displayed score stop at 999,999,999, in the setters as well as in the
  // count-up.
  stats_->SetTotalScore(1'500'000'000);
  EXPECT_EQ(stats_->GetTotalScore(), 999'999'999);
  stats_->SetDisplayedScore(2'000'000'000);
  EXPECT_EQ(stats_->GetDisplayedScore(), 999'999'999);
  // The pool is filled after the displayed score is set, since that setter empties it; otherwise
  // the step would have nothing to add and the cap would go untested.
  stats_->SetPendingScore(10);
  EXPECT_EQ(stats_->StepDisplayedScore(), 999'999'999);
  // The true product is about 230 * 1,000,000,000 * 10, so the result has to stop at the largest
  // 32-bit int.
  stats_->SetLastCascadeSize(2'000'000'000);
  stats_->ScoreGroup(8, 1, 1);  // far beyond any int: saturates instead of overflowing
  EXPECT_EQ(stats_->GetLastScore(), 2147483647);
}

// Colour -1 stands for all colours: reading it gives the sum, and writing it clears. Other numbers
// outside 1 to 8 are ignored on writing and read as 0.
TEST_F(StatsTest, PoppedPerColourAcceptsColoursOneToEightAndAll) {
  EXPECT_EQ(stats_->GetLastJeltsPopped(-1), 0);
  stats_->SetLastJeltsPopped(4, 1);
  stats_->SetLastJeltsPopped(6, 8);
  stats_->SetTotalJeltsPopped(9, 3);
  // Each rejected write carries 50, so one that landed in a real colour would show up in the sums
  // of 10 and 9 checked below.
  for (int bad : {0, 9, -2, 100}) {
    stats_->SetLastJeltsPopped(50, bad);
    stats_->SetTotalJeltsPopped(50, bad);
    EXPECT_EQ(stats_->GetLastJeltsPopped(bad), 0);
    EXPECT_EQ(stats_->GetTotalJeltsPopped(bad), 0);
  }
  EXPECT_EQ(stats_->GetLastJeltsPopped(1), 4);
  EXPECT_EQ(stats_->GetLastJeltsPopped(8), 6);
  EXPECT_EQ(stats_->GetLastJeltsPopped(-1), 10);
  EXPECT_EQ(stats_->GetTotalJeltsPopped(-1), 9);
  stats_->SetLastJeltsPopped(7, -1);  // clears every colour, the 7 is ignored
  EXPECT_EQ(stats_->GetLastJeltsPopped(-1), 0);
  EXPECT_EQ(stats_->GetTotalJeltsPopped(3), 9);
}

TEST_F(StatsTest, PoppedArraysAreCopiedAcrossTheBoundary) {
  std::vector<int> saved = {1, 2, 3, 4, 5, 6, 7, 8};
  stats_->SetLastJeltsPoppedArray(saved);
  saved[0] = 100;  // the saved game changing its array must not reach the live game
  EXPECT_EQ(stats_->GetLastJeltsPopped(1), 1);
  std::vector<int> out = stats_->GetLastJeltsPoppedArray();
  out[1] = 100;  // nor may the live game reach a saved copy
  EXPECT_EQ(stats_->GetLastJeltsPopped(2), 2);
  EXPECT_EQ(stats_->GetLastJeltsPoppedArray(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  stats_->SetTotalJeltsPoppedArray({5, 5});  // short: the rest reads 0
  EXPECT_EQ(stats_->GetTotalJeltsPoppedArray(), (std::vector<int>{5, 5, 0, 0, 0, 0, 0, 0}));
  // Eight ones sum to 8; a ninth element that slipped in would make it 107.
  stats_->SetTotalJeltsPoppedArray({1, 1, 1, 1, 1, 1, 1, 1, 99});  // long: extra ignored
  EXPECT_EQ(stats_->GetTotalJeltsPopped(-1), 8);
}

// The bar compares the pops of all colours with the target. With 1 of 3, integer division would
// give 0 instead of 33.3 percent.
TEST_F(StatsTest, BarPercentAndFractionUseRealDivision) {
  struct Case {
    int popped, target;
    float percent, fraction;
  };
  const Case cases[] = {
      {0, 0, 100.0f, 1.0f},         {5, 0, 100.0f, 1.0f},  // no target: full, never NaN
      {1, 3, 100.0f / 3, 1.0f / 3}, {15, 30, 50.0f, 0.5f},
      {30, 30, 100.0f, 1.0f},       {45, 30, 100.0f, 1.0f},  // capped
      {0, 30, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    // Clearing through -1 keeps one case's pops out of the next.
    stats_->SetLastJeltsPopped(0, -1);
    stats_->SetLastJeltsPopped(c.popped, 2);
    stats_->SetTarget(c.target);
    EXPECT_FALSE(std::isnan(stats_->GetBarPercent()));
    EXPECT_NEAR(stats_->GetBarPercent(), c.percent, 1e-4) << c.popped << "/" << c.target;
    EXPECT_NEAR(stats_->GetBarFraction(), c.fraction, 1e-6) << c.popped << "/" << c.target;
  }
}

// A penalty of 50 against 12 pops is cut to 12, leaving 0 effective pops, which misses a target of
// 12 but still meets a target of 0. Without the cap the count would go negative and fail even
// that.
TEST_F(StatsTest, TargetTestSubtractsTheHintPenaltyWhichIsCappedByThePops) {
  stats_->SetTarget(12);
  stats_->SetLastJeltsPopped(12, 4);
  EXPECT_EQ(stats_->IsTargetReached(), 1);
  stats_->AddHintPenalty(50);
  EXPECT_EQ(stats_->GetHintPenalty(), 12);
  EXPECT_EQ(stats_->IsTargetReached(), 0);
  stats_->SetTarget(0);
  EXPECT_EQ(stats_->IsTargetReached(), 1);
}

// Each step moves a tenth of a jelt from pending to fill, in the direction of pending's sign, and
// returns fill / target limited to 0..1. From fill 2, pending -1 and target 4, ten steps leave
// fill 1, so 0.25.
TEST_F(StatsTest, BarStepsReachThePendingValueExactlyAndStandStill) {
  struct Case {
    int fill, pending, target, steps;
    float fraction;  // after the steps
    int pendingLeft;
  };
  const Case cases[] = {
      {0, 3, 10, 30, 0.3f, 0},   // three pops in thirty tenths
      {0, 3, 10, 45, 0.3f, 0},   // and no jitter once there
      {0, 3, 10, 15, 0.15f, 1},  // halfway: pending 1.5 truncates to 1
      {0, 5, 2, 50, 1.0f, 0},    // the fill stops at the target
      {2, -1, 4, 10, 0.25f, 0},  // negative pending empties
      {1, -3, 4, 30, 0.0f, 0},   // never below 0
      {0, -3, 4, 5, 0.0f, -2},   // -2.5 truncates toward zero
      {0, 4, 0, 10, 0.0f, 3},    // no target: the bar reads 0 while pending still drains
  };
  for (const Case& c : cases) {
    stats_->SetTarget(c.target);
    stats_->SetBarFill(c.fill);
    stats_->SetBarPending(c.pending);
    // No step returns a negative fraction, so a case that ran no steps would fail on this start
    // value.
    float fraction = -1.0f;
    for (int i = 0; i < c.steps; ++i) fraction = stats_->StepBar();
    EXPECT_FLOAT_EQ(fraction, c.fraction) << c.fill << "+" << c.pending << "/" << c.target;
    EXPECT_EQ(stats_->GetBarPending(), c.pendingLeft) << c.fill << "+" << c.pending << "/" << c.target;
  }
  stats_->SetTarget(10);
  stats_->SetBarFill(0);
  stats_->SetBarPending(3);
  for (int i = 0; i < 30; ++i) stats_->StepBar();
  // This compares with EXPECT_EQ rather than the tolerant float check, because repeatedly adding
  // 0.1f can drift by a few bits and the resting fill must be a whole number.
  EXPECT_EQ(stats_->GetBarFill(), 3.0f);  // exactly, not 3.0000002
}

// DrainBar takes its argument off the fill, not off the fraction: with target 2, fill 1 becomes
// 0.7 and reads 0.35. The fourth call stores about -0.2, which is reported as 0 until the
// following call resets the fill itself.
TEST_F(StatsTest, DrainEmptiesTheBarAndThenHoldsItAtZero) {
  stats_->SetTarget(2);
  stats_->SetBarFill(1);
  EXPECT_NEAR(stats_->DrainBar(0.3f), 0.35f, 1e-6);
  EXPECT_NEAR(stats_->DrainBar(0.3f), 0.2f, 1e-6);
  EXPECT_NEAR(stats_->DrainBar(0.3f), 0.05f, 1e-6);
  EXPECT_FLOAT_EQ(stats_->DrainBar(0.3f), 0.0f);  // below zero reads as 0
  EXPECT_LT(stats_->GetBarFill(), 0.0f);
  EXPECT_FLOAT_EQ(stats_->DrainBar(0.3f), 0.0f);  // the next call sets it to 0
  EXPECT_EQ(stats_->GetBarFill(), 0.0f);
  stats_->SetTarget(0);
  stats_->SetBarFill(3);
  EXPECT_EQ(stats_->DrainBar(1.0f), 0.0f);
  EXPECT_EQ(stats_->StepBar(), 0.0f);
}

// Every step moves part of the countdown into the displayed score and returns what is left.
// Amounts that don't divide by 100 must still lose no point to rounding.
TEST_F(StatsTest, BonusTallyLandsExactlyOnTheAmountInOneHundredSteps) {
  const int amounts[] = {5000, 100, 1234, 99, 1, 987'654};
  for (int amount : amounts) {
    stats_->SetDisplayedScore(1000);
    stats_->SetScoreCountdown(amount);
    int left = amount;
    for (int i = 0; i < 100; ++i) {
      const int next = stats_->StepScoreCountdown();
      // Not strictly less: an amount of 1 spread over 100 steps leaves most of them moving
      // nothing.
      EXPECT_LE(next, left);
      left = next;
    }
    EXPECT_EQ(left, 0) << amount;
    EXPECT_EQ(stats_->GetDisplayedScore(), 1000 + amount) << amount;
    EXPECT_EQ(stats_->StepScoreCountdown(), 0);  // done: further steps change nothing
    EXPECT_EQ(stats_->GetDisplayedScore(), 1000 + amount);
  }
  // A multiple of 100 moves in equal hundredths.
  stats_->SetDisplayedScore(0);
  stats_->SetScoreCountdown(5000);
  EXPECT_EQ(stats_->StepScoreCountdown(), 4950);
  EXPECT_EQ(stats_->GetDisplayedScore(), 50);
  // Nothing to count.
  for (int amount : {0, -300}) {
    stats_->SetDisplayedScore(7);
    stats_->SetScoreCountdown(amount);
    // A negative countdown is returned untouched and is not taken off the displayed score.
    EXPECT_EQ(stats_->StepScoreCountdown(), amount);
    EXPECT_EQ(stats_->GetDisplayedScore(), 7);
  }
}

// A step adds 5 whenever the pool is above 0, without trimming the last one: 12 goes to 7, 2, then
// -3, so 15 points are shown for 12 pending. DrainPendingScore lowers the pool by the same 5 and
// returns the rest.
TEST_F(StatsTest, CountUpMovesFivePointsAStep) {
  stats_->SetPendingScore(12);
  EXPECT_EQ(stats_->StepDisplayedScore(), 5);
  EXPECT_EQ(stats_->StepDisplayedScore(), 10);
  EXPECT_EQ(stats_->StepDisplayedScore(), 15);  // the last move still adds 5
  EXPECT_EQ(stats_->StepDisplayedScore(), 15);  // pool at -3: done
  stats_->SetPendingScore(3);
  EXPECT_EQ(stats_->DrainPendingScore(), -2);
  stats_->SetPendingScore(0);
  EXPECT_EQ(stats_->DrainPendingScore(), 0);
}

TEST_F(StatsTest, SettingTheDisplayedScoreEmptiesThePendingPool) {
  stats_->SetPendingScore(100);
  stats_->SetDisplayedScore(500);
  // Had the pool of 100 survived, this step would return 505.
  EXPECT_EQ(stats_->StepDisplayedScore(), 500);  // no run past the real score
  EXPECT_EQ(stats_->DrainPendingScore(), 0);
}

// Clock time is taken off the timer only by CountDownTimer, while HoldTimer discards the time
// since the last call. After 300 held and 200 counted, 74,500 becomes 74,300.
TEST_F(StatsTest, LevelTimerCountsDownOnlyWhenAskedAndReadsAsMinutesAndSeconds) {
  EXPECT_EQ(stats_->HasTimer(), 0);
  EXPECT_EQ(stats_->GetTimerValue(), 0);
  EXPECT_EQ(stats_->GetTimerText(), "00:00");
  stats_->AddTime(500);  // no timer: harmless
  stats_->CountDownTimer();
  stats_->HoldTimer();
  stats_->StopTimer();

  stats_->StartTimer(75'000);
  EXPECT_EQ(stats_->HasTimer(), 1);
  // GetTimerSeconds is the seconds part of the text, the remainder after whole minutes, not the
  // total of 75.
  EXPECT_EQ(stats_->GetTimerSeconds(), 15);
  EXPECT_EQ(stats_->GetTimerText(), "01:15");
  clock_->Advance(500);
  stats_->CountDownTimer();
  EXPECT_EQ(stats_->GetTimerValue(), 74'500);
  clock_->Advance(300);
  stats_->HoldTimer();  // held time passes uncounted
  EXPECT_EQ(stats_->GetTimerValue(), 74'500);
  clock_->Advance(200);
  stats_->CountDownTimer();
  EXPECT_EQ(stats_->GetTimerValue(), 74'300);
  // Added time may lift the timer above its starting value, here 75,050 against 75,000.
  stats_->AddTime(3 * 250);
  EXPECT_EQ(stats_->GetTimerValue(), 75'050);

  stats_->StartTimer(3'725'000);  // over an hour: hours are not shown
  EXPECT_EQ(stats_->GetTimerText(), "02:05");
  stats_->StartTimer(0);
  EXPECT_EQ(stats_->GetTimerText(), "00:00");
  stats_->StartTimer(400);
  // The timer would stand at -600 here; the text shows zero instead of negative digits.
  stats_->AddTime(-1000);
  EXPECT_EQ(stats_->GetTimerText(), "00:00");
}

TEST_F(StatsTest, PlayTimeRunsOnThePlatformClockFromItsOffset) {
  EXPECT_EQ(stats_->GetPlayTime(), 0);
  clock_->Advance(61'500);
  EXPECT_EQ(stats_->GetPlayTime(), 61'500);
  // The leftover 500 milliseconds print as 50, so the last field holds hundredths of a second.
  EXPECT_EQ(stats_->GetPlayTimeText(), "0h 01m 01s 50ms");
  EXPECT_EQ(stats_->GetPlayTimeShortText(), "0:01:01'50");
  stats_->StartPlayTime(5'000);  // a restored game continues from its saved time
  EXPECT_EQ(stats_->GetPlayTime(), 5'000);
  clock_->Advance(1'000);
  EXPECT_EQ(stats_->GetPlayTime(), 6'000);
}

TEST_F(StatsTest, DebugPrintWritesTheDiagnosticDump) {
  stats_->SetTotalScore(1234);
  stats_->SetLastJeltsPopped(2, 1);
  stats_->SetLastJeltsPopped(1, 8);
  stats_->StartTimer(61'000);
  testing::internal::CaptureStdout();
  stats_->DebugPrint();
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string rule(80, '-');
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(out.rfind(rule + "\n", 0), 0u);
  EXPECT_NE(out.find("\nTotal Score = 1234 Pts\n"), std::string::npos);
  EXPECT_NE(out.find("\nTimer = 01:01\n"), std::string::npos);
  // The count is the sum over colours, 2 + 1. The newlines on both sides make the search match a
  // whole line.
  EXPECT_NE(out.find("\nJelts Popped = 3\n"), std::string::npos);
  EXPECT_NE(
      out.find("\nLast Jelts Popped (Red) = 2 (Green) = 0 (Blue) = 0 (Orange) = 0 (Yellow) = 0 (Pink) = 0"
               " (Purple) = 0 (Rainbow) = 1\n"),
      std::string::npos);
  EXPECT_NE(out.find("\nScrambles Left = 3\n" + rule + "\n"), std::string::npos);
}
