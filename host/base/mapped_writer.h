// A new file written through a writable mapped view of a given size: the bytes are placed where
// they belong, the file is cut to the bytes written and only then replaces the target (through a
// FileReplacement, so that a failure leaves the old file as it was).
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "host/base/file_writer.h"

class PxaMappedWriter {
 public:
  // Creates the file's replacement with room for `size` bytes, all zero, and maps it.
  PxaMappedWriter(const wchar_t* path, std::size_t size);
  ~PxaMappedWriter();  // an unfinished file leaves the target as it was
  PxaMappedWriter(const PxaMappedWriter&) = delete;
  PxaMappedWriter& operator=(const PxaMappedWriter&) = delete;

  // The view is there to write to (a size of 0 has an empty one).
  bool ok() const { return ok_; }
  std::span<char> bytes() { return {data_, size_}; }
  // Unmaps, keeps the first `written` bytes (no more than the size) and makes them the target's
  // content; false with error() when it cannot.
  bool finish(std::size_t written);
  // Why the file could not be written, as a phrase for a message.
  const std::wstring& error() const { return error_; }

 private:
  bool fail(int errorNumber);
  void unmap();

  FileReplacement file_;
  char* data_ = nullptr;
  std::size_t size_ = 0;
  bool ok_ = false;
  std::wstring error_;
};
