/*
 * Builds a table of glyph pictures from a metrics text and a font picture. LoadMetrics splits the
 * text into lines, and ReadMetricsLine stores each usable one in the offset and width tables,
 * indexed by character code minus 1. CutGlyphs then takes one window of the picture per code from
 * those tables, so both inputs have to be loaded before it runs.
 */
#include "scene/bitmap_font.h"

#include <charconv>
#include <vector>

#include "foundation/file_handler.h"
#include "platform/error.h"
#include "platform/image.h"
#include "scene/base_image.h"

namespace {

// A whole string as a decimal integer; false for anything else (also the empty text).
bool ParseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that is no digit, so the pointer test is what rejects
  // "12px".
  return ec == std::errc() && ptr == end;
}

}  // namespace

void BitmapFont::LoadMetrics(const std::string& path) {
  if (!FileHandler::FileExists(path)) throw ExitRequest{0};
  auto file = FileHandler::Create();
  file->OpenRead(path);
  std::vector<std::string> lines;
  while (!file->Eof()) lines.push_back(file->ReadLine());
  file->Close();
  // A file saved with carriage returns alone holds one long line: its CRs end the lines.
  if (lines.size() == 1 && lines[0].find('\r') != std::string::npos) {
    std::vector<std::string> split;
    size_t start = 0;
    for (size_t cr = lines[0].find('\r'); cr != std::string::npos; cr = lines[0].find('\r', start)) {
      split.push_back(lines[0].substr(start, cr - start));
      start = cr + 1;
    }
    // The piece after the last CR is empty when the text ends with one; ReadMetricsLine skips it.
    split.push_back(lines[0].substr(start));
    lines = std::move(split);
  }
  // The first line is the section header.
  for (size_t i = 1; i < lines.size(); ++i) ReadMetricsLine(lines[i]);
}

void BitmapFont::ReadMetricsLine(std::string line) {
  // Tabs and stray carriage returns are no part of an entry.
  std::erase(line, '\t');
  std::erase(line, '\r');
  if (line.size() <= 1) return;
  // Without the cast, a byte above 127 could come out negative; either way InRange turns it down.
  const int c = static_cast<unsigned char>(line[0]);
  if (!InRange(c)) return;
  // For "A [12, 7]" this leaves "[12, 7]", then "12 7", and entry 64 (code 65 minus 1) gets offset
  // 12 and width 7.
  std::string rest = line.size() > 2 ? line.substr(2) : std::string();
  const size_t first = rest.find_first_not_of(' ');
  const size_t last = rest.find_last_not_of(' ');
  rest = first == std::string::npos ? std::string() : rest.substr(first, last - first + 1);
  // Runs after the trimming, so a blank just inside a bracket stays, yields an empty part and
  // makes the line ignored.
  std::erase_if(rest, [](char ch) { return ch == '[' || ch == ']' || ch == ','; });
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t space = rest.find(' ', start);
    parts.push_back(rest.substr(start, space == std::string::npos ? std::string::npos : space - start));
    if (space == std::string::npos) break;
    start = space + 1;
  }
  int offset = 0, width = 0;
  // Both numbers are parsed before either is stored, so a bad line leaves the tables as they were.
  if (parts.size() != 2 || !ParseInt(parts[0], offset) || !ParseInt(parts[1], width)) return;
  offsets_[c - 1] = offset;
  widths_[c - 1] = width;
}

void BitmapFont::LoadImage(const std::string& path) { fontImage_ = BaseImage::LoadImage(path, 11); }

void BitmapFont::CutGlyphs() {
  if (!fontImage_) throw GameError("Font picture not loaded.");
  const platform::Pixmap& pixels = fontImage_->Lock();
  const int height = fontImage_->Height();
  for (int c = 32; c <= kGlyphCount; ++c) {
    const int offset = offsets_[c - 1];
    const int width = widths_[c - 1];
    // Subtracting avoids the overflow that offset + width could have. In a picture 100 wide,
    // offset 95 with width 10 fails, since 95 > 90.
    if (offset < 0 || width < 0 || offset > pixels.width - width) {
      // The throw skips the Unlock after the loop, so the picture is released here.
      fontImage_->Unlock();
      throw GameError("Glyph of character " + std::to_string(c) + " lies outside the font picture.");
    }
    glyphs_[c - 1] = platform::Image::FromPixmap(pixels.Window(offset, 0, width, height));
  }
  fontImage_->Unlock();
}
