/*
 * Holds the out-of-line members of a wide string kept in a single std::wstring. Searches and
 * part-taking members leave the text alone and return a position or a new string; editing members
 * change it in place and return the string for chaining, or a count or length. Null sets and
 * substrings become empty views through setOf, and positions are clamped or tested before they
 * reach std::wstring, whose own calls would throw on them or be undefined. Code that writes a
 * shorter text through GetBuffer must call ReleaseBuffer afterwards, or the length keeps counting
 * the padding.
 */
#include "host/base/cstring.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>
#include <cwctype>
#include <ostream>

#include "host/base/codepage.h"
#include "host/base/format.h"

namespace {

// White space as the framework's trim sees it.
constexpr const wchar_t* kWhiteSpace = L" \t\n\v\f\r\u00A0\u3000";

int clampTo(int value, int low, int high) {
  return value < low ? low : (value > high ? high : value);
}

// The view borrows the caller's characters and ends at the first terminator, so it must not
// outlive the pointer.
std::wstring_view setOf(const wchar_t* set) {
  return set ? std::wstring_view(set) : std::wstring_view();
}

}  // namespace

// Takes exactly length characters, terminators among them included, so the caller must have that
// many readable.
CString::CString(const wchar_t* text, int length) {
  if (text && length > 0) s_.assign(text, length);
}

CString::CString(const char* utf8) : s_(utf8 ? utf8ToWideLenient(utf8) : std::wstring()) {}

wchar_t CString::GetAt(int index) const {
  return index >= 0 && index < GetLength() ? s_[index] : L'\0';
}

void CString::SetAt(int index, wchar_t c) {
  if (index >= 0 && index < GetLength()) s_[index] = c;
}

void CString::FormatRaw(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  // The new text is built before s_ is replaced, so an argument may point into this string's own
  // text.
  s_ = formatWideV(format, args);
  va_end(args);
}

void CString::AppendFormatRaw(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  s_ += formatWideV(format, args);
  va_end(args);
}

int CString::Compare(const wchar_t* t) const { return std::wcscmp(s_.c_str(), t ? t : L""); }

// Compares the lower-case forms unit by unit, as the current C locale defines them: "abc" against
// "ABD" differs at c and d and gives -1.
int CString::CompareNoCase(const wchar_t* t) const {
  const wchar_t* a = s_.c_str();
  const wchar_t* b = t ? t : L"";
  for (;; ++a, ++b) {
    wint_t ca = std::towlower(*a), cb = std::towlower(*b);
    if (ca != cb) return ca < cb ? -1 : 1;
    // Both units are equal here, so a zero means that both texts end together. If only one had
    // ended, its zero would have sorted it first above.
    if (ca == 0) return 0;
  }
}

int CString::Find(wchar_t c, int start) const {
  if (start < 0) start = 0;
  if (start > GetLength()) return -1;
  size_t at = s_.find(c, start);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const {
  if (start < 0) start = 0;
  // A start equal to the length goes on to the search, where an empty or null sub is found at that
  // very position.
  if (start > GetLength()) return -1;
  size_t at = s_.find(setOf(sub), start);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t c) const {
  size_t at = s_.rfind(c);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* set) const {
  std::wstring_view chars = setOf(set);
  if (chars.empty()) return -1;
  size_t at = s_.find_first_of(chars);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  // The start is clamped first so that the room left for count cannot be negative. On "hello",
  // Mid(3, 10) cuts count to 2 and gives "lo", while Mid(-2, 3) starts at 0 and gives "hel".
  first = clampTo(first, 0, GetLength());
  count = clampTo(count, 0, GetLength() - first);
  return CString(s_.substr(first, count));
}

CString CString::Left(int count) const {
  return CString(s_.substr(0, clampTo(count, 0, GetLength())));
}

CString CString::Right(int count) const {
  count = clampTo(count, 0, GetLength());
  return CString(s_.substr(GetLength() - count));
}

CString CString::SpanIncluding(const wchar_t* set) const {
  // With every character in the set, end is npos and substr takes the whole text; with an empty
  // set, end is 0 and the result is empty.
  size_t end = s_.find_first_not_of(setOf(set));
  return CString(s_.substr(0, end));
}

CString CString::SpanExcluding(const wchar_t* set) const {
  std::wstring_view chars = setOf(set);
  size_t end = chars.empty() ? std::wstring::npos : s_.find_first_of(chars);
  return CString(s_.substr(0, end));
}

// Skips leading delimiters, so empty tokens are not returned. On "a,,b" with "," and start 0 the
// calls give "a" (start 2), then "b" (start 5), then an empty string with start -1. The last token
// itself does not set -1; only the call that finds nothing does.
CString CString::Tokenize(const wchar_t* delimiters, int& start) const {
  std::wstring_view chars = setOf(delimiters);
  if (start >= 0 && start < GetLength()) {
    size_t from = chars.empty() ? start : s_.find_first_not_of(chars, start);
    if (from != std::wstring::npos) {
      size_t end = chars.empty() ? std::wstring::npos : s_.find_first_of(chars, from);
      if (end == std::wstring::npos) end = s_.size();
      start = static_cast<int>(end) + 1;
      return CString(s_.substr(from, end - from));
    }
  }
  start = -1;
  return CString();
}

// Cutting the right end first leaves fewer characters for TrimLeft to move.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t c) { return TrimRight(c).TrimLeft(c); }
CString& CString::Trim(const wchar_t* set) { return TrimRight(set).TrimLeft(set); }
CString& CString::TrimLeft() { return TrimLeft(kWhiteSpace); }
CString& CString::TrimRight() { return TrimRight(kWhiteSpace); }

CString& CString::TrimLeft(wchar_t c) {
  // A zero c makes an empty set, and then nothing is trimmed.
  const wchar_t set[2] = {c, 0};
  return TrimLeft(set);
}

CString& CString::TrimRight(wchar_t c) {
  const wchar_t set[2] = {c, 0};
  return TrimRight(set);
}

CString& CString::TrimLeft(const wchar_t* set) {
  std::wstring_view chars = setOf(set);
  if (chars.empty()) return *this;
  size_t from = s_.find_first_not_of(chars);
  // If the text holds nothing but set characters, from is npos and erase removes it all.
  s_.erase(0, from);
  return *this;
}

CString& CString::TrimRight(const wchar_t* set) {
  std::wstring_view chars = setOf(set);
  if (chars.empty()) return *this;
  size_t last = s_.find_last_not_of(chars);
  s_.erase(last == std::wstring::npos ? 0 : last + 1);
  return *this;
}

int CString::Replace(wchar_t from, wchar_t to) {
  int count = 0;
  for (wchar_t& c : s_)
    if (c == from) {
      c = to;
      ++count;
    }
  return count;
}

// Searches the old text while building the new one apart, so inserted text is not searched again:
// "aaa" with "aa" replaced by "a" gives "aa" and a count of 1. As s_ stays unchanged until the
// end, from and to may point into it.
int CString::Replace(const wchar_t* from, const wchar_t* to) {
  std::wstring_view old = setOf(from);
  std::wstring_view replacement = setOf(to);
  if (old.empty()) return 0;
  int count = 0;
  std::wstring out;
  size_t pos = 0;
  for (size_t at; (at = s_.find(old, pos)) != std::wstring::npos; pos = at + old.size()) {
    out.append(s_, pos, at - pos);
    out.append(replacement);
    ++count;
  }
  if (count == 0) return 0;
  out.append(s_, pos);
  s_ = std::move(out);
  return count;
}

int CString::Remove(wchar_t c) {
  size_t before = s_.size();
  std::erase(s_, c);
  return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, wchar_t c) {
  s_.insert(s_.begin() + clampTo(index, 0, GetLength()), c);
  return GetLength();
}

int CString::Insert(int index, const wchar_t* t) {
  s_.insert(clampTo(index, 0, GetLength()), setOf(t));
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  // An index at or past the end removes nothing, and count is cut to what remains: Delete(3, 10)
  // on "hello" leaves "hel" and returns 3.
  if (index < GetLength() && count > 0) s_.erase(index, clampTo(count, 0, GetLength() - index));
  return GetLength();
}

CString& CString::MakeUpper() {
  for (wchar_t& c : s_) c = static_cast<wchar_t>(std::towupper(c));
  return *this;
}

CString& CString::MakeLower() {
  for (wchar_t& c : s_) c = static_cast<wchar_t>(std::towlower(c));
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(s_.begin(), s_.end());
  return *this;
}

wchar_t* CString::GetBuffer(int minLength) {
  // The string itself grows, filled with zeros, so GetLength counts the padding until
  // ReleaseBuffer cuts it off.
  if (minLength > GetLength()) s_.resize(minLength);
  return s_.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  s_.resize(length > 0 ? length : 0);
  return s_.data();
}

// Only shortens: a newLength above the current length has no effect. After GetBuffer(10) on "abc"
// the length is 10, and ReleaseBuffer() finds the first zero and brings it back to 3.
void CString::ReleaseBuffer(int newLength) {
  size_t length = newLength < 0 ? std::wcslen(s_.c_str()) : static_cast<size_t>(newLength);
  if (length < s_.size()) s_.resize(length);
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const wchar_t* b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const wchar_t* a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const CString& a, wchar_t b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(wchar_t a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

std::ostream& operator<<(std::ostream& os, const CString& s) { return os << wideToUtf8(s.str()); }
