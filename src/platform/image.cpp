/*
 * Holds pictures that can drop their decoded pixels and rebuild them from the file's bytes, and
 * tests two placed pictures for overlap. The version counter ties the caches together: the opacity
 * mask and the tiles each remember the version they were built from and are rebuilt on request
 * once Unlock has moved it on. ImagesCollide maps screen points back into each picture and asks
 * its mask, so it works whether or not the pixels are in memory.
 */
#include "platform/image.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/embedded.h"

namespace platform {

std::shared_ptr<Image> Image::Load(const std::string& name, int flags) {
  auto bytes = ReadAsset(name);
  if (!bytes) return nullptr;
  auto pixmap = DecodeImage(*bytes);
  if (!pixmap) return nullptr;
  auto image = FromPixmap(std::move(*pixmap));
  // Having these bytes is what later allows ReleasePixels to drop the pixels; a picture from
  // FromPixmap has none and keeps its own.
  image->encoded_ = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
  image->flags_ = flags;
  return image;
}

std::shared_ptr<Image> Image::FromPixmap(Pixmap pixmap) {
  auto image = std::make_shared<Image>();
  image->pixmap_ = std::move(pixmap);
  return image;
}

Pixmap Image::Decode() const {
  std::optional<Pixmap> decoded = encoded_ ? DecodeImage(*encoded_) : std::nullopt;
  if (decoded && decoded->width == pixmap_.width && decoded->height == pixmap_.height) return *decoded;
  return Pixmap::Create(pixmap_.width, pixmap_.height);
}

const Pixmap& Image::Pixels() const {
  if (!HoldsPixels()) pixmap_ = Decode();
  return pixmap_;
}

Pixmap& Image::Lock() {
  // Decode needs encoded_, so the pixels must be back in memory before the bytes are dropped.
  Pixels();
  encoded_.reset();
  return pixmap_;
}

void Image::ReleasePixels() {
  if (!encoded_ || !HoldsPixels() || pixmap_.pixels.empty()) return;
  // Only the pixel vector is replaced, so its memory is given up while width and height stay for
  // Width, Height and the size check in Decode.
  pixmap_.pixels = std::vector<uint32_t>();
}

const std::vector<std::shared_ptr<Image>>& Image::Tiles(int size) {
  if (size <= 0) size = 1;
  // One size is cached at a time: asking for another rebuilds the list, and a reference returned
  // earlier then shows the new tiles.
  if (tilesVersion_ == version_ && tileSize_ == size) return tiles_;
  tiles_.clear();
  const Pixmap& pixels = Pixels();
  for (int oy = 0; oy < Height(); oy += size) {
    for (int ox = 0; ox < Width(); ox += size) {
      // Edge tiles are cut short: 100 x 70 at size 64 gives 64 x 64, 36 x 64, 64 x 6 and 36 x 6.
      tiles_.push_back(
          FromPixmap(pixels.Window(ox, oy, std::min(size, Width() - ox), std::min(size, Height() - oy))));
    }
  }
  tileSize_ = size;
  tilesVersion_ = version_;
  // The tiles hold what is drawn; the whole picture decodes again if it is asked.
  ReleasePixels();
  return tiles_;
}

bool Image::OpaqueAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return false;
  if (maskVersion_ != version_) {
    // From the pixels in memory, else from a decoded copy that is not kept.
    const bool held = HoldsPixels();
    const Pixmap copy = held ? Pixmap() : Decode();
    const Pixmap& pixels = held ? pixmap_ : copy;
    // Rounded up to whole 64-bit words. In a picture 100 wide, pixel (5, 1) has index 105, which
    // is bit 41 of word 1.
    mask_.assign((size_t(Width()) * size_t(Height()) + 63) / 64, 0);
    for (size_t i = 0; i < pixels.pixels.size(); ++i) {
      if ((pixels.pixels[i] >> 24) >= 128) mask_[i / 64] |= uint64_t(1) << (i % 64);
    }
    maskVersion_ = version_;
  }
  const size_t i = size_t(y) * size_t(Width()) + size_t(x);
  return (mask_[i / 64] >> (i % 64)) & 1;
}

namespace {

// Maps between an image's pixel space and the screen for one placement.
struct Frame {
  const Image& image;
  float x, y, cosA, sinA, sx, sy;

  Frame(const Image& img, const Placement& p)
      : image(img),
        x(p.x),
        y(p.y),
        cosA(std::cos(p.rotation * float(M_PI) / 180.0f)),
        sinA(std::sin(p.rotation * float(M_PI) / 180.0f)),
        sx(p.scaleX),
        sy(p.scaleY) {}

  void ToScreen(float px, float py, float& outX, float& outY) const {
    const float qx = px - image.HandleX(), qy = py - image.HandleY();
    outX = x + qx * cosA * sx - qy * sinA * sy;
    outY = y + qx * sinA * sx + qy * cosA * sy;
  }

  // True when the image pixel under the screen point is opaque.
  bool OpaqueAt(float screenX, float screenY) const {
    // The inverse of ToScreen: undo the move, the rotation, then the scale, and add the handle
    // back. The division needs non-zero scales, which ImagesCollide checks before it builds a
    // Frame.
    const float dx = screenX - x, dy = screenY - y;
    const float u = dx * cosA + dy * sinA;
    const float v = -dx * sinA + dy * cosA;
    const float px = u / sx + image.HandleX(), py = v / sy + image.HandleY();
    // Tested before the cast to int, which would turn -0.5 into 0 and count a point outside as
    // column 0. The negated form also rejects NaN.
    if (!(px >= 0 && py >= 0 && px < float(image.Width()) && py < float(image.Height()))) return false;
    return image.OpaqueAt(int(px), int(py));
  }

  void Bounds(float& x0, float& y0, float& x1, float& y1) const {
    const float cx[4] = {0, float(image.Width()), float(image.Width()), 0};
    const float cy[4] = {0, 0, float(image.Height()), float(image.Height())};
    // Rotation or a negative scale can make any corner the outermost, so all four are folded in.
    x0 = y0 = INFINITY;
    x1 = y1 = -INFINITY;
    for (int i = 0; i < 4; ++i) {
      float sxp, syp;
      ToScreen(cx[i], cy[i], sxp, syp);
      x0 = std::min(x0, sxp);
      y0 = std::min(y0, syp);
      x1 = std::max(x1, sxp);
      y1 = std::max(y1, syp);
    }
  }
};

}  // namespace

bool ImagesCollide(const Image& a, const Placement& pa, const Image& b, const Placement& pb) {
  if (a.Width() == 0 || a.Height() == 0 || b.Width() == 0 || b.Height() == 0) return false;
  if (pa.scaleX == 0 || pa.scaleY == 0 || pb.scaleX == 0 || pb.scaleY == 0) return false;
  const Frame fa(a, pa), fb(b, pb);
  float ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
  fa.Bounds(ax0, ay0, ax1, ay1);
  fb.Bounds(bx0, by0, bx1, by1);
  const float x0 = std::max(ax0, bx0), y0 = std::max(ay0, by0);
  const float x1 = std::min(ax1, bx1), y1 = std::min(ay1, by1);
  // Boxes that merely touch along an edge do not collide.
  if (!(x0 < x1 && y0 < y1)) return false;
  // Sample the overlap of the two bounding boxes at screen pixel centres.
  for (float sy = std::floor(y0) + 0.5f; sy < y1; sy += 1.0f) {
    for (float sx = std::floor(x0) + 0.5f; sx < x1; sx += 1.0f) {
      // Rounding down can start before the overlap: with x0 = 10.7 the first centre is 10.5, which
      // is skipped. An overlap too thin to contain a pixel centre therefore counts as no
      // collision.
      if (sy < y0 || sx < x0) continue;
      if (fa.OpaqueAt(sx, sy) && fb.OpaqueAt(sx, sy)) return true;
    }
  }
  return false;
}

}  // namespace platform
