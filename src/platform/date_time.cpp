/*
 * Turns a moment into zero-padded local date and time text. The current-time functions take their
 * moment from a replaceable source, then share the formatting with callers who pass their own.
 */
#include "platform/date_time.h"

#include <cstdio>

namespace platform {
namespace {

std::function<std::time_t()>& NowSource() {
  static std::function<std::time_t()> source;
  return source;
}

std::time_t Now() {
  auto& source = NowSource();
  return source ? source() : std::time(nullptr);
}

std::tm Local(std::time_t t) {
  std::tm parts{};
  localtime_r(&t, &parts);
  return parts;
}

}  // namespace

std::string DateText(std::time_t t) {
  // Month names are fixed English abbreviations: stored high-score rows must read the
  // same whatever the machine's locale.
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::tm parts = Local(t);
  // A month outside the table falls back to January, so the lookup stays in bounds.
  const int month = parts.tm_mon >= 0 && parts.tm_mon < 12 ? parts.tm_mon : 0;
  char text[32];
  // tm_year counts from 1900, so 126 prints as 2026.
  std::snprintf(text, sizeof text, "%02d %s %04d", parts.tm_mday, kMonths[month], parts.tm_year + 1900);
  return text;
}

std::string TimeText(std::time_t t) {
  const std::tm parts = Local(t);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", parts.tm_hour, parts.tm_min, parts.tm_sec);
  return text;
}

// Each call reads the moment anew; for a matching pair, pass one time_t to DateText and TimeText.
std::string CurrentDate() { return DateText(Now()); }
std::string CurrentTime() { return TimeText(Now()); }

void SetNowSource(std::function<std::time_t()> now) { NowSource() = std::move(now); }

}  // namespace platform
