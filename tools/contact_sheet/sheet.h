#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/canvas.h"

// A picture read from the assets folder as a canvas; null when missing or unreadable.
std::shared_ptr<Canvas> LoadPicture(const std::filesystem::path& file);

// Pictures by their path under assets/embedded (e.g. "Images/Hand.png"), loaded once.
class PictureBox {
 public:
  explicit PictureBox(std::filesystem::path root) : root_(std::move(root)) {}
  std::shared_ptr<Canvas> Get(const std::string& path);
  const std::filesystem::path& Root() const { return root_; }
  const std::vector<std::string>& Missing() const { return missing_; }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<Canvas>> cache_;
  std::vector<std::string> missing_;
};

// One page of the sheet: pictures placed left to right in rows, each with a caption.
class Page {
 public:
  Page(int width, int height, const std::string& title);
  cairo_t* Cr() const { return canvas_->Cr(); }

  // Places a picture (or a window of it) in the flow, scaled, with a caption below.
  void Add(const std::shared_ptr<Canvas>& picture, const std::string& caption, double scale = 1.0, int sx = 0,
           int sy = 0, int sw = -1, int sh = -1);
  void NewRow(int extra_gap = 0);
  // Draws a picture at a fixed spot, no caption.
  void Put(const std::shared_ptr<Canvas>& picture, double x, double y, double scale = 1.0);
  void Label(const std::string& text, double x, double y, double size = 13);
  void Write(const std::filesystem::path& file) const;
  double CursorY() const { return y_; }

 private:
  int width_;
  std::shared_ptr<Canvas> canvas_;
  double x_ = 16;
  double y_ = 50;
  double row_height_ = 0;
};
