#pragma once
// Internal to the platform layer: the drawing service over an SDL renderer. The
// window back end and the headless software renderer are the same class; only the
// renderer they are given differs.
#include <memory>

#include "platform/graphics.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform::detail {

class SdlGraphics : public Graphics {
 public:
  // Takes ownership of the renderer and of the surface it draws into (null for a
  // window renderer). width x height are the logical drawing size; smooth filters
  // scaled and turned images linearly (a window), else exactly by nearest texel.
  static std::shared_ptr<SdlGraphics> Create(SDL_Renderer* renderer, SDL_Surface* target, int width,
                                             int height, bool smooth = false);
  ~SdlGraphics() override;

  void DrawImage(Image& image, float x, float y) override;
  void DrawImageRect(Image& image, float x, float y, float w, float h, const SourceRect& src) override;
  void DrawRect(float x, float y, float w, float h) override;
  void Cls() override;
  void Flip() override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  Pixmap ReadPixels() override;

  // Identifies this renderer in each image's texture cache.
  uint64_t Generation() const;

  struct Core;  // the renderer and its generation; outlived by nothing that uses it

 private:
  SDL_Texture* TextureFor(Image& image, bool mask);
  // Draws the quad (x0, y0)-(x1, y1), relative to the anchor at (x, y), through the
  // draw state, with texture coordinates (u0, v0)-(u1, v1).
  void DrawQuad(SDL_Texture* texture, float x, float y, float x0, float y0, float x1, float y1, float u0,
                float v0, float u1, float v1);
  bool ApplyClip();

  std::shared_ptr<Core> core_;
  int width_ = 0;
  int height_ = 0;
};

// The open display's drawing service (null when it closes); Gfx() prefers one that a
// caller installed with SetGraphics.
void SetDisplayGraphics(std::shared_ptr<Graphics> graphics);

}  // namespace platform::detail
