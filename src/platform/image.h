#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixmap.h"

namespace platform {

// A loaded picture. A picture loaded from a file keeps the file's bytes and lets go of
// its decoded pixels once a graphics back end has made its texture; whatever asks for
// the pixels again (a change of graphics mode, a read) gets them decoded afresh, the
// same as before. Pixels taken with Lock, and pictures made from pixels, are their
// own and always kept.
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

  // Frame 0's pixels for reading and writing; Unlock marks the texture stale. From the
  // first Lock on the pixels are the picture itself and are never let go.
  Pixmap& Lock();
  void Unlock() { ++version_; }
  const Pixmap& Pixels() const;
  // Bumped by every Unlock, so back ends know when to upload again.
  uint64_t Version() const { return version_; }
  // Lets go of the decoded pixels when they can be decoded again from the file's
  // bytes (a back end that has uploaded them); else keeps them.
  void ReleasePixels();
  // True while the decoded pixels are in memory.
  bool HoldsPixels() const { return !pixmap_.pixels.empty() || Width() == 0 || Height() == 0; }
  // True when the pixel has alpha >= 128; false outside the picture. Reads a mask of one
  // bit per pixel, made on first use, so collision tests need no decoded pixels.
  bool OpaqueAt(int x, int y) const;
  // The picture cut into windows of at most size x size, row by row, each a picture of
  // its own. Cut once for each version of the pixels and shared by everyone who asks, so
  // every tiled view of one picture shares one set of tile pixels and textures.
  const std::vector<std::shared_ptr<Image>>& Tiles(int size);

  // Back-end cache (the SDL texture); opaque to everything above the back end.
  std::shared_ptr<void> backendData;
  uint64_t backendVersion = ~uint64_t(0);
  uint64_t backendGeneration = 0;

 private:
  // The pixels decoded from the file's bytes (a transparent picture if they no longer
  // decode, which bytes that decoded once always do).
  Pixmap Decode() const;

  mutable Pixmap pixmap_;
  std::shared_ptr<const std::vector<uint8_t>> encoded_;  // the file's bytes, while they are the source
  mutable std::vector<uint64_t> mask_;
  mutable uint64_t maskVersion_ = ~uint64_t(0);
  std::vector<std::shared_ptr<Image>> tiles_;
  int tileSize_ = 0;
  uint64_t tilesVersion_ = ~uint64_t(0);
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
