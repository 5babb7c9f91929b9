#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace platform {
namespace {
int gLockFd = -1;
}  // namespace

bool AcquireSingleInstance(const std::string& folder) {
  if (gLockFd >= 0) return true;  // this process already holds it
  char resolved[PATH_MAX];
  if (::realpath(folder.c_str(), resolved) == nullptr) return true;
  // Read access is enough: flock needs no write access, so a folder another user
  // owns (or a read-only one) still locks.
  const int fd = ::open(resolved, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
