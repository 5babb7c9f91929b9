#pragma once
#include <cstdint>
#include <memory>

#include "scene/sprite_effect.h"

// Blinks the target: shown for onMs, hidden for offMs (platform milliseconds). While
// not active, and once finished, the target has the visibility it had at creation.
class BlinkEffect : public SpriteEffect {
 public:
  static std::shared_ptr<BlinkEffect> Create(std::shared_ptr<Drawable> target, int offMs, int onMs,
                                             int durationMs = 0, int delayMs = 0);

 protected:
  void Step() override;
  void Restore() override;

 private:
  int offMs_ = 0, onMs_ = 0;
  int wait_ = 0;
  int savedVisible_ = 1;
  int64_t lastToggle_ = 0;
};

// Switches the target between white and a colour: white for the first firstMs, then
// every flashMs. While not active, and once finished, the target is white.
class ColourFlashEffect : public SpriteEffect {
 public:
  static std::shared_ptr<ColourFlashEffect> Create(std::shared_ptr<Drawable> target, int flashMs, int firstMs,
                                                   int red, int green, int blue, int durationMs = 0,
                                                   int delayMs = 0);

 protected:
  void Step() override;
  void Restore() override;

 private:
  int flashMs_ = 0;
  int wait_ = 0;
  int red_ = 255, green_ = 255, blue_ = 255;
  bool showingColour_ = false;
  int64_t lastSwitch_ = 0;
};

// Bobs the target about where it stood at creation along two sine waves.
class WaveEffect : public SpriteEffect {
 public:
  static std::shared_ptr<WaveEffect> Create(std::shared_ptr<Drawable> target, float amplitudeX,
                                            float frequencyX, float speedX, float amplitudeY,
                                            float frequencyY, float speedY, int durationMs = 0,
                                            int delayMs = 0);

 protected:
  void Step() override;

 private:
  float centreX_ = 0, centreY_ = 0;
  float amplitudeX_ = 0, frequencyX_ = 0, speedX_ = 0;
  float amplitudeY_ = 0, frequencyY_ = 0, speedY_ = 0;
  float phaseX_ = 0, phaseY_ = 0;
};
