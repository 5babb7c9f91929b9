#pragma once
#include <array>
#include <memory>

namespace platform {
class Image;
}

// One glyph image per character code 1 to 126: the glyph of code c is at c - 1. Codes
// without a glyph hold null; such characters draw nothing and advance 0.
inline constexpr int kGlyphCount = 126;
using GlyphArray = std::array<std::shared_ptr<platform::Image>, kGlyphCount>;
