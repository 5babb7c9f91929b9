#include "shell/auto_pause.h"

#include <gtest/gtest.h>

namespace {
using A = AutoPause::Action;
}

TEST(AutoPause, PausesWhileSuspendedOrMinimisedAndResumesOnClickOnly) {
  AutoPause ap;
  int clicksAsked = 0;
  auto noClick = [&] {
    ++clicksAsked;
    return false;
  };
  auto click = [&] {
    ++clicksAsked;
    return true;
  };

  EXPECT_EQ(ap.Step(false, false, false, click), A::kNone);  // running: a click is not consumed
  EXPECT_EQ(clicksAsked, 0);
  clicksAsked = 0;
  EXPECT_EQ(ap.Step(true, false, false, click), A::kPause);    // focus lost
  EXPECT_EQ(ap.Step(true, false, false, click), A::kPause);    // repeated while it holds
  EXPECT_EQ(clicksAsked, 0);                                   // a click while unfocused is not read
  EXPECT_EQ(ap.Step(false, true, false, click), A::kPause);    // minimised
  EXPECT_EQ(ap.Step(false, false, false, noClick), A::kNone);  // restored, no click yet
  EXPECT_TRUE(ap.Paused());
  EXPECT_EQ(ap.Step(false, false, false, click), A::kResume);  // the click resumes
  EXPECT_FALSE(ap.Paused());
}

TEST(AutoPause, SwitchedOffDoesNotPause) {
  AutoPause ap;
  EXPECT_EQ(ap.Step(true, true, true, [] { return true; }), A::kNone);
  EXPECT_FALSE(ap.Paused());
}
