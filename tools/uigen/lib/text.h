// Text drawn with the one display font, loaded by file path so the output does not
// depend on which other fonts the machine has.
#pragma once

#include <memory>
#include <string>

#include "common/canvas.h"

// Loads the font file into a private font map; throws std::runtime_error when it is missing.
// Every other call here uses that font.
void InitDisplayFont(const std::string& fontFile);
// Releases the font map (and fontconfig's caches) at the end of a run.
void ShutdownDisplayFont();

// Ink and logical box of a text at a pixel size, relative to the layout's top-left; baseline
// is the distance from the layout top to the baseline.
struct TextBox {
  double inkX = 0, inkY = 0, inkW = 0, inkH = 0;
  double advance = 0, height = 0, baseline = 0;
};
TextBox MeasureText(const std::string& text, double pixelSize, double letterSpacing = 0);

// How a word is painted: fill gradient, outline, optional second (outer) outline, shadow.
struct TextStyle {
  Rgba fillTop{1, 1, 1, 1};
  Rgba fillBottom{1, 1, 1, 1};
  Rgba outline{0.16, 0.08, 0.28, 1};
  double outlineWidth = 3;        // pixels outside the glyph edge
  Rgba outerOutline{0, 0, 0, 0};  // drawn outside the outline when alpha > 0
  double outerWidth = 0;
  Rgba shadow{0, 0, 0, 0.45};
  double shadowDx = 0, shadowDy = 2, shadowBlur = 2;
  double gloss = 0;  // white highlight over the upper half of the letters
  double letterSpacing = 0;
};

// Space the decoration takes around the ink on each side.
double StyleMargin(const TextStyle& style);

// Paints text with its layout top-left at (x, y).
void DrawStyledText(Canvas& canvas, const std::string& text, double pixelSize, const TextStyle& style,
                    double x, double y);

// Per-letter colours: letter i of the text gets fill colours[i % n] (top, bottom pairs).
void DrawRainbowText(Canvas& canvas, const std::string& text, double pixelSize, const TextStyle& style,
                     double x, double y, const std::vector<std::pair<Rgba, Rgba>>& colours);

// The largest pixel size (down to 6) at which the styled text's ink fits maxW x maxH.
double FitTextSize(const std::string& text, const TextStyle& style, double maxW, double maxH, double largest);
