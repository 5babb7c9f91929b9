/*
 * Checks the way from a metrics text file and a font picture to one glyph picture per character.
 * Metrics lines fill an offset and a width for each character, and cutting then takes that column
 * range out of the picture, so both the picture and the metrics must be in place before CutGlyphs.
 * Malformed lines are passed over while reading, whereas numbers that do not fit the picture come
 * to light when the glyphs are cut.
 */
#include "scene/bitmap_font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/error.h"
#include "platform/image.h"
#include "scene_fixture.h"

namespace {

class BitmapFontTest : public ::testing::Test {
 protected:
  BitmapFontTest() {
    // The process id in the name keeps test runs going on at the same time from deleting or
    // overwriting each other's files.
    dir = std::filesystem::temp_directory_path() / ("scene_font_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  ~BitmapFontTest() override { std::filesystem::remove_all(dir); }

  // Each call replaces the same file. Binary mode keeps the CR and LF bytes as given, and the
  // temporary stream closes at the end of its statement, so the text is fully written before the
  // path is returned.
  std::string WriteMetrics(const std::string& text) {
    const auto path = (dir / "font.txt").string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path dir;
  std::shared_ptr<BitmapFont> font = BitmapFont::Create();
};

TEST_F(BitmapFontTest, ReadsEntriesAfterTheFirstLine) {
  font->LoadMetrics(
      WriteMetrics("A=[1, 2]\r\nA=[3, 4]\r\nB [10, 5]\nC=[7,8]\nD\n\t\tE=[\t20, 6]\nF=[1, 2, 3]\n"));
  // The first line is ignored even though it is a valid entry.
  EXPECT_EQ(font->GetOffset('A'), 3);
  EXPECT_EQ(font->GetGlyphWidth('A'), 4);
  // The B line has no equals sign and is still read, so the sign is not required.
  EXPECT_EQ(font->GetOffset('B'), 10);
  EXPECT_EQ(font->GetGlyphWidth('B'), 5);
  // "[7,8]" becomes the single integer 78: ignored.
  EXPECT_EQ(font->GetOffset('C'), 0);
  EXPECT_EQ(font->GetGlyphWidth('C'), 0);
  // Tabs go first, so the leading tabs make no difference here.
  EXPECT_EQ(font->GetOffset('E'), 20);
  EXPECT_EQ(font->GetGlyphWidth('E'), 6);
  // Three integers: ignored.
  EXPECT_EQ(font->GetGlyphWidth('F'), 0);
}

TEST_F(BitmapFontTest, MetricsLineEdgeCases) {
  struct Case {
    const char* line;
    int c, offset, width;
  };
  const Case cases[] = {
      {"G", 'G', 0, 0},           // a single character is skipped
      {"H\t=[5, 9]", 'H', 5, 9},  // the tab is removed before the fields are read
      {"I=\t[5, 9]", 'I', 5, 9},  {"J=  [4, 2]  ", 'J', 4, 2},  // surrounding blanks are trimmed
      {"K=[4,  2]", 'K', 0, 0},                                 // two blanks split into an empty field
      {"L=[x, 2]", 'L', 0, 0},                                  // not a number
      {"M=[-1, 2]", 'M', -1, 2},                                // read as given; cutting rejects it
      {"\x7f=[1, 1]", 127, 0, 0},                               // above 126: no entry to go to
  };
  for (const auto& c : cases) {
    // Lines go in directly here, without the skipped first line of a file. The font is shared by
    // all cases, which works because each case uses a character of its own.
    font->ReadMetricsLine(c.line);
    EXPECT_EQ(font->GetOffset(c.c), c.offset) << c.line;
    EXPECT_EQ(font->GetGlyphWidth(c.c), c.width) << c.line;
  }
}

TEST_F(BitmapFontTest, CarriageReturnsNeverHideAGlyph) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Every text opens with a header because the first line is ignored. In a file with CR alone, the
  // CR must end a line, or the whole file would count as that ignored line; in a file with LF, a
  // stray CR must be dropped without splitting the entry.
  const Case cases[] = {
      {"CR LF line ends", "[Font]\r\nA=[3, 4]\r\nB=[10, 5]\r\n"},
      {"CR-only line ends", "[Font]\rA=[3, 4]\rB=[10, 5]\r"},
      {"CR-only without a last one", "[Font]\rA=[3, 4]\rB=[10, 5]"},
      {"a stray CR inside a line", "[Font]\nA=[3,\r 4]\nB=[10, 5\r]\r\n"},
      {"a CR before the CR LF", "[Font]\r\nA=[3, 4]\r\r\nB=[10, 5]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh font for each case keeps values read in an earlier one from hiding a failure.
    font = BitmapFont::Create();
    font->LoadMetrics(WriteMetrics(c.text));
    EXPECT_EQ(font->GetOffset('A'), 3);
    EXPECT_EQ(font->GetGlyphWidth('A'), 4);
    EXPECT_EQ(font->GetOffset('B'), 10);
    EXPECT_EQ(font->GetGlyphWidth('B'), 5);
  }
}

TEST_F(BitmapFontTest, AMissingMetricsFileEndsTheProgramQuietly) {
  try {
    font->LoadMetrics((dir / "missing.txt").string());
    // FAIL returns from the test instead of throwing, so the handler below is not what reports a
    // missing exception. An exception of another type passes the handler and fails the test as
    // well.
    FAIL();
  } catch (const ExitRequest& e) {
    EXPECT_EQ(e.code, 0);
  }
}

TEST_F(BitmapFontTest, AMissingPictureIsTheImageLoadError) {
  const std::string path = (dir / "missing.png").string();
  try {
    font->LoadImage(path);
    FAIL();
  } catch (const GameError& e) {
    EXPECT_EQ(std::string(e.what()), "Failed to load image " + path);
  }
}

TEST_F(BitmapFontTest, CutsEachGlyphFromItsColumnOfThePicture) {
  auto pixmap = platform::Pixmap::Create(20, 4, 0xFF000000);
  // One column in a different colour at x = 12 marks the place: glyph 'a' starts at 10, so the
  // mark must turn up in its column 2.
  for (int y = 0; y < 4; ++y) pixmap.Set(12, y, 0xFFFF0000);
  font->SetImage(platform::Image::FromPixmap(pixmap));
  font->ReadMetricsLine("a=[10, 5]");
  // The end is exclusive, so 15 + 5 = 20 is accepted for a picture 20 pixels wide.
  font->ReadMetricsLine("b=[15, 5]");  // reaches exactly the right edge
  font->CutGlyphs();
  const auto& glyphs = font->GetGlyphs();
  ASSERT_TRUE(glyphs['a' - 1]);
  EXPECT_EQ(glyphs['a' - 1]->Width(), 5);
  EXPECT_EQ(glyphs['a' - 1]->Height(), 4);
  EXPECT_EQ(glyphs['a' - 1]->Pixels().At(2, 3), 0xFFFF0000u);
  EXPECT_EQ(glyphs['a' - 1]->HandleX(), 0.0f);
  EXPECT_EQ(glyphs['b' - 1]->Width(), 5);
  // A printable character without metrics gets an empty glyph; codes below 32 none.
  ASSERT_TRUE(glyphs['z' - 1]);
  EXPECT_EQ(glyphs['z' - 1]->Width(), 0);
  EXPECT_FALSE(glyphs[10 - 1]);
}

TEST_F(BitmapFontTest, MetricsOutsideThePictureAreRejected) {
  // In turn: a negative offset, a negative width, an end at 18 + 3 = 21 beyond the width of 20,
  // and a start past the right edge, which is refused even with a width of 0.
  for (const char* line : {"a=[-1, 3]", "a=[2, -3]", "a=[18, 3]", "a=[21, 0]"}) {
    auto f = BitmapFont::Create();
    f->SetImage(MakePicture(20, 4));
    f->ReadMetricsLine(line);
    try {
      f->CutGlyphs();
      FAIL() << line;
    } catch (const GameError& e) {
      EXPECT_STREQ(e.what(), "Glyph of character 97 lies outside the font picture.") << line;
    }
  }
}

}  // namespace
