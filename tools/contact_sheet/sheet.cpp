#include "sheet.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/pixmap.h"

std::shared_ptr<Picture> Picture::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto pixmap = platform::DecodeImage(bytes);
  if (!pixmap) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixmap->width, pixmap->height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < pixmap->height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < pixmap->width; ++x) {
      // Cairo wants premultiplied alpha.
      const uint32_t p = pixmap->At(x, y);
      const uint32_t a = p >> 24;
      const uint32_t r = ((p >> 16) & 255) * a / 255;
      const uint32_t g = ((p >> 8) & 255) * a / 255;
      const uint32_t b = (p & 255) * a / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surface);
  return std::make_shared<Picture>(surface);
}

std::shared_ptr<Picture> PictureBox::Get(const std::string& path) {
  const auto it = cache_.find(path);
  if (it != cache_.end()) return it->second;
  auto picture = Picture::Load(root_ / path);
  if (!picture) missing_.push_back(path);
  cache_[path] = picture;
  return picture;
}

Page::Page(int width, int height, const std::string& title)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // A dark checker shows transparent parts without hiding dark outlines.
  for (int y = 0; y < height; y += 16) {
    for (int x = 0; x < width; x += 16) {
      const double v = ((x / 16 + y / 16) % 2 == 0) ? 0.30 : 0.34;
      cairo_set_source_rgb(cr_, v, v, v + 0.04);
      cairo_rectangle(cr_, x, y, 16, 16);
      cairo_fill(cr_);
    }
  }
  Label(title, 16, 30, 22);
}

Page::~Page() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Page::Add(const std::shared_ptr<Picture>& picture, const std::string& caption, double scale, int sx,
               int sy, int sw, int sh) {
  const int w = picture ? (sw < 0 ? picture->Width() : sw) : 60;
  const int h = picture ? (sh < 0 ? picture->Height() : sh) : 60;
  const double dw = w * scale;
  const double dh = h * scale;
  const double cell = std::max(dw, caption.size() * 6.5);
  if (x_ + cell > width_ - 16 && x_ > 16) NewRow();
  if (picture) {
    cairo_save(cr_);
    cairo_rectangle(cr_, x_, y_, dw, dh);
    cairo_clip(cr_);
    cairo_translate(cr_, x_, y_);
    cairo_scale(cr_, scale, scale);
    cairo_set_source_surface(cr_, picture->Surface(), -sx, -sy);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_paint(cr_);
    cairo_restore(cr_);
  } else {
    cairo_set_source_rgb(cr_, 0.8, 0.1, 0.1);
    cairo_rectangle(cr_, x_, y_, dw, dh);
    cairo_fill(cr_);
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

void Page::Put(const std::shared_ptr<Picture>& picture, double x, double y, double scale) {
  if (!picture) return;
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, scale, scale);
  cairo_set_source_surface(cr_, picture->Surface(), 0, 0);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Page::Label(const std::string& text, double x, double y, double size) {
  cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr_, size);
  cairo_move_to(cr_, x, y);
  cairo_set_source_rgb(cr_, 0.92, 0.92, 0.96);
  cairo_show_text(cr_, text.c_str());
}

void Page::Write(const std::filesystem::path& file) const {
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, file.string().c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "contact_sheet: cannot write %s\n", file.string().c_str());
  }
}
