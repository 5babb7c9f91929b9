// The three font pictures and their metrics files, written together, must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "asset_fixture.h"

namespace {

struct Glyph {
  int offset = 0;
  int width = 0;
  bool present = false;
};

// Reads a metrics file the way the game does: line 1 ignored; tabs removed; lines of
// at most one character skipped; character 1 is the glyph, character 2 the separator,
// the rest "[offset, width]" with exactly two integers.
std::array<Glyph, 127> ReadMetrics(const std::string& path, int& entries) {
  std::array<Glyph, 127> glyphs{};
  entries = 0;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::erase(line, '\t');
    std::erase(line, '\r');
    if (line.size() <= 1) continue;
    const unsigned char c = line[0];
    std::string rest = line.size() > 2 ? line.substr(2) : "";
    for (char& ch : rest) {
      if (ch == '[' || ch == ']' || ch == ',') ch = ' ';
    }
    std::istringstream fields(rest);
    std::vector<int> numbers;
    int n = 0;
    while (fields >> n) numbers.push_back(n);
    if (numbers.size() != 2 || c > 126) continue;
    glyphs[c] = {numbers[0], numbers[1], true};
    ++entries;
  }
  return glyphs;
}

struct FontCase {
  const char* name;
  std::string_view characters;  // every character the game may draw with it
};

std::string Printable() {
  std::string all;
  for (int c = 32; c <= 126; ++c) all += char(c);
  return all;
}

using FontAssets = EmbeddedAssetsTest;

TEST_F(FontAssets, EveryGlyphWindowLiesInsideItsPicture) {
  const std::string printable = Printable();
  const FontCase cases[] = {
      {"Mandingo20pt", printable},
      {"Porkys30pt", printable},
      {"Numbers", "0123456789,"},
  };
  for (const FontCase& font : cases) {
    int entries = 0;
    const auto glyphs =
        ReadMetrics(std::string(WIMSELS_DISK_ASSETS) + "/Fonts/" + font.name + ".ini", entries);
    const platform::Pixmap picture = Picture(std::string("Fonts/") + font.name + ".png");
    EXPECT_GT(entries, 0) << font.name;
    for (const unsigned char c : font.characters) {
      const Glyph& g = glyphs[c];
      EXPECT_TRUE(g.present) << font.name << " lacks '" << c << "'";
      EXPECT_GT(g.width, 0) << font.name << " '" << c << "'";
    }
    for (int c = 32; c <= 126; ++c) {
      const Glyph& g = glyphs[c];
      if (!g.present) continue;
      EXPECT_GE(g.offset, 0) << font.name << " '" << char(c) << "'";
      EXPECT_LE(g.offset + g.width, picture.width) << font.name << " '" << char(c) << "'";
    }
  }
}

// Columns at the left and right of a glyph's cell that hold none of its light fill. The
// messages stand on dark panels, where the dark outline is lost in the background: the
// gaps a reader sees lie between the fills.
struct Margins {
  int left = 0;
  int right = 0;
};
Margins InkMargins(const platform::Pixmap& picture, const Glyph& g) {
  auto inked = [&](int x) {
    for (int y = 0; y < picture.height; ++y) {
      const uint32_t p = picture.At(x, y);
      const int light = std::max({int(p >> 16) & 255, int(p >> 8) & 255, int(p) & 255});
      if (Alpha(p) >= 128 && light >= 128) return true;
    }
    return false;
  };
  int first = g.offset, last = g.offset + g.width - 1;
  while (first <= last && !inked(first)) ++first;
  while (last >= first && !inked(last)) --last;
  return {first - g.offset, g.offset + g.width - 1 - last};
}

// The small font sets every message: a blank between two words must read as a gap at a
// glance, so the narrowest gap a space leaves between two letters' ink is well over the
// widest gap between the letters of a word.
TEST_F(FontAssets, TheSmallFontsSpaceStandsOutFromItsLetterSpacing) {
  int entries = 0;
  const auto glyphs = ReadMetrics(std::string(WIMSELS_DISK_ASSETS) + "/Fonts/Mandingo20pt.ini", entries);
  const platform::Pixmap picture = Picture("Fonts/Mandingo20pt.png");
  ASSERT_TRUE(glyphs[' '].present);
  std::string letters;
  for (char c = 'a'; c <= 'z'; ++c) letters += c;
  for (char c = 'A'; c <= 'Z'; ++c) letters += c;
  for (char c = '0'; c <= '9'; ++c) letters += c;
  std::array<Margins, 127> margins{};
  for (const unsigned char c : letters) margins[c] = InkMargins(picture, glyphs[c]);
  int widestLetterGap = 0, narrowestWordGap = 1 << 20;
  std::string widestPair, narrowestPair;
  for (const unsigned char a : letters) {
    for (const unsigned char b : letters) {
      const int letterGap = margins[a].right + margins[b].left;
      const int wordGap = letterGap + glyphs[' '].width;
      if (letterGap > widestLetterGap) {
        widestLetterGap = letterGap;
        widestPair = {char(a), char(b)};
      }
      if (wordGap < narrowestWordGap) {
        narrowestWordGap = wordGap;
        narrowestPair = {char(a), ' ', char(b)};
      }
    }
  }
  EXPECT_GE(narrowestWordGap, 2 * widestLetterGap)
      << "space " << glyphs[' '].width << " px: \"" << narrowestPair << "\" leaves " << narrowestWordGap
      << " px, \"" << widestPair << "\" " << widestLetterGap << " px";
}

}  // namespace
