#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/clock.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "recording_graphics.h"
#include "scene/effect.h"
#include "scene/effect_list.h"
#include "scene/simple_image.h"

// A test picture of w x h filled with one colour.
inline std::shared_ptr<platform::Image> MakePicture(int w, int h, uint32_t argb = 0xFFFFFFFF) {
  return platform::Image::FromPixmap(platform::Pixmap::Create(w, h, argb));
}

// A virtual clock at 1000 ms and a clean effect class state for each test.
struct VirtualTime {
  std::shared_ptr<platform::VirtualClock> clock = platform::VirtualClock::Create(1000);
  VirtualTime() {
    platform::SetClock(clock);
    Effect::ResetClassState();
  }
  ~VirtualTime() {
    platform::SetClock(nullptr);
    Effect::ResetClassState();
  }
  void Advance(int64_t ms) { clock->Advance(ms); }
};

// Effects on a sprite, stepped like the framework's update loop.
class EffectFixture : public ::testing::Test {
 protected:
  // n fixed update steps of ms milliseconds.
  void Step(int n = 1, int ms = 17) {
    for (int i = 0; i < n; ++i) {
      time.Advance(ms);
      effects.Update();
    }
  }
  // Hands the effect to the loop and keeps it for the test.
  template <class T>
  std::shared_ptr<T> Run(std::shared_ptr<T> effect) {
    effects.Add(effect);
    return effect;
  }

  VirtualTime time;
  EffectList effects;
  std::shared_ptr<SimpleImage> sprite = SimpleImage::Create(nullptr, 0, 0);
};
