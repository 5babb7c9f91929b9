#pragma once
#include <memory>

#include "scene/base_image.h"

// A button whose strip holds one frame per state (0 normal, 1 pointer over,
// 2 pressed). The game itself builds its buttons from static images.
class StripButton : public BaseImage {
 public:
  static std::shared_ptr<StripButton> Create(std::shared_ptr<ImageStrip> strip,
                                             std::shared_ptr<ImageStrip> backStrip, float x, float y,
                                             int depth = 0);

  std::shared_ptr<Drawable> Clone() override;
  void Draw() override;
  void ApplyDrawState() override;

  void SetFrameSize(int w, int h) {
    frameWidth_ = w;
    frameHeight_ = h;
  }
  void SetState(int state) { state_ = state; }
  int GetState() const { return state_; }
  void ResetState() { state_ = 0; }
  // Inside the frame rectangle at (x + offsetX, y + offsetY), inclusive.
  bool Contains(int mx, int my, int offsetX, int offsetY) const;
  // A click of button 1 inside presses the button (state 2, returns 1); otherwise the
  // state follows the pointer (1 inside, 0 outside) and 0 is returned.
  int Update(int mx, int my, int offsetX, int offsetY);
  bool MouseEntered(int mx, int my, int offsetX, int offsetY);
  bool MouseLeft(int mx, int my, int offsetX, int offsetY);
  static bool MouseClicked();
  static bool MouseDown();
  static bool MouseHeld() { return MouseDown(); }

 private:
  int frameWidth_ = 0, frameHeight_ = 0;
  int state_ = 0;
  int mouseOver_ = 0;
};

// A strip frame that follows the pointer; it draws nothing itself.
class StripImage : public BaseImage {
 public:
  static std::shared_ptr<StripImage> Create(std::shared_ptr<ImageStrip> strip,
                                            std::shared_ptr<ImageStrip> backStrip, float x, float y,
                                            int frame);

  std::shared_ptr<Drawable> Clone() override;
  void Draw() override;
  void ApplyDrawState() override {}

  void SetFrameInfo(int frameWidth, int frameHeight, int frameCount, int frame);
  void SetFrame(int frame) { frame_ = frame; }
  int GetFrame() const { return frame_; }
  int GetFrameCount() const { return frameCount_; }

 private:
  int frameWidth_ = 0, frameHeight_ = 0, frameCount_ = 0, frame_ = 0;
};
