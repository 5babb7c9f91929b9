/*
 * Measures and paints text with Pango and cairo, using one font loaded from a file into a private
 * font map. InitDisplayFont sets the shared font map and family name that each layout is built
 * from, so it has to run before anything is measured or drawn. Drawing turns a layout into a cairo
 * path and paints it in layers from back to front: shadow, outer outline, outline, fill, gloss.
 * Measurements are taken from the same kind of layout, and they place the gradients and let
 * callers centre or fit text.
 */
#include "lib/text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "lib/soft_shapes.h"

namespace {

// Null before InitDisplayFont and after ShutdownDisplayFont; in between it holds the one reference
// that shutdown releases.
PangoFontMap* g_fontMap = nullptr;
std::string g_family;

PangoFontMap* FontMap() {
  if (g_fontMap == nullptr) throw std::runtime_error("display font not initialised");
  return g_fontMap;
}

void ApplyFontOptions(PangoContext* ctx) {
  // Unhinted outlines with grey anti-aliasing: the same pixels on every machine.
  cairo_font_options_t* opts = cairo_font_options_create();
  cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(ctx, opts);
  cairo_font_options_destroy(opts);
  // Fractional advances: the bitmap fonts round each glyph's cell themselves.
  pango_context_set_round_glyph_positions(ctx, FALSE);
}

// A layout of the text in the display font; caller unrefs.
PangoLayout* MakeLayout(cairo_t* cr, const std::string& text, double pixelSize, double letterSpacing) {
  PangoContext* ctx = pango_font_map_create_context(FontMap());
  ApplyFontOptions(ctx);
  // Measuring passes no cairo context, so it needs no canvas; drawing matches the layout to the
  // target's transformation and resolution.
  if (cr != nullptr) pango_cairo_update_context(cr, ctx);
  PangoLayout* layout = pango_layout_new(ctx);
  // The layout keeps its own reference to the context, so this one can go.
  g_object_unref(ctx);
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, g_family.c_str());
  pango_font_description_set_weight(desc, PANGO_WEIGHT_BOLD);
  // An absolute size is in device units, so pixelSize means pixels and not points scaled by a
  // screen resolution.
  pango_font_description_set_absolute_size(desc, pixelSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  if (letterSpacing != 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    // The list takes ownership of the attribute, so only the list is released below. With no range
    // set, the spacing covers the whole text.
    pango_attr_list_insert(attrs,
                           pango_attr_letter_spacing_new(static_cast<int>(letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);  // lines of a banner centred
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  return layout;
}

void TextPath(cairo_t* cr, PangoLayout* layout, double x, double y) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  pango_cairo_layout_path(cr, layout);
}

// Strokes the current path and keeps it for the next layer. A stroke is centred on the edge, so
// the line is twice the wanted width: 3 pixels of outline need a 6 pixel line, whose inner half
// the fill covers later.
void StrokeAround(cairo_t* cr, const Rgba& colour, double width) {
  SetSource(cr, colour);
  cairo_set_line_width(cr, width * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
}

}  // namespace

void InitDisplayFont(const std::string& fontFile) {
  if (!std::filesystem::exists(fontFile)) {
    throw std::runtime_error("display font not found: " + fontFile +
                             " (install the Debian package fonts-comfortaa)");
  }
  // A fresh configuration holds just the file added here, so fonts installed on the machine cannot
  // be picked instead.
  FcConfig* config = FcConfigCreate();
  if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(fontFile.c_str()))) {
    throw std::runtime_error("cannot load display font " + fontFile);
  }
  // The family name as the file declares it.
  FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
  FcChar8* family = nullptr;
  if (set == nullptr || set->nfont < 1 ||
      FcPatternGetString(set->fonts[0], FC_FAMILY, 0, &family) != FcResultMatch) {
    throw std::runtime_error("display font has no family name: " + fontFile);
  }
  // The string belongs to the font pattern inside the configuration, so it is copied rather than
  // kept as a pointer.
  g_family = reinterpret_cast<const char*>(family);
  g_fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(g_fontMap), config);
  // The font map holds its own reference to the configuration; this drops the local one.
  FcConfigDestroy(config);
}

void ShutdownDisplayFont() {
  if (g_fontMap != nullptr) {
    g_object_unref(g_fontMap);
    // Clearing the pointer makes a second shutdown harmless and lets FontMap throw instead of
    // handing out a released map.
    g_fontMap = nullptr;
  }
  // cairo's and fontconfig's process-wide caches live until exit on purpose: resetting
  // them while pango still holds a font face aborts inside cairo, depending on timing.
}

TextBox MeasureText(const std::string& text, double pixelSize, double letterSpacing) {
  PangoLayout* layout = MakeLayout(nullptr, text, pixelSize, letterSpacing);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  TextBox box;
  // Pango reports whole numbers in units of 1/PANGO_SCALE pixel; dividing by a double keeps the
  // fractions.
  const double s = PANGO_SCALE;
  box.inkX = ink.x / s;
  box.inkY = ink.y / s;
  box.inkW = ink.width / s;
  box.inkH = ink.height / s;
  box.advance = logical.width / s;
  box.height = logical.height / s;
  box.baseline = pango_layout_get_baseline(layout) / s;
  g_object_unref(layout);
  return box;
}

// With the default style the outline takes 3, the shadow 2 + 2 * 1.5 = 5 and one pixel is spare,
// so the margin is 9. It does not depend on the text size.
double StyleMargin(const TextStyle& style) {
  const double outline = style.outlineWidth + (style.outerOutline.a > 0 ? style.outerWidth : 0);
  const double shadow = std::max(std::abs(style.shadowDx), std::abs(style.shadowDy)) +
                        (style.shadow.a > 0 ? style.shadowBlur * 1.5 : 0);
  return std::ceil(outline + (style.shadow.a > 0 ? shadow : 0) + 1);
}

namespace {

// `box` sets only where the gradient and gloss lie, not where the text goes, so a caller can pass
// a taller box than the glyphs have.
void DrawLayers(Canvas& canvas, PangoLayout* layout, const TextStyle& style, double x, double y,
                const Rgba& fillTop, const Rgba& fillBottom, const TextBox& box) {
  cairo_t* cr = canvas.Cr();
  const double outlineAll = style.outlineWidth + (style.outerOutline.a > 0 ? style.outerWidth : 0);
  if (style.shadow.a > 0) {
    SoftShadow(
        canvas,
        [&](cairo_t* mc) {
          // The stroke widens the mask to the full outlined shape, and the path is preserved
          // because SoftShadow fills it after this callback returns.
          TextPath(mc, layout, x, y);
          cairo_set_line_width(mc, outlineAll * 2);
          cairo_set_line_join(mc, CAIRO_LINE_JOIN_ROUND);
          cairo_stroke_preserve(mc);
        },
        style.shadowDx, style.shadowDy, style.shadowBlur, style.shadow);
  }
  cairo_save(cr);
  TextPath(cr, layout, x, y);
  // The outer outline is drawn first at the combined width and then partly covered. With widths 3
  // and 2 it reaches 5 pixels out, the inner one 3, leaving a 2 pixel rim.
  if (style.outerOutline.a > 0) StrokeAround(cr, style.outerOutline, outlineAll);
  if (style.outlineWidth > 0) StrokeAround(cr, style.outline, style.outlineWidth);
  const double top = y + box.inkY, bottom = y + box.inkY + box.inkH;
  SetLinearSource(cr, 0, top, 0, bottom, {{0, fillTop}, {1, fillBottom}});
  cairo_fill_preserve(cr);
  if (style.gloss > 0) {
    // Clipping to the glyphs uses up the path and keeps the gloss rectangle from showing between
    // the letters.
    cairo_clip(cr);
    SetLinearSource(cr, 0, top, 0, top + (bottom - top) * 0.55,
                    {{0, Rgba{1, 1, 1, style.gloss}}, {1, Rgba{1, 1, 1, 0}}});
    cairo_rectangle(cr, x + box.inkX - 2, top - 2, box.inkW + 4, (bottom - top) * 0.5 + 2);
    cairo_fill(cr);
  }
  // cairo_restore does not bring back or clear the path, so it is emptied here to keep it out of
  // the caller's next drawing.
  cairo_new_path(cr);
  cairo_restore(cr);
}

}  // namespace

void DrawStyledText(Canvas& canvas, const std::string& text, double pixelSize, const TextStyle& style,
                    double x, double y) {
  PangoLayout* layout = MakeLayout(canvas.Cr(), text, pixelSize, style.letterSpacing);
  const TextBox box = MeasureText(text, pixelSize, style.letterSpacing);
  DrawLayers(canvas, layout, style, x, y, style.fillTop, style.fillBottom, box);
  g_object_unref(layout);
}

void DrawRainbowText(Canvas& canvas, const std::string& text, double pixelSize, const TextStyle& style,
                     double x, double y, const std::vector<std::pair<Rgba, Rgba>>& colours) {
  // Shadow and outlines of the whole word first, so letters join cleanly, then each letter's
  // fill at its own place in the word.
  TextStyle frame = style;
  // The fill takes the outline's colour, so the word is one solid silhouette under the coloured
  // letters.
  frame.fillTop = frame.fillBottom = style.outline;
  frame.gloss = 0;
  DrawStyledText(canvas, text, pixelSize, frame, x, y);
  const TextBox whole = MeasureText(text, pixelSize, style.letterSpacing);
  TextStyle bare = style;
  bare.shadow.a = 0;
  bare.outlineWidth = 0;
  bare.outerOutline.a = 0;
  double penX = x;
  // Walks the text byte by byte, so each character must be a single byte. `colours` must not be
  // empty, because its size is the divisor that makes the colours repeat.
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string letter(1, text[i]);
    const auto& [top, bottom] = colours[i % colours.size()];
    PangoLayout* layout = MakeLayout(canvas.Cr(), letter, pixelSize, 0);
    const TextBox box = MeasureText(letter, pixelSize, 0);
    TextBox span = box;
    // Taking the vertical extent from the whole word gives short and tall letters the same
    // gradient, so colours line up across the word.
    span.inkY = whole.inkY;
    span.inkH = whole.inkH;
    DrawLayers(canvas, layout, bare, penX, y, top, bottom, span);
    g_object_unref(layout);
    // The pen moves as the whole word's layout would (kerning between letters is small in
    // this face and ignored).
    penX += box.advance + style.letterSpacing;
  }
}

double FitTextSize(const std::string& text, const TextStyle& style, double maxW, double maxH,
                   double largest) {
  const double margin = StyleMargin(style);
  // Tries sizes from the largest down in half-pixel steps, so the first fit is the biggest. With a
  // margin of 9, a maxW of 200 leaves 182 for the ink. If nothing above 6 fits, 6 is returned
  // without being checked.
  for (double size = largest; size > 6; size -= 0.5) {
    const TextBox box = MeasureText(text, size, style.letterSpacing);
    if (box.inkW + 2 * margin <= maxW && box.inkH + 2 * margin <= maxH) return size;
  }
  return 6;
}
