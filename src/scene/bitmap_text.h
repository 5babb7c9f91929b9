#pragma once
#include <memory>
#include <string>
#include <vector>

#include "scene/base_image.h"
#include "scene/glyphs.h"

// Lines of text drawn glyph by glyph from a bitmap font. A text keeps its own colour
// and transform even inside a layer (the layer changes only its alpha and viewport);
// its size stays 0 x 0, so in a layer it starts at layer position + (x, y).
class BitmapText : public BaseImage {
 public:
  static std::shared_ptr<BitmapText> Create(const GlyphArray& glyphs, int lineSpacing, float x, float y,
                                            int depth = 0);

  std::shared_ptr<Drawable> Clone() override;
  void Draw() override;
  void ApplyDrawState() override;

  void SetGlyphs(const GlyphArray& glyphs) { glyphs_ = glyphs; }
  const GlyphArray& GetGlyphs() const { return glyphs_; }

  // Replaces the last line; returns the width of the first line, truncated.
  int SetText(const std::string& text);
  int SetLineText(const std::string& text) { return SetText(text); }
  // Line i; other indices raise the index error.
  const std::string& GetLines(int i) const;
  // Appends to the last line; returns the unscaled glyph width of text's first
  // character (0 for an empty text).
  int AppendText(const std::string& text);
  // Removes the last character of the last line and returns its unscaled glyph width;
  // an empty last line is left alone and gives 0.
  int Backspace();
  void NewLine();
  // Back to one empty, not centred line.
  void Clear();
  // The span in which centred lines are centred.
  void SetBounds(int left, int right) {
    boundLeft_ = left;
    boundRight_ = right;
  }
  // Marks the last line as centred.
  void CentreLine() { centred_.back() = 1; }
  // Sum of the line's glyph widths times scaleX.
  float LineWidth(int i) const;
  void SetLineSpacing(int n) { lineSpacing_ = n; }
  int GetLineSpacing() const { return lineSpacing_; }
  // Where the last drawn line ended.
  int GetEndX() const { return endX_; }
  int LineCount() const { return int(lines_.size()); }
  // Exactly one line, and it is empty.
  bool IsEmpty() const { return lines_.size() == 1 && lines_[0].empty(); }

 private:
  // The glyph width of a character, 0 where there is no glyph.
  int GlyphWidth(unsigned char c) const;
  const platform::Image* Glyph(unsigned char c) const;

  GlyphArray glyphs_{};
  int lineSpacing_ = 0;
  std::vector<std::string> lines_{std::string()};
  std::vector<int> centred_{0};
  int endX_ = 0;
  int boundLeft_ = 0, boundRight_ = 0;
};
