/*
 * Loads pictures into cairo canvases, caches them by path and lays them out on captioned pages. A
 * page has two ways to place a picture: Add flows from left to right and moves the cursor that
 * NewRow resets, while Put draws at a fixed spot and leaves the cursor alone. A picture that
 * cannot be loaded travels as a null pointer, which Add shows as a red block and Put skips.
 */
#include "sheet.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>

#include "platform/pixmap.h"

std::shared_ptr<Canvas> LoadPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto pixmap = platform::DecodeImage(bytes);
  if (!pixmap) return nullptr;
  auto picture = Canvas::Create(pixmap->width, pixmap->height);
  cairo_surface_t* surface = picture->Surface();
  // Writing to the pixels directly needs a flush before and a mark_dirty after, or cairo may work
  // from stale contents.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < pixmap->height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < pixmap->width; ++x) {
      // Cairo wants premultiplied alpha.
      const uint32_t p = pixmap->At(x, y);
      const uint32_t a = p >> 24;
      // Integer division rounds down: 200 at alpha 128 becomes 100.
      const uint32_t r = ((p >> 16) & 255) * a / 255;
      const uint32_t g = ((p >> 8) & 255) * a / 255;
      const uint32_t b = (p & 255) * a / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surface);
  return picture;
}

std::shared_ptr<Canvas> PictureBox::Get(const std::string& path) {
  const auto it = cache_.find(path);
  // A failed load is cached as null too, so its path is tried and listed just once.
  if (it != cache_.end()) return it->second;
  auto picture = LoadPicture(root_ / path);
  if (!picture) missing_.push_back(path);
  cache_[path] = picture;
  return picture;
}

Page::Page(int width, int height, const std::string& title)
    : width_(width), canvas_(Canvas::Create(width, height)) {
  cairo_t* cr = Cr();
  // A dark checker shows transparent parts without hiding dark outlines.
  for (int y = 0; y < height; y += 16) {
    for (int x = 0; x < width; x += 16) {
      const double v = ((x / 16 + y / 16) % 2 == 0) ? 0.30 : 0.34;
      cairo_set_source_rgb(cr, v, v, v + 0.04);
      cairo_rectangle(cr, x, y, 16, 16);
      cairo_fill(cr);
    }
  }
  Label(title, 16, 30, 22);
}

void Page::Add(const std::shared_ptr<Canvas>& picture, const std::string& caption, double scale, int sx,
               int sy, int sw, int sh) {
  cairo_t* cr = Cr();
  // A negative width or height means the whole picture; a missing one gets a 60 by 60 placeholder.
  const int w = picture ? (sw < 0 ? picture->Width() : sw) : 60;
  const int h = picture ? (sh < 0 ? picture->Height() : sh) : 60;
  const double dw = w * scale;
  const double dh = h * scale;
  // A caption is reckoned at 6.5 pixels a character, so 20 characters reserve 130 even under a
  // narrower picture.
  const double cell = std::max(dw, caption.size() * 6.5);
  // The second test keeps a picture wider than the page from starting a new row when it is already
  // first in one.
  if (x_ + cell > width_ - 16 && x_ > 16) NewRow();
  if (picture) {
    cairo_save(cr);
    cairo_rectangle(cr, x_, y_, dw, dh);
    cairo_clip(cr);
    cairo_translate(cr, x_, y_);
    cairo_scale(cr, scale, scale);
    // The offset is applied after scaling, so sx and sy count source pixels.
    cairo_set_source_surface(cr, picture->Surface(), -sx, -sy);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  } else {
    cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
    cairo_rectangle(cr, x_, y_, dw, dh);
    cairo_fill(cr);
  }
  Label(caption, x_, y_ + dh + 12, 10);
  x_ += cell + 12;
  row_height_ = std::max(row_height_, dh + 20);
}

void Page::NewRow(int extra_gap) {
  x_ = 16;
  y_ += row_height_ + 8 + extra_gap;
  row_height_ = 0;
}

void Page::Put(const std::shared_ptr<Canvas>& picture, double x, double y, double scale) {
  cairo_t* cr = Cr();
  if (!picture) return;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, picture->Surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

void Page::Label(const std::string& text, double x, double y, double size) {
  cairo_t* cr = Cr();
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.96);
  cairo_show_text(cr, text.c_str());
}

// A failed write is reported and swallowed, so the remaining pages are still made.
void Page::Write(const std::filesystem::path& file) const {
  try {
    canvas_->WritePng(file);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "contact_sheet: %s\n", error.what());
  }
}
