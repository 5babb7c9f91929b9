/*
 * Keeps lines of text and draws them one character image at a time. Edits act on the last line, so
 * text is built from top to bottom, and the bytes of a line are looked up in the glyph array only
 * when it is measured or drawn. lines_ and centred_ run in parallel, with one flag per line, and
 * must grow and reset together. Draw walks both and leaves the end of the last line in endX_.
 */
#include "scene/bitmap_text.h"

#include <cmath>

#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/image.h"

std::shared_ptr<BitmapText> BitmapText::Create(const GlyphArray& glyphs, int lineSpacing, float x, float y,
                                               int depth) {
  auto t = std::make_shared<BitmapText>();
  t->kind_ = kBitmapText;
  t->blend_ = platform::kBlendAlpha;
  t->glyphs_ = glyphs;
  t->lineSpacing_ = lineSpacing;
  t->SetPosition(x, y);
  t->SetDepth(depth);
  return t;
}

// endX_ is not carried over, so the copy reports 0 until it has been drawn.
std::shared_ptr<Drawable> BitmapText::Clone() {
  auto copy = std::make_shared<BitmapText>();
  CopyImageTo(*copy);
  copy->glyphs_ = glyphs_;
  copy->lineSpacing_ = lineSpacing_;
  copy->lines_ = lines_;
  copy->centred_ = centred_;
  copy->boundLeft_ = boundLeft_;
  copy->boundRight_ = boundRight_;
  return copy;
}

const platform::Image* BitmapText::Glyph(unsigned char c) const {
  // Character codes start at 1 and slots at 0, so code 65 uses slot 64. Callers must expect null
  // for an empty slot too.
  if (c < 1 || c > kGlyphCount) return nullptr;
  return glyphs_[c - 1].get();
}

int BitmapText::GlyphWidth(unsigned char c) const {
  const platform::Image* glyph = Glyph(c);
  return glyph ? glyph->Width() : 0;
}

int BitmapText::SetText(const std::string& text) {
  lines_.back() = text;
  return int(LineWidth(0));
}

const std::string& BitmapText::GetLines(int i) const {
  if (i < 0 || i >= LineCount()) {
    throw GameError("Index out of range! Index = " + std::to_string(i) +
                    ", Length = " + std::to_string(LineCount()));
  }
  return lines_[i];
}

int BitmapText::AppendText(const std::string& text) {
  lines_.back() += text;
  return text.empty() ? 0 : GlyphWidth(static_cast<unsigned char>(text[0]));
}

int BitmapText::Backspace() {
  std::string& last = lines_.back();
  if (last.empty()) return 0;
  // The width has to be read before pop_back removes the character.
  const int width = GlyphWidth(static_cast<unsigned char>(last.back()));
  last.pop_back();
  return width;
}

void BitmapText::NewLine() {
  lines_.emplace_back();
  // Draw indexes centred_ by line number, so a new line needs its flag at once.
  centred_.push_back(0);
}

void BitmapText::Clear() {
  lines_.assign(1, std::string());
  centred_.assign(1, 0);
}

float BitmapText::LineWidth(int i) const {
  float width = 0.0f;
  for (char ch : GetLines(i)) width += float(GlyphWidth(static_cast<unsigned char>(ch))) * scaleX_;
  return width;
}

void BitmapText::ApplyDrawState() {
  platform::Graphics& g = platform::Gfx();
  if (ownDrawState_ == 1) g.SetAlpha(alpha_);
  g.SetColor(red_, green_, blue_);
  ApplyTransform();
}

void BitmapText::Draw() {
  if (!IsVisible()) return;
  ApplyDrawState();
  platform::Graphics& g = platform::Gfx();
  int y = GetYInt();
  g.SetBlend(blend_);
  for (int i = 0; i < LineCount(); ++i) {
    int x = GetXInt();
    if (centred_[i] == 1) {
      x = boundLeft_ + int(std::ceil((boundRight_ - boundLeft_ - LineWidth(i)) / 2.0));
    }
    for (char ch : lines_[i]) {
      const auto c = static_cast<unsigned char>(ch);
      const platform::Image* glyph = Glyph(c);
      if (!glyph) continue;
      g.DrawImage(*glyphs_[c - 1], float(x), float(y));
      // The position is cut to a whole pixel after each glyph, so a scaled line can end short of
      // LineWidth: three glyphs 5 wide at scale 1.5 advance to 7, 14 and 21, not 22.5.
      x = int(x + glyph->Width() * scaleX_);
    }
    endX_ = x;
    y = int(y + lineSpacing_ * scaleY_);
  }
  g.SetBlend(platform::kBlendSolid);
  ResetDrawState();
}
