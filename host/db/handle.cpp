/*
 * Turns handles into hexadecimal text and back; fromText does all the parsing, also for the
 * constructor that takes text.
 */
#include "host/db/handle.h"

#include <cwchar>

AcDbHandle::AcDbHandle(const wchar_t* hexText) { fromText(hexText, *this); }

std::wstring AcDbHandle::text() const {
  // Sixteen digits hold any 64-bit value, and the seventeenth place is for the terminator.
  wchar_t buffer[17];
  std::swprintf(buffer, 17, L"%llX", static_cast<unsigned long long>(value_));
  return buffer;
}

bool AcDbHandle::getIntoAsciiBuffer(wchar_t* buffer, std::size_t size) const {
  std::wstring t = text();
  if (!buffer || size <= t.size()) return false;
  std::wmemcpy(buffer, t.c_str(), t.size() + 1);
  return true;
}

bool AcDbHandle::fromText(const wchar_t* hexText, AcDbHandle& handle) {
  if (!hexText || !*hexText) return false;
  std::uint64_t value = 0;
  int digits = 0;
  for (const wchar_t* p = hexText; *p; ++p) {
    int d;
    if (*p >= L'0' && *p <= L'9')
      d = *p - L'0';
    else if (*p >= L'a' && *p <= L'f')
      d = *p - L'a' + 10;
    else if (*p >= L'A' && *p <= L'F')
      d = *p - L'A' + 10;
    else
      return false;
    if (++digits > 16) return false;
    // A digit adds four bits: "2A" gives 2, then 2 * 16 + 10 = 42.
    value = value << 4 | static_cast<std::uint64_t>(d);
  }
  handle = AcDbHandle(value);
  return true;
}
