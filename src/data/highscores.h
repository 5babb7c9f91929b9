#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/encoded_store.h"
#include "data/high_score_table.h"

class BlockReader;

// Twelve high-score tables: for Arcade and Classic (game modes 1 and 2), Normal and
// Speed (time modes 1 and 2), a local, an all-time and a daily table. Only the local
// tables are stored ("Data/highscores.enc"); the other two are filled by downloads.
class Highscores : public EncodedStore {
 public:
  enum Source { kLocal = 0, kAllTime = 1, kDaily = 2 };
  static constexpr int32_t kDefaultScores[HighScoreTable::kMaxRows] = {
      100000, 80000, 60000, 40000, 20000, 10000, 8000, 6000, 4000, 2000,
      1900,   1800,  1700,  1600,  1500,  1400,  1300, 1200, 1100, 1000};

  static std::shared_ptr<Highscores> Create();

  // Reads a whole stored text (header included) into the local tables.
  void Read(BlockReader& reader, bool plainFile) override;
  // Reads game-mode blocks up to the reader's end into the tables of one source,
  // each time-mode block holding one block keyed sourceKey with 20 rows. Used for
  // the stored text (after its header) and for the score service's replies.
  void ReadModeBlocks(BlockReader& reader, const std::string& sourceKey, Source source);
  std::vector<std::string> TextLines() const override;

  // The table of a game mode (1, 2), time mode (1, 2) and source; null for other numbers.
  std::shared_ptr<HighScoreTable> GetTable(int32_t gameMode, int32_t timeMode, Source source) const;
  std::shared_ptr<HighScoreTable> GetLocalTable(int32_t gameMode, int32_t timeMode) const;
  // Empties the four tables of a source.
  void ClearTables(Source source);
  // The upload text of a local table; empty for other mode numbers.
  std::string ExportTable(int32_t gameMode, int32_t timeMode) const;
  // Inserts by score with the current date and time; returns the position or -1,
  // and 0 without inserting for other mode numbers.
  int32_t InsertLocalScore(int32_t scoreID, int32_t score, const std::string& name, int32_t gameMode,
                           int32_t timeMode);
  void FillDefaults();
  void ResetLocalScores();
  void DebugPrint() const;

 protected:
  // A missing file gives the built-in tables.
  void OnMissingFile() override;

 private:
  // Index of a table in the field order: Arcade Normal local, all-time, daily, Arcade Speed ...
  static int TableIndex(int32_t gameMode, int32_t timeMode, Source source);
  // A local table that a damaged or partial file left short is made whole again,
  // so inserting and writing can rely on 20 rows.
  void RepairLocalTables();
  static void AddDefaultRows(HighScoreTable& table, const std::string& date, const std::string& time);

  std::array<std::shared_ptr<HighScoreTable>, 12> tables_;
};
