/*
 * Counts a parcel number on by splitting off its last one or two digits, adding the step and
 * formatting the sum behind the untouched prefix.
 */
#include "rgix/common/land_numbers.h"

namespace rgix {
namespace {

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

CString M_NextLandNo(const CString& first, int step) {
  const int length = first.GetLength();
  if (length < 2) return CString();
  const wchar_t last = first[length - 1];
  const wchar_t before = first[length - 2];
  // Only two digits are counted: "A-123" and 1 turn 23 into 24 behind "A-1".
  int digits = 0;
  if (isDigit(last)) digits = isDigit(before) ? 2 : 1;
  const CString prefix = first.Left(length - digits);
  int base = 0;
  for (int i = length - digits; i < length; ++i) base = base * 10 + (first[i] - L'0');
  CString number;
  number.Format(L"%s%02d", prefix.GetString(), base + step);
  return number;
}

}  // namespace rgix
