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
  return ec == std::errc() && ptr == end;
}

}  // namespace

void BitmapFont::LoadMetrics(const std::string& path) {
  if (!FileHandler::FileExists(path)) throw ExitRequest{0};
  auto file = FileHandler::Create();
  file->OpenRead(path);
  file->ReadLine();
  while (!file->Eof()) ReadMetricsLine(file->ReadLine());
  file->Close();
}

void BitmapFont::ReadMetricsLine(std::string line) {
  std::erase(line, '\t');
  if (line.size() <= 1) return;
  const int c = static_cast<unsigned char>(line[0]);
  if (!InRange(c)) return;
  std::string rest = line.size() > 2 ? line.substr(2) : std::string();
  const size_t first = rest.find_first_not_of(' ');
  const size_t last = rest.find_last_not_of(' ');
  rest = first == std::string::npos ? std::string() : rest.substr(first, last - first + 1);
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
    if (offset < 0 || width < 0 || offset > pixels.width - width) {
      fontImage_->Unlock();
      throw GameError("Glyph of character " + std::to_string(c) + " lies outside the font picture.");
    }
    glyphs_[c - 1] = platform::Image::FromPixmap(pixels.Window(offset, 0, width, height));
  }
  fontImage_->Unlock();
}
