#include "data/block_text.h"

#include <gtest/gtest.h>

#include "data_test_support.h"

TEST(BlockTextTest, TrimsControlCharactersAndBlanksAtBothEndsOnly) {
  EXPECT_EQ(TrimBlockText("\t\t Name=Blue Sky \r"), "Name=Blue Sky");
  EXPECT_EQ(TrimBlockText(std::string("\x01 x \x1f", 5)), "x");
  EXPECT_EQ(TrimBlockText(" \t\r"), "");
  // Bytes above 127 are name characters, not blanks.
  EXPECT_EQ(TrimBlockText("\xe9t\xe9"), "\xe9t\xe9");
}

TEST(BlockTextTest, SplitsAtTheFirstEqualsSign) {
  struct Case {
    std::string raw, key, value;
  };
  const Case cases[] = {
      {"\tScore=5200\r", "Score", "5200"},
      {"a=b=c", "a", "b"},           // a value holding "=" is cut there
      {"NoEquals", "NoEquals", ""},  // no piece 1: an empty value
      {"Name=", "Name", ""},
      {"Options =8", "Options ", "8"},  // only the line's ends are trimmed
      {"Date=19 =x", "Date", "19 "},    // so a value cut at "=" keeps its blank (found by fuzzing)
  };
  for (const Case& c : cases) {
    const BlockLine line = SplitBlockLine(c.raw);
    EXPECT_EQ(line.key, c.key) << c.raw;
    EXPECT_EQ(line.value, c.value) << c.raw;
  }
}

TEST(BlockTextTest, ReadsIntegersAndArraysByTheReaderRules) {
  EXPECT_EQ(ParseBlockInt("42"), 42);
  EXPECT_EQ(ParseBlockInt("-7"), -7);
  EXPECT_EQ(ParseBlockInt("12abc"), 12);
  EXPECT_EQ(ParseBlockInt("abc"), 0);
  EXPECT_EQ(ParseBlockInt("99999999999999999999"), INT32_MAX);
  EXPECT_EQ(ParseBlockInt("-99999999999999999999"), INT32_MIN);

  using V = std::vector<int32_t>;
  EXPECT_EQ(ParseBlockIntArray("[5]"), V{5});
  EXPECT_EQ(ParseBlockIntArray("[]"), V{0});  // one empty piece
  EXPECT_EQ(ParseBlockIntArray("[1, -2, 3]"), (V{1, -2, 3}));
  EXPECT_EQ(ParseBlockIntArray("[1,  2]"), (V{1, 0, 2}));  // two blanks give an empty piece
  EXPECT_EQ(ParseBlockIntArray("[1,2]"), V{12});           // commas are removed, not split at
  // The upload replies are split by the same rule, their pieces kept as text.
  using S = std::vector<std::string>;
  EXPECT_EQ(SplitBlockArray("[7, Blue^Sky]"), (S{"7", "Blue^Sky"}));
  EXPECT_EQ(SplitBlockArray(""), S{""});
}

TEST(BlockTextTest, TextSourceEndsAtTheLastByteLikeAMemoryBuffer) {
  auto source = TextLineSource::Create("a\r\nb\r\n");
  ASSERT_FALSE(source->AtEnd());
  EXPECT_EQ(source->ReadLine(), "a\r");
  ASSERT_FALSE(source->AtEnd());
  EXPECT_EQ(source->ReadLine(), "b\r");
  EXPECT_TRUE(source->AtEnd());

  EXPECT_TRUE(TextLineSource::Create("")->AtEnd());
  EXPECT_TRUE(TextLineSource::Create("x")->AtEnd());
  // A text without a final line break still yields its last line.
  auto unterminated = TextLineSource::Create("ab");
  ASSERT_FALSE(unterminated->AtEnd());
  EXPECT_EQ(unterminated->ReadLine(), "ab");
  EXPECT_TRUE(unterminated->AtEnd());
}

TEST(BlockTextTest, ReaderGivesEmptyLinesPastTheEnd) {
  auto reader = ReaderOf("Key=1\r\n");
  EXPECT_EQ(reader->ReadInt(), 1);
  EXPECT_TRUE(reader->AtEnd());
  EXPECT_EQ(reader->ReadValue(), "");
  EXPECT_EQ(reader->ReadInt(), 0);
  EXPECT_EQ(reader->ReadIntArray(), std::vector<int32_t>{0});
  reader->SkipLines(5);
  EXPECT_TRUE(reader->ReadLine().text.empty());
}

TEST(BlockTextTest, EntryLinesPassOverBlankLinesAndStrayBraces) {
  auto reader = ReaderOf(CrLf({"", "{", "  }  ", "\t", "Level=3", "}"}));
  EXPECT_EQ(reader->ReadEntryLine().key, "Level");
  EXPECT_TRUE(reader->ReadEntryLine().text.empty());
}

TEST(BlockTextTest, WriterIndentsByDepthWithBracesAtTheKeyLine) {
  auto writer = BlockWriter::Create();
  writer->OpenBlock("Outer", 2);
  writer->Leaf("Number", 5);
  writer->OpenBlock("Inner", 1);
  writer->Leaf("Array", std::vector<int32_t>{1, 2});
  writer->Leaf("Text", "Blue Sky");
  writer->CloseBlock();
  writer->CloseBlock();
  EXPECT_EQ(writer->Text(),
            "Outer=2\r\n{\r\n\tNumber=5\r\n\tInner=1\r\n\t{\r\n\t\tArray=[1, 2]\r\n\t\tText=Blue "
            "Sky\r\n\t}\r\n}\r\n");
}
