// One copy of the program at a time: a lock file in the user's runtime folder, held while the
// program runs.
#pragma once

#include <string>

class SingleInstanceLock {
 public:
  // The lock file of that name in $XDG_RUNTIME_DIR, else in the temporary folder under the
  // user's id.
  explicit SingleInstanceLock(const std::string& name);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False when another copy holds the lock.
  bool acquire();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};
