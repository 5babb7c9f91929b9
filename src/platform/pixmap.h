#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A picture's pixels in memory: straight (not premultiplied) RGBA, one uint32 per
// pixel as 0xAARRGGBB, rows top to bottom.
struct Pixmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  static Pixmap Create(int w, int h, uint32_t fill = 0);
  uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
  void Set(int x, int y, uint32_t argb) { pixels[size_t(y) * width + x] = argb; }
  // A copy of the window (x, y, w, h), clipped to the picture.
  Pixmap Window(int x, int y, int w, int h) const;
};

inline uint32_t Argb(int a, int r, int g, int b) {
  return (uint32_t(a & 255) << 24) | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}

// Decodes PNG (libpng) or JPEG (libjpeg), chosen by the file's signature. Empty on
// any failure; never throws and never reads outside the bytes.
std::optional<Pixmap> DecodeImage(std::span<const uint8_t> bytes);
// Writes a PNG file (screenshots, contact sheets). False on failure.
bool WritePng(const Pixmap& pixmap, const std::string& path);

}  // namespace platform
