/*
 * Checks the cipher table behind the data files: its generation, its saving and loading, and the
 * enciphering that EncodedStore does with it. Each byte value owns as many consecutive codes as
 * the precision says, used in turn as the byte repeats, and each code is XORed with the key before
 * it is written. Precision and range have to be set before Generate, and precision before
 * LoadTable. Tests that need repeatable tables pass in a seeded generator; one near the end checks
 * that tables otherwise draw from their own.
 */
#include "data/code_table.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "data/data_set.h"
#include "data/encoded_store.h"
#include "data_test_support.h"
#include "foundation/memory_buffer.h"
#include "platform/random.h"

namespace {

// T[n] = 1000 + n with the shipped key: a table whose codes can be checked by hand.
std::shared_ptr<CodeTable> HandTable() {
  auto table = CodeTable::Create();
  table->SetPrecision(4);
  table->SetKey(0x5C7A);
  // 256 byte values times precision 4 make 1024 codes.
  std::vector<int32_t> codes(1024);
  std::iota(codes.begin(), codes.end(), 1000);
  table->SetCodeTable(codes);
  return table;
}

// The same seed gives the same table, so a failing test can be repeated.
std::shared_ptr<CodeTable> GeneratedTable(int64_t seed) {
  auto table = CodeTable::Create();
  table->SetPrecision(4);
  table->SetRange(10, 10 + 100000);
  table->SetKey(0x5C7A);
  platform::Random random(seed);
  table->Generate(random);
  return table;
}

}  // namespace

TEST(CodeTableTest, EnciphersTheHandCheckedVector) {
  // 'a' is 97: its codes sit at 388..391, i.e. 1388..1391, each XOR 0x5C7A; the
  // fifth 'a' wraps round to the first code again.
  EXPECT_EQ(EncodedStore::Encipher("aaaaa", *HandTable()),
            (std::vector<int32_t>{22806, 22807, 22804, 22805, 22806}));
}

TEST(CodeTableTest, WritesTheVectorAsLittleEndianInt32) {
  TempFolder folder;
  auto buffer = MemoryBuffer::Create();
  buffer->Init(0);
  for (char c : std::string("aaaaa")) buffer->WriteByte(c);
  // Low byte first: 0x5916 is stored as 16 59 00 00. The explicit length 8 is needed because the
  // expected string contains zero bytes.
  EncodedStore::Save(folder.File("a.enc"), *HandTable(), *buffer);
  // 22806 = 0x5916.
  EXPECT_EQ(ReadBytes(folder.File("a.enc")).substr(0, 8), std::string("\x16\x59\x00\x00\x17\x59\x00\x00", 8));
  // Five codes of four bytes each, with no header.
  EXPECT_EQ(ReadBytes(folder.File("a.enc")).size(), 20u);
}

TEST(CodeTableTest, DeciphersEveryByteValueBackAndIgnoresUnknownCodes) {
  auto table = GeneratedTable(7);
  std::string text;
  // Six rounds exceed the precision of 4, so every byte value also runs through the wrap back to
  // its first code.
  for (int round = 0; round < 6; ++round) {
    for (int b = 0; b < 256; ++b) text.push_back(static_cast<char>(b));
  }
  std::vector<int32_t> codes = EncodedStore::Encipher(text, *table);
  EXPECT_EQ(EncodedStore::Decipher(codes, *table), text);
  EXPECT_EQ(EncodedStore::Encipher("", *table), std::vector<int32_t>{});
  EXPECT_EQ(EncodedStore::Decipher({}, *table), "");
  // A code from no table adds nothing.
  codes.insert(codes.begin() + 1, 5 ^ table->GetKey());
  // The inserted code becomes 5 once the key is taken off, below the table's minimum of 10, so it
  // can match no entry. Sitting at position 1, it also shows that the codes after it are still
  // read correctly.
  EXPECT_EQ(EncodedStore::Decipher(codes, *table), text);
}

TEST(CodeTableTest, AnEmptyTextGivesAnEmptyFileAndReadsBackEmpty) {
  TempFolder folder;
  auto table = GeneratedTable(3);
  auto buffer = MemoryBuffer::Create();
  buffer->Init(0);
  EncodedStore::Save(folder.File("e.enc"), *table, *buffer);
  EXPECT_EQ(ReadBytes(folder.File("e.enc")), "");
  // Loading into the buffer that was just saved must leave it empty as well.
  EncodedStore::Load(folder.File("e.enc"), *table, *buffer);
  EXPECT_EQ(buffer->Size(), 0);
}

TEST(CodeTableTest, GeneratesDistinctCodesInsideTheRange) {
  auto table = GeneratedTable(11);
  const auto& codes = table->GetCodeTable();
  ASSERT_EQ(codes.size(), 1024u);
  // Two equal codes would make deciphering ambiguous, since a code has to lead back to exactly one
  // byte value.
  EXPECT_EQ(std::set<int32_t>(codes.begin(), codes.end()).size(), 1024u);
  for (int32_t code : codes) {
    EXPECT_GE(code, table->GetMin());
    EXPECT_LE(code, table->GetMax());
  }
  // Slot 391 is the last of the four belonging to byte 97; the value table maps each slot back to
  // its byte.
  EXPECT_EQ(table->GetValueTable()[97 * 4 + 3], 97);
}

TEST(CodeTableTest, RefusesBadRanges) {
  auto table = CodeTable::Create();
  table->SetPrecision(4);
  // The range must be at least twice the number of codes: 1024 codes need a width of 2048, so 2047
  // is refused and 2048 passes.
  table->SetRange(10, 10 + 2047);
  ExpectGameError([&] { table->Generate(); }, "Random range not big enough!");
  table->SetRange(10, 10 + 2048);
  EXPECT_NO_THROW(table->Generate());
  // The minimum must be above zero and not above the maximum. The setters accept such values
  // without complaint; only Generate reports them.
  for (auto [min, max] : {std::pair{0, 5000}, std::pair{-5, 5000}, std::pair{6000, 5000}}) {
    table->SetRange(min, max);
    ExpectGameError([&] { table->Generate(); }, "Invalid random min and max numbers.");
  }
  table->SetRange(10, 100000);
  table->SetPrecision(0);
  ExpectGameError([&] { table->Generate(); }, "Precision not greater than 1.");
  // Precision 1 is the lowest accepted, giving each byte value a single code.
  table->SetPrecision(1);
  EXPECT_NO_THROW(table->Generate());
}

TEST(CodeTableTest, KeyZeroDrawsAKeyWithinTheRange) {
  auto table = CodeTable::Create();
  // The range has to be set before SetKey(0), because the drawn key is taken from it.
  table->SetRange(5000, 9000);
  table->SetKey(0);
  EXPECT_GE(table->GetKey(), 5000);
  EXPECT_LE(table->GetKey(), 9000);
  // A key other than zero is taken as given, even outside the range: 0x5C7A is 23674, well above
  // 9000.
  table->SetKey(0x5C7A);
  EXPECT_EQ(table->GetKey(), 0x5C7A);
}

TEST(CodeTableTest, ScrambleIsUndoneByUnscrambleForAnyLength) {
  for (int length : {0, 1, 2, 3, 7, 256, 1024, 1025}) {
    std::vector<int32_t> values(static_cast<size_t>(length));
    std::iota(values.begin(), values.end(), 1);
    const std::vector<int32_t> scrambled = CodeTable::ScrambleTable(values);
    EXPECT_EQ(CodeTable::UnscrambleTable(scrambled), values) << length;
    // Very short tables may come out of scrambling unchanged, so a difference is demanded only
    // from four values up.
    if (length >= 4) {
      EXPECT_NE(scrambled, values) << length;
    }
  }
}

TEST(CodeTableTest, SavedTableLoadsBackInOrderAndSavingTwiceWritesTheSameFile) {
  TempFolder folder;
  auto table = GeneratedTable(5);
  const std::vector<int32_t> codes = table->GetCodeTable();
  table->SaveTable(folder.File("data.idx"));
  const std::string first = ReadBytes(folder.File("data.idx"));
  // 1024 codes of four bytes fill the file completely, so the key is not stored in it.
  EXPECT_EQ(first.size(), 4096u);
  // The table in memory is untouched by a save, so a second save is identical.
  EXPECT_EQ(table->GetCodeTable(), codes);
  table->SaveTable(folder.File("data.idx"));
  EXPECT_EQ(ReadBytes(folder.File("data.idx")), first);

  auto loaded = CodeTable::Create();
  loaded->SetPrecision(4);
  loaded->LoadTable(folder.File("data.idx"));
  // Order matters as much as content, because a code's position decides which byte it stands for.
  EXPECT_EQ(loaded->GetCodeTable(), codes);
}

TEST(CodeTableTest, MissingOrShortTableFileIsAnErrorNamingTheFile) {
  TempFolder folder;
  auto table = CodeTable::Create();
  // Precision fixes the expected file size, here 4096 bytes.
  table->SetPrecision(4);
  const std::string path = folder.File("data.idx");
  ExpectGameError([&] { table->LoadTable(path); },
                  "The code table file " + path + " is missing; the data files cannot be read.");
  // One byte short is already an error, so a partial table is never used.
  WriteBytes(path, std::string(4095, '\x01'));
  ExpectGameError([&] { table->LoadTable(path); }, "The code table file " + path +
                                                       " is too short (4095 of 4096 bytes); the data files "
                                                       "cannot be read.");
}

TEST(CodeTableTest, EachTableDrawsFromItsOwnGeneratorAndLeavesTheSharedOneAlone) {
  platform::Rng().Seed(42);
  // Any draw from the shared generator would change this state and with it all the numbers that
  // follow for its other users.
  const int32_t shared = platform::Rng().State();
  auto draw = [] {
    auto table = CodeTable::Create();
    DataSet::ConfigureCodeTable(*table);  // seeds the table's generator for this run
    table->Generate();
    return table->GetCodeTable();
  };
  const std::vector<int32_t> first = draw();
  const std::vector<int32_t> second = draw();
  EXPECT_EQ(platform::Rng().State(), shared) << "drawing a table moved the shared generator";
  EXPECT_NE(first, second) << "two tables of one run came out alike";
}
