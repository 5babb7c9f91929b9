// Reads a metrics file the way the game does, so the generator can check and preview its own
// fonts: line 1 ignored; tabs removed; lines of at most one character skipped; character 1
// is the glyph, character 2 the separator; the rest, without "[", "]" and ",", must split at
// single spaces into exactly two integers.
#pragma once

#include <array>
#include <filesystem>
#include <string>

struct FontMetrics {
  std::array<int, 126> offsets{};  // index code - 1
  std::array<int, 126> widths{};
  std::array<bool, 126> present{};
};

FontMetrics ParseMetrics(const std::string& text);
FontMetrics ReadMetrics(const std::filesystem::path& path);  // throws when unreadable
