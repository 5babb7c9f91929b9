/*
 * Keeps a 32-bit millisecond count and an offset, and turns their combination into numbers and
 * text. The count has two readings: GetTotal adds it to the offset as time already gathered, while
 * the "At" methods subtract it from an outside clock value as a start time. Timer ticks enter
 * through WaitTicksMs, which CountDown, CountUp and SkipTicks share, so SetFrequency has to come
 * before them for time to pass. The text methods all end in the static "Of" functions, which split
 * a time with FieldsOf.
 */
#include "foundation/time_counter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/clock.h"

namespace {

constexpr int64_t kMsPerHour = 3600000;
constexpr int64_t kMsPerMinute = 60000;

// Counts are 32-bit; arithmetic runs in 64 bits and lands back inside the range.
int32_t Clamp32(int64_t v) {
  // The clamp runs before the narrowing cast, so a value beyond 32 bits stops at the end of the
  // range instead of wrapping to the other sign.
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t NonNegative(int64_t v) { return Clamp32(std::max<int64_t>(0, v)); }

// Pads but never cuts, so the two-digit width holds because the callers pass remainders below 100.
std::string TwoDigits(int64_t v) {
  std::string s = std::to_string(v);
  if (v < 10) s.insert(s.begin(), '0');
  return s;
}

// The fields of a time, computed on whole milliseconds so no rounding can misread
// them (150 ms is 15 hundredths).
struct Fields {
  int64_t hours, minutes, seconds, hundredths;
};

// Each remainder strips the larger units before the division. For 3723450 the hours are 1, the
// 123450 left gives 2 minutes, 3450 gives 3 seconds and 450 gives 45 hundredths.
Fields FieldsOf(int64_t t) {
  t = std::max<int64_t>(0, t);
  return {t / kMsPerHour, t % kMsPerHour / kMsPerMinute, t % kMsPerMinute / 1000, t % 1000 / 10};
}

}  // namespace

std::shared_ptr<TimeCounter> TimeCounter::Create(int32_t offsetMs, int32_t ms) {
  auto counter = std::make_shared<TimeCounter>();
  counter->SetMilliseconds(ms);
  counter->SetOffset(offsetMs);
  return counter;
}

// The fraction is dropped before the lower limit applies, so 59.9 becomes 59 and 0.5 becomes 1.
void TimeCounter::SetFrequency(float hz) {
  StopTimer();
  const double whole = std::trunc(static_cast<double>(hz));
  // NaN and infinity fall back to 1000, since they have no valid integer conversion. The lower
  // limit of 1 also keeps the division in WaitTicksMs away from zero.
  frequencyHz_ = std::isfinite(whole) ? static_cast<int32_t>(std::clamp(whole, 1.0, 1.0e6)) : 1000;
  timer_ = platform::PeriodicTimer::Create(frequencyHz_);
}

void TimeCounter::StopTimer() { timer_.reset(); }

void TimeCounter::SetMilliseconds(int32_t v) { ms_ = std::max(0, v); }
void TimeCounter::SetOffset(int32_t v) { offsetMs_ = std::max(0, v); }
void TimeCounter::AddMilliseconds(int32_t v) { ms_ = Clamp32(static_cast<int64_t>(ms_) + v); }
// Stops at 0, so taking 50 from 30 leaves 0. A count that AddMilliseconds made negative is lifted
// to 0 as well, even when v is 0.
void TimeCounter::SubtractMilliseconds(int32_t v) { ms_ = NonNegative(static_cast<int64_t>(ms_) - v); }

int32_t TimeCounter::WaitTicksMs() {
  if (timer_ == nullptr) return 0;
  const int ticks = timer_->Wait();
  // Ticks are scaled by the timer's period and the fraction is dropped at each wait: one tick is 1
  // ms at 1000 Hz, but 16 ms at 60 Hz.
  return Clamp32(static_cast<int64_t>(std::trunc(ticks * (1000.0 / frequencyHz_))));
}

void TimeCounter::CountDown() { SubtractMilliseconds(WaitTicksMs()); }
void TimeCounter::CountUp() { AddMilliseconds(WaitTicksMs()); }
// The wait still uses up the ticks, so the time spent held is not added by the next CountUp.
void TimeCounter::SkipTicks() { WaitTicksMs(); }

int64_t TimeCounter::GetTicks() const { return timer_ == nullptr ? 0 : timer_->Ticks(); }

void TimeCounter::SetSeconds(int32_t s) { ms_ = NonNegative(static_cast<int64_t>(s) * 1000); }
void TimeCounter::SetMinutes(int32_t m) { ms_ = NonNegative(static_cast<int64_t>(m) * kMsPerMinute); }
// Replaces the count and leaves the offset alone. The product saturates: 596 hours fit, while 597
// (2149200000 ms) are stored as 2147483647.
void TimeCounter::SetHours(int32_t h) { ms_ = NonNegative(static_cast<int64_t>(h) * kMsPerHour); }

// Can be negative after AddMilliseconds; the numeric readings pass that on, while the texts show
// 0.
int32_t TimeCounter::GetTotal() const { return Clamp32(static_cast<int64_t>(offsetMs_) + ms_); }
double TimeCounter::GetSeconds() const { return GetTotal() / 1000.0; }
double TimeCounter::GetMinutes() const { return GetTotal() / 60000.0; }
double TimeCounter::GetHours() const { return GetTotal() / 3600000.0; }
std::string TimeCounter::LongText() const { return LongTextOf(GetTotal()); }
std::string TimeCounter::ShortText() const { return ShortTextOf(GetTotal()); }
std::string TimeCounter::HoursText() const { return HoursTextOf(GetTotal()); }
std::string TimeCounter::MinutesText() const { return MinutesTextOf(GetTotal()); }
std::string TimeCounter::SecondsText() const { return SecondsTextOf(GetTotal()); }
std::string TimeCounter::HundredthsText() const { return HundredthsTextOf(GetTotal()); }

// With offset 5000 and start 2000, a now of 3500 gives 6500. A now of 1500 gives 5000, or 4500
// when unclamped.
int64_t TimeCounter::GetTotalAt(int64_t now, bool unclamped) const {
  const int64_t elapsed = now - ms_;
  return offsetMs_ + (unclamped ? elapsed : std::max<int64_t>(0, elapsed));
}
// ElapsedAt has no floor, so these numeric readings match the unclamped GetTotalAt and can fall
// below the offset when now precedes the start.
double TimeCounter::GetSecondsAt(int64_t now) const { return ElapsedAt(now) / 1000.0; }
double TimeCounter::GetMinutesAt(int64_t now) const { return ElapsedAt(now) / 60000.0; }
double TimeCounter::GetHoursAt(int64_t now) const { return ElapsedAt(now) / 3600000.0; }
std::string TimeCounter::LongTextAt(int64_t now) const { return LongTextOf(ElapsedAt(now)); }
std::string TimeCounter::ShortTextAt(int64_t now) const { return ShortTextOf(ElapsedAt(now)); }
std::string TimeCounter::HoursTextAt(int64_t now) const { return HoursTextOf(ElapsedAt(now)); }
std::string TimeCounter::MinutesTextAt(int64_t now) const { return MinutesTextOf(ElapsedAt(now)); }
std::string TimeCounter::SecondsTextAt(int64_t now) const { return SecondsTextOf(ElapsedAt(now)); }
std::string TimeCounter::HundredthsTextAt(int64_t now) const { return HundredthsTextOf(ElapsedAt(now)); }

std::string TimeCounter::LongTextOf(int64_t t) {
  const Fields f = FieldsOf(t);
  return std::to_string(f.hours) + "h " + TwoDigits(f.minutes) + "m " + TwoDigits(f.seconds) + "s " +
         TwoDigits(f.hundredths) + "ms";
}

std::string TimeCounter::ShortTextOf(int64_t t) {
  const Fields f = FieldsOf(t);
  return std::to_string(f.hours) + ":" + TwoDigits(f.minutes) + ":" + TwoDigits(f.seconds) + "'" +
         TwoDigits(f.hundredths);
}

std::string TimeCounter::HoursTextOf(int64_t t) { return std::to_string(FieldsOf(t).hours); }
// Minutes within the hour, not the total: 3723450 ms gives "02", not "62".
std::string TimeCounter::MinutesTextOf(int64_t t) { return TwoDigits(FieldsOf(t).minutes); }
std::string TimeCounter::SecondsTextOf(int64_t t) { return TwoDigits(FieldsOf(t).seconds); }
std::string TimeCounter::HundredthsTextOf(int64_t t) { return TwoDigits(FieldsOf(t).hundredths); }
