// uigen_preview ASSETS OUT.png: draws sample lines with the committed font pictures, glyph by
// glyph from their metrics files as the game's text drawing does, over the panel colours,
// plus a few panels with buttons and labels, so the look can be judged at a glance.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "lib/metrics_reader.h"
#include "lib/palette.h"

namespace fs = std::filesystem;

namespace {

cairo_surface_t* Load(const fs::path& p) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(p.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "cannot read %s\n", p.c_str());
    std::exit(1);
  }
  return s;
}

void DrawLine(cairo_t* cr, cairo_surface_t* font, const FontMetrics& m, const std::string& text, double x,
              double y, double scale, const Rgba& tint) {
  const int h = cairo_image_surface_get_height(font);
  for (char c : text) {
    const int i = static_cast<unsigned char>(c) - 1;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, m.widths[i], h);
    cairo_clip(cr);
    // Colour multiply, like the game's draw colour: tint the glyph's pixels.
    cairo_push_group(cr);
    cairo_set_source_surface(cr, font, -m.offsets[i], 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    SetSource(cr, tint);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(cr, font, -m.offsets[i], 0);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
    x += m.widths[i] * scale;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: uigen_preview ASSETS OUT.png [--fonts] [PICTURE X Y]...\n");
    return 2;
  }
  const fs::path assets = argv[1];
  const bool fonts = argc > 3 && std::string(argv[3]) == "--fonts";
  auto canvas = fonts ? Canvas::Create(1000, 760) : Canvas::Create(800, 600);
  cairo_t* cr = canvas->Cr();
  SetLinearSource(cr, 0, 0, 0, canvas->Height(), {{0, Hex(0x3b7fd0)}, {1, Hex(0x7bd36a)}});
  cairo_paint(cr);
  // Pictures laid out by the caller, in order, each at its top-left; "@Font X Y TEXT" draws
  // a line of text with one of the bitmap fonts instead.
  for (int i = fonts ? 4 : 3; i + 2 < argc;) {
    if (argv[i][0] == '@' && i + 3 < argc) {
      const std::string font = argv[i] + 1;
      cairo_surface_t* pic = Load(assets / "embedded" / "Fonts" / (font + ".png"));
      const FontMetrics m = ReadMetrics(assets / "disk" / "Fonts" / (font + ".ini"));
      DrawLine(cr, pic, m, argv[i + 3], std::atof(argv[i + 1]), std::atof(argv[i + 2]), 1, palette::kWhite);
      cairo_surface_destroy(pic);
      i += 4;
      continue;
    }
    cairo_surface_t* pic = Load(assets / "embedded" / argv[i]);
    cairo_set_source_surface(cr, pic, std::atof(argv[i + 1]), std::atof(argv[i + 2]));
    cairo_paint(cr);
    cairo_surface_destroy(pic);
    i += 3;
  }
  if (!fonts) {
    canvas->WritePng(argv[2]);
    return 0;
  }
  struct Sample {
    const char* font;
    std::string text;
    double scale;
    Rgba tint;
  };
  const std::vector<Sample> samples = {
      {"Mandingo20pt", "All saved games will be lost! Please enter a different name.", 1, palette::kWhite},
      {"Mandingo20pt", "Make Sure Your Internet Connection Is On. 0123456789 (j|g)", 1, Hex(0xffe066)},
      {"Mandingo20pt", "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ Music Volume  Color Blind Mode", 1,
       palette::kWhite},
      {"Porkys30pt", "Score 1,234,567  Superb! Combo x3", 1, palette::kWhite},
      {"Porkys30pt", "12,345,678", 0.8, palette::kWhite},
      {"Porkys30pt", "Rotate Wimsels to make a match!", 1, Hex(0x59852a)},
      {"Numbers", "12,345", 1, palette::kWhite},
      {"Numbers", "67,890", 1, Hex(0xffd040)},
  };
  double y = 330;
  for (const Sample& s : samples) {
    const fs::path pic = assets / "embedded" / "Fonts" / (std::string(s.font) + ".png");
    cairo_surface_t* font = Load(pic);
    const FontMetrics m = ReadMetrics(assets / "disk" / "Fonts" / (std::string(s.font) + ".ini"));
    DrawLine(cr, font, m, s.text, 20, y, s.scale, s.tint);
    y += cairo_image_surface_get_height(font) * s.scale + 6;
    cairo_surface_destroy(font);
  }
  canvas->WritePng(argv[2]);
  return 0;
}
