#include "platform/date_time.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace platform {
namespace {

class FixedZone : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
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

TEST_F(FixedZone, MonthNamesIgnoreTheLocale) {
  // Whatever locale is installed, the stored text stays English.
  const char* previous = std::setlocale(LC_TIME, nullptr);
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_TIME, "de_DE.UTF-8");
  EXPECT_EQ(DateText(1772719629), "05 Mar 2026");
  std::setlocale(LC_TIME, saved.c_str());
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
