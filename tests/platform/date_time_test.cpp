/*
 * Checks that dates and times are written in one fixed English form whatever the locale, and that
 * the current time can be replaced. The fixture pins the time zone to UTC, because the expected
 * texts hold only there, and afterwards restores both the zone and the real time source. A helper
 * switches the C library to German month names for the locale test.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace platform {
namespace {

class FixedZone : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // The value is copied because the setenv below may invalidate the pointer from getenv. hadTz_
    // keeps an unset TZ apart from an empty one.
    savedTz_ = tz ? tz : "";
    hadTz_ = tz != nullptr;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    if (hadTz_)
      setenv("TZ", savedTz_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    SetNowSource(nullptr);
  }
  std::string savedTz_;
  bool hadTz_ = false;
};

TEST_F(FixedZone, FormatsDayMonthYearAndTime) {
  struct Case {
    std::time_t t;
    const char* date;
    const char* time;
  } cases[] = {
      {1772719629, "05 Mar 2026", "14:07:09"},
      {946684799, "31 Dec 1999", "23:59:59"},
      {0, "01 Jan 1970", "00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateText(c.t), c.date);
    EXPECT_EQ(TimeText(c.t), c.time);
  }
}

// Switches LC_TIME to German for the test's lifetime, building the locale into a
// temporary folder when the machine has none installed. Empty name when neither works.
class GermanTime {
 public:
  GermanTime() {
    // The name is copied because a later setlocale call may overwrite the string returned here.
    const char* previous = std::setlocale(LC_TIME, nullptr);
    saved_ = previous ? previous : "C";
    // A failed setlocale returns null and leaves the locale unchanged. On success folder_ stays
    // empty, so the destructor has nothing to delete.
    if (std::setlocale(LC_TIME, "de_DE.UTF-8")) return;
    folder_ = std::filesystem::temp_directory_path() / ("wimsels_locale_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    const std::string build =
        "localedef -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(build.c_str()) != 0) return;
    // LOCPATH makes the C library look for locales in this folder, so it must be set before the
    // second attempt.
    setenv("LOCPATH", folder_.c_str(), 1);
    std::setlocale(LC_TIME, "de_DE.UTF-8");
  }
  ~GermanTime() {
    std::setlocale(LC_TIME, saved_.c_str());
    unsetenv("LOCPATH");
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  // The abbreviated month the C library itself gives for t, in the current LC_TIME.
  static std::string LibraryMonth(std::time_t t) {
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[32] = {};
    std::strftime(text, sizeof text, "%b", &parts);
    return text;
  }

 private:
  std::string saved_;
  std::filesystem::path folder_;
};

TEST_F(FixedZone, MonthNamesIgnoreTheLocale) {
  const std::time_t december = 946684799;  // 31 Dec 1999: "Dez" in German
  GermanTime german;
  // If the library still says "Dec", the switch did not take hold and the checks below would pass
  // without proving anything.
  if (GermanTime::LibraryMonth(december) == "Dec") GTEST_SKIP() << "no German locale could be made here";
  EXPECT_EQ(DateText(december), "31 Dec 1999");
  EXPECT_EQ(TimeText(december), "23:59:59");
}

TEST_F(FixedZone, NowIsInjectable) {
  SetNowSource([] { return std::time_t(946684799); });
  EXPECT_EQ(CurrentDate(), "31 Dec 1999");
  EXPECT_EQ(CurrentTime(), "23:59:59");
  SetNowSource(nullptr);
  EXPECT_NE(CurrentDate(), "31 Dec 1999");
}

}  // namespace
}  // namespace platform
