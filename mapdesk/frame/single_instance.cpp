/*
 * Guards against a second copy with an exclusive, non-blocking flock on a per-user file. The
 * kernel drops the lock with its descriptor, so a crash leaves nothing stale.
 */
#include "mapdesk/frame/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

SingleInstanceLock::SingleInstanceLock(const std::string& name) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime)
    path_ = std::string(runtime) + "/" + name + ".lock";
  else
    path_ = "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
}

SingleInstanceLock::~SingleInstanceLock() {
  // Closing releases the lock; the file stays, since only the lock on it counts.
  if (fd_ >= 0) close(fd_);
}

bool SingleInstanceLock::acquire() {
  if (fd_ >= 0) return true;
  const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // without a place for the lock every copy runs
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}
