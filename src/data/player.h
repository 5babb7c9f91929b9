/*
 * Keeps one player's progress in memory as plain values behind setters and getters, with no file
 * access of its own declared here. The inline setters store what they are given without a range
 * check, while the puzzle flags go through functions that keep their list at a fixed length. Saved
 * games are held by shared pointer and start out null, so EnsureSavedGames has to run, or each
 * slot be set, before a caller may rely on a record being there.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/saved_game.h"

// One local player: name, tutorial flags, puzzle progress, Relax awards and a
// saved game per resumable mode.
class Player {
 public:
  static constexpr int kPuzzleCount = 120;
  // With 120 puzzles, groups of 4 give 30 groups.
  static constexpr int kPuzzleGroupSize = 4;
  // The Relax award ladder: ten medals, then five shields or five cups.
  static constexpr int kMaxMedals = 10;
  static constexpr int kMaxShields = 5;
  static constexpr int kMaxCups = 5;

  static std::shared_ptr<Player> Create();

  void SetPlayerID(int32_t v) { playerID_ = v; }
  int32_t GetPlayerID() const { return playerID_; }
  void SetName(const std::string& v) { name_ = v; }
  const std::string& GetName() const { return name_; }
  void SetDate(const std::string& v) { date_ = v; }
  const std::string& GetDate() const { return date_; }
  void SetTime(const std::string& v) { time_ = v; }
  const std::string& GetTime() const { return time_; }
  void SetClassicTutorialNoShow(int32_t v) { classicTutorialNoShow_ = v; }
  int32_t GetClassicTutorialNoShow() const { return classicTutorialNoShow_; }
  void SetArcadeTutorialNoShow(int32_t v) { arcadeTutorialNoShow_ = v; }
  int32_t GetArcadeTutorialNoShow() const { return arcadeTutorialNoShow_; }
  void SetPuzzleLevel(int32_t v) { puzzleLevel_ = v; }
  int32_t GetPuzzleLevel() const { return puzzleLevel_; }
  void SetPuzzleGroup(int32_t v) { puzzleGroup_ = v; }
  int32_t GetPuzzleGroup() const { return puzzleGroup_; }
  // Copied to exactly 120 entries (padded with 0 or cut).
  void SetPuzzlesDone(const std::vector<int32_t>& v);
  // The reference points into this player, so it must not outlive it, and later changes to the
  // flags show through it.
  const std::vector<int32_t>& GetPuzzlesDone() const { return puzzlesDone_; }
  // Levels outside 1..120 are ignored (and read as 0).
  void SetPuzzleDone(int32_t level, int32_t value);
  int32_t GetPuzzleDone(int32_t level) const;
  // The award setters do not apply kMaxMedals, kMaxShields or kMaxCups; staying within the ladder
  // is up to the caller.
  void SetNumOfMedals(int32_t v) { numOfMedals_ = v; }
  int32_t GetNumOfMedals() const { return numOfMedals_; }
  void SetNumOfShields(int32_t v) { numOfShields_ = v; }
  int32_t GetNumOfShields() const { return numOfShields_; }
  void SetNumOfCups(int32_t v) { numOfCups_ = v; }
  int32_t GetNumOfCups() const { return numOfCups_; }

  // Takes a share in the record rather than copying it: a caller that keeps its pointer still
  // edits this player's game. Passing null empties the slot.
  void SetArcadeNormalGame(std::shared_ptr<SavedGame> g) { arcadeNormalGame_ = std::move(g); }
  std::shared_ptr<SavedGame> GetArcadeNormalGame() const { return arcadeNormalGame_; }
  void SetArcadeSpeedGame(std::shared_ptr<SavedGame> g) { arcadeSpeedGame_ = std::move(g); }
  std::shared_ptr<SavedGame> GetArcadeSpeedGame() const { return arcadeSpeedGame_; }
  void SetClassicNormalGame(std::shared_ptr<SavedGame> g) { classicNormalGame_ = std::move(g); }
  std::shared_ptr<SavedGame> GetClassicNormalGame() const { return classicNormalGame_; }
  void SetClassicSpeedGame(std::shared_ptr<SavedGame> g) { classicSpeedGame_ = std::move(g); }
  std::shared_ptr<SavedGame> GetClassicSpeedGame() const { return classicSpeedGame_; }
  void SetRelaxGame(std::shared_ptr<SavedGame> g) { relaxGame_ = std::move(g); }
  std::shared_ptr<SavedGame> GetRelaxGame() const { return relaxGame_; }

  // Gives every absent saved game a fresh record.
  void EnsureSavedGames();
  void DebugPrint() const;

 private:
  int32_t playerID_ = 0;
  std::string name_;
  std::string date_;
  std::string time_;
  int32_t classicTutorialNoShow_ = 0;
  int32_t arcadeTutorialNoShow_ = 0;
  int32_t puzzleLevel_ = 1;
  int32_t puzzleGroup_ = 1;
  // The parentheses matter: they make 120 zeros, whereas braces would make a list of two entries,
  // 120 and 0.
  std::vector<int32_t> puzzlesDone_ = std::vector<int32_t>(kPuzzleCount, 0);
  int32_t numOfMedals_ = 0;
  int32_t numOfShields_ = 0;
  int32_t numOfCups_ = 0;
  // Copying a Player copies these pointers only, so both players would then share the same saved
  // games.
  std::shared_ptr<SavedGame> arcadeNormalGame_;
  std::shared_ptr<SavedGame> arcadeSpeedGame_;
  std::shared_ptr<SavedGame> classicNormalGame_;
  std::shared_ptr<SavedGame> classicSpeedGame_;
  std::shared_ptr<SavedGame> relaxGame_;
};
