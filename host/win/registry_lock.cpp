/*
 * Opens the file, waits for an exclusive flock on it, then checks that the path still names that
 * file and starts again if not. The constructor does all this and may block. On failure fd_ stays
 * -1 and error_ holds the reason; otherwise the destructor ends the lock.
 */
#include "host/win/registry_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"

namespace {

std::wstring systemError() { return utf8ToWideLenient(std::strerror(errno)); }

constexpr int kAttempts = 1000;

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

RegistryFileLock::RegistryFileLock(const wchar_t* path) {
  const std::string file = nativePath(path);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
      error_ = systemError();
      return;
    }
    int locked;
    // A signal can interrupt the wait; that is no failure.
    while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {}
    struct stat held, named;
    if (locked != 0 || ::fstat(fd, &held) != 0) {
      // Read before close, which may change errno.
      error_ = systemError();
      ::close(fd);
      return;
    }
    // Another session may have renamed a new file into place during the wait; a lock on the old
    // one would not hold off those who open the new.
    if (::stat(file.c_str(), &named) == 0 && sameFile(held, named)) {
      fd_ = fd;
      return;
    }
    ::close(fd);  // replaced or removed meanwhile: taken again on what the path names now
  }
  error_ = L"the file is replaced faster than it can be locked";
}

RegistryFileLock::~RegistryFileLock() {
  // Closing the descriptor releases the flock.
  if (fd_ >= 0) ::close(fd_);
}
