#include "lib/bitmap_font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <stdexcept>

std::string PrintableAscii() {
  std::string s;
  for (int c = 32; c <= 126; ++c) s += static_cast<char>(c);
  return s;
}

namespace {

struct Cell {
  char character;
  int width;
  double originX;  // where the layout's left edge goes inside the cell
};

void CheckCharacters(const std::string& characters) {
  std::set<char> seen;
  for (char c : characters) {
    if (c < 32 || c > 126) {
      throw std::invalid_argument("font character outside 32..126: code " +
                                  std::to_string(static_cast<int>(c)));
    }
    if (!seen.insert(c).second) {
      throw std::invalid_argument(std::string("font character listed twice: '") + c + "'");
    }
  }
}

// Top and bottom of the ink over all characters, relative to the layout top.
std::pair<double, double> InkSpan(const std::string& characters, double size) {
  double top = 1e9, bottom = -1e9;
  for (char c : characters) {
    if (c == ' ') continue;
    const TextBox box = MeasureText(std::string(1, c), size);
    top = std::min(top, box.inkY);
    bottom = std::max(bottom, box.inkY + box.inkH);
  }
  return {top, bottom};
}

}  // namespace

BitmapFontResult BuildBitmapFont(const BitmapFontSpec& spec) {
  CheckCharacters(spec.characters);
  const TextStyle& style = spec.style;
  const double decoration = style.outlineWidth + 0.5;
  const double shadowDown = style.shadow.a > 0 ? style.shadowDy + style.shadowBlur : 0;

  // Largest size at which every glyph, outline and shadow included, fits the height.
  double size = spec.largestSize;
  std::pair<double, double> span = InkSpan(spec.characters, size);
  while (size > 6 && span.second - span.first + 2 * decoration + shadowDown > spec.height) {
    size -= 0.25;
    span = InkSpan(spec.characters, size);
  }
  const double slack = spec.height - (span.second - span.first + 2 * decoration + shadowDown);
  const double layoutY = spec.headroom + std::floor(decoration + slack / 2 - span.first);

  // Cells: the glyph's advance, widened where the outlined ink would spill past it.
  const double sideSpill = decoration + (style.shadow.a > 0 ? std::abs(style.shadowDx) : 0);
  std::vector<Cell> cells;
  int totalWidth = 0;
  for (char c : spec.characters) {
    const TextBox box = MeasureText(std::string(1, c), size);
    Cell cell{c, 0, 0};
    if (c == ' ') {
      cell.width = static_cast<int>(std::lround(box.advance)) + spec.tracking + spec.wordSpacing;
    } else {
      // The advance the face asks for, widened only where the outlined ink needs more room;
      // the ink is centred in its cell.
      const int ink = static_cast<int>(std::ceil(box.inkW + 2 * sideSpill));
      cell.width = std::max(static_cast<int>(std::lround(box.advance + style.outlineWidth * 0.25)), ink) +
                   spec.tracking;
      cell.originX = std::round((cell.width - box.inkW) / 2 - box.inkX);
    }
    cells.push_back(cell);
    totalWidth += cell.width;
  }
  if (totalWidth > kMaxFontPictureWidth) {
    throw std::invalid_argument(spec.name + " would be " + std::to_string(totalWidth) +
                                " pixels wide (limit 4096)");
  }

  BitmapFontResult result;
  result.pixelSize = size;
  result.picture = Canvas::Create(totalWidth, spec.height + spec.headroom);
  int x = 0;
  for (const Cell& cell : cells) {
    if (cell.character != ' ') {
      // Each glyph is drawn clipped to its own cell so nothing leaks into a neighbour.
      cairo_t* cr = result.picture->Cr();
      cairo_save(cr);
      cairo_rectangle(cr, x, 0, cell.width, spec.height + spec.headroom);
      cairo_clip(cr);
      DrawStyledText(*result.picture, std::string(1, cell.character), size, style, x + cell.originX, layoutY);
      cairo_restore(cr);
    }
    result.glyphs.push_back({cell.character, x, cell.width});
    x += cell.width;
  }
  return result;
}

std::string MetricsText(const std::string& name, const std::vector<GlyphWindow>& glyphs) {
  std::string text = "[" + name + "]\n";
  for (const GlyphWindow& g : glyphs) {
    text += g.character;
    text += "=[" + std::to_string(g.offset) + ", " + std::to_string(g.width) + "]\n";
  }
  return text;
}

void WriteBitmapFont(const BitmapFontSpec& spec, const std::filesystem::path& picturePath,
                     const std::filesystem::path& metricsPath) {
  const BitmapFontResult font = BuildBitmapFont(spec);
  font.picture->WritePng(picturePath);
  std::filesystem::create_directories(metricsPath.parent_path());
  std::ofstream out(metricsPath, std::ios::binary);
  out << MetricsText(spec.name, font.glyphs);
  if (!out) throw std::runtime_error("cannot write " + metricsPath.string());
}
