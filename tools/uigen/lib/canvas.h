// Drawing surface and vector helpers shared by every interface picture.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an alpha from 0 to 1.
Rgba Hex(uint32_t rgb, double alpha = 1.0);
Rgba Mix(const Rgba& a, const Rgba& b, double t);
Rgba Lighter(const Rgba& c, double amount);  // towards white
Rgba Darker(const Rgba& c, double amount);   // towards black
void SetSource(cairo_t* cr, const Rgba& c);

using GradientStops = std::vector<std::pair<double, Rgba>>;
void SetLinearSource(cairo_t* cr, double x0, double y0, double x1, double y1, const GradientStops& stops);

// An ARGB32 picture with its cairo context; written out as PNG.
class Canvas {
 public:
  static std::shared_ptr<Canvas> Create(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Un-premultiplied alpha of pixel (x, y), 0..255.
  int AlphaAt(int x, int y) const;
  // Writes the picture, creating parent folders; throws std::runtime_error on failure.
  void WritePng(const std::filesystem::path& path) const;

 private:
  Canvas(int width, int height);
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Draws `other` onto `target` with its top-left at (x, y).
void Paint(Canvas& target, const Canvas& other, double x, double y, double alpha = 1.0);

// Path builders: append a closed sub-path to the current path.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotationDeg = -90);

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
