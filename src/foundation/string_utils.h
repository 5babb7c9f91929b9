#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// String helpers. Strings hold one byte per character (codes 0 to 255); positions in
// FindFrom are 1-based. The game, the puzzle-file tool and the online test server all
// share these, so the scramble and the integer texts read the same everywhere.

// Characters 0 and 1 exchanged, 2 and 3, and so on; an odd last character stays last.
std::string SwapPairs(std::string_view s);
std::string ReverseString(std::string_view s);
// The last n characters moved to the front; a negative n rotates the other way
// (-1 moves the first character to the end). n is taken modulo the length.
std::string RotateString(std::string_view s, int32_t n);
// A reversible permutation of the characters (used on the online exchange bodies);
// UnscrambleString(ScrambleString(s)) == s for every s.
std::string ScrambleString(std::string_view s);
std::string UnscrambleString(std::string_view s);

// 1-based position of sub in s, searching from position index + 1; 0 when absent.
// Raises GameError unless 0 <= index <= length.
int32_t FindFrom(std::string_view s, std::string_view sub, int32_t index);
// The pieces between the occurrences of the one-character separator sep; empty pieces
// stay, so the result has one piece more than s has separators. Raises
// "Sub string is not a char." when sep is not exactly one character.
std::vector<std::string> Split(std::string_view s, std::string_view sep);
std::vector<std::string> SplitByChar(std::string_view s, std::string_view sep);
// Every occurrence of ch replaced by text.
std::string ReplaceChar(std::string_view s, char ch, std::string_view text);

// Reads a decimal integer the way atoi does: leading blanks, an optional sign, then
// digits up to the first non-digit. Text that starts with no number reads as 0, and
// values beyond the 32-bit range saturate at its ends.
int32_t ParseInt(std::string_view text);

// "[a, b, c]"; an empty array gives "[]".
std::string IntArrayToString(const std::vector<int32_t>& values);
// Reads the text IntArrayToString writes ("[]", "[5]", "[1, -2, 3]"); the brackets are
// optional, and each comma-separated piece is read with ParseInt.
std::vector<int32_t> IntArrayFromString(std::string_view text);

// Writes text n times, then CR LF, to standard output.
void PrintRule(std::string_view text, int32_t n);
// Decimal with "," between groups of three digits (1000 gives "1,000"); 0 gives "0"
// with showZero, else the empty string. Negative values keep their sign.
std::string FormatThousands(int64_t value, bool showZero);

// Standard Base64 with CR LF after every 76 output characters; with finalBreak a
// non-empty last line gets a CR LF too (an empty s then gives a lone CR LF).
std::string Base64Encode(std::string_view s, bool finalBreak);
// Skips characters outside the alphabet, reads "=" as 0 and drops a last group of fewer
// than 4 characters, so padded input ends in one or two characters of code 0 that the
// caller trims.
std::string Base64Decode(std::string_view s);

// Integer-array helpers (the code table stores its table scrambled with these).
void SwapPairsInts(std::vector<int32_t>& values);
void ReverseInts(std::vector<int32_t>& values);
void ReverseIntsAlt(std::vector<int32_t>& values);
// A new array: the last n elements moved to the front, n normalised as in RotateString.
std::vector<int32_t> RotateInts(const std::vector<int32_t>& values, int32_t n);
std::vector<int32_t> ConcatInts(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
// One line per element to standard output: "[index] = value".
void PrintIntArray(const std::vector<int32_t>& values);
void PrintStringArray(const std::vector<std::string>& values);
std::vector<int32_t> StringsToInts(const std::vector<std::string>& values);
int64_t SumInts(const std::vector<int32_t>& values);
bool IsAllZero(const std::vector<int32_t>& values);
bool EqualInts(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
