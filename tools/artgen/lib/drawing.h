// The helpers every artgen drawing shares on top of the common canvas: the rainbow bands,
// soft round shadows, gloss and the display-font lettering.
#pragma once

#include <string>

#include "common/canvas.h"

// The seven bands of everything rainbow-coloured: the all-colours piece, its droplets
// and the rainbow item.
inline constexpr Rgba kRainbowPalette[] = {Hex(0xff3b4e), Hex(0xff9a1f), Hex(0xffe03a), Hex(0x4fd05a),
                                           Hex(0x36a9f5), Hex(0x8a56e8), Hex(0xff5fc8)};

// A soft round shadow: a radial fade of black from `alpha` at the centre to nothing at the rim.
void SoftEllipseShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// A glossy highlight: a white ellipse fading downwards.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

// Text in the game's display font, centred on (cx, cy), filled with a vertical
// gradient, outlined and shadowed.
struct TextStyle {
  double size = 40;
  Rgba top{1, 1, 1};
  Rgba bottom{0.9, 0.9, 1};
  Rgba outline{0.2, 0.1, 0.35};
  double outline_width = 4;
  double shadow = 3;  // offset of the drop shadow; 0 for none
};
// Throws std::runtime_error when the display font is not installed.
void RequireDisplayFont();
void DrawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);
