#include "plandb/helpers/layers.h"

#include <cwchar>

namespace {

// A true colour: the colour method "by red, green and blue" in the top byte.
constexpr unsigned long kTrueColourMethod = 0xC2000000ul;

// Leading blanks, a sign and digits, as the C library reads an int; 0 without digits.
int leadingInt(const CString& text) {
  return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

}  // namespace

int M_GetColorbyText(CString text, unsigned long& colour) {
  const int first = text.Find(L',');
  if (first < 0) return 0;
  const int second = text.Find(L',', first + 1);
  if (second < 0) return 0;
  const CString blue = text.Mid(second + 1);
  if (blue.IsEmpty()) return 0;
  const unsigned long r = leadingInt(text.Left(first)) & 0xFF;
  const unsigned long g = leadingInt(text.Mid(first + 1, second - first - 1)) & 0xFF;
  const unsigned long b = leadingInt(blue) & 0xFF;
  colour = kTrueColourMethod | r << 16 | g << 8 | b;
  return 1;
}
