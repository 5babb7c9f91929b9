#pragma once
#include <cstdint>
#include <memory>

#include "scene/tween.h"

// Eases the rotation to 360 x turns degrees.
class EasedSpinTween : public Tween {
 public:
  static std::shared_ptr<EasedSpinTween> Create(std::shared_ptr<Drawable> target, float turns, int steps,
                                                int easeType, const EaseParams& params = {}, int ms = 0,
                                                int delayMs = 0);

 protected:
  void Step() override { target_->SetRotation(EaseAt(start_, change_)); }
  void End() override { target_->SetRotation(end_); }

 private:
  float start_ = 0, end_ = 0, change_ = 0;
};

// Eases both scales.
class ScaleToTween : public Tween {
 public:
  static std::shared_ptr<ScaleToTween> Create(std::shared_ptr<Drawable> target, float scaleX, float scaleY,
                                              int steps, int easeType, const EaseParams& params = {},
                                              int ms = 0, int delayMs = 0);

 protected:
  void Step() override { target_->SetScale(EaseAt(startX_, changeX_), EaseAt(startY_, changeY_)); }
  void End() override { target_->SetScale(endX_, endY_); }

 private:
  float startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0, changeX_ = 0, changeY_ = 0;
};

// Eases the alpha.
class FadeToTween : public Tween {
 public:
  static std::shared_ptr<FadeToTween> Create(std::shared_ptr<Drawable> target, float alpha, int steps,
                                             int easeType, const EaseParams& params = {}, int ms = 0,
                                             int delayMs = 0);

 protected:
  void Step() override { target_->SetAlpha(EaseAt(start_, change_)); }
  void End() override { target_->SetAlpha(end_); }

 private:
  float start_ = 0, end_ = 0, change_ = 0;
};

// Eases the colour as whole numbers. With repeats above 1 (or -1, endless) it swings
// back and forth; when done it keeps the last eased colour (the end is not forced).
class ColourToTween : public Tween {
 public:
  static std::shared_ptr<ColourToTween> Create(std::shared_ptr<Drawable> target, int red, int green, int blue,
                                               int steps, int repeats, int easeType,
                                               const EaseParams& params = {}, int ms = 0, int delayMs = 0);
  int GetRepeats() const { return repeats_; }

 protected:
  void Step() override;
  void End() override {}
  void StepsDone() override;

 private:
  std::array<float, 3> start_{}, change_{};
  int repeats_ = 0;
};

// Blinks the target ever faster: each toggle waits the eased interval, from
// intervalMs toward 0; after steps toggles the target gets back the visibility it had
// at creation. While not active the target keeps that visibility.
class EasedBlinkTween : public Tween {
 public:
  static std::shared_ptr<EasedBlinkTween> Create(std::shared_ptr<Drawable> target, int intervalMs, int steps,
                                                 int easeType, const EaseParams& params = {}, int ms = 0,
                                                 int delayMs = 0);
  void Apply() override;
  int GetInterval() const { return interval_; }

 protected:
  void Step() override {}
  // Finishing restores the visibility from creation, also when finished early.
  void End() override {}
  void Restore() override;

 private:
  int startInterval_ = 0;
  int interval_ = 0;
  int savedVisible_ = 1;
  int64_t lastToggle_ = 0;
};
