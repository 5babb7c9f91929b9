/*
 * Checks that the caps-lock query follows the shared input state and that the window calls can be
 * made with no window open.
 */
#include "foundation/window_helpers.h"

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/input.h"

namespace {

TEST(WindowHelpersTest, CapsLockFollowsTheInputState) {
  platform::In().OnCapsLock(true);
  EXPECT_TRUE(CapsLockOn());
  platform::In().OnCapsLock(false);
  EXPECT_FALSE(CapsLockOn());
  // The input state outlives the test, so it is put back for the next one.
  platform::In().Reset();
}

TEST(WindowHelpersTest, WindowCallsAreSafeWithoutAWindow) {
  EnableMinimizeBox();
  EnableMaximizeBox();
  CentreWindow(800, 600);
  EXPECT_FALSE(IsWindowMinimized(platform::ActiveWindow()));
}

}  // namespace
