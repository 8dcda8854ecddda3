/*
 * Compares and upper-cases names by folding only a to z, so the locale plays no part and é does
 * not match É.
 */
#include "host/rx/nocase.h"

namespace {

wchar_t upperLatin(wchar_t c) { return (c >= L'a' && c <= L'z') ? c - L'a' + L'A' : c; }

}  // namespace

bool rxEqualNoCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upperLatin(a[i]) != upperLatin(b[i])) return false;
  return true;
}

std::wstring rxUpper(std::wstring_view text) {
  std::wstring out(text);
  for (wchar_t& c : out) c = upperLatin(c);
  return out;
}
