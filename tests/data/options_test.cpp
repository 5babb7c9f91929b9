/*
 * Checks that game options keep their values, order and valid ranges through text, a plain file
 * and an enciphered file. A test builds an Options object, fills it from defaults, setters or CR
 * LF text, and then compares its values, lines or error message with literals. The values form one
 * list of eight whose order is also the line order in the text, so a position such as index 7
 * means the last player index throughout.
 */
#include "data/options.h"

#include <gtest/gtest.h>

#include "data/code_table.h"
#include "data_test_support.h"
#include "foundation/memory_buffer.h"
#include "store_test_support.h"

namespace {

// Seeks to 0 first, because the read must start at the first byte wherever the earlier writing
// left the position. This moves the buffer's own position.
std::string BufferText(MemoryBuffer& buffer) {
  buffer.Seek(0);
  std::string text;
  for (int64_t i = 0; i < buffer.Size(); ++i) text.push_back(static_cast<char>(buffer.ReadByte()));
  return text;
}

std::shared_ptr<Options> ReadOptions(const std::string& text) {
  auto options = Options::Create();
  options->ReadText(text);
  return options;
}

std::shared_ptr<CodeTable> TestTable() { return SeededCodeTable(); }

}  // namespace

TEST(OptionsTest, DefaultTextIsElevenCrLfLinesWithTabs) {
  auto options = Options::Create();
  options->SetDefaults();
  options->WriteBuffer();
  EXPECT_EQ(BufferText(*options->GetBuffer()),
            "Options=8\r\n{\r\n\tsfxVolume=50\r\n\tmusicVolume=50\r\n\tscreenRes=0\r\n\tscreenDepth=16\r\n"
            "\tscreenMode=1\r\n\tgraphicsDriver=1\r\n\tcolourBlindMode=0\r\n\tlastPlayerIndex=0\r\n}\r\n");
}

TEST(OptionsTest, MissingFileGivesTheDefaults) {
  TempFolder folder;
  auto options = Options::Create();
  // The folder is new and holds no such file, and SetDefaults is not called, so the values checked
  // below can come only from Load.
  options->Load(folder.File("options.enc"), *TestTable());
  EXPECT_EQ(options->GetSfxVolume(), 50);
  EXPECT_EQ(options->GetMusicVolume(), 50);
  EXPECT_EQ(options->GetScreenRes(), 0);
  EXPECT_EQ(options->GetScreenDepth(), 16);
  EXPECT_EQ(options->GetScreenMode(), 1);
  EXPECT_EQ(options->GetGraphicsDriver(), 1);
  EXPECT_FALSE(options->IsColourBlindMode());
  EXPECT_EQ(options->GetLastPlayerIndex(), 0);
  EXPECT_EQ(options->GetValues().size(), 8u);
}

TEST(OptionsTest, EncipheredRoundTripKeepsThePlayerIndexAndTheOtherSettings) {
  TempFolder folder;
  auto table = TestTable();
  auto options = Options::Create();
  options->SetDefaults();
  options->SetAll(30, 70, 0, 32, 0, 2, 1, 0);
  // Replaces the 0 that SetAll has just put in the eighth place, which is why the expected list
  // ends in 3.
  options->SetLastPlayerIndex(3);
  options->Save(folder.File("options.enc"), *table);

  auto loaded = Options::Create();
  loaded->Load(folder.File("options.enc"), *table);
  EXPECT_EQ(loaded->GetValues(), (std::vector<int32_t>{30, 70, 0, 32, 0, 2, 1, 3}));
  EXPECT_EQ(loaded->GetLastPlayerIndex(), 3);
  EXPECT_EQ(loaded->GetColourBlindMode(), 1);
}

TEST(OptionsTest, PlainTextRoundTrip) {
  TempFolder folder;
  auto options = Options::Create();
  options->SetDefaults();
  // Apart from screenRes, these values all differ from the defaults, so a load that fell back to
  // defaults would fail the comparison.
  options->SetAll(10, 20, 0, 32, 0, 2, 1, 4);
  options->SaveText(folder.File("options.txt"));
  auto loaded = Options::Create();
  loaded->LoadText(folder.File("options.txt"));
  EXPECT_EQ(loaded->GetValues(), options->GetValues());
}

TEST(OptionsTest, SettingsAreTakenByPositionAndForeignKeysAreKept) {
  auto options = ReadOptions(CrLf(
      {"Options=8", "{", "\tz=40", "\ty=60", "\tx=0", "\tw=32", "\tv=0", "\tu=2", "\tt=1", "\ts=2", "}"}));
  EXPECT_EQ(options->GetSfxVolume(), 40);
  EXPECT_EQ(options->GetGraphicsDriver(), 2);
  EXPECT_EQ(options->GetLastPlayerIndex(), 2);
  EXPECT_EQ(options->TextLines()[2], "\tz=40");
}

TEST(OptionsTest, ExtraValuesSurviveALoadAndASave) {
  auto options = ReadOptions(CrLf({"Options=9", "{", "\ta=1", "\tb=2", "\tc=0", "\td=16", "\te=1", "\tf=1",
                                   "\tg=0", "\th=0", "\textra=77", "}"}));
  const std::vector<std::string> lines = options->TextLines();
  // Twelve lines are the header, two braces and nine values. The ninth value therefore sits at
  // index 2 + 8 = 10.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "Options=9");
  EXPECT_EQ(lines[10], "\textra=77");
}

TEST(OptionsTest, HeaderErrors) {
  ExpectGameError([] { ReadOptions(CrLf({"Option=8", "{", "}"})); }, "Error in options file.");
  // The space before the equals sign is enough to make the header fail, so the key has to match
  // exactly.
  ExpectGameError([] { ReadOptions(CrLf({"Options =8", "{", "}"})); }, "Error in options file.");
  ExpectGameError([] { ReadOptions(""); }, "Error in options file.");
  // More lines than the header says must not write past anything, only fail.
  ExpectGameError(
      [] {
        ReadOptions(CrLf({"Options=2", "{", "\ta=1", "\tb=2", "\tc=0", "\td=16", "\te=1", "\tf=1", "\tg=0",
                          "\th=0", "}"}));
      },
      "Number of elements don't match in data bank.");
  ExpectGameError(
      [] {
        ReadOptions(CrLf({"Options=9", "{", "\ta=1", "\tb=2", "\tc=0", "\td=16", "\te=1", "\tf=1", "\tg=0",
                          "\th=0", "}"}));
      },
      "Number of elements don't match in data bank.");
  auto options = Options::Create();
  ExpectGameError(
      [&] {
        // Here the count is 1 and no value follows. This call reports data file where the ReadText
        // cases above report data bank.
        options->Read(*ReaderOf(CrLf({"Options=1", "{", "}"})), true);
      },
      "Number of elements don't match in data file.");
}

TEST(OptionsTest, AShortFileKeepsItsValuesAndTakesDefaultsForTheRest) {
  // The count of 2 agrees with the two values present, so this is not a mismatch. The six absent
  // settings get both their default values and their default keys.
  auto options = ReadOptions(CrLf({"Options=2", "{", "\tsfxVolume=10", "\tmusicVolume=20", "}"}));
  EXPECT_EQ(options->GetValues(), (std::vector<int32_t>{10, 20, 0, 16, 1, 1, 0, 0}));
  EXPECT_EQ(options->GetKeys()[7], "lastPlayerIndex");
  // A file with no closing brace reads the same.
  auto unclosed = ReadOptions(CrLf({"Options=2", "{", "\tsfxVolume=10", "\tmusicVolume=20"}));
  EXPECT_EQ(unclosed->GetValues(), options->GetValues());
}

TEST(OptionsTest, DamagedValuesAreBroughtIntoRange) {
  // Volumes go to the nearest limit, not to the default of 50: -5 becomes 0, and 99999999999, too
  // large for 32 bits, becomes 100. The unsupported depth 24 ends as 16, screen mode 7 as 1 and
  // driver 0 as 1.
  auto options = ReadOptions(CrLf(
      {"Options=8", "{", "\tsfxVolume=-5", "\tmusicVolume=99999999999", "\tscreenRes=0", "\tscreenDepth=24",
       "\tscreenMode=7", "\tgraphicsDriver=0", "\tcolourBlindMode=-1", "\tlastPlayerIndex=-3", "}"}));
  EXPECT_EQ(options->GetValues(), (std::vector<int32_t>{0, 100, 0, 16, 1, 1, 0, 0}));
  EXPECT_EQ(options->GetSfxVolume(), 0);
  EXPECT_EQ(options->GetMusicVolume(), 100);
}

TEST(OptionsTest, PlayerIndexIsKeptInsideThePlayerList) {
  auto options = Options::Create();
  options->SetDefaults();
  options->SetLastPlayerIndex(2);
  // The argument is a player count, so 3 allows indexes 0 to 2 and leaves 2 alone. With a count of
  // 2 the index falls back to 0, not to the last valid index 1, and the value list follows.
  options->ClampPlayerIndex(3);
  EXPECT_EQ(options->GetLastPlayerIndex(), 2);
  options->ClampPlayerIndex(2);
  EXPECT_EQ(options->GetLastPlayerIndex(), 0);
  EXPECT_EQ(options->GetValues()[7], 0);
}
