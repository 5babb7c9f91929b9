/*
 * Wraps a cairo image surface and its context in one owner, and builds the drawing helpers on top:
 * colours and gradients, shape paths, blurred shadows and a glossy shape. Path helpers only add
 * outlines to the context; the caller then fills, strokes or clips them. Shadows and glossy shapes
 * take the outline as a function instead, because they need to draw it on another surface or more
 * than once.
 */
#include "lib/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

// Splits 0xRRGGBB into parts from 0 to 1: 0xED1C24 gives red 237 / 255, about 0.93.
Rgba Hex(uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// A t of 0 gives a and 1 gives b, alpha included; t is not clamped, so values outside that range
// overshoot.
Rgba Mix(const Rgba& a, const Rgba& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The white to mix with takes c's own alpha, so only the colour moves and the transparency stays.
Rgba Lighter(const Rgba& c, double amount) { return Mix(c, {1, 1, 1, c.a}, amount); }
Rgba Darker(const Rgba& c, double amount) { return Mix(c, {0, 0, 0, c.a}, amount); }

void SetSource(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void SetLinearSource(cairo_t* cr, double x0, double y0, double x1, double y1, const GradientStops& stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const auto& [offset, c] : stops) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
  }
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so this releases only the local one.
  cairo_pattern_destroy(p);
}

std::shared_ptr<Canvas> Canvas::Create(int width, int height) {
  return std::shared_ptr<Canvas>(new Canvas(width, height));
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // Cairo reports a failed creation through the surface's status, not a null pointer.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot create a " + std::to_string(width) + " x " + std::to_string(height) +
                             " canvas");
  }
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

int Canvas::AlphaAt(int x, int y) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  uint32_t px;
  // An ARGB32 pixel is a native-endian 32-bit value with alpha in the top byte, so copying it
  // whole works on either byte order. The coordinates are not checked and must lie inside the
  // canvas.
  std::copy_n(data + y * stride + x * 4, 4, reinterpret_cast<unsigned char*>(&px));
  return static_cast<int>(px >> 24);
}

void Canvas::WritePng(const std::filesystem::path& path) const {
  std::filesystem::create_directories(path.parent_path());
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

void Paint(Canvas& target, const Canvas& other, double x, double y, double alpha) {
  cairo_t* cr = target.Cr();
  cairo_save(cr);
  cairo_set_source_surface(cr, other.Surface(), x, y);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius so that opposite corners cannot overlap: a 10 by 6 box asked for radius 5
  // gets 3 and has half-round ends.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // With y pointing down, growing angles run clockwise. The corners follow in that order from the
  // top right, and cairo_arc joins each to the last with a straight edge.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotationDeg) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between the outer and inner radius: 5 points make 10 corners, 36 degrees
    // apart. Rotation 0 puts the first tip to the right, and -90 puts it at the top.
    const double a = (rotationDeg + i * 180.0 / points) * M_PI / 180.0;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

namespace {

// Three box-blur passes over an A8 surface approximate a Gaussian of the given radius.
void BlurA8(cairo_surface_t* s, int radius) {
  if (radius <= 0) return;
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  // The half-width of the averaging window: radius 6 gives 6 / 1.7, rounded to 4, so each pass
  // averages 9 samples.
  const int box = std::max(1, static_cast<int>(std::lround(radius / 1.7)));
  std::vector<int> line(std::max(w, h));
  // Blurs one row or column in place, step being the distance in bytes between its samples.
  // Reading from the copy in line keeps blurred values out of the sum, which slides by adding one
  // sample and dropping one. Past the ends the edge sample repeats.
  auto pass = [&](int count, int step, unsigned char* start) {
    for (int i = 0; i < count; ++i) line[i] = start[i * step];
    long sum = 0;
    for (int i = -box; i <= box; ++i) sum += line[std::clamp(i, 0, count - 1)];
    for (int i = 0; i < count; ++i) {
      start[i * step] = static_cast<unsigned char>(sum / (2 * box + 1));
      sum += line[std::min(i + box + 1, count - 1)] - line[std::max(i - box, 0)];
    }
  };
  for (int rep = 0; rep < 3; ++rep) {
    for (int y = 0; y < h; ++y) pass(w, 1, data + y * stride);
    for (int x = 0; x < w; ++x) pass(h, stride, data + x);
  }
  // Pairs with the flush above: cairo must learn that the pixels were changed behind its back.
  cairo_surface_mark_dirty(s);
}

// The caller owns the returned surface and must destroy it. The mask is the size of the canvas, so
// parts of the shape outside it are lost before the blur. A blur under 0.5 rounds to 0 and leaves
// the edge sharp.
cairo_surface_t* BlurredMask(const Canvas& canvas, const std::function<void(cairo_t*)>& path, double blur) {
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, canvas.Width(), canvas.Height());
  cairo_t* mc = cairo_create(mask);
  cairo_set_antialias(mc, CAIRO_ANTIALIAS_GRAY);
  path(mc);
  cairo_set_source_rgba(mc, 0, 0, 0, 1);
  cairo_fill(mc);
  cairo_destroy(mc);
  BlurA8(mask, static_cast<int>(std::lround(blur)));
  return mask;
}

}  // namespace

void SoftShadow(Canvas& canvas, const std::function<void(cairo_t*)>& path, double dx, double dy, double blur,
                const Rgba& colour) {
  cairo_surface_t* mask = BlurredMask(canvas, path, blur);
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  SetSource(cr, colour);
  // The mask supplies the coverage and the source the colour, so the colour's alpha sets the
  // shadow's strength. The offset is applied only here, after blurring.
  cairo_mask_surface(cr, mask, dx, dy);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

void SoftGlow(Canvas& canvas, const std::function<void(cairo_t*)>& path, double blur, const Rgba& colour) {
  SoftShadow(canvas, path, 0, 0, blur, colour);
}

// The path function is called twice, since clipping uses up the first outline. The box given by x,
// y, w and h only places the gradients and gloss, so it should match the path's bounds.
void CandyShape(Canvas& canvas, const std::function<void(cairo_t*)>& path, double x, double y, double w,
                double h, const CandyStyle& style) {
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  // Body.
  cairo_new_path(cr);
  path(cr);
  SetLinearSource(cr, 0, y, 0, y + h, {{0, style.top}, {1, style.bottom}});
  cairo_fill_preserve(cr);
  // Lower rim light, clipped to the body.
  cairo_clip(cr);
  // Above 55 % of the height the first, transparent stop carries on, so only the lower part
  // lightens.
  SetLinearSource(cr, 0, y + h * 0.55, 0, y + h, {{0, Rgba{1, 1, 1, 0}}, {1, Lighter(style.top, 0.4)}});
  cairo_paint_with_alpha(cr, 0.45);
  // Upper gloss: a lighter band over the top part, shaped as a rounded inset.
  cairo_new_path(cr);
  // Takes 8 % of the shorter side, held to 3 to 8 pixels: a side of 50 gives 4, and 20 gives 3
  // instead of 1.6.
  const double inset = std::clamp(std::min(w, h) * 0.08, 3.0, 8.0);
  const double glossH = style.glossHeight > 0 ? style.glossHeight : h * 0.48;
  RoundedRectPath(cr, x + inset, y + inset * 0.7, w - 2 * inset, glossH, glossH * 0.5);
  SetLinearSource(cr, 0, y, 0, y + glossH,
                  {{0, Rgba{1, 1, 1, style.gloss}}, {1, Rgba{1, 1, 1, style.gloss * 0.15}}});
  cairo_fill(cr);
  // The outline is centred on the shape's edge, so with the clip still set its outer half would be
  // cut off.
  cairo_reset_clip(cr);
  // Outline.
  cairo_new_path(cr);
  path(cr);
  SetSource(cr, style.outline);
  cairo_set_line_width(cr, style.outlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}
