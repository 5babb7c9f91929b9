#pragma once
#include <array>
#include <memory>
#include <string>

#include "scene/glyphs.h"

namespace platform {
class Image;
}

// One glyph image per printable character, cut from a font picture whose characters
// stand side by side in one row, by a metrics file giving each character's x offset
// and width. Call LoadMetrics, LoadImage, then CutGlyphs.
//
// Metrics file: line 1 is ignored; on every other line all tabs are removed, then
// character 1 is the character described, character 2 a separator, and the rest
// "[offset, width]". A line that does not give exactly two integers is ignored.
class BitmapFont {
 public:
  static std::shared_ptr<BitmapFont> Create() { return std::make_shared<BitmapFont>(); }

  // A missing file ends the program at once and quietly (ExitRequest with code 0).
  void LoadMetrics(const std::string& path);
  // Reads one metrics line (after the first) into the tables.
  void ReadMetricsLine(std::string line);
  // A missing picture raises "Failed to load image " + path.
  void LoadImage(const std::string& path);
  void SetImage(std::shared_ptr<platform::Image> image) { fontImage_ = std::move(image); }
  // Cuts the glyphs of codes 32 to 126. A glyph window with a negative offset or width,
  // or reaching past the picture, raises GameError; nothing outside the picture is read.
  void CutGlyphs();
  const GlyphArray& GetGlyphs() const { return glyphs_; }
  // Offset and width of character code c (1 to 126); 0 where unset.
  int GetOffset(int c) const { return InRange(c) ? offsets_[c - 1] : 0; }
  int GetGlyphWidth(int c) const { return InRange(c) ? widths_[c - 1] : 0; }

 private:
  static bool InRange(int c) { return c >= 1 && c <= kGlyphCount; }

  std::shared_ptr<platform::Image> fontImage_;
  GlyphArray glyphs_{};
  std::array<int, kGlyphCount> offsets_{};
  std::array<int, kGlyphCount> widths_{};
};
