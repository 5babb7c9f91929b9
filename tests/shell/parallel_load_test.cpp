#include "shell/parallel_load.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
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

// A machine out of threads (a process limit reached) still loads everything, on the
// calling thread and whatever workers it got, instead of ending the process.
[[noreturn]] void LoadWithoutSpareThreads() {
  // Root is exempt from the process limit; an unprivileged user is not.
  if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(2);
  const rlimit one{1, 1};
  if (::setrlimit(RLIMIT_NPROC, &one) != 0) std::_Exit(3);
  auto results = LoadInParallel<size_t>(64, [](size_t i) { return std::make_shared<size_t>(i); });
  for (size_t i = 0; i < results.size(); ++i) {
    if (!results[i] || *results[i] != i) std::_Exit(4);
  }
  std::_Exit(results.size() == 64 ? 0 : 5);
}

TEST(ParallelLoad, LoadsOnTheCallingThreadWhenNoWorkerCanStart) {
  EXPECT_EXIT(LoadWithoutSpareThreads(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
