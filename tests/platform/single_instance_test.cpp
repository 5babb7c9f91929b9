#include "platform/single_instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

TEST_F(LockFile, ALockFileWeMayNotWriteStillLocks) {
  // The running instance holds a lock file that the second start may only read (made
  // by another user, or left read-only).
  { std::ofstream(path_) << ""; }
  ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
  const int holder = ::open(path_.c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
  // The second start runs in a child process, as an ordinary user when we are root
  // (root could write the file anyway).
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(3);
    if (::access(path_.c_str(), W_OK) == 0) ::_exit(4);
    if (::access(path_.c_str(), R_OK) != 0) ::_exit(5);
    ::_exit(AcquireSingleInstance(path_) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::close(holder);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 5) GTEST_SKIP() << "an ordinary user cannot reach the temporary folder";
  EXPECT_NE(WEXITSTATUS(status), 3) << "could not become an ordinary user";
  EXPECT_NE(WEXITSTATUS(status), 4) << "the file was writable after all";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the second start was let through";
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
