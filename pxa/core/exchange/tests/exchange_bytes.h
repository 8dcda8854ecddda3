// Exchange-file bytes built by hand: little-endian numbers and archive strings, for fixtures
// written byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/base/archive.h"
#include "host/base/file.h"

class ExchangeBytes {
 public:
  ExchangeBytes& i32(std::int32_t v) { return raw(&v, 4); }
  ExchangeBytes& u32(std::uint32_t v) { return raw(&v, 4); }
  ExchangeBytes& f64(double v) { return raw(&v, 8); }
  ExchangeBytes& point(double x, double y, double z) { return f64(x).f64(y).f64(z); }
  // A marked UTF-16 string, its length in the one-byte or three-byte form.
  ExchangeBytes& str(const std::u16string& s) {
    bytes_.insert(bytes_.end(), {0xFF, 0xFE, 0xFF});
    if (s.size() < 255) {
      bytes_.push_back(static_cast<BYTE>(s.size()));
    } else {
      bytes_.push_back(0xFF);
      const std::uint16_t n = static_cast<std::uint16_t>(s.size());
      raw(&n, 2);
    }
    for (char16_t c : s) {
      bytes_.push_back(static_cast<BYTE>(c & 0xFF));
      bytes_.push_back(static_cast<BYTE>(c >> 8));
    }
    return *this;
  }
  // The unmarked 8-bit form: a length byte and the bytes.
  ExchangeBytes& ansi(const std::string& s) {
    bytes_.push_back(static_cast<BYTE>(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
  }
  ExchangeBytes& bytes(std::initializer_list<BYTE> b) {
    bytes_.insert(bytes_.end(), b);
    return *this;
  }
  ExchangeBytes& append(const ExchangeBytes& other) {
    bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
    return *this;
  }
  ExchangeBytes& cut(std::size_t drop) {
    bytes_.resize(bytes_.size() - drop);
    return *this;
  }
  const std::vector<BYTE>& get() const { return bytes_; }

 private:
  ExchangeBytes& raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const BYTE*>(p);
    bytes_.insert(bytes_.end(), b, b + n);
    return *this;
  }
  std::vector<BYTE> bytes_;
};

// What a record writes when stored into memory.
template <class Record>
std::vector<BYTE> storedBytes(Record& record) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    record.Serialize(ar);
  }
  return memory.bytes();
}

// Loads a record from bytes; true when the archive read them all, and no more.
template <class Record>
bool loadInto(const std::vector<BYTE>& bytes, Record& record) {
  CMemFile memory(bytes);
  CArchive ar(&memory, CArchive::load);
  record.Serialize(ar);
  return ar.ok() && ar.remaining() == 0;
}
