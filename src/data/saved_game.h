#pragma once
#include <cstdint>
#include <memory>
#include <vector>

// The state of one interrupted game. Arrays are held by value: a setter copies
// what it is given, so a board or statistics object that keeps changing its own
// arrays never changes a saved game behind its back.
class SavedGame {
 public:
  static constexpr int kGridCells = 64;
  static constexpr int kColours = 8;

  static std::shared_ptr<SavedGame> Create();
  // Fresh zero arrays (64 grid codes, 8 per popped array) and zero numbers.
  void Clear();
  // True when some grid code is not 0.
  bool HasGame() const;

  void SetGrid(const std::vector<int32_t>& grid) { grid_ = grid; }
  const std::vector<int32_t>& GetGrid() const { return grid_; }
  void SetScore(int32_t v) { score_ = v; }
  int32_t GetScore() const { return score_; }
  void SetLevel(int32_t v) { level_ = v; }
  int32_t GetLevel() const { return level_; }
  void SetTimer(int32_t v) { timer_ = v; }
  int32_t GetTimer() const { return timer_; }
  void SetScrambles(int32_t v) { scrambles_ = v; }
  int32_t GetScrambles() const { return scrambles_; }
  void SetJeltsPopped(const std::vector<int32_t>& v) { jeltsPopped_ = v; }
  const std::vector<int32_t>& GetJeltsPopped() const { return jeltsPopped_; }
  void SetTotalJeltsPopped(const std::vector<int32_t>& v) { totalJeltsPopped_ = v; }
  const std::vector<int32_t>& GetTotalJeltsPopped() const { return totalJeltsPopped_; }
  void SetTotalJeltsLockPopped(int32_t v) { totalJeltsLockPopped_ = v; }
  int32_t GetTotalJeltsLockPopped() const { return totalJeltsLockPopped_; }
  void SetJeltHintPenalty(int32_t v) { jeltHintPenalty_ = v; }
  int32_t GetJeltHintPenalty() const { return jeltHintPenalty_; }
  void SetBestComboSize(int32_t v) { bestComboSize_ = v; }
  int32_t GetBestComboSize() const { return bestComboSize_; }
  void SetBestCascadeSize(int32_t v) { bestCascadeSize_ = v; }
  int32_t GetBestCascadeSize() const { return bestCascadeSize_; }
  void SetTotalPlayTime(int32_t v) { totalPlayTime_ = v; }
  int32_t GetTotalPlayTime() const { return totalPlayTime_; }

  void DebugPrint() const;

 private:
  std::vector<int32_t> grid_;
  int32_t score_ = 0;
  int32_t level_ = 0;
  int32_t timer_ = 0;
  int32_t scrambles_ = 0;
  std::vector<int32_t> jeltsPopped_;
  std::vector<int32_t> totalJeltsPopped_;
  int32_t totalJeltsLockPopped_ = 0;
  int32_t jeltHintPenalty_ = 0;
  int32_t bestComboSize_ = 0;
  int32_t bestCascadeSize_ = 0;
  int32_t totalPlayTime_ = 0;
};
