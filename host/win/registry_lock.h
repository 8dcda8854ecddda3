// The registry file's lock for one change, so that sessions sharing the file change it one at a
// time: an exclusive flock on the file that the path names while it is held. The file is replaced
// by rename, so a lock taken on a file replaced meanwhile is given up and taken again on the new
// one. A missing file is made, empty, to be locked.
#pragma once

#include <string>

class RegistryFileLock {
 public:
  explicit RegistryFileLock(const wchar_t* path);
  ~RegistryFileLock();
  RegistryFileLock(const RegistryFileLock&) = delete;
  RegistryFileLock& operator=(const RegistryFileLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Why the lock could not be taken, as the system says it ("Is a directory").
  const std::wstring& error() const { return error_; }

 private:
  int fd_ = -1;
  std::wstring error_;
};
