// The drawing base of the picture generators: an ARGB32 cairo canvas written out as PNG or
// JPEG, straight-alpha colours, gradients and path builders.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

// Straight (not premultiplied) colour, every channel 0 to 1.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an alpha from 0 to 1.
constexpr Rgba Hex(uint32_t rgb, double alpha = 1.0) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}
Rgba Mix(const Rgba& a, const Rgba& b, double t);
Rgba Lighter(const Rgba& c, double amount);  // towards white, alpha kept
Rgba Darker(const Rgba& c, double amount);   // towards black, alpha kept

// Sets `c` as the source; `alpha` scales the colour's own alpha.
void SetSource(cairo_t* cr, const Rgba& c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, const Rgba& c, double alpha = 1.0);
using GradientStops = std::vector<std::pair<double, Rgba>>;
void SetLinearSource(cairo_t* cr, double x0, double y0, double x1, double y1, const GradientStops& stops);

// An ARGB32 picture with its cairo context (grey antialiasing).
class Canvas {
 public:
  // Throws std::runtime_error when cairo cannot make a surface of that size.
  static std::shared_ptr<Canvas> Create(int width, int height);
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Un-premultiplied alpha of pixel (x, y), 0..255.
  int AlphaAt(int x, int y) const;
  // Replaces this picture with the window of `source` whose top-left is (sx, sy).
  void Blit(const Canvas& source, int sx, int sy);

  // Write the picture, creating parent folders; throw std::runtime_error on failure.
  void WritePng(const std::filesystem::path& path) const;
  // JPEG has no alpha: the premultiplied pixels are written, i.e. the picture over black.
  void WriteJpeg(const std::filesystem::path& path, int quality) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Draws `other` onto `target` with its top-left at (x, y).
void Paint(Canvas& target, const Canvas& other, double x, double y, double alpha = 1.0);

// Path builders: each appends a closed sub-path to the current path.
// The corner radius is cut to half the shorter side.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star of `points` points between the outer and inner radii; the first point is straight up,
// turned clockwise by `turnDeg` degrees.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turnDeg = 0);
