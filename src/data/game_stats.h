#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TimeCounter;

// The live numbers of one running game and the score formula. The board scores into
// it at every scoring step; the screens read and set it through the board. Besides the
// formula it only caps and clamps: when a value changes is the callers' decision.
class GameStats {
 public:
  static constexpr int kScoreCap = 999'999'999;
  static constexpr int kColours = 8;  // colours 1..8 (8 is the rainbow piece)

  static std::shared_ptr<GameStats> Create();
  // Fresh statistics with the play-time stopwatch started now.
  GameStats();
  virtual ~GameStats() = default;

  // Score formula. groupIndex >= 1: the group's place within its scoring step, scored
  // with the current cascade number; groupIndex <= 0: a bonus item's area as one whole.
  // A non-zero bonus multiplies by ten.
  void ScoreGroup(int size, int groupIndex, int bonus);
  int GetLastScore() const { return lastScore_; }

  void SetTotalScore(int value);
  int GetTotalScore() const { return totalScore_; }
  void SetLevel(int value) { level_ = value; }
  int GetLevel() const { return level_; }

  // Level target and bar readings. A target of 0 or less counts as reached in full.
  int IsTargetReached() const;
  float GetBarPercent() const;
  float GetBarFraction() const;

  // Level countdown. Without a timer the readings are 0 / "00:00" and the other
  // operations do nothing, so a caller that forgot HasTimer cannot crash.
  void StartTimer(int ms);
  int HasTimer() const;
  void AddTime(int ms);
  void CountDownTimer();
  void HoldTimer();
  void StopTimer();
  int GetTimerValue() const;
  int GetTimerSeconds() const;
  std::string GetTimerText() const;
  void SetTimeBonus(int ms) { timeBonus_ = ms; }
  int GetTimeBonus() const { return timeBonus_; }

  // Play-time stopwatch on the platform clock; a restored game passes its saved time.
  void StartPlayTime(int offsetMs);
  int GetPlayTime() const;
  std::string GetPlayTimeText() const;
  std::string GetPlayTimeShortText() const;

  void SetScramblesLeft(int value) { scramblesLeft_ = value; }
  int GetScramblesLeft() const { return scramblesLeft_; }
  int HasScramblesLeft() const { return scramblesLeft_ > 0 ? 1 : 0; }

  void SetLastComboSize(int value) { lastComboSize_ = value; }
  int GetLastComboSize() const { return lastComboSize_; }
  int IsNewBestCombo(int value) const { return value > bestComboSize_ ? 1 : 0; }
  void SetBestComboSize(int value) { bestComboSize_ = value; }
  int GetBestComboSize() const { return bestComboSize_; }
  void SetLastCascadeSize(int value) { lastCascadeSize_ = value; }
  int GetLastCascadeSize() const { return lastCascadeSize_; }
  int IsNewBestCascade(int value) const { return value > bestCascadeSize_ ? 1 : 0; }
  void SetBestCascadeSize(int value) { bestCascadeSize_ = value; }
  int GetBestCascadeSize() const { return bestCascadeSize_; }

  void SetTarget(int value) { target_ = value; }
  int GetTarget() const { return target_; }

  // Pieces popped per colour. colour 1..8 addresses one colour, -1 all of them (the
  // setter then clears every colour and ignores the value); other colours are ignored
  // and read as 0.
  void SetLastJeltsPopped(int value, int colour);
  int GetLastJeltsPopped(int colour) const;
  void SetTotalJeltsPopped(int value, int colour);
  int GetTotalJeltsPopped(int colour) const;
  // The arrays cross this boundary by value: a saved game and the live statistics never
  // share storage. Missing entries read as 0; entries beyond the eighth are ignored.
  void SetLastJeltsPoppedArray(const std::vector<int>& values);
  std::vector<int> GetLastJeltsPoppedArray() const;
  void SetTotalJeltsPoppedArray(const std::vector<int>& values);
  std::vector<int> GetTotalJeltsPoppedArray() const;
  void SetTotalJeltsUnlockPopped(int value) { totalJeltsUnlockPopped_ = value; }
  int GetTotalJeltsUnlockPopped() const { return totalJeltsUnlockPopped_; }

  void SetHintPenalty(int value) { hintPenalty_ = value; }
  int GetHintPenalty() const { return hintPenalty_; }
  void AddHintPenalty(int amount);

  // Count-up of the shown score: 5 points per step move from the pool into the display.
  void SetPendingScore(int points) { pendingScore_ = points; }
  // Adds a scoring step's points to the pool without taking the count-up's share.
  void AddPendingScore(int points) {
    pendingScore_ =
        static_cast<int>(std::min<int64_t>(static_cast<int64_t>(pendingScore_) + points, kScoreCap));
  }
  int GetPendingScore() const { return pendingScore_; }
  int DrainPendingScore();
  int StepDisplayedScore();
  // Also empties the pool, so the shown score can never run past the real one.
  void SetDisplayedScore(int points);
  int GetDisplayedScore() const { return displayedScore_; }

  // Bonus tally: an amount counted into the display in exactly 100 steps; each step
  // moves the integer share that keeps the running total at amount x steps / 100, so
  // the display lands exactly on the amount whatever it is.
  void SetScoreCountdown(int amount);
  int StepScoreCountdown();

  // Bar. Pending pops and the fill are kept in exact tenths of a pop, so the fill
  // arrives exactly at its value and then stands still.
  void SetBarPending(int pops);
  int GetBarPending() const;
  void SetBarFill(int pops);
  float GetBarFill() const;
  float StepBar();
  float DrainBar(float amount);

  void SetBonusThresholds(int tnt, int bomb, int star);
  int GetTntThreshold() const { return tntThreshold_; }
  int GetBombThreshold() const { return bombThreshold_; }
  int GetStarThreshold() const { return starThreshold_; }
  void SetPendingTnt(int value) { pendingTnt_ = value; }
  int GetPendingTnt() const { return pendingTnt_; }
  void SetPendingBomb(int value) { pendingBomb_ = value; }
  int GetPendingBomb() const { return pendingBomb_; }
  void SetPendingRainbow(int value) { pendingRainbow_ = value; }
  int GetPendingRainbow() const { return pendingRainbow_; }
  void SetPendingStar(int value) { pendingStar_ = value; }
  int GetPendingStar() const { return pendingStar_; }
  void SetNewPieceCount(int value) { newPieceCount_ = value; }
  int GetNewPieceCount() const { return newPieceCount_; }

  void DebugPrint() const;

 private:
  using ColourArray = std::array<int, kColours>;
  static bool IsColour(int colour) { return colour >= 1 && colour <= kColours; }
  static int Sum(const ColourArray& values);
  static void SetColour(ColourArray& values, int value, int colour);
  static int GetColour(const ColourArray& values, int colour);
  static void CopyIn(ColourArray& values, const std::vector<int>& from);
  static int NowMs();
  int BarTargetTenths() const;

  int lastScore_ = 0;
  int totalScore_ = 0;
  int level_ = 1;
  std::shared_ptr<TimeCounter> levelTimer_;
  int timeBonus_ = 0;
  int scramblesLeft_ = 3;
  ColourArray lastJeltsPopped_{};
  ColourArray totalJeltsPopped_{};
  int totalJeltsUnlockPopped_ = 0;
  int target_ = 0;
  int hintPenalty_ = 0;
  int lastComboSize_ = 0;
  int lastCascadeSize_ = 0;
  int bestComboSize_ = 0;
  int bestCascadeSize_ = 0;
  std::shared_ptr<TimeCounter> playTime_;
  int pendingScore_ = 0;
  int scoreCountdown_ = 0;
  int countdownAmount_ = 0;  // the whole tally amount
  int countdownSteps_ = 0;   // tally steps taken, 0..100
  int displayedScore_ = 0;
  int64_t barPendingTenths_ = 0;  // may be negative
  double barFillTenths_ = 0.0;    // whole tenths, except after a fractional drain
  int tntThreshold_ = 100;
  int bombThreshold_ = 100;
  int starThreshold_ = 100;
  int pendingTnt_ = 0;
  int pendingBomb_ = 0;
  int pendingRainbow_ = 0;
  int pendingStar_ = 0;
  int newPieceCount_ = 0;
};
