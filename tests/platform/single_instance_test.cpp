#include "platform/single_instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace platform {
namespace {

class LockFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ =
        (std::filesystem::temp_directory_path() / ("wimsels_lock_" + std::to_string(::getpid()))).string();
  }
  void TearDown() override {
    ReleaseSingleInstance();
    std::filesystem::remove(path_);
  }
  // Whether another holder (a separate open file, as a second process would have)
  // can take the lock right now.
  bool OtherCanLock() const {
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT, 0644);
    if (fd < 0) return false;
    const bool ok = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return ok;
  }
  std::string path_;
};

TEST_F(LockFile, HeldForTheRunAndFreedOnRelease) {
  ASSERT_TRUE(AcquireSingleInstance(path_));
  EXPECT_FALSE(OtherCanLock());
  EXPECT_TRUE(AcquireSingleInstance(path_)) << "the holder asking again keeps it";
  ReleaseSingleInstance();
  EXPECT_TRUE(OtherCanLock());
}

TEST_F(LockFile, ASecondInstanceIsRefused) {
  const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  EXPECT_FALSE(AcquireSingleInstance(path_));
  ::close(fd);  // the other instance ends: its lock goes with it
  EXPECT_TRUE(AcquireSingleInstance(path_));
}

TEST_F(LockFile, AnUnwritableFolderDoesNotStopTheGame) {
  EXPECT_TRUE(AcquireSingleInstance("/nonexistent-folder/wimsels.lock"));
}

TEST(ProgramFolder, BecomesTheWorkingFolder) {
  const auto before = std::filesystem::current_path();
  EnterProgramFolder();
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical("/proc/self/exe").parent_path());
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace platform
