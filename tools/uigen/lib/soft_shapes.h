// Soft shadows, glows and the glossy candy surface of the interface pictures.
#pragma once

#include <functional>

#include "common/canvas.h"

// Fills the shape built by `path` as a soft shadow: blurred by `blur` pixels, moved by
// (dx, dy), in `colour`.
void SoftShadow(Canvas& canvas, const std::function<void(cairo_t*)>& path, double dx, double dy, double blur,
                const Rgba& colour);
// Glow outside and inside a shape: the shape's blurred alpha, masked in `colour`.
void SoftGlow(Canvas& canvas, const std::function<void(cairo_t*)>& path, double blur, const Rgba& colour);

// A shiny candy surface for buttons and plates: vertical gradient, dark outline, glossy
// upper highlight and a soft lower rim light. `path` is called several times.
struct CandyStyle {
  Rgba top, bottom;
  Rgba outline;
  double outlineWidth = 3;
  double gloss = 0.55;     // alpha of the upper highlight
  double glossHeight = 0;  // pixels; 0 means about half the shape
};
void CandyShape(Canvas& canvas, const std::function<void(cairo_t*)>& path, double x, double y, double w,
                double h, const CandyStyle& style);
