/*
 * Turns numbers into wide text with the standard converters; fixedText falls back to CString
 * formatting when its stack buffer is too small.
 */
#include "plandb/helpers/number_texts.h"

#include <charconv>
#include <string>

namespace plandb {

CString fixedText(double value, int decimals) {
  char buffer[400];  // the largest double with nine decimals takes 320
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) {
    CString text;
    text.Format(L"%.*f", decimals, value);
    return text;
  }
  // Fixed notation gives plain ASCII, so widening char by char is enough.
  return CString(std::wstring(buffer, end));
}

CString wholeText(int value) { return CString(std::to_wstring(value)); }

}  // namespace plandb
