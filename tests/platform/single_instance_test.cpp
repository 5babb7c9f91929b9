#include "platform/single_instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace platform {
namespace {

class FolderLock : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = std::filesystem::temp_directory_path() / ("wimsels_lock_" + std::to_string(::getpid()));
    std::filesystem::remove_all(base_);
    std::filesystem::create_directories(Folder());
  }
  void TearDown() override {
    ReleaseSingleInstance();
    std::filesystem::remove_all(base_);
  }
  std::string Folder() const { return (base_ / "Data").string(); }
  // Whether another holder (a separate open of the folder, as a second process would
  // have) can take the lock right now.
  bool OtherCanLock() const {
    const int fd = ::open(Folder().c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return ok;
  }
  std::filesystem::path base_;
};

TEST_F(FolderLock, HeldForTheRunAndFreedOnRelease) {
  ASSERT_TRUE(AcquireSingleInstance(Folder()));
  EXPECT_FALSE(OtherCanLock());
  EXPECT_TRUE(AcquireSingleInstance(Folder())) << "the holder asking again keeps it";
  ReleaseSingleInstance();
  EXPECT_TRUE(OtherCanLock());
}

// However the second start reaches the folder, it meets the first one's lock.
TEST_F(FolderLock, ASecondInstanceIsRefusedOnEveryWayToTheFolder) {
  std::filesystem::create_symlink(Folder(), base_ / "link");
  std::filesystem::create_directories(base_ / "other");
  std::filesystem::create_symlink("../Data", base_ / "other/Data");
  const std::string ways[] = {Folder(), Folder() + "/", (base_ / "link").string(),
                              (base_ / "other/Data/").string(), (base_ / "other/../Data").string()};
  for (const std::string& way : ways) {
    SCOPED_TRACE(way);
    const int fd = ::open(Folder().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(AcquireSingleInstance(way));
    ::close(fd);  // the other instance ends: its lock goes with it
    EXPECT_TRUE(AcquireSingleInstance(way));
    ReleaseSingleInstance();
  }
}

TEST_F(FolderLock, AFolderWeMayNotWriteStillLocks) {
  // The running instance holds a folder that the second start may only read (another
  // user's, or read-only).
  ASSERT_EQ(::chmod(Folder().c_str(), 0555), 0);
  const int holder = ::open(Folder().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
  // The second start runs in a child process, as an ordinary user when we are root
  // (root could write the folder anyway).
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(3);
    if (::access(Folder().c_str(), W_OK) == 0) ::_exit(4);
    if (::access(Folder().c_str(), R_OK) != 0) ::_exit(5);
    ::_exit(AcquireSingleInstance(Folder()) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::close(holder);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 5) GTEST_SKIP() << "an ordinary user cannot reach the temporary folder";
  EXPECT_NE(WEXITSTATUS(status), 3) << "could not become an ordinary user";
  EXPECT_NE(WEXITSTATUS(status), 4) << "the folder was writable after all";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the second start was let through";
}

// A data folder that is not there takes no lock; the start-up says what is wrong.
TEST_F(FolderLock, AMissingFolderRefusesNothing) {
  EXPECT_TRUE(AcquireSingleInstance("/nonexistent-folder/Data/"));
}

TEST(ProgramFolder, BecomesTheWorkingFolder) {
  const auto before = std::filesystem::current_path();
  EnterProgramFolder();
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical("/proc/self/exe").parent_path());
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace platform
