/*
 * Fills a replacement file through a shared view and swaps it in at the end. The constructor sizes
 * and maps it, the caller writes into the view, and finish() unmaps, cuts and commits, in that
 * order. A failure leaves ok_ false, which makes finish() refuse.
 */
#include "host/base/mapped_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

#include "host/base/codepage.h"

PxaMappedWriter::PxaMappedWriter(const wchar_t* path, std::size_t size) : file_(path) {
  if (!file_.ok()) {
    error_ = file_.error();
    return;
  }
  if (::ftruncate(file_.fd(), static_cast<off_t>(size)) != 0) {
    fail(errno);
    return;
  }
  // mmap refuses a length of zero, so an empty file stays unmapped yet ok.
  if (size > 0) {
    void* mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file_.fd(), 0);
    if (mapped == MAP_FAILED) {
      fail(errno);
      return;
    }
    data_ = static_cast<char*>(mapped);
    size_ = size;
  }
  ok_ = true;
}

PxaMappedWriter::~PxaMappedWriter() { unmap(); }

void PxaMappedWriter::unmap() {
  if (data_) ::munmap(data_, size_);
  data_ = nullptr;
}

bool PxaMappedWriter::fail(int errorNumber) {
  if (error_.empty()) error_ = utf8ToWideLenient(std::strerror(errorNumber));
  ok_ = false;
  return false;
}

bool PxaMappedWriter::finish(std::size_t written) {
  if (!ok_) return false;
  const std::size_t kept = std::min(written, size_);
  unmap();  // the shared view's pages are the file's: the replacement's sync writes them
  if (::ftruncate(file_.fd(), static_cast<off_t>(kept)) != 0) return fail(errno);
  if (!file_.commit()) {
    error_ = file_.error();
    ok_ = false;
    return false;
  }
  // A second finish() is refused, since the file is already committed.
  ok_ = false;
  return true;
}
