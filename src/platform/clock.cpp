/*
 * Gives the program one replaceable source of time and builds tick counting on it. CurrentClock
 * picks the installed clock, or the system clock when there is none, and timers read and sleep
 * through it, so a virtual clock moves itself forward while Wait loops.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

#include "platform/input.h"

namespace platform {
namespace {

// Real time since the first reading, from a monotonic clock (never jumps with the
// wall clock).
class SystemClock : public Clock {
 public:
  int64_t Millisecs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
  }
  void Delay(int ms) override {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::shared_ptr<Clock>& SystemClockRef() {
  static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}

std::shared_ptr<Clock>& Installed() {
  static std::shared_ptr<Clock> clock;
  return clock;
}

}  // namespace

std::shared_ptr<VirtualClock> VirtualClock::Create(int64_t start) {
  auto clock = std::make_shared<VirtualClock>();
  clock->Set(start);
  return clock;
}

Clock& CurrentClock() {
  auto& installed = Installed();
  // Do not keep this reference across SetClock, which may destroy the clock behind it.
  return installed ? *installed : *SystemClockRef();
}

void SetClock(std::shared_ptr<Clock> clock) { Installed() = std::move(clock); }

std::shared_ptr<PeriodicTimer> PeriodicTimer::Create(int hz) {
  auto timer = std::make_shared<PeriodicTimer>();
  // A rate below 1 Hz would never tick and Wait would never return.
  timer->hz_ = hz < 1 ? 1 : hz;
  timer->start_ = Millisecs();
  return timer;
}

int64_t PeriodicTimer::Ticks() const {
  const int64_t elapsed = Millisecs() - start_;
  // Multiplying first keeps whole ticks: at 60 Hz, 50 ms gives 50 * 60 / 1000 = 3. Counting from
  // the start stops rounding from adding up.
  return elapsed <= 0 ? 0 : elapsed * hz_ / 1000;
}

int PeriodicTimer::Wait() {
  int64_t now = Ticks();
  while (now <= lastTicks_) {
    PumpEvents();
    Delay(1);
    now = Ticks();
  }
  const int64_t ticks = now - lastTicks_;
  // Ticks missed between calls come back together: a last total of 3 and a present 7 return 4,
  // with no sleep.
  lastTicks_ = now;
  return int(ticks);
}

}  // namespace platform
