#include "shell/parallel_load.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(ParallelLoad, ResultsKeepTheirIndexOrder) {
  for (size_t count : {size_t(0), size_t(1), size_t(7), size_t(300)}) {
    auto results = LoadInParallel<size_t>(count, [](size_t i) { return std::make_shared<size_t>(i * 3); });
    ASSERT_EQ(results.size(), count);
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(*results[i], i * 3) << i;
  }
}

TEST(ParallelLoad, TheFirstFailureInIndexOrderIsRaised) {
  try {
    LoadInParallel<int>(200, [](size_t i) -> std::shared_ptr<int> {
      if (i == 150 || i == 40 || i == 199)
        throw std::runtime_error("Failed to load image " + std::to_string(i));
      return std::make_shared<int>(int(i));
    });
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Failed to load image 40");
  }
}

}  // namespace
