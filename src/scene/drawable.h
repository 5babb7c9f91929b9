#pragma once
#include <array>
#include <memory>

namespace platform {
class Image;
}

// The base of everything drawn: where an object is, how big, scaled and turned, how
// deep, whether it shows, and its alpha, blend and colour. Effects and tweens act on
// these properties only.
class Drawable {
 public:
  virtual ~Drawable() = default;

  virtual std::shared_ptr<Drawable> Clone() = 0;
  virtual void Draw() = 0;
  // Puts the object's state into the platform draw state before drawing.
  virtual void ApplyDrawState() = 0;
  virtual void ResetDrawState() = 0;

  // When set, the object draws with its own colour, alpha, origin and transform; a
  // layer clears it while it supplies its own state.
  void SetOwnDrawState(int flag) { ownDrawState_ = flag; }
  int GetOwnDrawState() const { return ownDrawState_; }
  // When set, the platform image's handle is centred so it turns about its centre.
  void SetMidHandle(int flag) { midHandle_ = flag; }
  int GetMidHandle() const { return midHandle_; }
  // When set (with own state), (x, y) is the top-left of the scaled, unturned image.
  // Only 0 and 1 are stored.
  void SetCentreHandle(int flag);
  int GetCentreHandle() const { return centreHandle_; }

  void SetVisible(int flag) { visible_ = flag; }
  int GetVisible() const { return visible_; }
  // Shows only when the flag is exactly 1.
  bool IsVisible() const { return visible_ == 1; }

  void SetAlpha(float alpha) { alpha_ = alpha; }
  float GetAlpha() const { return alpha_; }
  void SetBlend(int blend) { blend_ = blend; }
  int GetBlend() const { return blend_; }
  void SetColour(int r, int g, int b) {
    red_ = r;
    green_ = g;
    blue_ = b;
  }
  void GetColour(int& r, int& g, int& b) const {
    r = red_;
    g = green_;
    b = blue_;
  }
  int GetRed() const { return red_; }
  int GetGreen() const { return green_; }
  int GetBlue() const { return blue_; }

  // Mode 0 adds (dx, dy) to the position; any other mode does nothing.
  void Move(float dx, float dy, int mode = 0);
  void MoveInt(int dx, int dy, int mode = 0) { Move(float(dx), float(dy), mode); }
  void SetPosition(float x, float y) {
    x_ = x;
    y_ = y;
  }
  void SetX(float x) { x_ = x; }
  void SetY(float y) { y_ = y; }
  void GetPosition(float& x, float& y) const {
    x = x_;
    y = y_;
  }
  float GetX() const { return x_; }
  float GetY() const { return y_; }
  // The position truncated toward zero, as the image kinds draw it.
  int GetXInt() const { return int(x_); }
  int GetYInt() const { return int(y_); }

  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void GetSize(int& width, int& height) const {
    width = width_;
    height = height_;
  }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }

  void Turn(float angle) { rotation_ += angle; }
  void SetRotation(float angle) { rotation_ = angle; }
  float GetRotation() const { return rotation_; }

  void SetScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  void SetScaleX(float sx) { scaleX_ = sx; }
  void SetScaleY(float sy) { scaleY_ = sy; }
  void GetScale(float& sx, float& sy) const {
    sx = scaleX_;
    sy = scaleY_;
  }
  float GetScaleX() const { return scaleX_; }
  float GetScaleY() const { return scaleY_; }

  virtual void SetDepth(int depth) { depth_ = depth; }
  virtual int GetDepth() const { return depth_; }
  void SwapDepth(Drawable& other);
  // Just above an object of depth d.
  void SetDepthAbove(int d) { SetDepth(d + 1); }

  // Type 0 is the centre, 1 to 4 the corners top-left, top-right, bottom-left and
  // bottom-right, taken as if (x, y) were the top-left of the unturned, scaled object
  // and then turned about its centre. Other types raise "Invalid corner type.".
  std::array<float, 2> Corner(int type) const;
  // (px, py) turned by angle degrees about (cx, cy); clockwise on screen when positive.
  static std::array<float, 2> RotatePoint(float px, float py, float cx, float cy, float angle);

 protected:
  // Copies every shared property into a clone (position as whole pixels).
  void CopyPropertiesTo(Drawable& copy) const;

  float x_ = 0.0f, y_ = 0.0f;
  int width_ = 0, height_ = 0;
  float scaleX_ = 1.0f, scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  int depth_ = 0;
  int visible_ = 1;
  float alpha_ = 1.0f;
  int blend_ = 2;
  int red_ = 255, green_ = 255, blue_ = 255;
  int midHandle_ = 1;
  int centreHandle_ = 1;
  int ownDrawState_ = 1;
};

// A scrolled window onto an image: clips to (x, y, width, height), draws the image at
// (x - offsetX, y - offsetY), then restores the whole-display viewport.
void DrawClipped(platform::Image& image, float x, float y, float offsetX, float offsetY, float width,
                 float height);
