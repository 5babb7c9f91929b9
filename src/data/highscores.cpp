/*
 * Holds the score tables for each mode and source in one flat array and turns the local ones into
 * block text and back. Read clears the local tables, checks the header, lets ReadModeBlocks append
 * the rows and then fills absent tables with default rows. ReadModeBlocks also serves downloads,
 * with a different source key and target. The reader walks the text by fixed line skips, so it and
 * TextLines must change together. Rows are appended to tables that hold 20 at most, so a table has
 * to be emptied before it is loaded or given defaults.
 */
#include "data/highscores.h"

#include <iostream>

#include "data/block_text.h"
#include "foundation/file_handler.h"
#include "platform/date_time.h"
#include "platform/error.h"

namespace {

const char* const kGameModeKeys[2] = {"Arcade", "Classic"};
const char* const kTimeModeKeys[2] = {"Normal", "Speed"};
constexpr const char* kDefaultName = "Quorvane";

// Gives the 1-based mode number of a key, so "Classic" gives 2, and 0 for an unknown key. The
// match is exact, including case.
int ModeNumber(const std::string& key, const char* const (&keys)[2]) {
  for (int i = 0; i < 2; ++i) {
    if (key == keys[i]) return i + 1;
  }
  return 0;
}

}  // namespace

std::shared_ptr<Highscores> Highscores::Create() {
  auto store = std::make_shared<Highscores>();
  // Every slot gets a table, so GetTable returns null for bad mode numbers alone and loops over 1
  // and 2 need no check.
  for (auto& table : store->tables_) table = HighScoreTable::Create();
  return store;
}

int Highscores::TableIndex(int32_t gameMode, int32_t timeMode, Source source) {
  if (gameMode < 1 || gameMode > 2 || timeMode < 1 || timeMode > 2) return -1;
  // Three sources lie side by side within each time mode. Arcade Speed local is ((0 * 2) + 1) * 3
  // + 0 = 3, and Classic Speed daily is ((1 * 2) + 1) * 3 + 2 = 11, the last slot.
  return ((gameMode - 1) * 2 + (timeMode - 1)) * 3 + static_cast<int>(source);
}

std::shared_ptr<HighScoreTable> Highscores::GetTable(int32_t gameMode, int32_t timeMode,
                                                     Source source) const {
  const int index = TableIndex(gameMode, timeMode, source);
  return index < 0 ? nullptr : tables_[static_cast<size_t>(index)];
}

std::shared_ptr<HighScoreTable> Highscores::GetLocalTable(int32_t gameMode, int32_t timeMode) const {
  return GetTable(gameMode, timeMode, kLocal);
}

void Highscores::ClearTables(Source source) {
  for (int gm = 1; gm <= 2; ++gm) {
    for (int tm = 1; tm <= 2; ++tm) GetTable(gm, tm, source)->Clear();
  }
}

void Highscores::OnMissingFile() {
  ClearTables(kLocal);
  FillDefaults();
}

void Highscores::Read(BlockReader& reader, bool /*plainFile*/) {
  // Clearing comes first because the rows are appended. An exception further down therefore leaves
  // the local tables empty or partly filled, not with their former rows.
  ClearTables(kLocal);
  if (reader.ReadLine().key != "Highscores") throw GameError("Error in highscores data file.");
  ReadModeBlocks(reader, "Local", kLocal);
  RepairLocalTables();
}

void Highscores::ReadModeBlocks(BlockReader& reader, const std::string& sourceKey, Source source) {
  while (!reader.AtEnd()) {
    const BlockLine modeLine = reader.ReadLine();
    // Filler between the mode blocks is passed over here; inside a block the layout is fixed and
    // each line counts.
    if (modeLine.IsFiller()) continue;
    const int gameMode = ModeNumber(modeLine.key, kGameModeKeys);
    if (gameMode == 0) throw GameError("Error is highscores data file.");
    // The value on a mode line is its number of time-mode blocks, and the loop below reads exactly
    // that many.
    if (ParseBlockInt(modeLine.value) != 2) throw GameError("Number of elements don't match in data file.");
    reader.SkipLines(1);
    for (int block = 0; block < 2; ++block) {
      const int timeMode = ModeNumber(reader.ReadLine().key, kTimeModeKeys);
      if (timeMode == 0) throw GameError("Error is highscores data file.");
      reader.SkipLines(1);
      const BlockLine sourceLine = reader.ReadLine();
      // The key tells the sources apart: a block under another key is refused, so it cannot land
      // in the wrong table.
      if (sourceLine.key != sourceKey) throw GameError("Error is highscores data file.");
      if (ParseBlockInt(sourceLine.value) != HighScoreTable::kMaxRows) {
        throw GameError("Number of elements don't match in data file.");
      }
      reader.SkipLines(1);
      // Never null here, since both mode numbers were checked above. If a mode block occurs twice,
      // the table is already full and AddScore throws.
      auto table = GetTable(gameMode, timeMode, source);
      for (int row = 0; row < HighScoreTable::kMaxRows; ++row) {
        reader.SkipLines(1);  // the rank is implied by the order
        // These five reads follow the order in which TextLines writes a row after its rank;
        // swapping two of them would mix up the fields without an error.
        const int32_t scoreID = reader.ReadInt();
        const int32_t score = reader.ReadInt();
        const std::string name = reader.ReadValue();
        const std::string date = reader.ReadValue();
        const std::string time = reader.ReadValue();
        table->AddScore(scoreID, score, name, date, time);
      }
      // Passes the ends of the source block and the time-mode block, which TextLines closes with
      // two calls; the skip after the loop passes the end of the game-mode block.
      reader.SkipLines(2);
    }
    reader.SkipLines(1);
  }
}

void Highscores::RepairLocalTables() {
  // Taken once, so all default rows added in this pass carry the same date and time.
  const std::string date = platform::CurrentDate();
  const std::string time = platform::CurrentTime();
  for (int gm = 1; gm <= 2; ++gm) {
    for (int tm = 1; tm <= 2; ++tm) {
      auto table = GetLocalTable(gm, tm);
      // Tables are read in whole blocks of 20, so a short table is an absent one.
      if (table->Count() < HighScoreTable::kMaxRows) {
        table->Clear();
        AddDefaultRows(*table, date, time);
      }
    }
  }
}

void Highscores::AddDefaultRows(HighScoreTable& table, const std::string& date, const std::string& time) {
  // kDefaultScores runs from high to low, so plain appending gives a ranked table. It holds
  // exactly 20 scores, so the table must be empty on entry or AddScore throws.
  for (int32_t score : kDefaultScores) table.AddScore(1, score, kDefaultName, date, time);
}

std::vector<std::string> Highscores::TextLines() const {
  auto writer = BlockWriter::Create();
  // The numbers passed to OpenBlock are child counts. ReadModeBlocks compares the 2 of a game mode
  // and the 20 of "Local" with what it expects and rejects a text that differs.
  writer->OpenBlock("Highscores", 2);
  for (int gm = 1; gm <= 2; ++gm) {
    writer->OpenBlock(kGameModeKeys[gm - 1], 2);
    for (int tm = 1; tm <= 2; ++tm) {
      writer->OpenBlock(kTimeModeKeys[tm - 1], 1);
      writer->OpenBlock("Local", HighScoreTable::kMaxRows);
      auto table = GetLocalTable(gm, tm);
      for (int32_t pos = 0; pos < HighScoreTable::kMaxRows; ++pos) {
        // The block always holds 20 rows; a table emptied by hand is padded with
        // blank rows of score 0 so the file stays readable.
        const std::vector<std::string> row =
            pos < table->Count() ? table->GetEntryStrings(pos)
                                 : std::vector<std::string>{std::to_string(pos + 1), "0", "0", "", "", ""};
        writer->Leaf("Pos", row[0]);
        writer->Leaf("ScoreID", row[1]);
        writer->Leaf("Score", row[2]);
        writer->Leaf("Name", row[3]);
        writer->Leaf("Date", row[4]);
        writer->Leaf("Time", row[5]);
      }
      writer->CloseBlock();
      writer->CloseBlock();
    }
    writer->CloseBlock();
  }
  writer->CloseBlock();
  return writer->Lines();
}

std::string Highscores::ExportTable(int32_t gameMode, int32_t timeMode) const {
  auto table = GetLocalTable(gameMode, timeMode);
  return table ? table->ToText() : std::string();
}

int32_t Highscores::InsertLocalScore(int32_t scoreID, int32_t score, const std::string& name,
                                     int32_t gameMode, int32_t timeMode) {
  auto table = GetLocalTable(gameMode, timeMode);
  if (!table) return 0;
  // Position -1 asks the table to rank the score, which may push out its lowest row.
  return table->SetScore(scoreID, score, name, platform::CurrentDate(), platform::CurrentTime(), -1);
}

void Highscores::FillDefaults() {
  const std::string date = platform::CurrentDate();
  const std::string time = platform::CurrentTime();
  for (int gm = 1; gm <= 2; ++gm) {
    for (int tm = 1; tm <= 2; ++tm) AddDefaultRows(*GetLocalTable(gm, tm), date, time);
  }
}

void Highscores::ResetLocalScores() {
  // The defaults need empty tables, so clearing has to come first.
  ClearTables(kLocal);
  FillDefaults();
}

void Highscores::DebugPrint() const {
  struct Shown {
    const char* title;
    int gameMode;
    int timeMode;
    Source source;
  };
  const Shown shown[] = {
      {"Arcade Mode : Normal (Local)", 1, 1, kLocal}, {"Arcade Mode : Normal (Global)", 1, 1, kAllTime},
      {"Arcade Mode : Speed", 1, 2, kLocal},          {"Classic Mode : Normal", 2, 1, kLocal},
      {"Classic Mode : Speed (Local)", 2, 2, kLocal}, {"Classic Mode : Speed (Global)", 2, 2, kAllTime}};
  for (const Shown& s : shown) {
    std::cout << s.title << "\n";
    GetTable(s.gameMode, s.timeMode, s.source)->Print();
    std::cout << std::string(80, '-') << "\n";
  }
}
