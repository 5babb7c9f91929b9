/*
 * Pins down the string, integer-list, Base64 and console-printing functions by comparing their
 * results with literal expected values. Most groups walk a table of cases and stream the input
 * into the failure message, so a broken case can be told from its neighbours. Functions that undo
 * one another are also run as pairs, with inputs that include the zero byte and the limits of the
 * integer types. The tests share no state and can run in any order.
 */
#include "foundation/string_utils.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/error.h"

namespace {

TEST(StringUtilsTest, CharacterPermutations) {
  // With an odd length the last character has no partner and stays put, here the E.
  EXPECT_EQ(SwapPairs("ABCDE"), "BADCE");
  EXPECT_EQ(SwapPairs("ABCD"), "BADC");
  EXPECT_EQ(SwapPairs(""), "");
  EXPECT_EQ(ReverseString("abc"), "cba");
  struct Case {
    int32_t n;
    const char* expected;
  };
  // A positive n moves the tail to the front: 2 takes "de" from the end. Only n modulo the length
  // counts, so 7 acts like 2 and -7 like -2. The smallest int32_t cannot be negated in 32 bits;
  // its remainder by 5 is -3, which is the same turn as 2.
  for (const Case& c :
       {Case{2, "deabc"}, Case{-1, "bcdea"}, Case{7, "deabc"}, Case{0, "abcde"}, Case{5, "abcde"},
        Case{-5, "abcde"}, Case{-7, "cdeab"}, Case{std::numeric_limits<int32_t>::min(), "deabc"}}) {
    EXPECT_EQ(RotateString("abcde", c.n), c.expected) << "n = " << c.n;
  }
  // An empty string has length zero, so the remainder by the length must not be taken.
  EXPECT_EQ(RotateString("", 3), "");
}

TEST(StringUtilsTest, ScrambleIsInvertedExactly) {
  std::vector<std::string> inputs = {"", "a", "ab", "abc", "abcd", "abcdefghijk", "SGVsbG8gV29ybGQ=\r\nAAAA"};
  std::string all;
  // The counter is an int because a char could not reach 256 and the loop would not end. The
  // string starts with a zero byte, which must not cut it short.
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  inputs.push_back(all);
  for (const std::string& s : inputs) {
    EXPECT_EQ(UnscrambleString(ScrambleString(s)), s) << s;
  }
  // It really moves characters around.
  EXPECT_NE(ScrambleString("abcdefgh"), "abcdefgh");
}

TEST(StringUtilsTest, FindFromIsOneBased) {
  // The third argument is the number of leading characters to skip, and 0 as a result means not
  // found. Skipping 2 in "abcabc" leaves "cabc", whose "bc" is at position 5 of the whole string.
  EXPECT_EQ(FindFrom("abcabc", "bc", 0), 2);
  EXPECT_EQ(FindFrom("abcabc", "bc", 2), 5);
  EXPECT_EQ(FindFrom("abcabc", "x", 0), 0);
  // A start equal to the length is still allowed and finds nothing; one more, as below, is an
  // error.
  EXPECT_EQ(FindFrom("abc", "c", 3), 0);
  try {
    FindFrom("abc", "a", 4);
    // Reached only if the call did not throw; without it a missing error would pass unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "Index out of range. Length = 3Index = 4");
  }
  EXPECT_THROW(FindFrom("abc", "a", -1), GameError);
}

TEST(StringUtilsTest, SplitKeepsEmptyPieces) {
  using V = std::vector<std::string>;
  struct Case {
    const char* s;
    V expected;
  };
  // There is one piece more than there are separators: "a==b" has two and gives three, the middle
  // one empty. An empty text therefore gives one empty piece, not an empty list.
  for (const Case& c : {Case{"x=1", V{"x", "1"}}, Case{"a==b", V{"a", "", "b"}}, Case{"", V{""}},
                        Case{"=", V{"", ""}}, Case{"abc", V{"abc"}}, Case{"a=", V{"a", ""}}}) {
    EXPECT_EQ(Split(c.s, "="), c.expected) << c.s;
    EXPECT_EQ(SplitByChar(c.s, "="), c.expected) << c.s;
  }
  // The separator must be exactly one character, so both the longer and the empty one are refused.
  for (const char* sep : {"==", ""}) {
    try {
      Split("a==b", sep);
      ADD_FAILURE() << "no error for separator '" << sep << "'";
    } catch (const GameError& e) {
      EXPECT_STREQ(e.what(), "Sub string is not a char.");
    }
  }
  EXPECT_THROW(SplitByChar("a", "ab"), GameError);
}

TEST(StringUtilsTest, ReplaceChar) {
  EXPECT_EQ(ReplaceChar("a_b_c", '_', "--"), "a--b--c");
  // An empty replacement deletes the character.
  EXPECT_EQ(ReplaceChar("a_b", '_', ""), "ab");
  EXPECT_EQ(ReplaceChar("abc", '_', "x"), "abc");
}

TEST(StringUtilsTest, ParseIntReadsLikeAtoiAndSaturates) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  // Leading blanks and one sign are taken, then digits up to the first other character. In " - 5"
  // the blank after the sign ends the number before any digit, which gives 0. Values past either
  // end stick at the limit: 2147483648 is one too many and reads as 2147483647.
  for (const Case& c :
       {Case{"42", 42}, Case{"  -17", -17}, Case{"+8", 8}, Case{"12abc", 12}, Case{"abc", 0}, Case{"", 0},
        Case{"-", 0}, Case{" - 5", 0}, Case{"2147483647", 2147483647}, Case{"2147483648", 2147483647},
        Case{"-2147483648", std::numeric_limits<int32_t>::min()},
        Case{"-99999999999999999999", std::numeric_limits<int32_t>::min()},
        Case{"99999999999999999999999", 2147483647}, Case{"007", 7}}) {
    EXPECT_EQ(ParseInt(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(StringUtilsTest, IntArrayTextRoundTrip) {
  using V = std::vector<int32_t>;
  EXPECT_EQ(IntArrayToString({1, -2, 3}), "[1, -2, 3]");
  EXPECT_EQ(IntArrayToString({5}), "[5]");
  EXPECT_EQ(IntArrayToString({}), "[]");
  struct Case {
    const char* text;
    V expected;
  };
  // Brackets and blanks are optional when reading. An empty piece between commas counts as 0, yet
  // a list with nothing in it has no elements at all.
  for (const Case& c :
       {Case{"[]", V{}}, Case{"[5]", V{5}}, Case{"[1, -2, 3]", V{1, -2, 3}}, Case{" [ ] ", V{}},
        Case{"", V{}}, Case{"1,2", V{1, 2}}, Case{"[x, 7]", V{0, 7}}, Case{"[1,,2]", V{1, 0, 2}}}) {
    EXPECT_EQ(IntArrayFromString(c.text), c.expected) << c.text;
  }
  const V values = {0, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), -1};
  EXPECT_EQ(IntArrayFromString(IntArrayToString(values)), values);
}

TEST(StringUtilsTest, FormatThousands) {
  struct Case {
    int64_t value;
    const char* expected;
  };
  // Groups of three are counted from the right over the digits alone, so the sign of -999 does not
  // bring in a comma.
  for (const Case& c : {Case{1000, "1,000"}, Case{999, "999"}, Case{1, "1"}, Case{100000, "100,000"},
                        Case{1234567, "1,234,567"}, Case{-1234, "-1,234"}, Case{-999, "-999"}}) {
    EXPECT_EQ(FormatThousands(c.value, false), c.expected) << c.value;
  }
  // The flag decides only how zero is shown: as "0" or as an empty text.
  EXPECT_EQ(FormatThousands(0, true), "0");
  EXPECT_EQ(FormatThousands(0, false), "");
  // This value has no positive counterpart in 64 bits, so plain negation before formatting would
  // overflow.
  EXPECT_EQ(FormatThousands(std::numeric_limits<int64_t>::min(), false), "-9,223,372,036,854,775,808");
}

TEST(StringUtilsTest, Base64KnownTexts) {
  EXPECT_EQ(Base64Encode("Man", false), "TWFu");
  EXPECT_EQ(Base64Encode("Ma", false), "TWE=");
  EXPECT_EQ(Base64Encode("A", false), "QQ==");
  EXPECT_EQ(Base64Encode("", false), "");
  EXPECT_EQ(Base64Encode("", true), "\r\n");
  EXPECT_EQ(Base64Encode("Man", true), "TWFu\r\n");
  // Each group of four characters yields three bytes, and padding becomes zero bytes instead of
  // shortening the result. The explicit length is needed because a plain literal would end at the
  // first zero.
  EXPECT_EQ(Base64Decode("QQ=="), std::string("A\0\0", 3));
  // Line breaks are skipped even inside a group of four.
  EXPECT_EQ(Base64Decode("TW\r\nFu"), "Man");
  EXPECT_EQ(Base64Decode("TWF"), "");  // an incomplete last group is dropped
}

TEST(StringUtilsTest, Base64BreaksLinesEvery76Characters) {
  // 57 bytes are 19 groups of three, and 19 times 4 is 76.
  const std::string input(57, 'x');  // exactly 76 output characters
  const std::string encoded = Base64Encode(input, false);
  // Fatal on failure, because substr(76) below throws on a shorter string.
  ASSERT_EQ(encoded.size(), 78u);
  EXPECT_EQ(encoded.substr(0, 4), "eHh4");
  EXPECT_EQ(encoded.substr(76), "\r\n");
  // A full last line already ends in a break, so finalBreak adds none.
  EXPECT_EQ(Base64Encode(input, true), Base64Encode(input, false));
  const std::string longer = Base64Encode(std::string(58, 'x'), true);
  EXPECT_EQ(longer.substr(76, 2), "\r\n");
  // The 58th byte starts a second line of four characters, two of them padding, and that line gets
  // its break from the flag: 84 in all.
  EXPECT_EQ(longer.size(), 76u + 2u + 4u + 2u);
}

TEST(StringUtilsTest, Base64RoundTripsEveryByteValue) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  // 256, 255 and 254 leave remainders 1, 0 and 2 by three, so each padding case is met.
  for (size_t len : {all.size(), all.size() - 1, all.size() - 2}) {
    const std::string s = all.substr(0, len);
    std::string back = Base64Decode(Base64Encode(s, true));
    ASSERT_GE(back.size(), s.size());
    EXPECT_EQ(back.substr(0, s.size()), s);
    // What is left over is the padding's zero characters.
    EXPECT_EQ(back.substr(s.size()), std::string(back.size() - s.size(), '\0'));
  }
}

TEST(StringUtilsTest, Base64DecodeOfGarbageStaysSafe) {
  std::string garbage;
  // 37 is odd, so 256 successive steps hit each byte value once; valid and foreign characters are
  // mixed.
  for (int i = 0; i < 1000; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
  const std::string out = Base64Decode(garbage);
  EXPECT_EQ(out.size() % 3, 0u);
  EXPECT_EQ(Base64Decode("===="), std::string(3, '\0'));
}

TEST(StringUtilsTest, IntArrayHelpers) {
  using V = std::vector<int32_t>;
  V v = {1, 2, 3};
  ReverseInts(v);
  EXPECT_EQ(v, (V{3, 2, 1}));
  ReverseIntsAlt(v);
  EXPECT_EQ(v, (V{1, 2, 3}));
  V odd = {1, 2, 3, 4, 5};
  SwapPairsInts(odd);
  EXPECT_EQ(odd, (V{2, 1, 4, 3, 5}));
  // Same direction as RotateString: the last two elements come to the front.
  EXPECT_EQ(RotateInts({1, 2, 3, 4, 5}, 2), (V{4, 5, 1, 2, 3}));
  EXPECT_EQ(RotateInts({1, 2, 3, 4, 5}, -1), (V{2, 3, 4, 5, 1}));
  EXPECT_EQ(RotateInts({}, 3), V{});
  EXPECT_EQ(ConcatInts({1}, {2, 3}), (V{1, 2, 3}));
  EXPECT_EQ(StringsToInts({"4", "-1", "x"}), (V{4, -1, 0}));
  // The sum must be formed in 64 bits, since it is one more than an int32_t holds.
  EXPECT_EQ(SumInts({std::numeric_limits<int32_t>::max(), 1}), 2147483648LL);
  EXPECT_TRUE(IsAllZero({0, 0}));
  // An empty list has no element that differs from zero, so it counts as all zero.
  EXPECT_TRUE(IsAllZero({}));
  EXPECT_FALSE(IsAllZero({0, 1}));
  EXPECT_TRUE(EqualInts({1, 2}, {1, 2}));
  EXPECT_FALSE(EqualInts({1, 2}, {2, 1}));
  EXPECT_FALSE(EqualInts({1, 2}, {1, 2, 3}));
}

TEST(StringUtilsTest, PrintHelpers) {
  // Capturing must start before the first print, and reading the captured text ends it.
  testing::internal::CaptureStdout();
  PrintRule("-=", 3);
  PrintIntArray({7, -8});
  PrintStringArray({"x"});
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "-=-=-=\r\n[0] = 7\n[1] = -8\n[0] = x\n");
}

}  // namespace
