#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

namespace platform {
namespace {
int gLockFd = -1;
}  // namespace

bool AcquireSingleInstance(const std::string& lockPath) {
  if (gLockFd >= 0) return true;  // this process already holds it
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file another user made (or a read-only folder that has one) still locks:
  // flock needs no write access.
  if (fd < 0) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  // A folder we cannot write to must not keep the game from starting: without a lock
  // file there is no second instance to detect.
  if (fd < 0) return true;
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return !held;
  }
  gLockFd = fd;
  return true;
}

void ReleaseSingleInstance() {
  if (gLockFd < 0) return;
  ::flock(gLockFd, LOCK_UN);
  ::close(gLockFd);
  gLockFd = -1;
}

void EnterProgramFolder() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return;
  std::string folder(path, size_t(n));
  const size_t slash = folder.rfind('/');
  if (slash == std::string::npos) return;
  folder.resize(slash == 0 ? 1 : slash);
  // Staying in the current folder is the best there is when this fails.
  (void)::chdir(folder.c_str());
}

}  // namespace platform
