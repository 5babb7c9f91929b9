/*
 * Checks that IsNull is true for empty shared pointers and for weak pointers whose object is gone.
 */
#include "foundation/is_null.h"

#include <gtest/gtest.h>

TEST(IsNullTest, EmptyAndLiveReferences) {
  std::shared_ptr<int> empty;
  auto live = std::make_shared<int>(3);
  EXPECT_TRUE(IsNull(empty));
  EXPECT_FALSE(IsNull(live));

  std::weak_ptr<int> back = live;
  EXPECT_FALSE(IsNull(back));
  live.reset();
  EXPECT_TRUE(IsNull(back));  // the owner is gone
}
