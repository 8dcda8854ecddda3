// A whole file mapped into memory for reading: the bytes are read where they lie, without a copy.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class PxaMappedFile {
 public:
  PxaMappedFile() = default;
  explicit PxaMappedFile(const wchar_t* path) { open(path); }
  ~PxaMappedFile();
  PxaMappedFile(const PxaMappedFile&) = delete;
  PxaMappedFile& operator=(const PxaMappedFile&) = delete;

  // Maps the whole file (either separator in the path) read-only; false, with the reason in
  // errorText(), when it cannot be opened or mapped. An empty file cannot be mapped.
  bool open(const wchar_t* path);
  void close();
  bool isOpen() const { return data_ != nullptr; }
  // The file's bytes; empty when none is mapped.
  std::string_view bytes() const { return {data_, size_}; }
  const std::wstring& errorText() const { return errorText_; }

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
  std::wstring errorText_;
};
