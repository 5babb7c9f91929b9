#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/dlinked_list.h"

// One row of a high-score table. Rows are never changed in place: the table
// replaces them as a whole.
class HighScoreEntry {
 public:
  static std::shared_ptr<HighScoreEntry> Create(int32_t scoreID, int32_t score, const std::string& name,
                                                const std::string& date, const std::string& time);
  void Set(int32_t scoreID, int32_t score, const std::string& name, const std::string& date,
           const std::string& time);
  int32_t GetScoreID() const { return scoreID_; }
  int32_t GetScore() const { return score_; }
  const std::string& GetName() const { return name_; }
  const std::string& GetDate() const { return date_; }
  const std::string& GetTime() const { return time_; }
  // "ScoreID Score Name Date Time" on one line of standard output.
  void Print() const;

 private:
  int32_t scoreID_ = 0;
  int32_t score_ = 0;
  std::string name_;
  std::string date_;
  std::string time_;
};

// At most 20 rows, best first.
class HighScoreTable {
 public:
  static constexpr int32_t kMaxRows = 20;

  static std::shared_ptr<HighScoreTable> Create();

  // Appends a row; a full table raises "Table filled up! Use function SetScore().".
  void AddScore(int32_t scoreID, int32_t score, const std::string& name, const std::string& date,
                const std::string& time);
  // Position -1 inserts by score (an equal score goes below the existing ones) and
  // returns the new row's position, or -1 when the score does not enter; 0..19
  // replaces that row and returns the position.
  int32_t SetScore(int32_t scoreID, int32_t score, const std::string& name, const std::string& date,
                   const std::string& time, int32_t position);
  void SetScoreID(int32_t scoreID, int32_t position);
  // Rank (position + 1), ScoreID, Score, Name, Date, Time.
  std::vector<std::string> GetEntryStrings(int32_t position) const;
  std::shared_ptr<HighScoreEntry> GetEntry(int32_t position) const;
  int32_t Count() const;
  // "[id, score, name, ...]" with blanks in names as "^": the upload form.
  std::string ToText() const;
  void Print() const;
  void Clear();

 private:
  static void CheckPosition(int32_t position);
  std::shared_ptr<DLinkedList<HighScoreEntry>> rows_;
};
