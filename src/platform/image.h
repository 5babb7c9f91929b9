#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/pixmap.h"

namespace platform {

// A loaded picture. It keeps its decoded pixels, so a graphics back end can make its
// texture again at any time (a change of graphics mode keeps every image valid).
class Image {
 public:
  // Loads by name (embedded first, then disk). Null on failure. flags -1 are the
  // defaults; the value is kept but changes nothing.
  static std::shared_ptr<Image> Load(const std::string& name, int flags = -1);
  static std::shared_ptr<Image> FromPixmap(Pixmap pixmap);

  int Width() const { return pixmap_.width; }
  int Height() const { return pixmap_.height; }
  float HandleX() const { return handleX_; }
  float HandleY() const { return handleY_; }
  void SetHandle(float x, float y) {
    handleX_ = x;
    handleY_ = y;
  }
  void MidHandle() { SetHandle(Width() * 0.5f, Height() * 0.5f); }
  // The load flags as given to Load (-1 for the defaults).
  int Flags() const { return flags_; }

  // Frame 0's pixels for reading and writing; Unlock marks the texture stale.
  Pixmap& Lock() { return pixmap_; }
  void Unlock() { ++version_; }
  const Pixmap& Pixels() const { return pixmap_; }
  // Bumped by every Unlock, so back ends know when to upload again.
  uint64_t Version() const { return version_; }

  // Back-end cache (the SDL texture); opaque to everything above the back end.
  std::shared_ptr<void> backendData;
  uint64_t backendVersion = ~uint64_t(0);
  uint64_t backendGeneration = 0;

 private:
  Pixmap pixmap_;
  float handleX_ = 0.0f;
  float handleY_ = 0.0f;
  uint64_t version_ = 0;
  int flags_ = -1;
};

// True when the opaque pixels (alpha >= 128) of the two images overlap, each placed at
// its position with its handle, rotation (degrees) and scale.
struct Placement {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};
bool ImagesCollide(const Image& a, const Placement& pa, const Image& b, const Placement& pb);

}  // namespace platform
