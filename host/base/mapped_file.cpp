/*
 * Maps a regular, non-empty file into memory read-only and keeps the view until it is closed. A
 * new open() first drops the previous view, so a failed one leaves nothing mapped and a reason in
 * the error text.
 */
#include "host/base/mapped_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"

namespace {

std::wstring reasonOf(int error) { return utf8ToWideLenient(std::strerror(error)); }

// Closes the descriptor on every exit; the mapping outlives it.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

PxaMappedFile::~PxaMappedFile() { close(); }

bool PxaMappedFile::open(const wchar_t* path) {
  close();
  errorText_.clear();
  Descriptor file{::open(nativePath(path).c_str(), O_RDONLY | O_CLOEXEC)};
  struct stat status {};
  if (file.fd < 0 || ::fstat(file.fd, &status) != 0) {
    errorText_ = reasonOf(errno);
    return false;
  }
  // A folder can be opened for reading too, and mmap refuses a length of zero, so both are turned
  // away here.
  if (!S_ISREG(status.st_mode) || status.st_size == 0) {
    errorText_ = S_ISREG(status.st_mode) ? L"The file is empty" : L"Not a file";
    return false;
  }
  const auto size = static_cast<std::size_t>(status.st_size);
  void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.fd, 0);
  if (mapped == MAP_FAILED) {
    errorText_ = reasonOf(errno);
    return false;
  }
  data_ = static_cast<const char*>(mapped);
  size_ = size;
  return true;
}

void PxaMappedFile::close() {
  if (data_) ::munmap(const_cast<char*>(data_), size_);
  // With the pointer cleared, a second close() unmaps nothing.
  data_ = nullptr;
  size_ = 0;
}
