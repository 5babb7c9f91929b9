/*
 * Exercises the score tables from three sides: inserting by score or position, reading and writing
 * the block text, and the exact messages raised on bad input. Tables are addressed by game mode (1
 * Arcade, 2 Classic), time mode (1 Normal, 2 Speed) and a source, either local or downloaded.
 * Tests start from a store with default local rows dated by a fixed time source; those about
 * reading text create an empty store instead. The helpers build stored text line by line, so a
 * test can damage one line and leave the rest valid.
 */
#include "data/highscores.h"

#include <gtest/gtest.h>

#include "data_test_support.h"
#include "platform/date_time.h"
#include "store_test_support.h"

namespace {

// Fixes the current time and offers a store whose local tables already hold their default rows.
class HighscoresTest : public ::testing::Test {
 protected:
  // The time source is set before FillDefaults, because the default rows take their date from it.
  void SetUp() override {
    platform::SetNowSource([] { return std::time_t{1173225600}; });  // 07 Mar 2007
    store_ = Highscores::Create();
    store_->FillDefaults();
  }
  // The source is process-wide, so the fixed one is removed before another test runs. This also
  // covers the test that installs a second time of its own.
  void TearDown() override { platform::SetNowSource({}); }

  // Returns the scores in row order. Both modes must be known ones, since GetLocalTable gives null
  // for others and the result is used unchecked.
  std::vector<int32_t> Scores(int gm, int tm) const {
    std::vector<int32_t> scores;
    auto table = store_->GetLocalTable(gm, tm);
    for (int32_t i = 0; i < table->Count(); ++i) scores.push_back(table->GetEntry(i)->GetScore());
    return scores;
  }

  std::shared_ptr<Highscores> store_;
};

// One game-mode block with a source block of 20 rows, as the stored text writes it.
std::vector<std::string> ModeBlock(const std::string& mode, const std::string& source, int count = 20) {
  // Writes 20 rows per time mode whatever count says; count changes only the declared number, so
  // passing 19 yields a block whose header and rows disagree. Scores run from 9000 down to 8981,
  // well apart from the defaults.
  std::vector<std::string> lines = {"\t" + mode + "=2", "\t{"};
  for (const char* time : {"Normal", "Speed"}) {
    lines.push_back("\t\t" + std::string(time) + "=1");
    lines.push_back("\t\t{");
    lines.push_back("\t\t\t" + source + "=" + std::to_string(count));
    lines.push_back("\t\t\t{");
    for (int i = 0; i < 20; ++i) {
      for (const std::string& leaf :
           {"Pos=" + std::to_string(i + 1), std::string("ScoreID=5"), "Score=" + std::to_string(9000 - i),
            std::string("Name=Zed"), std::string("Date=01 Jan 2020"), std::string("Time=10:00:00")}) {
        lines.push_back("\t\t\t\t" + leaf);
      }
    }
    lines.push_back("\t\t\t}");
    lines.push_back("\t\t}");
  }
  lines.push_back("\t}");
  return lines;
}

// The header declares 2 even when one block is given, which the reader accepts.
std::string StoredText(const std::vector<std::vector<std::string>>& blocks) {
  std::vector<std::string> lines = {"Highscores=2", "{"};
  for (const auto& block : blocks) lines.insert(lines.end(), block.begin(), block.end());
  lines.push_back("}");
  return CrLf(lines);
}

}  // namespace

TEST_F(HighscoresTest, DefaultsFillEveryLocalTable) {
  for (int gm = 1; gm <= 2; ++gm) {
    for (int tm = 1; tm <= 2; ++tm) {
      auto table = store_->GetLocalTable(gm, tm);
      ASSERT_EQ(table->Count(), 20);
      // The strings begin with the position counted from 1, then the score id. The time is taken
      // from the entry itself, as only the date is pinned here.
      EXPECT_EQ(table->GetEntryStrings(0),
                (std::vector<std::string>{"1", "1", "100000", "Quorvane", "07 Mar 2007",
                                          table->GetEntry(0)->GetTime()}));
      EXPECT_EQ(table->GetEntry(19)->GetScore(), 1000);
      EXPECT_EQ(store_->GetTable(gm, tm, Highscores::kAllTime)->Count(), 0);
    }
  }
}

// A new score goes below equal ones, so 60000 lands at index 3, after the 60000 at index 2. The
// table keeps 20 rows, and an insertion pushes out the last, making 1100 the new lowest unless the
// new score is lower still.
TEST_F(HighscoresTest, InsertionByScoreWithTies) {
  struct Case {
    int32_t score;
    int32_t expectedPosition;
    int32_t expectedLast;
  };
  const Case cases[] = {
      {1000, -1, 1000},   // equal to the 20th row only: does not enter
      {1001, 19, 1001},   // enters last, pushing the old 1000 out
      {60000, 3, 1100},   // goes below the existing 60000
      {100000, 1, 1100},  // below the equal top score
      {100001, 0, 1100},
  };
  for (const Case& c : cases) {
    // Each case needs the untouched defaults; otherwise the rows inserted by earlier cases would
    // shift the expected positions.
    store_->ResetLocalScores();
    const int32_t before = Scores(1, 1)[2];
    EXPECT_EQ(store_->InsertLocalScore(0, c.score, "Zed", 1, 1), c.expectedPosition) << c.score;
    const std::vector<int32_t> scores = Scores(1, 1);
    ASSERT_EQ(scores.size(), 20u);
    EXPECT_EQ(scores.back(), c.expectedLast) << c.score;
    // Walking the scores backwards and finding them ascending means they fall from top to bottom,
    // with ties allowed.
    EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend())) << c.score;
    if (c.expectedPosition >= 0) {
      EXPECT_EQ(store_->GetLocalTable(1, 1)->GetEntry(c.expectedPosition)->GetName(), "Zed");
      // Default rows carry id 1, so the 0 passed in also identifies the new row.
      EXPECT_EQ(store_->GetLocalTable(1, 1)->GetEntry(c.expectedPosition)->GetScoreID(), 0);
    }
    EXPECT_EQ(Scores(2, 2)[2], before) << "other tables untouched";
  }
}

// The result 0 is ambiguous: it is also the index of a new top score, while a score too low for a
// known table gives -1. That is why the test looks at the tables too, where 500000 would have
// taken first place.
TEST_F(HighscoresTest, UnknownModesInsertNothingAndHaveNoTable) {
  EXPECT_EQ(store_->InsertLocalScore(0, 500000, "Zed", 3, 1), 0);
  EXPECT_EQ(store_->InsertLocalScore(0, 500000, "Zed", 1, 0), 0);
  for (int gm = 1; gm <= 2; ++gm) {
    for (int tm = 1; tm <= 2; ++tm) EXPECT_EQ(Scores(gm, tm)[0], 100000);
  }
  EXPECT_EQ(store_->GetLocalTable(3, 1), nullptr);
  EXPECT_EQ(store_->ExportTable(0, 1), "");
}

// The text holds id, score and name per row and leaves out date and time. Blanks in names become
// "^", which keeps a name in one piece when the text is split at blanks.
TEST_F(HighscoresTest, TableUploadText) {
  auto table = HighScoreTable::Create();
  EXPECT_EQ(table->ToText(), "[]");
  table->AddScore(0, 5200, "Blue Sky", "d", "t");
  table->AddScore(17, 4000, "Zed", "d", "t");
  EXPECT_EQ(table->ToText(), "[0, 5200, Blue^Sky, 17, 4000, Zed]");
}

TEST_F(HighscoresTest, PositionalOperationsAndTheirErrors) {
  auto table = store_->GetLocalTable(2, 1);
  table->SetScoreID(41, 0);
  EXPECT_EQ(table->GetEntry(0)->GetScoreID(), 41);
  EXPECT_EQ(table->GetEntry(0)->GetScore(), 100000);
  // With an explicit position SetScore overwrites that row and doesn't sort: 77 now stands between
  // far higher scores.
  EXPECT_EQ(table->SetScore(9, 77, "Rep", "d", "t", 5), 5);
  EXPECT_EQ(table->GetEntry(5)->GetName(), "Rep");
  // The position just past the last row is refused with -1; positions beyond that raise an error.
  EXPECT_EQ(table->SetScore(9, 77, "Rep", "d", "t", 20), -1);
  ExpectGameError([&] { table->GetEntry(21); }, "Position out of range. Position = 21");
  // -1 is not an error but asks for placement by score, so -2 is the first invalid negative
  // position.
  ExpectGameError([&] { table->SetScore(0, 1, "x", "d", "t", -2); }, "Position out of range. Position = -2");
  ExpectGameError([&] { table->GetEntryStrings(20); }, "Index out of range! Index = 20, Length = 20");
  ExpectGameError([&] { table->AddScore(0, 1, "x", "d", "t"); }, "Table filled up! Use function SetScore().");
}

// While rows are free, a score below the last is appended, and an insertion at the top shifts the
// others down without dropping one.
TEST_F(HighscoresTest, AShortTableTakesAnyScoreBelowItsLastRow) {
  auto table = HighScoreTable::Create();
  EXPECT_EQ(table->SetScore(0, 10, "a", "d", "t", -1), 0);
  EXPECT_EQ(table->SetScore(0, 5, "b", "d", "t", -1), 1);
  EXPECT_EQ(table->SetScore(0, 20, "c", "d", "t", -1), 0);
  EXPECT_EQ(table->Count(), 3);
}

TEST_F(HighscoresTest, EncipheredRoundTripKeepsNamesWithBlanks) {
  TempFolder folder;
  auto codes = SeededCodeTable();
  store_->InsertLocalScore(0, 55555, "Blue Sky", 2, 2);
  store_->Save(folder.File("highscores.enc"), *codes);
  // The outer block takes 3 lines, each of two game modes 3 more, and each of four time modes 6
  // plus 20 rows of 6 leaves: 3 + 6 + 4 * 126 = 513.
  EXPECT_EQ(store_->TextLines().size(), 513u);

  auto loaded = Highscores::Create();
  loaded->Load(folder.File("highscores.enc"), *codes);
  EXPECT_EQ(loaded->TextLines(), store_->TextLines());
  EXPECT_EQ(loaded->GetLocalTable(2, 2)->GetEntry(3)->GetName(), "Blue Sky");
  // The leading comma shows that the new row, with id 0, follows others in the upload text.
  EXPECT_NE(loaded->ExportTable(2, 2).find(", 0, 55555, Blue^Sky, "), std::string::npos);
}

TEST_F(HighscoresTest, ANameEndingInABlankReadsBackWithoutIt) {
  const int32_t position = store_->InsertLocalScore(0, 1234, "Zed ", 1, 2);
  // 1234 falls between the defaults 1300 at index 16 and 1200 at index 17.
  ASSERT_EQ(position, 17);
  auto loaded = Highscores::Create();
  loaded->ReadText(CrLf(store_->TextLines()));
  EXPECT_EQ(loaded->GetLocalTable(1, 2)->GetEntry(position)->GetName(), "Zed");
}

TEST_F(HighscoresTest, ResetRestoresDefaultsAndLeavesDownloadedTables) {
  store_->GetTable(1, 1, Highscores::kDaily)->AddScore(3, 10, "Net", "d", "t");
  store_->InsertLocalScore(0, 999999, "Zed", 1, 1);
  // Moving the time on shows that a reset stamps the rows with the present date and doesn't
  // restore the old rows.
  platform::SetNowSource([] { return std::time_t{1200000000}; });
  store_->ResetLocalScores();
  EXPECT_EQ(Scores(1, 1)[0], 100000);
  EXPECT_EQ(store_->GetLocalTable(1, 1)->GetEntry(0)->GetDate(), platform::DateText(1200000000));
  EXPECT_EQ(store_->GetTable(1, 1, Highscores::kDaily)->Count(), 1);
}

TEST_F(HighscoresTest, BlocksMayComeInAnyOrderAndAMissingBlockGetsTheDefaults) {
  auto store = Highscores::Create();
  // The text holds Classic alone, so its rows must reach game mode 2 although they come first, and
  // both Arcade tables must be filled with defaults.
  store->ReadText(StoredText({ModeBlock("Classic", "Local")}));
  EXPECT_EQ(store->GetLocalTable(2, 1)->GetEntry(0)->GetScore(), 9000);
  EXPECT_EQ(store->GetLocalTable(2, 2)->GetEntry(19)->GetScore(), 8981);
  EXPECT_EQ(store->GetLocalTable(1, 1)->GetEntry(0)->GetScore(), 100000);
  EXPECT_EQ(store->GetLocalTable(1, 2)->Count(), 20);
}

TEST_F(HighscoresTest, DownloadBlocksFillTheirSource) {
  auto store = Highscores::Create();
  const std::vector<std::string> block = ModeBlock("Arcade", "Global_Daily");
  // ReadModeBlocks starts at a game-mode block, without the outer Highscores header, and fills
  // only the source it is given.
  store->ReadModeBlocks(*ReaderOf(CrLf(block)), "Global_Daily", Highscores::kDaily);
  EXPECT_EQ(store->GetTable(1, 2, Highscores::kDaily)->Count(), 20);
  EXPECT_EQ(store->GetTable(1, 2, Highscores::kLocal)->Count(), 0);
  // The text's source key must equal the expected one. A new reader is built because the first has
  // already been read through.
  ExpectGameError(
      [&] { store->ReadModeBlocks(*ReaderOf(CrLf(block)), "Global_AllTime", Highscores::kAllTime); },
      "Error is highscores data file.");
}

TEST_F(HighscoresTest, DamagedTextsRaiseTheirMessages) {
  struct Case {
    std::string text;
    std::string message;
  };
  std::vector<std::string> badCount = ModeBlock("Arcade", "Local");
  badCount[0] = "\tArcade=3";
  std::vector<std::string> badTime = ModeBlock("Arcade", "Local");
  badTime[2] = "\t\tFast=1";
  // The messages differ by place: "Error in" for the outer header, "Error is" for an unknown key
  // inside, and the elements message for a wrong declared count. Repeating the Arcade block
  // overfills the table, since reading appends rows and the first block already supplied 20.
  const Case cases[] = {
      {CrLf({"Highscore=2", "{", "}"}), "Error in highscores data file."},
      {"", "Error in highscores data file."},
      {StoredText({ModeBlock("Relax", "Local")}), "Error is highscores data file."},
      {StoredText({badCount}), "Number of elements don't match in data file."},
      {StoredText({badTime}), "Error is highscores data file."},
      {StoredText({ModeBlock("Arcade", "Global")}), "Error is highscores data file."},
      {StoredText({ModeBlock("Arcade", "Local", 19)}), "Number of elements don't match in data file."},
      {StoredText({ModeBlock("Arcade", "Local"), ModeBlock("Arcade", "Local")}),
       "Table filled up! Use function SetScore()."},
  };
  for (const Case& c : cases) {
    // A text may fail after some rows were stored, so every case gets its own store.
    auto store = Highscores::Create();
    ExpectGameError([&] { store->ReadText(c.text); }, c.message);
  }
}

TEST_F(HighscoresTest, ATextCutShortFailsWithoutReadingPastItsEnd) {
  std::vector<std::string> lines = {"Highscores=2", "{"};
  const std::vector<std::string> block = ModeBlock("Arcade", "Local");
  // Six of the 40 lines open blocks, leaving 34 leaves: five full rows and a sixth that stops
  // after its name.
  lines.insert(lines.end(), block.begin(), block.begin() + 40);  // inside the Normal rows
  auto store = Highscores::Create();
  // The missing rows read as empty lines, so the Speed block's key is missing.
  ExpectGameError([&] { store->ReadText(CrLf(lines)); }, "Error is highscores data file.");
}

TEST_F(HighscoresTest, WriterTextIsTheFileLayoutForEveryTable) {
  auto store = Highscores::Create();
  store->FillDefaults();
  EXPECT_EQ(store->InsertLocalScore(0, 50000, "Blue Sky", 2, 2), 3);  // Classic Speed
  // Both texts come from the same fixed source that dated the rows, so they match exactly.
  const std::string date = platform::CurrentDate(), time = platform::CurrentTime();
  const int32_t defaults[] = {100000, 80000, 60000, 40000, 20000, 10000, 8000, 6000, 4000, 2000,
                              1900,   1800,  1700,  1600,  1500,  1400,  1300, 1200, 1100, 1000};
  std::vector<std::string> expected = {"Highscores=2", "{"};
  for (const char* gameMode : {"Arcade", "Classic"}) {
    expected.push_back(std::string("\t") + gameMode + "=2");
    expected.push_back("\t{");
    for (const char* timeMode : {"Normal", "Speed"}) {
      // Every time mode holds one block: "Speed=1" like "Normal=1".
      expected.push_back(std::string("\t\t") + timeMode + "=1");
      expected.push_back("\t\t{");
      expected.push_back("\t\t\tLocal=20");
      expected.push_back("\t\t\t{");
      const bool withNew = std::string(gameMode) == "Classic" && std::string(timeMode) == "Speed";
      // next advances only on default rows, so from the new row on each default sits one place
      // lower and the final 1000 is never written.
      for (int pos = 0, next = 0; pos < 20; ++pos) {
        const bool isNew = withNew && pos == 3;
        const int32_t score = isNew ? 50000 : defaults[next++];
        expected.push_back("\t\t\t\tPos=" + std::to_string(pos + 1));
        expected.push_back(std::string("\t\t\t\tScoreID=") + (isNew ? "0" : "1"));
        expected.push_back("\t\t\t\tScore=" + std::to_string(score));
        expected.push_back(std::string("\t\t\t\tName=") + (isNew ? "Blue Sky" : "Quorvane"));
        expected.push_back("\t\t\t\tDate=" + date);
        expected.push_back("\t\t\t\tTime=" + time);
      }
      expected.push_back("\t\t\t}");
      expected.push_back("\t\t}");
    }
    expected.push_back("\t}");
  }
  expected.push_back("}");
  ASSERT_EQ(expected.size(), 513u);
  EXPECT_EQ(store->TextLines(), expected);
}
