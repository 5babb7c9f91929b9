#pragma once
#include <ctime>
#include <functional>
#include <string>

namespace platform {

// The current date as "%d %b %Y" (English month abbreviations, whatever the locale),
// for example "05 Mar 2026".
std::string CurrentDate();
// The current time as "%H:%M:%S".
std::string CurrentTime();
// Formats a given moment the same way (local time).
std::string DateText(std::time_t t);
std::string TimeText(std::time_t t);
// Tests install a fixed "now"; an empty function restores the real one.
void SetNowSource(std::function<std::time_t()> now);

}  // namespace platform
