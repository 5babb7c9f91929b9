#pragma once
#include <cairo.h>

#include <memory>
#include <string>

// A cairo ARGB picture being drawn, with the helpers every artgen drawing shares.
class Canvas {
 public:
  static std::shared_ptr<Canvas> Create(int width, int height);
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Copies a window of another canvas to (0, 0) of this one.
  void Blit(const Canvas& source, int sx, int sy);
  // Writes the picture; throws std::runtime_error on failure.
  void WritePng(const std::string& path) const;
  void WriteJpeg(const std::string& path, int quality) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

struct Rgb {
  double r, g, b;
  Rgb Mix(const Rgb& o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
  Rgb Lighter(double t) const { return Mix({1, 1, 1}, t); }
  Rgb Darker(double t) const { return Mix({0, 0, 0}, t); }
};
constexpr Rgb Hex(unsigned rgb) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}

// The seven bands of everything rainbow-coloured: the all-colours piece, its droplets
// and the rainbow item.
inline constexpr Rgb kRainbowPalette[] = {Hex(0xff3b4e), Hex(0xff9a1f), Hex(0xffe03a), Hex(0x4fd05a),
                                          Hex(0x36a9f5), Hex(0x8a56e8), Hex(0xff5fc8)};

void SetColour(cairo_t* cr, const Rgb& c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, const Rgb& c, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star path of n points between outer and inner radii, first point straight up.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
// A soft shadow: the current path filled in blurred-looking rings of falling alpha.
void SoftEllipseShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// A glossy highlight: a white ellipse fading downwards.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

// Text in the game's display font, centred on (cx, cy), filled with a vertical
// gradient, outlined and shadowed.
struct TextStyle {
  double size = 40;
  Rgb top{1, 1, 1};
  Rgb bottom{0.9, 0.9, 1};
  Rgb outline{0.2, 0.1, 0.35};
  double outline_width = 4;
  double shadow = 3;  // offset of the drop shadow; 0 for none
};
// Throws std::runtime_error when the display font is not installed.
void RequireDisplayFont();
void DrawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);
