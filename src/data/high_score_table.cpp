/*
 * Keeps score rows in a linked list, best first, and ranks a new score by counting the rows it
 * beats. HighScoreTable owns the list, and each change to a row swaps in a freshly built
 * HighScoreEntry. AddScore appends without comparing, so rows loaded that way must arrive in rank
 * order; SetScore with position -1 does the ranking itself and relies on that order. Positions
 * count from 0, while printed and stored ranks count from 1.
 */
#include "data/high_score_table.h"

#include <iostream>

#include "foundation/string_utils.h"
#include "platform/error.h"

std::shared_ptr<HighScoreEntry> HighScoreEntry::Create(int32_t scoreID, int32_t score,
                                                       const std::string& name, const std::string& date,
                                                       const std::string& time) {
  auto entry = std::make_shared<HighScoreEntry>();
  entry->Set(scoreID, score, name, date, time);
  return entry;
}

void HighScoreEntry::Set(int32_t scoreID, int32_t score, const std::string& name, const std::string& date,
                         const std::string& time) {
  scoreID_ = scoreID;
  score_ = score;
  name_ = name;
  date_ = date;
  time_ = time;
}

void HighScoreEntry::Print() const {
  std::cout << scoreID_ << " " << score_ << " " << name_ << " " << date_ << " " << time_ << "\n";
}

std::shared_ptr<HighScoreTable> HighScoreTable::Create() {
  auto table = std::make_shared<HighScoreTable>();
  // The list is made here and not by a constructor, so a table built any other way has a null
  // rows_ and cannot be used.
  table->rows_ = DLinkedList<HighScoreEntry>::Create();
  return table;
}

void HighScoreTable::CheckPosition(int32_t position) {
  // Both ends are wider than the row positions 0 to 19: -1 is SetScore's request to rank by score,
  // and SetScore answers 20 with -1.
  if (position < -1 || position > kMaxRows) {
    throw GameError("Position out of range. Position = " + std::to_string(position));
  }
}

void HighScoreTable::AddScore(int32_t scoreID, int32_t score, const std::string& name,
                              const std::string& date, const std::string& time) {
  if (rows_->Count() >= kMaxRows) throw GameError("Table filled up! Use function SetScore().");
  rows_->AddLast(HighScoreEntry::Create(scoreID, score, name, date, time));
}

int32_t HighScoreTable::SetScore(int32_t scoreID, int32_t score, const std::string& name,
                                 const std::string& date, const std::string& time, int32_t position) {
  CheckPosition(position);
  if (position == -1) {
    // The new row goes below every row that is not strictly lower. A table that is
    // not full takes any score (the first free place is below the last row).
    int32_t lower = 0;
    for (int32_t i = rows_->Count() - 1; i >= 0; --i) {
      if (rows_->ValueAt(i)->GetScore() < score) ++lower;
    }
    // With scores 500, 300, 300, 100 and a new 300, one row is lower, so the place is 4 - 1 = 3,
    // below both equal scores.
    const int32_t place = rows_->Count() - lower;
    if (place >= kMaxRows) return -1;
    // Inserting comes before trimming, so a full table briefly holds 21 rows and then loses its
    // lowest.
    rows_->InsertAt(HighScoreEntry::Create(scoreID, score, name, date, time), place);
    if (rows_->Count() > kMaxRows) rows_->RemoveLast();
    return place;
  }
  if (position >= kMaxRows) return -1;
  rows_->SetAt(HighScoreEntry::Create(scoreID, score, name, date, time), position);
  return position;
}

void HighScoreTable::SetScoreID(int32_t scoreID, int32_t position) {
  CheckPosition(position);
  auto old = rows_->ValueAt(position);
  rows_->SetAt(
      HighScoreEntry::Create(scoreID, old->GetScore(), old->GetName(), old->GetDate(), old->GetTime()),
      position);
}

std::vector<std::string> HighScoreTable::GetEntryStrings(int32_t position) const {
  auto row = GetEntry(position);
  // TextLines picks these strings by index, so their order must stay in step with it.
  return {std::to_string(position + 1),
          std::to_string(row->GetScoreID()),
          std::to_string(row->GetScore()),
          row->GetName(),
          row->GetDate(),
          row->GetTime()};
}

std::shared_ptr<HighScoreEntry> HighScoreTable::GetEntry(int32_t position) const {
  CheckPosition(position);
  return rows_->ValueAt(position);
}

int32_t HighScoreTable::Count() const { return rows_->Count(); }

std::string HighScoreTable::ToText() const {
  std::string text = "[";
  for (int32_t i = 0; i < rows_->Count(); ++i) {
    auto row = rows_->ValueAt(i);
    if (i > 0) text += ", ";
    // Three values per row, without date and time; UploadHighscores expects its reply in the same
    // triples.
    text += std::to_string(row->GetScoreID()) + ", " + std::to_string(row->GetScore()) + ", " +
            ReplaceChar(row->GetName(), ' ', "^");
  }
  return text + "]";
}

void HighScoreTable::Print() const {
  for (int32_t i = 0; i < rows_->Count(); ++i) {
    std::cout << (i + 1) << ". ";
    rows_->ValueAt(i)->Print();
  }
}

void HighScoreTable::Clear() { rows_->Clear(); }
