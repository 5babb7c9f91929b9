/*
 * Helpers for text and integer arrays: reordering, searching, splitting, number parsing and
 * formatting, Base64 and console output. Strings and integer arrays share the rotation and
 * pair-swap templates, and scrambling chains these steps. Number lists are read by Split followed
 * by ParseInt, which yields a value for malformed text instead of raising. No state is kept
 * between calls.
 */
#include "foundation/string_utils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <limits>

#include "platform/error.h"

namespace {

// The rotation amount for n over a sequence of the given length, in 0..length-1.
size_t RotationAmount(size_t length, int32_t n) {
  // Avoids a division by zero in the remainder below.
  if (length == 0) return 0;
  const auto len = static_cast<int64_t>(length);
  int64_t r = static_cast<int64_t>(n) % len;
  // The remainder takes the sign of n: for length 5, n = -3 gives -3, then 2. A left rotation thus
  // becomes the matching right one.
  if (r < 0) r += len;
  return static_cast<size_t>(r);
}

template <class Seq>
Seq Rotated(const Seq& s, int32_t n) {
  const size_t k = RotationAmount(s.size(), n);
  if (k == 0) return s;
  // The last k elements move to the front: "abcdef" with k = 2 gives "efabcd".
  Seq out(s.end() - static_cast<std::ptrdiff_t>(k), s.end());
  out.insert(out.end(), s.begin(), s.end() - static_cast<std::ptrdiff_t>(k));
  return out;
}

template <class Seq>
void SwapPairsInPlace(Seq& s) {
  // With an odd length the last element stays: "abcde" gives "badce". Applying it twice restores
  // the input. Testing i + 1 also keeps an empty sequence from wrapping below zero.
  for (size_t i = 0; i + 1 < s.size(); i += 2) std::swap(s[i], s[i + 1]);
}

// The fixed rotation of the scramble; the online server applies the same inverse.
constexpr int32_t kScrambleRotation = 3;

// A character's position is its 6-bit value; encoding indexes this table and decoding searches it,
// so the order must not change.
constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string SwapPairs(std::string_view s) {
  std::string out(s);
  SwapPairsInPlace(out);
  return out;
}

std::string ReverseString(std::string_view s) { return std::string(s.rbegin(), s.rend()); }

std::string RotateString(std::string_view s, int32_t n) { return Rotated(std::string(s), n); }

// "abcde" becomes "badce", then "dceba" by rotation, "abecd" by reversal and finally "baced".
// UnscrambleString must mirror any change to these steps.
std::string ScrambleString(std::string_view s) {
  std::string t = SwapPairs(s);
  t = RotateString(t, kScrambleRotation);
  t = ReverseString(t);
  return SwapPairs(t);
}

// Undoes the steps of ScrambleString from last to first. Swapping and reversing are their own
// inverses; only the rotation needs the opposite sign.
std::string UnscrambleString(std::string_view s) {
  std::string t = SwapPairs(s);
  t = ReverseString(t);
  t = RotateString(t, -kScrambleRotation);
  return SwapPairs(t);
}

// The index counts from 0 but the result from 1, leaving 0 for "not found": searching "banana" for
// "an" from index 2 gives 4. An index equal to the length is accepted.
int32_t FindFrom(std::string_view s, std::string_view sub, int32_t index) {
  const auto length = static_cast<int32_t>(s.size());
  if (index < 0 || index > length) {
    throw GameError("Index out of range. Length = " + std::to_string(length) +
                    "Index = " + std::to_string(index));
  }
  const size_t at = s.find(sub, static_cast<size_t>(index));
  return at == std::string_view::npos ? 0 : static_cast<int32_t>(at) + 1;
}

std::vector<std::string> Split(std::string_view s, std::string_view sep) {
  if (sep.size() != 1) throw GameError("Sub string is not a char.");
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t at = s.find(sep[0]); at != std::string_view::npos; at = s.find(sep[0], start)) {
    pieces.emplace_back(s.substr(start, at - start));
    start = at + 1;
  }
  // The rest after the last separator is added even when empty, so n separators give n + 1 pieces:
  // "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
  pieces.emplace_back(s.substr(start));
  return pieces;
}

std::vector<std::string> SplitByChar(std::string_view s, std::string_view sep) { return Split(s, sep); }

// Inserted text is not scanned again, so it may itself contain ch.
std::string ReplaceChar(std::string_view s, char ch, std::string_view text) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == ch) {
      out += text;
    } else {
      out += c;
    }
  }
  return out;
}

// Skips leading blanks, takes one optional sign and reads digits up to the first other character:
// "12ab" gives 12, and text without digits gives 0.
int32_t ParseInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Accumulate the magnitude in 64 bits and stop once it is past the 32-bit range.
  constexpr int64_t kLimit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
  int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Clamping at every digit keeps the 64-bit value from overflowing however long the number is.
    magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
  }
  // The limit 2147483648 is valid only when negated; a positive result is capped one lower.
  if (negative) return static_cast<int32_t>(-magnitude);
  return static_cast<int32_t>(std::min(magnitude, kLimit - 1));
}

std::string IntArrayToString(const std::vector<int32_t>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ", ";
    out += std::to_string(values[i]);
  }
  return out + "]";
}

std::vector<int32_t> IntArrayFromString(std::string_view text) {
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '[') text.remove_prefix(1);
  if (!text.empty() && text.back() == ']') text.remove_suffix(1);
  std::vector<int32_t> values;
  // Without this test "[]" would reach Split as an empty text and come back as a single 0.
  if (std::all_of(text.begin(), text.end(), blank)) return values;
  // ParseInt skips the blank after a comma, so "[1, 2,3]" gives 1, 2 and 3; an empty piece counts
  // as 0.
  for (const std::string& piece : Split(text, ",")) values.push_back(ParseInt(piece));
  return values;
}

void PrintRule(std::string_view text, int32_t n) {
  for (int32_t i = 0; i < n; ++i) std::cout << text;
  std::cout << "\r\n";
}

std::string FormatThousands(int64_t value, bool showZero) {
  if (value == 0) return showZero ? "0" : "";
  // The magnitude as unsigned, so the most negative value has one too.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits still to come form whole groups of three: 1234567 gets one
    // before index 1 and one before index 4. Testing i > 0 prevents a leading comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

std::string Base64Encode(std::string_view s, bool finalBreak) {
  std::string out;
  size_t lineLength = 0;
  auto put = [&](char c) {
    out += c;
    // Padding counts towards the line length too. A text ending exactly at 76 characters already
    // has its break, and the reset to 0 keeps finalBreak from adding a second.
    if (++lineLength == 76) {
      out += "\r\n";
      lineLength = 0;
    }
  };
  for (size_t i = 0; i < s.size(); i += 3) {
    const size_t n = std::min<size_t>(3, s.size() - i);
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) {
      group = (group << 8) | (k < n ? static_cast<unsigned char>(s[i + k]) : 0u);
    }
    for (size_t k = 0; k < 4; ++k) {
      // n input bytes fill n + 1 characters and the rest is padding: the single byte "A" gives
      // "QQ==".
      put(k <= n ? kBase64Alphabet[(group >> (18 - 6 * k)) & 63] : '=');
    }
  }
  // An empty input counts as one empty last line.
  if (finalBreak && (lineLength > 0 || s.empty())) out += "\r\n";
  return out;
}

// Rebuilds three bytes from every four characters. A '=' counts as six zero bits, so "QQ==" gives
// "A" followed by two zero bytes. A last group of fewer than four characters adds nothing.
std::string Base64Decode(std::string_view s) {
  std::string out;
  uint32_t group = 0;
  int sextets = 0;
  for (char c : s) {
    uint32_t value = 0;
    if (c != '=') {
      const size_t at = kBase64Alphabet.find(c);
      // Characters outside the alphabet are passed over, among them the line breaks that
      // Base64Encode inserts.
      if (at == std::string_view::npos) continue;
      value = static_cast<uint32_t>(at);
    }
    group = (group << 6) | value;
    if (++sextets == 4) {
      out += static_cast<char>((group >> 16) & 255);
      out += static_cast<char>((group >> 8) & 255);
      out += static_cast<char>(group & 255);
      group = 0;
      sextets = 0;
    }
  }
  return out;
}

void SwapPairsInts(std::vector<int32_t>& values) { SwapPairsInPlace(values); }

void ReverseInts(std::vector<int32_t>& values) { std::reverse(values.begin(), values.end()); }

void ReverseIntsAlt(std::vector<int32_t>& values) { ReverseInts(values); }

// Returns a rotated copy, whereas the swap and reverse functions above change the array they are
// given.
std::vector<int32_t> RotateInts(const std::vector<int32_t>& values, int32_t n) { return Rotated(values, n); }

std::vector<int32_t> ConcatInts(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
  std::vector<int32_t> out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

void PrintIntArray(const std::vector<int32_t>& values) {
  for (size_t i = 0; i < values.size(); ++i) std::cout << "[" << i << "] = " << values[i] << '\n';
  std::cout.flush();
}

void PrintStringArray(const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) std::cout << "[" << i << "] = " << values[i] << '\n';
  std::cout.flush();
}

std::vector<int32_t> StringsToInts(const std::vector<std::string>& values) {
  std::vector<int32_t> out;
  out.reserve(values.size());
  for (const std::string& v : values) out.push_back(ParseInt(v));
  return out;
}

int64_t SumInts(const std::vector<int32_t>& values) {
  // A 64-bit sum holds what 32 bits cannot: 2147483647 twice gives 4294967294.
  int64_t sum = 0;
  for (int32_t v : values) sum += v;
  return sum;
}

// An empty array counts as all zero.
bool IsAllZero(const std::vector<int32_t>& values) {
  return std::all_of(values.begin(), values.end(), [](int32_t v) { return v == 0; });
}

bool EqualInts(const std::vector<int32_t>& a, const std::vector<int32_t>& b) { return a == b; }
