#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class PeriodicTimer;
}

// A pausable millisecond count. A stepped clock is Create(0, 0) with SetFrequency(1000)
// and is advanced by CountUp (or held by SkipTicks); a stopwatch is
// Create(savedMs, now) and is read with the "At" operations against the platform clock,
// where ms serves as the start time. Every reading adds the offset.
//
// Text forms: long "1h 02m 03s 45ms", short "1:02:03'45"; hours have no leading zeros
// and no limit, the other fields two digits (the last one hundredths of a second).
// Negative times read as 0. No operation raises; setters clamp to 0 and above.
class TimeCounter {
 public:
  static std::shared_ptr<TimeCounter> Create(int32_t offsetMs, int32_t ms);

  virtual ~TimeCounter() = default;

  // Starts a periodic platform timer at the whole part of hz (at least 1), stopping an
  // earlier one first.
  void SetFrequency(float hz);
  void StopTimer();
  void SetMilliseconds(int32_t v);
  void SetOffset(int32_t v);
  // The one setter without a clamp: a negative v may make the count negative.
  void AddMilliseconds(int32_t v);
  void SubtractMilliseconds(int32_t v);
  // Wait for at least one timer tick (pumping events) and subtract, add or drop the
  // ticks' milliseconds. Without a timer they do nothing.
  void CountDown();
  void CountUp();
  void SkipTicks();
  // The timer's total ticks; 0 without a timer.
  int64_t GetTicks() const;
  void SetSeconds(int32_t s);
  void SetMinutes(int32_t m);
  void SetHours(int32_t h);

  int32_t GetMilliseconds() const { return ms_; }
  int32_t GetOffset() const { return offsetMs_; }
  int32_t GetFrequency() const { return frequencyHz_; }

  int32_t GetTotal() const;
  double GetSeconds() const;
  double GetMinutes() const;
  double GetHours() const;
  std::string LongText() const;
  std::string ShortText() const;
  std::string HoursText() const;
  std::string MinutesText() const;
  std::string SecondsText() const;
  std::string HundredthsText() const;

  // Against an outside clock value now. unclamped false reads a now before the start
  // as the start (offset only).
  int64_t GetTotalAt(int64_t now, bool unclamped) const;
  double GetSecondsAt(int64_t now) const;
  double GetMinutesAt(int64_t now) const;
  double GetHoursAt(int64_t now) const;
  std::string LongTextAt(int64_t now) const;
  std::string ShortTextAt(int64_t now) const;
  std::string HoursTextAt(int64_t now) const;
  std::string MinutesTextAt(int64_t now) const;
  std::string SecondsTextAt(int64_t now) const;
  std::string HundredthsTextAt(int64_t now) const;

  // The text forms of any time in milliseconds.
  static std::string LongTextOf(int64_t t);
  static std::string ShortTextOf(int64_t t);
  static std::string HoursTextOf(int64_t t);
  static std::string MinutesTextOf(int64_t t);
  static std::string SecondsTextOf(int64_t t);
  static std::string HundredthsTextOf(int64_t t);

 private:
  // The milliseconds of the ticks since the previous wait; 0 without a timer.
  int32_t WaitTicksMs();
  int64_t ElapsedAt(int64_t now) const { return now + offsetMs_ - ms_; }

  int32_t ms_ = 0;
  int32_t offsetMs_ = 0;
  std::shared_ptr<platform::PeriodicTimer> timer_;
  int32_t frequencyHz_ = 1000;
};
