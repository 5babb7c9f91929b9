/*
 * Wraps a cairo image surface and its context, and adds the path, shading and lettering helpers
 * that draw on such a context. A drawing is made through the context, may be copied in windows to
 * another canvas with Blit, and ends in WritePng or WriteJpeg. The path helpers only append to the
 * current path and leave filling or stroking to the caller, while the shadow, gloss and text
 * helpers paint at once.
 */
#include "lib/canvas.h"

#include <jpeglib.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {
// Debian fonts-comfortaa (SIL Open Font License 1.1), shared with the interface art.
constexpr const char* kDisplayFont = "Comfortaa Bold";
constexpr const char* kDisplayFontFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
}  // namespace

void RequireDisplayFont() {
  // Pango would quietly fall back to another font, and the pictures would no longer
  // match the committed ones.
  if (!std::filesystem::exists(kDisplayFontFile)) {
    throw std::runtime_error(std::string("display font missing: ") + kDisplayFontFile +
                             " (install the Debian package fonts-comfortaa)");
  }
}

std::shared_ptr<Canvas> Canvas::Create(int width, int height) {
  return std::make_shared<Canvas>(width, height);
}

// Members are initialised in the order the class declares them, so the surface exists before the
// context is created on it. A new ARGB32 surface starts fully transparent.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

// The source is shifted by (-sx, -sy), which puts its pixel (sx, sy) at (0, 0) here. The SOURCE
// operator replaces pixels, alpha included, instead of blending, so parts of the window beyond the
// source's edge become transparent.
void Canvas::Blit(const Canvas& source, int sx, int sy) {
  cairo_save(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr_, source.surface_, -sx, -sy);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Canvas::WritePng(const std::string& path) const {
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path);
  }
}

void Canvas::WriteJpeg(const std::string& path, int quality) const {
  // The pixels are read directly from memory below, so cairo must first finish any pending
  // drawing.
  cairo_surface_flush(surface_);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  // The error handler has to be in place before the compressor is created, since creation itself
  // can report errors.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = width_;
  info.image_height = height_;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first; the quality follows
  // because the defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<unsigned char> row(size_t(width_) * 3);
  for (int y = 0; y < height_; ++y) {
    // Rows are found by stride, as cairo may pad them. Each pixel is a native-endian 32-bit word
    // with alpha on top, so the shifts hold on any byte order: 0xFF20C040 gives 32, 192, 64.
    const uint32_t* pixels = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width_; ++x) {
      // JPEG pictures are opaque; premultiplied pixels over black are then exact.
      row[size_t(x) * 3 + 0] = (pixels[x] >> 16) & 255;
      row[size_t(x) * 3 + 1] = (pixels[x] >> 8) & 255;
      row[size_t(x) * 3 + 2] = pixels[x] & 255;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Buffered bytes may reach the disk only here, so a full disk can first show up as a failed
  // close.
  if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path);
}

void SetColour(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void AddStop(cairo_pattern_t* p, double offset, const Rgb& c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// Only the four corner arcs are given, clockwise from the top right; cairo joins each arc to the
// previous point with a straight line, which forms the sides. The new sub-path keeps the first arc
// from being joined to an older point.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path keeps its stretched shape after the restore, while a later stroke gets an even pen
  // width. Both radii must be non-zero, or the scale puts the context into an error state.
  cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner points alternate at steps of pi / points: five points give ten corners, 36
    // degrees apart. The turn is in radians.
    const double a = -M_PI / 2 + turn + i * M_PI / points;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void SoftEllipseShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, alpha);
  // A straight fade would be at 0.4 of alpha here; the higher value keeps the middle dense and
  // drops faster towards the rim.
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  Ellipse(cr, cx, cy, rx, ry);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void DrawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string(kDisplayFont);
  // An absolute size is in device units, so the lettering does not depend on the font resolution
  // setting.
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout, text.c_str(), -1);
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  const double x = cx - logical.width / 2.0 - logical.x;
  const double y = cy - logical.height / 2.0 - logical.y;

  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (style.shadow > 0) {
    cairo_move_to(cr, x + style.shadow * 0.6, y + style.shadow);
    pango_cairo_layout_path(cr, layout);
    // A stroke straddles the glyph edge, so twice the outline width leaves the wanted width
    // outside once the fill covers the inner half.
    cairo_set_line_width(cr, style.outline_width * 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x, y);
  pango_cairo_layout_path(cr, layout);
  cairo_set_line_width(cr, style.outline_width * 2);
  SetColour(cr, style.outline);
  cairo_stroke_preserve(cr);
  // The gradient follows the text's logical box rather than the canvas, so the colours sit alike
  // wherever the text is placed.
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, y + logical.y, 0, y + logical.y + logical.height);
  AddStop(fill, 0.15, style.top);
  AddStop(fill, 0.85, style.bottom);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  cairo_restore(cr);

  pango_font_description_free(font);
  g_object_unref(layout);
}
