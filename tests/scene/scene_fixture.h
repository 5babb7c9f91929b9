#pragma once
#include <memory>

#include "platform/clock.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "recording_graphics.h"
#include "scene/effect.h"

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
