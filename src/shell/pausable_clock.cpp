/*
 * Counts milliseconds through a TimeCounter and, while paused, skips the elapsed ticks so they
 * never enter the total.
 */
#include "shell/pausable_clock.h"

#include "foundation/time_counter.h"

PausableClock::PausableClock() : counter_(TimeCounter::Create(0, 0)) {}

void PausableClock::Start() { counter_->SetFrequency(1000.0f); }

int PausableClock::Time() const { return counter_->GetTotal(); }

void PausableClock::Sync() {
  if (paused_) {
    counter_->SkipTicks();
  } else {
    counter_->CountUp();
  }
}
