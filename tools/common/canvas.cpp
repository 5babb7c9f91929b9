/*
 * Wraps a cairo image surface and its drawing context in one owning object, and adds colour,
 * gradient and path helpers that work on a plain cairo context. Path helpers only append to the
 * current path; the caller fills or strokes it afterwards. Drawing goes through the context, while
 * pixel reads and file output flush the surface first and then use its memory directly. Colours
 * are passed with straight alpha, but the stored pixels are premultiplied.
 */
#include "common/canvas.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

// Interpolates all four channels without clamping t, so values outside 0..1 extrapolate.
Rgba Mix(const Rgba& a, const Rgba& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The white target carries the colour's own alpha, so only the colour moves: a channel of 0.2 with
// amount 0.5 becomes 0.6.
Rgba Lighter(const Rgba& c, double amount) { return Mix(c, {1, 1, 1, c.a}, amount); }
Rgba Darker(const Rgba& c, double amount) { return Mix(c, {0, 0, 0, c.a}, amount); }

void SetSource(cairo_t* cr, const Rgba& c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
}

void AddStop(cairo_pattern_t* p, double offset, const Rgba& c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a * alpha);
}

void SetLinearSource(cairo_t* cr, double x0, double y0, double x1, double y1, const GradientStops& stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const auto& [offset, c] : stops) AddStop(p, offset, c);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so this drops only the local one.
  cairo_pattern_destroy(p);
}

std::shared_ptr<Canvas> Canvas::Create(int width, int height) {
  return std::make_shared<Canvas>(width, height);
}

// The context is made from surface_, so surface_ has to be declared before cr_ in the class:
// members initialise in declaration order.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // Cairo reports failure through a status, not a null pointer, so both handles can be released
  // here. They must be, because the destructor does not run when a constructor throws.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    throw std::runtime_error("cannot create a " + std::to_string(width) + " x " + std::to_string(height) +
                             " canvas");
  }
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

// The caller must keep x and y inside the canvas. The pixel is read as a native 32-bit value,
// which puts alpha in the top byte whatever the byte order.
int Canvas::AlphaAt(int x, int y) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  uint32_t px;
  std::copy_n(data + y * stride + x * 4, 4, reinterpret_cast<unsigned char*>(&px));
  return static_cast<int>(px >> 24);
}

void Canvas::Blit(const Canvas& source, int sx, int sy) {
  cairo_save(cr_);
  // SOURCE replaces the pixels, alpha included, instead of blending. With no transform set, sx =
  // 10 and sy = 20 put source pixel (10, 20) at (0, 0), and areas the source does not cover turn
  // transparent.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr_, source.surface_, -sx, -sy);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Canvas::WritePng(const std::filesystem::path& path) const {
  std::filesystem::create_directories(path.parent_path());
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

// Alpha is dropped, and because colours are premultiplied the picture looks as if laid over black:
// half-transparent white, stored as 0x80808080, is written as grey 128.
void Canvas::WriteJpeg(const std::filesystem::path& path, int quality) const {
  std::filesystem::create_directories(path.parent_path());
  cairo_surface_flush(surface_);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path.string());
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = width_;
  info.image_height = height_;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space set above, and they would overwrite a quality
  // set earlier.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<unsigned char> row(size_t(width_) * 3);
  for (int y = 0; y < height_; ++y) {
    // Rows are stepped by the stride, which cairo chooses and which may exceed width * 4.
    const uint32_t* pixels = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width_; ++x) {
      row[size_t(x) * 3 + 0] = (pixels[x] >> 16) & 255;
      row[size_t(x) * 3 + 1] = (pixels[x] >> 8) & 255;
      row[size_t(x) * 3 + 2] = pixels[x] & 255;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Buffered data may reach the disk only now, so a full disk can first show up here.
  if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path.string());
}

// The position goes through the target's current transform, and alpha scales the other canvas's
// own transparency.
void Paint(Canvas& target, const Canvas& other, double x, double y, double alpha) {
  cairo_t* cr = target.Cr();
  cairo_save(cr);
  cairo_set_source_surface(cr, other.Surface(), x, y);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius so the corner arcs cannot overlap: 100 x 20 with r = 15 gets r = 10 and
  // becomes a pill.
  r = std::min({r, w / 2, h / 2});
  // Starts afresh, or the first arc would be joined by a line to the previous path's end. The
  // later arcs rely on that joining for the straight sides, and closing draws the top edge.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Path points are already transformed when added, so restoring here keeps the ellipse but lets a
  // later stroke have an even width. Both radii must be nonzero, as a zero scale puts the context
  // into an error state.
  cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turnDeg) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Starts at the top, since y grows downwards, and turns clockwise. With 5 points the step is
    // 36 degrees: an outer tip at -90, an inner corner at -54, the next tip at -18.
    const double a = (-90.0 + turnDeg + i * 180.0 / points) * M_PI / 180.0;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}
