#pragma once
// Internal to the platform layer: the drawing service over an SDL renderer. The
// window back end and the headless software renderer are the same class; only the
// renderer they are given differs.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/damage.h"
#include "platform/graphics.h"
#include "platform/picture_scale.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform::detail {

class SdlGraphics : public Graphics {
 public:
  // Takes ownership of the renderer and of the surface it draws into (null for a
  // window renderer). width x height are the logical drawing size; smooth filters
  // scaled and turned images linearly (a window), else exactly by nearest texel. With
  // a window, the picture drawn into target is shown in it scaled to its size, only
  // the scaled parts a frame changed presented.
  static std::shared_ptr<SdlGraphics> Create(SDL_Renderer* renderer, SDL_Surface* target, int width,
                                             int height, bool smooth = false, SDL_Window* window = nullptr);
  ~SdlGraphics() override;

  void DrawImage(Image& image, float x, float y) override;
  void DrawImageRect(Image& image, float x, float y, float w, float h, const SourceRect& src) override;
  void DrawRect(float x, float y, float w, float h) override;
  void Cls() override;
  void Flip() override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  Pixmap ReadPixels() override;
  uint64_t PresentCount() const override { return presents_; }
  void Invalidate() override { stale_ = true; }
  void SetPartialRedraw(bool on) override { partial_ = on; }
  int64_t RedrawnPixels() const override { return redrawn_; }

  // Identifies this renderer in each image's texture cache.
  uint64_t Generation() const;
  // A pointer position in the window's pixels moved to the picture's, when the picture
  // is scaled into the window by this service; false (unchanged) otherwise.
  bool WindowToPicture(int& x, int& y);

  struct Core;  // the renderer and its generation; outlived by nothing that uses it

  // One recorded drawing operation, everything the renderer is given for it. Two
  // frames with equal lists of calls make the same picture.
  struct DrawCall {
    enum Kind : uint8_t { kClear, kQuad, kTriangles };
    Kind kind = kClear;
    SDL_Texture* texture = nullptr;
    uint64_t textureSerial = 0;  // which upload of which picture: an address can be reused
    int blend = 0;
    int clip[4] = {0, 0, 0, 0};
    float position[8] = {};
    float texCoord[8] = {};
    uint8_t colour[4] = {0, 0, 0, 0};
    // Keeps the textures alive until no recorded frame draws them; not compared.
    std::shared_ptr<void> keep;
    // Derived from the fields above, so not compared either: the pixels the call can
    // touch (cut to its clip and the picture), and whether drawing it cut to a part of
    // the picture changes none of its pixels in that part. A stretched copy is not:
    // the renderer samples its texture from where the cut begins.
    PixelRect bounds;
    bool exactWhenCut = true;
    bool operator==(const DrawCall& other) const;
  };

 private:
  // The image's texture on this renderer (uploaded on first use), the serial of that
  // upload and the holder that keeps it alive; null when the image has no pixels.
  SDL_Texture* TextureFor(Image& image, bool mask, uint64_t& serial, std::shared_ptr<void>& keep);
  // Records the quad (x0, y0)-(x1, y1), relative to the anchor at (x, y), through the
  // draw state, with texture coordinates (u0, v0)-(u1, v1).
  void DrawQuad(SDL_Texture* texture, uint64_t serial, std::shared_ptr<void> keep, float x, float y, float x0,
                float y0, float x1, float y1, float u0, float v0, float u1, float v1);
  // Sends the recorded calls not yet sent to the renderer.
  void Render();
  void RenderCall(const DrawCall& call, const PixelRect& clip);
  // Redraws the recorded frame inside one rectangle of the picture only.
  void RenderPart(const PixelRect& area);
  // Whether the picture kept from the last frame can be redrawn in parts: a software
  // renderer whose pixels stay, drawing unscaled.
  bool CanRedrawParts() const;
  // The parts of the picture the frame changes against the one shown; false when it
  // must be drawn whole.
  bool FindDamage(Damage& damage) const;
  void Present(const std::vector<PixelRect>& parts);
  // The mapping of the picture onto a window of this size, made when it changes.
  const PictureScale& ScaleFor(int windowW, int windowH);
  // Shows the picture in the scaled window: these parts of it, or all of it (and the
  // bars) when parts is null.
  void PresentScaled(const std::vector<PixelRect>* parts);

  std::shared_ptr<Core> core_;
  int width_ = 0;
  int height_ = 0;
  // Drawing is recorded during a frame and rendered at Flip (or when the pixels are
  // read); a frame equal to the one on screen is neither rendered nor presented.
  std::vector<DrawCall> frame_;
  std::vector<DrawCall> shown_;
  size_t rendered_ = 0;  // calls of frame_ already sent to the renderer
  bool stale_ = true;    // the screen may not show shown_ (nothing presented yet, exposed)
  uint64_t presents_ = 0;
  bool partial_ = true;
  int64_t redrawn_ = -1;
  SDL_Window* window_ = nullptr;  // the window the picture is scaled into, if any
  std::optional<PictureScale> scale_;
  int shownW_ = 0, shownH_ = 0;     // the window size the last frame was scaled to
  SDL_Surface* staging_ = nullptr;  // the scaled picture when the window's pixels differ
};

// The open display's drawing service (null when it closes); Gfx() prefers one that a
// caller installed with SetGraphics.
void SetDisplayGraphics(std::shared_ptr<Graphics> graphics);

}  // namespace platform::detail
