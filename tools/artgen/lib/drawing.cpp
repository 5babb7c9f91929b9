/*
 * Paints the soft shadows, highlights and lettering that the piece and item pictures share, on a
 * cairo context supplied by the caller. Each helper paints at once and fills whatever path is
 * pending along with its own, so it should be called with an empty path. DrawText does not check
 * for the font itself; RequireDisplayFont has to run beforehand to catch a missing one.
 */
#include "lib/drawing.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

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

void SoftEllipseShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  // The source is set while the scale is active, which stretches the round gradient into the same
  // ellipse as the unit circle filled below.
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
  // The context takes its own reference to the pattern, so ours can be released after the fill.
  // The gradient stays set as the source, and callers must choose their own colour next.
  cairo_set_source(cr, p);
  EllipsePath(cr, cx, cy, rx, ry);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void DrawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string(kDisplayFont);
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout, text.c_str(), -1);
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // Subtracting the box's own offset centres the logical box, not the visible ink: a box 30 wide
  // at offset 0, centred on 25, starts at 10.
  const double x = cx - logical.width / 2.0 - logical.x;
  const double y = cy - logical.height / 2.0 - logical.y;

  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The shadow goes down first so that the outline and fill cover it except along the offset edge.
  if (style.shadow > 0) {
    cairo_move_to(cr, x + style.shadow * 0.6, y + style.shadow);
    pango_cairo_layout_path(cr, layout);
    cairo_set_line_width(cr, style.outline_width * 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x, y);
  pango_cairo_layout_path(cr, layout);
  cairo_set_line_width(cr, style.outline_width * 2);
  SetSource(cr, style.outline);
  // Preserving the path lets the gradient fill reuse the glyph shapes; that last fill then clears
  // it.
  cairo_stroke_preserve(cr);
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
