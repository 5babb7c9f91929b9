#pragma once
#include <cstdint>
#include <memory>

namespace platform {

// Milliseconds since start. Injectable: tests and tools install a VirtualClock so
// that minutes of game time run in milliseconds and every run is deterministic.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t Millisecs() = 0;
  // Sleeps (the virtual clock advances instead).
  virtual void Delay(int ms) = 0;
};

class VirtualClock : public Clock {
 public:
  static std::shared_ptr<VirtualClock> Create(int64_t start = 0);
  int64_t Millisecs() override { return now_; }
  void Delay(int ms) override {
    if (ms > 0) now_ += ms;
  }
  void Advance(int64_t ms) { now_ += ms; }
  void Set(int64_t ms) { now_ = ms; }

 private:
  int64_t now_ = 0;
};

// The clock every caller reads; the system clock unless a test installed another.
Clock& CurrentClock();
// Installs a clock; null restores the system clock.
void SetClock(std::shared_ptr<Clock> clock);

inline int64_t Millisecs() { return CurrentClock().Millisecs(); }
inline void Delay(int ms) { CurrentClock().Delay(ms); }

// A periodic timer of a given rate, read against the current clock. Wait returns the
// ticks since the previous wait, at least one, pumping the platform's events while it
// waits (it sleeps; it never spins).
class PeriodicTimer {
 public:
  static std::shared_ptr<PeriodicTimer> Create(int hz);
  int Wait();
  int64_t Ticks() const;  // total ticks since creation
  int Hz() const { return hz_; }

 private:
  int hz_ = 1000;
  int64_t start_ = 0;
  int64_t lastTicks_ = 0;
};

}  // namespace platform
