#pragma once
#include <cstdint>
#include <memory>

#include "platform/clock.h"
#include "platform/input.h"
#include "scene/effect.h"

namespace wimsels_test {

// Installs a virtual clock and a fresh input state for one test, and restores the
// system clock after it.
class VirtualTime {
 public:
  explicit VirtualTime(int64_t start = 100000) : clock_(platform::VirtualClock::Create(start)) {
    platform::SetClock(clock_);
    platform::In().Reset();
    Effect::ResetClassState();
  }
  ~VirtualTime() {
    platform::SetClock(nullptr);
    platform::In().Reset();
    Effect::ResetClassState();
  }
  platform::VirtualClock& Clock() { return *clock_; }

 private:
  std::shared_ptr<platform::VirtualClock> clock_;
};

}  // namespace wimsels_test
