// AcDbHandle: the 64-bit handle that names an object in its drawing for good.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class AcDbHandle {
 public:
  AcDbHandle() = default;
  AcDbHandle(std::uint64_t value) : value_(value) {}
  // Reads hexadecimal text ("2A", "2a"); anything else gives the null handle.
  explicit AcDbHandle(const wchar_t* hexText);

  bool isNull() const { return value_ == 0; }
  void setNull() { value_ = 0; }
  std::uint64_t value() const { return value_; }
  AcDbHandle& operator++() {
    ++value_;
    return *this;
  }
  void increment() { ++value_; }

  // Upper-case hexadecimal without leading zeros ("2A"); "0" for the null handle.
  std::wstring text() const;
  // Writes text() into a buffer of `size` characters; false when it does not fit.
  bool getIntoAsciiBuffer(wchar_t* buffer, std::size_t size) const;
  // Parses hexadecimal text of at most 16 digits; false (and the handle untouched) otherwise.
  static bool fromText(const wchar_t* hexText, AcDbHandle& handle);

  friend bool operator==(AcDbHandle a, AcDbHandle b) { return a.value_ == b.value_; }
  friend bool operator!=(AcDbHandle a, AcDbHandle b) { return a.value_ != b.value_; }
  friend bool operator<(AcDbHandle a, AcDbHandle b) { return a.value_ < b.value_; }
  friend bool operator>(AcDbHandle a, AcDbHandle b) { return a.value_ > b.value_; }

 private:
  std::uint64_t value_ = 0;
};
