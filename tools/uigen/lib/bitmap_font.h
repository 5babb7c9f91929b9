// One-row glyph pictures with their metrics files: each character gets a cell whose width is
// the advance the game's text drawing uses, so the picture and the metrics come from the same
// layout and cannot disagree.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "lib/text.h"

struct BitmapFontSpec {
  std::string name;        // "Mandingo20pt": first line of the metrics file
  std::string characters;  // printable ASCII, each at most once
  int height = 0;          // height the ink (outline and shadow included) must fit
  double largestSize = 0;  // pixel size tried first; shrunk until every glyph fits
  TextStyle style;
  int tracking = 0;  // extra pixels added to each glyph's advance
  // Empty rows above the ink, part of the picture: the game's layouts place texts by the
  // top of their glyph cells and expect room above the capitals there.
  int headroom = 0;
  // Extra pixels for the space alone. A letter's cell carries room for its outline on both
  // sides, which the eye reads as letter spacing; the face's bare space then leaves a word
  // gap little wider than that.
  int wordSpacing = 0;
};

struct GlyphWindow {
  char character = 0;
  int offset = 0;
  int width = 0;
};

struct BitmapFontResult {
  std::shared_ptr<Canvas> picture;
  std::vector<GlyphWindow> glyphs;
  double pixelSize = 0;
};

// Throws std::invalid_argument for characters outside 32..126, repeats, or a picture that
// would exceed 4096 pixels.
BitmapFontResult BuildBitmapFont(const BitmapFontSpec& spec);

// "[name]" then one "c=[offset, width]" line per glyph, newline-terminated.
std::string MetricsText(const std::string& name, const std::vector<GlyphWindow>& glyphs);

// Writes the picture and its metrics file.
void WriteBitmapFont(const BitmapFontSpec& spec, const std::filesystem::path& picturePath,
                     const std::filesystem::path& metricsPath);

// Every printable character, codes 32 to 126.
std::string PrintableAscii();

constexpr int kMaxFontPictureWidth = 4096;
