// The board's statistics forwarders and level operations.
#include "board/board.h"
#include "data/game_stats.h"

void Board::SetBonusThresholds(int tnt, int bomb, int star) { stats_->SetBonusThresholds(tnt, bomb, star); }
void Board::SetTarget(int target) { stats_->SetTarget(target); }
int Board::GetTarget() const { return stats_->GetTarget(); }
void Board::SetTimeBonus(int ms) { stats_->SetTimeBonus(ms); }
int Board::GetTimeBonus() const { return stats_->GetTimeBonus(); }
void Board::SetPendingScore(int points) { stats_->SetPendingScore(points); }
int Board::DrainPendingScore() { return stats_->DrainPendingScore(); }
void Board::SetScoreCountdown(int amount) { stats_->SetScoreCountdown(amount); }
int Board::StepScoreCountdown() { return stats_->StepScoreCountdown(); }
int Board::GetBarPending() const { return stats_->GetBarPending(); }
void Board::SetTotalScore(int score) { stats_->SetTotalScore(score); }
int Board::GetTotalScore() const { return stats_->GetTotalScore(); }
int Board::StepDisplayedScore() { return stats_->StepDisplayedScore(); }
int Board::GetLevel() const { return stats_->GetLevel(); }

// Clears the recent pop counts and the new piece count; the running totals and the score are left
// alone.
void Board::ResetLevelCounters() {
  stats_->SetLastJeltsPopped(0, -1);
  stats_->SetNewPieceCount(0);
}

int Board::GetLastJeltsPopped(int colour) const { return stats_->GetLastJeltsPopped(colour); }
std::vector<int> Board::GetLastJeltsPoppedArray() const { return stats_->GetLastJeltsPoppedArray(); }
int Board::GetTotalJeltsPopped(int colour) const { return stats_->GetTotalJeltsPopped(colour); }
std::vector<int> Board::GetTotalJeltsPoppedArray() const { return stats_->GetTotalJeltsPoppedArray(); }
int Board::GetTotalJeltsUnlockPopped() const { return stats_->GetTotalJeltsUnlockPopped(); }
float Board::GetBarPercent() const { return stats_->GetBarPercent(); }
// The statistics measure how far the bar is filled, while the board reports what is left: a
// fraction of 0.25 is returned as 0.75. StepBar and DrainBar turn their results round in the same
// way.
float Board::GetBarRemaining() const { return 1.0f - stats_->GetBarFraction(); }
float Board::StepBar() { return 1.0f - stats_->StepBar(); }
float Board::DrainBar(float amount) { return 1.0f - stats_->DrainBar(amount); }
// This tests the fill itself, not the remaining share returned by the methods above.
int Board::IsBarEmpty() const { return stats_->GetBarFill() <= 0.0f ? 1 : 0; }
void Board::ClearHintPenalty() { stats_->SetHintPenalty(0); }
int Board::GetHintPenalty() const { return stats_->GetHintPenalty(); }
void Board::AddHintPenalty(int amount) { stats_->AddHintPenalty(amount); }
void Board::ClearLastCombo() { stats_->SetLastComboSize(0); }
// PopCells adds one to this size and ScoreGroups passes it to its rule, so without clearing it a
// new move would continue the old cascade. After a size of 3, PopCells would record 4 instead of
// 1.
void Board::ClearLastCascade() { stats_->SetLastCascadeSize(0); }
int Board::IsTargetReached() const { return stats_->IsTargetReached(); }
int Board::GetScramblesLeft() const { return stats_->GetScramblesLeft(); }

// Returns the count from before the use: with 1 left it returns 1 and stores 0.
int Board::UseScramble() {
  const int left = stats_->GetScramblesLeft();
  stats_->SetScramblesLeft(left - 1);
  return left;
}

int Board::GetBestComboSize() const { return stats_->GetBestComboSize(); }
int Board::GetBestCascadeSize() const { return stats_->GetBestCascadeSize(); }
int Board::GetTimerValue() const { return stats_->GetTimerValue(); }
void Board::StartTimer(int ms) { stats_->StartTimer(ms); }
void Board::CountDownTimer() { stats_->CountDownTimer(); }
void Board::HoldTimer() { stats_->HoldTimer(); }
std::string Board::GetTimerText() const { return stats_->GetTimerText(); }
int Board::GetPlayTime() const { return stats_->GetPlayTime(); }
std::string Board::GetPlayTimeText() const { return stats_->GetPlayTimeText(); }
std::string Board::GetPlayTimeShortText() const { return stats_->GetPlayTimeShortText(); }

int Board::NextLevel() {
  stats_->SetLevel(stats_->GetLevel() + 1);
  return stats_->GetLevel();
}

// Looks one level ahead: it returns 1 on level 4, while IsLevelFifth returns 1 on level 5.
int Board::IsNextLevelFifth() const { return (stats_->GetLevel() + 1) % 5 == 0 ? 1 : 0; }
int Board::IsLevelFifth() const { return stats_->GetLevel() % 5 == 0 ? 1 : 0; }
// Level 3 with 42 seconds on the timer gives 3000 + 4200 = 7200.
int Board::GetLevelBonus() const { return stats_->GetLevel() * 1000 + stats_->GetTimerSeconds() * 100; }

int Board::GetClearBonus() const {
  // Integer division makes the bonus rise every five levels, and below level 5 it is zero. On
  // level 12 the factor is 2, so 30 cleared cells give 6000, and clearing the whole board adds a
  // further 1200.
  const int fifths = stats_->GetLevel() / 5;
  int bonus = fifths * cellsCleared_ * 100;
  if (cellsCleared_ == cols_ * rows_) bonus += fifths * 600;
  return bonus;
}

// Reads the list stored by the last search, so it is only as current as that search. An active
// item of kind 4 keeps the result at 0 even when the list is empty.
int Board::NoMovesLeft() const { return possibleMoves_.empty() && activeItemKind_ != 4 ? 1 : 0; }
// Zero already counts as time up, as does any value below it.
int Board::IsTimeUp() const { return GetTimerValue() <= 0 ? 1 : 0; }
