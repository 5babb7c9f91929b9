#pragma once
#include <cstdint>
#include <memory>

#include "platform/image.h"
#include "platform/pixmap.h"

namespace platform {

// Blend numbers as the game uses them. Any other value acts as kSolid.
enum Blend : int { kBlendMask = 1, kBlendSolid = 2, kBlendAlpha = 3, kBlendLight = 4, kBlendShade = 5 };

// The one global draw state; every drawing operation reads it.
struct DrawState {
  int r = 255, g = 255, b = 255;  // multiplied into what is drawn
  float alpha = 1.0f;
  int blend = kBlendSolid;
  float originX = 0.0f, originY = 0.0f;  // added to every drawing position
  float rotation = 0.0f;                 // degrees; positive turns clockwise on screen
  float scaleX = 1.0f, scaleY = 1.0f;
  int viewX = 0, viewY = 0, viewW = 800, viewH = 600;  // clip rectangle
};

// A window of an image in pixels (the frame of a strip).
struct SourceRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// The 2D drawing service. The state setters are shared; back ends (SDL, the headless
// software renderer, the tests' recording fake) implement the drawing.
//
// Placement: an image's rectangle runs from minus its handle to its size minus its
// handle; a point (px, py) relative to the handle maps to
// (px cos * sx - py sin * sy, px sin * sx + py cos * sy) and lands at
// (x + originX, y + originY). Filled rectangles go through the same transform with
// their top-left corner as the handle.
class Graphics {
 public:
  virtual ~Graphics() = default;

  void SetColor(int r, int g, int b) {
    state_.r = r;
    state_.g = g;
    state_.b = b;
  }
  void SetAlpha(float a) { state_.alpha = a; }
  void SetBlend(int mode) { state_.blend = mode; }
  void SetOrigin(float x, float y) {
    state_.originX = x;
    state_.originY = y;
  }
  void SetRotation(float degrees) { state_.rotation = degrees; }
  void SetScale(float sx, float sy) {
    state_.scaleX = sx;
    state_.scaleY = sy;
  }
  void SetTransform(float degrees, float sx, float sy) {
    SetRotation(degrees);
    SetScale(sx, sy);
  }
  void SetViewport(int x, int y, int w, int h) {
    state_.viewX = x;
    state_.viewY = y;
    state_.viewW = w;
    state_.viewH = h;
  }
  const DrawState& State() const { return state_; }
  void SetState(const DrawState& s) { state_ = s; }

  virtual void DrawImage(Image& image, float x, float y) = 0;
  // The source window of the image (in pixels: a strip's frame), stretched to w x h:
  // the rectangle runs from minus the image's handle to (w, h) minus the handle, and
  // lands like DrawImage's.
  virtual void DrawImageRect(Image& image, float x, float y, float w, float h, const SourceRect& src) = 0;
  virtual void DrawRect(float x, float y, float w, float h) = 0;

  // Clears the whole back buffer to black (ignores the viewport).
  virtual void Cls() = 0;
  // Presents the back buffer (no vsync; pacing is the caller's). A back end may skip
  // a frame whose drawing equals the frame on screen: it would show the same picture.
  virtual void Flip() = 0;
  // How many frames were really presented (a back end that never skips counts none).
  virtual uint64_t PresentCount() const { return 0; }
  // A back end that keeps the picture between frames may redraw and present only the
  // parts a frame changed (on by default where it can); off, every presented frame is
  // drawn whole. The picture is the same either way.
  virtual void SetPartialRedraw(bool on) { (void)on; }
  // Pixels of the picture redrawn for the last presented frame (all of them for a
  // whole frame); -1 when the back end does not tell.
  virtual int64_t RedrawnPixels() const { return -1; }
  // The screen may no longer show the last frame (exposed, resized): the next Flip
  // presents whatever it draws.
  virtual void Invalidate() {}
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The back buffer's pixels as drawn so far (tests, screenshots): the whole picture.
  // Read before Flip, after which a GL window's back buffer is undefined (a software
  // back end keeps the picture it presented). Empty when it cannot be read.
  virtual Pixmap ReadPixels() = 0;

 protected:
  DrawState state_;
};

// The current drawing service: the one installed with SetGraphics, else the open
// display's, else a headless software renderer of 800 x 600, so drawing code never
// finds it missing.
Graphics& Gfx();
// Installs a drawing service (a recording fake in tests); null restores the default.
void SetGraphics(std::shared_ptr<Graphics> graphics);

// A headless software renderer into a pixel buffer of the given size (tests, tools).
std::shared_ptr<Graphics> CreateSoftwareGraphics(int width = 800, int height = 600);

}  // namespace platform
