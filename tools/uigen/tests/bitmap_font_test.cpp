/*
 * Builds the game's bitmap fonts in memory and holds each picture against its own metrics. A spec
 * goes through BuildBitmapFont, the resulting glyph list goes through MetricsText and
 * ParseMetrics, and the offsets and widths that come back are compared with the drawn pixels.
 * Unusable specs must throw, and the parser is also fed hand-written text. A global test
 * environment loads the display font before the first test and releases it after the last.
 */
#include "lib/bitmap_font.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lib/fonts.h"
#include "lib/metrics_reader.h"
#include "lib/text.h"

namespace {

class FontEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { InitDisplayFont(UIGEN_FONT_FILE); }
  void TearDown() override { ShutdownDisplayFont(); }
};
// Runs during static initialisation, so the environment is registered before the tests start.
// GoogleTest takes ownership of it, so it must not be deleted here; the constant exists only to
// let the call stand at namespace scope.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new FontEnvironment);

// Covers columns x0 up to but not including x0 + width, over the full height, so ink in a
// neighbour's window does not count. A width of 0 gives false.
bool HasInk(const Canvas& c, int x0, int width) {
  for (int x = x0; x < x0 + width; ++x) {
    for (int y = 0; y < c.Height(); ++y) {
      if (c.AlphaAt(x, y) > 0) return true;
    }
  }
  return false;
}

}  // namespace

// The metrics the game reads back must describe exactly the cells that were drawn: every
// character present, windows side by side inside the picture, each holding its glyph.
TEST(GameFonts, MetricsReadBackMatchThePicture) {
  for (const BitmapFontSpec& spec : GameFontSpecs()) {
    SCOPED_TRACE(spec.name);
    const BitmapFontResult font = BuildBitmapFont(spec);
    ASSERT_EQ(font.picture->Height(), spec.height + spec.headroom);
    // The layouts count on the rows above the ink staying clear (the last one may catch
    // the faint edge of an outline).
    for (int y = 0; y + 1 < spec.headroom; ++y) {
      // With a headroom of 4, rows 0 to 2 must be fully transparent and row 3 is exempt; a
      // headroom of 0 or 1 leaves nothing to check.
      for (int x = 0; x < font.picture->Width(); ++x)
        ASSERT_EQ(font.picture->AlphaAt(x, y), 0) << x << "," << y;
    }
    ASSERT_LE(font.picture->Width(), kMaxFontPictureWidth);
    const FontMetrics m = ParseMetrics(MetricsText(spec.name, font.glyphs));
    int expectedOffset = 0;
    for (char c : spec.characters) {
      // The metrics tables start at character code 1, so 'A' (65) sits at index 64.
      const int i = c - 1;
      ASSERT_TRUE(m.present[i]) << "no entry for '" << c << "'";
      EXPECT_EQ(m.offsets[i], expectedOffset) << c;
      EXPECT_GT(m.widths[i], 0) << c;
      // A space needs a width to advance by but leaves no pixels.
      if (c != ' ') {
        EXPECT_TRUE(HasInk(*font.picture, m.offsets[i], m.widths[i])) << c;
      }
      expectedOffset += m.widths[i];
    }
    // The running sum must end at the right edge: widths 8 and 14 need offsets 0 and 8 and a
    // picture 22 wide. Gaps, overlaps and spare columns all fail.
    EXPECT_EQ(expectedOffset, font.picture->Width());
  }
}

TEST(GameFonts, CoverWhatTheGameDraws) {
  const auto specs = GameFontSpecs();
  // Fatal on purpose, since the indexing below would run past the end of a shorter list.
  ASSERT_EQ(specs.size(), 3u);
  EXPECT_EQ(specs[0].name, "Mandingo20pt");
  EXPECT_EQ(specs[0].characters, PrintableAscii());
  EXPECT_EQ(specs[1].name, "Porkys30pt");
  EXPECT_EQ(specs[1].characters, PrintableAscii());
  EXPECT_EQ(specs[2].name, "Numbers");
  EXPECT_NE(specs[2].characters.find_first_of(","), std::string::npos);
  for (char d = '0'; d <= '9'; ++d) {
    EXPECT_NE(specs[2].characters.find(d), std::string::npos) << d;
  }
}

TEST(GameFonts, MetricsTextKeepsTheSpaceEntryAndTheBlankAfterTheComma) {
  // Entries keep the order of the list: the space at offset 300 stays ahead of 'A' at offset 0.
  const std::string text = MetricsText("Tiny", {{' ', 300, 8}, {'A', 0, 14}});
  EXPECT_EQ(text, "[Tiny]\n =[300, 8]\nA=[0, 14]\n");
}

TEST(GameFonts, SameSpecGivesTheSamePixels) {
  const BitmapFontSpec spec = GameFontSpecs()[0];
  const BitmapFontResult a = BuildBitmapFont(spec);
  const BitmapFontResult b = BuildBitmapFont(spec);
  ASSERT_EQ(a.picture->Width(), b.picture->Width());
  // Cairo may still hold pending drawing, so both surfaces are flushed before their memory is read
  // directly.
  cairo_surface_flush(a.picture->Surface());
  cairo_surface_flush(b.picture->Surface());
  const size_t bytes =
      static_cast<size_t>(cairo_image_surface_get_stride(a.picture->Surface())) * a.picture->Height();
  EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(a.picture->Surface()),
                        cairo_image_surface_get_data(b.picture->Surface()), bytes),
            0);
}

TEST(BitmapFontSpecs, BadCharacterListsAreRefused) {
  // Starts from a working spec and changes only the characters, so the list must cause each throw:
  // 'A' twice, a tab (9) below the printable range, then DEL (127) just above it.
  BitmapFontSpec spec = GameFontSpecs()[0];
  spec.characters = "AbA";
  EXPECT_THROW(BuildBitmapFont(spec), std::invalid_argument);
  spec.characters = std::string("A\tB");
  EXPECT_THROW(BuildBitmapFont(spec), std::invalid_argument);
  spec.characters = std::string("A") + static_cast<char>(127);
  EXPECT_THROW(BuildBitmapFont(spec), std::invalid_argument);
}

TEST(BitmapFontSpecs, PictureWiderThanTextureLimitIsRefused) {
  BitmapFontSpec spec = GameFontSpecs()[2];
  spec.characters = PrintableAscii();  // banner-sized glyphs for all of ASCII
  EXPECT_THROW(BuildBitmapFont(spec), std::invalid_argument);
}

// The reader follows the game's rules, so the preview and these tests see what the game sees.
TEST(MetricsReader, FollowsTheGameRules) {
  struct Case {
    const char* name;
    std::string text;
    char character;
    bool present;
    int offset, width;
  };
  // An ignored entry leaves its slot at offset 0 and width 0, which is why the cases with present
  // false expect zeros.
  const Case cases[] = {
      {"plain entry", "[F]\nA=[0, 14]\n", 'A', true, 0, 14},
      {"space entry", "[F]\n =[300, 8]\n", ' ', true, 300, 8},
      {"first line ignored even when valid", "A=[1, 2]\n", 'A', false, 0, 0},
      {"no blank after comma reads as one number", "[F]\nA=[12,7]\n", 'A', false, 0, 0},
      {"tabs are removed first", "[F]\nA=\t[5, 6]\n", 'A', true, 5, 6},
      {"a leading tab is removed before the character is taken", "[F]\n\tB=[5, 6]\n", 'B', true, 5, 6},
      {"CR LF endings", "[F]\r\nC=[7, 9]\r\n", 'C', true, 7, 9},
      {"three numbers ignored", "[F]\nD=[1, 2, 3]\n", 'D', false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FontMetrics m = ParseMetrics(c.text);
    const int i = c.character - 1;
    EXPECT_EQ(m.present[i], c.present);
    EXPECT_EQ(m.offsets[i], c.offset);
    EXPECT_EQ(m.widths[i], c.width);
  }
}
