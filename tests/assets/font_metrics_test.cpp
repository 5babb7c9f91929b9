// The three font pictures and their metrics files, written together, must agree.
#include <gtest/gtest.h>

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

}  // namespace
