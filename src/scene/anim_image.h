#pragma once
#include <cstdint>
#include <memory>

#include "scene/base_image.h"

// A sprite that plays the frames of an image strip (every piece on the board). The
// strip keeps its handle at the top-left; inside a layer the frame's top-left lands at
// layer position + (x + width div 2, y + height div 2).
class AnimImage : public BaseImage {
 public:
  static std::shared_ptr<AnimImage> Create(std::shared_ptr<ImageStrip> strip,
                                           std::shared_ptr<ImageStrip> backStrip, float x, float y,
                                           int depth = 0, int frameDelay = 0, int loops = 0);

  // Copies the pictures, the properties and the animation (frame, delay, loops,
  // playing), so a cloned sprite goes on playing.
  std::shared_ptr<Drawable> Clone() override;
  void Draw() override;
  void ApplyDrawState() override;
  // Playing with loops left (or endless, -1).
  bool IsAnimating() const override { return playing_ == 1 && (loops_ > 0 || loops_ == -1); }

  void Play() { playing_ = 1; }
  void Stop() { playing_ = 0; }
  void Pause() { playing_ = 0; }
  void SetFrame(int frame) { frame_ = frame; }
  int GetFrame() const { return frame_; }
  void SetAnimation(int frameCount, int frameDelay, int loops);
  int GetFrameCount() const { return frameCount_; }
  int GetFrameDelay() const { return frameDelay_; }
  int GetLoops() const { return loops_; }
  int GetPlaying() const { return playing_; }
  // Advances at most one frame once frameDelay platform milliseconds have passed. A
  // looping animation shows frames 0 to frameCount - 2; when its last loop ends it
  // stays on the last frame.
  void Animate();

 private:
  int frameCount_ = 0;
  int frame_ = 0;
  int frameDelay_ = 0;
  int64_t lastFrameTime_ = 0;
  int playing_ = 1;
  int loops_ = 0;
};
