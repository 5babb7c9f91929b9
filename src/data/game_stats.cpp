/*
 * Keeps the counters of a running game and turns popped groups into points, timer readings and bar
 * fractions. Callers set the inputs first, such as the cascade number and the target, and then ask
 * for a score or a reading. Animated values work in two parts: a setter loads a pending amount,
 * and repeated step calls move it bit by bit into the displayed score or the bar fill. Sums that
 * could pass the int range are worked out in 64 bits and clamped on the way back.
 */
#include "data/game_stats.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>

#include "foundation/math_helpers.h"
#include "foundation/time_counter.h"
#include "platform/clock.h"

namespace {

constexpr int kTallySteps = 100;

// Conversion toward zero that saturates instead of overflowing.
int TruncToInt(double value) {
  // NaN fails both range comparisons below, so without this test it would reach the cast, which is
  // undefined for it.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

int ClampToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Gives playTime_ a stopwatch from the start, which is why the play-time getters use it without a
// null test.
GameStats::GameStats() { StartPlayTime(0); }

std::shared_ptr<GameStats> GameStats::Create() { return std::make_shared<GameStats>(); }

// Reads lastCascadeSize_, so the cascade number has to be set before the call. A bonus area of 12
// gives 120 points, or 1200 with a non-zero bonus.
void GameStats::ScoreGroup(int size, int groupIndex, int bonus) {
  const double multiplier = bonus != 0 ? 10.0 : 1.0;
  if (groupIndex <= 0) {
    lastScore_ = TruncToInt(static_cast<double>(size) * 10.0 * multiplier);
    return;
  }
  // The size-and-cascade term is rounded to single precision before the place term is
  // added, as the scores the game has always shown were computed that way.
  const double weight = TriangularSeries(size);
  // The cascade number scales the weight by (cascade + 1) / 2: a weight of 15 gives 150 in cascade
  // 1 and 225 in cascade 2.
  const float base = static_cast<float>(weight * 10.0 * (static_cast<double>(lastCascadeSize_) + 1.0) / 2.0);
  // The first group of a step adds nothing and each later place adds 20 more, so the third adds
  // 40. A bonus multiplies this part as well.
  const double place = (static_cast<double>(groupIndex) - 1.0) * 20.0;
  lastScore_ = TruncToInt((static_cast<double>(base) + place) * multiplier);
}

// Only the upper end is limited; a negative value is stored as given.
void GameStats::SetTotalScore(int value) { totalScore_ = std::min(value, kScoreCap); }

int GameStats::IsTargetReached() const {
  // Hint penalties are taken off the pops here, while the bar readings leave them out. With 30
  // pops and a penalty of 4, a target of 26 is reached and one of 27 is not. The subtraction is
  // done in 64 bits so that it cannot overflow.
  return static_cast<int64_t>(GetLastJeltsPopped(-1)) - hintPenalty_ >= target_ ? 1 : 0;
}

float GameStats::GetBarPercent() const { return GetBarFraction() * 100.0f; }

float GameStats::GetBarFraction() const {
  // Also keeps a target of zero out of the division below.
  if (target_ <= 0) return 1.0f;
  const double fraction = static_cast<double>(GetLastJeltsPopped(-1)) / target_;
  return static_cast<float>(std::min(fraction, 1.0));
}

void GameStats::StartTimer(int ms) {
  // The old timer is stopped before its pointer is replaced, since this object has no further hold
  // on it afterwards.
  StopTimer();
  levelTimer_ = TimeCounter::Create(0, ms);
  levelTimer_->SetFrequency(1000.0f);
}

int GameStats::HasTimer() const { return levelTimer_ ? 1 : 0; }

void GameStats::AddTime(int ms) {
  if (levelTimer_) levelTimer_->AddMilliseconds(ms);
}

void GameStats::CountDownTimer() {
  if (levelTimer_) levelTimer_->CountDown();
}

void GameStats::HoldTimer() {
  if (levelTimer_) levelTimer_->SkipTicks();
}

void GameStats::StopTimer() {
  // The stopped timer is kept, so HasTimer still answers 1 and its value can still be read.
  if (levelTimer_) levelTimer_->StopTimer();
}

int GameStats::GetTimerValue() const { return levelTimer_ ? levelTimer_->GetTotal() : 0; }

int GameStats::GetTimerSeconds() const {
  if (!levelTimer_) return 0;
  // Parses the same text that GetTimerText puts after the colon, so the two agree while time is
  // left.
  return std::stoi(levelTimer_->SecondsText());
}

std::string GameStats::GetTimerText() const {
  if (GetTimerValue() <= 0) return "00:00";
  return levelTimer_->MinutesText() + ":" + levelTimer_->SecondsText();
}

int GameStats::NowMs() { return static_cast<int>(platform::Millisecs()); }

// The offset is the play time already gathered, so a restored game goes on counting from its saved
// value instead of from zero.
void GameStats::StartPlayTime(int offsetMs) { playTime_ = TimeCounter::Create(offsetMs, NowMs()); }

int GameStats::GetPlayTime() const { return static_cast<int>(playTime_->GetTotalAt(NowMs(), false)); }

std::string GameStats::GetPlayTimeText() const { return playTime_->LongTextAt(NowMs()); }

std::string GameStats::GetPlayTimeShortText() const { return playTime_->ShortTextAt(NowMs()); }

int GameStats::Sum(const ColourArray& values) {
  // Eight large counts can pass the int range together, so the sum is wider and is clamped only at
  // the end.
  int64_t sum = 0;
  for (int v : values) sum += v;
  return ClampToInt(sum);
}

void GameStats::SetColour(ColourArray& values, int value, int colour) {
  if (colour == -1) {
    values.fill(0);
  } else if (IsColour(colour)) {
    // Colours count from 1 and the array from 0, so colour 8 is stored at index 7.
    values[colour - 1] = value;
  }
}

int GameStats::GetColour(const ColourArray& values, int colour) {
  if (colour == -1) return Sum(values);
  return IsColour(colour) ? values[colour - 1] : 0;
}

void GameStats::CopyIn(ColourArray& values, const std::vector<int>& from) {
  // Clearing first makes a short vector leave zeros, not old counts, in the remaining colours.
  values.fill(0);
  std::copy_n(from.begin(), std::min<size_t>(from.size(), values.size()), values.begin());
}

void GameStats::SetLastJeltsPopped(int value, int colour) { SetColour(lastJeltsPopped_, value, colour); }

int GameStats::GetLastJeltsPopped(int colour) const { return GetColour(lastJeltsPopped_, colour); }

void GameStats::SetTotalJeltsPopped(int value, int colour) { SetColour(totalJeltsPopped_, value, colour); }

int GameStats::GetTotalJeltsPopped(int colour) const { return GetColour(totalJeltsPopped_, colour); }

void GameStats::SetLastJeltsPoppedArray(const std::vector<int>& values) { CopyIn(lastJeltsPopped_, values); }

std::vector<int> GameStats::GetLastJeltsPoppedArray() const {
  return {lastJeltsPopped_.begin(), lastJeltsPopped_.end()};
}

void GameStats::SetTotalJeltsPoppedArray(const std::vector<int>& values) {
  CopyIn(totalJeltsPopped_, values);
}

std::vector<int> GameStats::GetTotalJeltsPoppedArray() const {
  return {totalJeltsPopped_.begin(), totalJeltsPopped_.end()};
}

// The penalty is capped at the pieces popped so far, so hints cannot push the progress measured by
// IsTargetReached below zero. With a penalty of 8 and 10 pops, adding 5 gives 10, not 13.
void GameStats::AddHintPenalty(int amount) {
  hintPenalty_ =
      ClampToInt(std::min<int64_t>(static_cast<int64_t>(hintPenalty_) + amount, GetLastJeltsPopped(-1)));
}

// Takes from the same pool as StepDisplayedScore but leaves the display alone, so points drained
// here are not shown by the count-up.
int GameStats::DrainPendingScore() {
  if (pendingScore_ > 0) pendingScore_ -= 5;
  return pendingScore_;
}

int GameStats::StepDisplayedScore() {
  if (pendingScore_ > 0) {
    pendingScore_ -= 5;
    displayedScore_ = ClampToInt(std::min<int64_t>(static_cast<int64_t>(displayedScore_) + 5, kScoreCap));
  }
  return displayedScore_;
}

void GameStats::SetDisplayedScore(int points) {
  displayedScore_ = std::min(points, kScoreCap);
  pendingScore_ = 0;
}

void GameStats::SetScoreCountdown(int amount) {
  scoreCountdown_ = amount;
  countdownAmount_ = amount;
  // The share of each step is worked out from the step number, so a new amount has to start again
  // at step 0.
  countdownSteps_ = 0;
}

int GameStats::StepScoreCountdown() {
  if (scoreCountdown_ > 0 && countdownSteps_ < kTallySteps) {
    // Each share is the difference between two rounded-down running totals, so rounding never adds
    // up. An amount of 250 moves 2 points in the first step (0 to 2) and 3 in the second (2 to 5).
    // An amount of 7 moves nothing until step 15.
    const int64_t before = static_cast<int64_t>(countdownAmount_) * countdownSteps_ / kTallySteps;
    ++countdownSteps_;
    const int64_t after = static_cast<int64_t>(countdownAmount_) * countdownSteps_ / kTallySteps;
    // The last step takes whatever is left, so the display lands on the amount even
    // if a caller changed the display in between.
    const int64_t share = countdownSteps_ == kTallySteps ? scoreCountdown_ : after - before;
    scoreCountdown_ = ClampToInt(scoreCountdown_ - share);
    displayedScore_ = ClampToInt(static_cast<int64_t>(displayedScore_) + share);
  }
  // A positive amount keeps a remainder above zero until the last step, so a result of 0 tells the
  // caller that the tally is finished.
  return scoreCountdown_;
}

int GameStats::BarTargetTenths() const { return std::max(target_, 0) * 10; }

void GameStats::SetBarPending(int pops) { barPendingTenths_ = static_cast<int64_t>(pops) * 10; }

// Division rounds toward zero: 25 pending tenths read as 2 pops, and -5 read as 0.
int GameStats::GetBarPending() const { return ClampToInt(barPendingTenths_ / 10); }

void GameStats::SetBarFill(int pops) { barFillTenths_ = static_cast<double>(pops) * 10.0; }

float GameStats::GetBarFill() const { return static_cast<float>(barFillTenths_ / 10.0); }

// Moves one tenth of a pop per call, so 3 pending pops take 30 calls. A positive amount fills the
// bar and a negative one empties it.
float GameStats::StepBar() {
  if (barPendingTenths_ > 0) {
    --barPendingTenths_;
    // At a full bar the pending amount still counts down while the fill stands still, so surplus
    // pops are used up and not saved for later.
    barFillTenths_ = std::min(barFillTenths_ + 1.0, static_cast<double>(BarTargetTenths()));
  } else if (barPendingTenths_ < 0) {
    ++barPendingTenths_;
    barFillTenths_ = std::max(barFillTenths_ - 1.0, 0.0);
  }
  // Without a target the animated bar reads empty, whereas GetBarFraction reads full.
  if (target_ <= 0) return 0.0f;
  return static_cast<float>(std::min(barFillTenths_ / (static_cast<double>(target_) * 10.0), 1.0));
}

// The amount is in pops and bypasses the pending tenths. A fill of 3 tenths drained by 0.5 goes to
// -2 tenths; the result is held at 0, and the next call sets the fill itself back to 0.
float GameStats::DrainBar(float amount) {
  if (barFillTenths_ > 0.0) {
    barFillTenths_ -= static_cast<double>(amount) * 10.0;
  } else {
    barFillTenths_ = 0.0;
  }
  if (target_ <= 0) return 0.0f;
  return static_cast<float>(std::max(barFillTenths_ / (static_cast<double>(target_) * 10.0), 0.0));
}

void GameStats::SetBonusThresholds(int tnt, int bomb, int star) {
  tntThreshold_ = tnt;
  bombThreshold_ = bomb;
  starThreshold_ = star;
}

void GameStats::DebugPrint() const {
  const std::string rule(80, '-');
  std::cout << rule << "\n"
            << "Last Score = " << lastScore_ << " Pts\n"
            << "Total Score = " << totalScore_ << " Pts\n"
            << "Level = " << level_ << "\n"
            << "Jelt Bar = " << GetBarPercent() << "%\n"
            << "Timer = " << GetTimerText() << "\n"
            << "Last Combo Size = " << lastComboSize_ << "\n"
            << "Best Combo Size = " << bestComboSize_ << "\n"
            << "Last Cascade Size = " << lastCascadeSize_ << "\n"
            << "Best Cascade Size = " << bestCascadeSize_ << "\n"
            << "Jelts Popped = " << GetLastJeltsPopped(-1) << "\n";
  // Entry i names colour i + 1, so the order has to follow the colour numbers.
  static const char* const kNames[kColours] = {"Red",    "Green", "Blue",   "Orange",
                                               "Yellow", "Pink",  "Purple", "Rainbow"};
  for (int i = 0; i < kColours; ++i) {
    std::cout << (i == 0 ? "Last Jelts Popped (" : " (") << kNames[i] << ") = " << lastJeltsPopped_[i];
  }
  std::cout << "\n"
            << "Total Jelts Popped = " << GetTotalJeltsPopped(-1) << "\n"
            << "Total Jelts UnLock Popped = " << totalJeltsUnlockPopped_ << "\n"
            << "Total Play Time = " << GetPlayTimeText() << "\n"
            << "Scrambles Left = " << scramblesLeft_ << "\n"
            << rule << std::endl;
}
