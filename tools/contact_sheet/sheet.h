#pragma once
#include <cairo.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A picture read from the assets folder as a cairo surface; null when missing.
class Picture {
 public:
  static std::shared_ptr<Picture> Load(const std::filesystem::path& file);
  explicit Picture(cairo_surface_t* surface) : surface_(surface) {}
  ~Picture() { cairo_surface_destroy(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return cairo_image_surface_get_width(surface_); }
  int Height() const { return cairo_image_surface_get_height(surface_); }

 private:
  cairo_surface_t* surface_;
};

// Pictures by their path under assets/embedded (e.g. "Images/Hand.png"), loaded once.
class PictureBox {
 public:
  explicit PictureBox(std::filesystem::path root) : root_(std::move(root)) {}
  std::shared_ptr<Picture> Get(const std::string& path);
  const std::filesystem::path& Root() const { return root_; }
  const std::vector<std::string>& Missing() const { return missing_; }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<Picture>> cache_;
  std::vector<std::string> missing_;
};

// One page of the sheet: pictures placed left to right in rows, each with a caption.
class Page {
 public:
  Page(int width, int height, const std::string& title);
  ~Page();
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  cairo_t* Cr() const { return cr_; }

  // Places a picture (or a window of it) in the flow, scaled, with a caption below.
  void Add(const std::shared_ptr<Picture>& picture, const std::string& caption, double scale = 1.0,
           int sx = 0, int sy = 0, int sw = -1, int sh = -1);
  void NewRow(int extra_gap = 0);
  // Draws a picture at a fixed spot, no caption.
  void Put(const std::shared_ptr<Picture>& picture, double x, double y, double scale = 1.0);
  void Label(const std::string& text, double x, double y, double size = 13);
  void Write(const std::filesystem::path& file) const;
  double CursorY() const { return y_; }

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  double x_ = 16;
  double y_ = 50;
  double row_height_ = 0;
};
