// CString: the framework's wide text string, over std::wstring.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

class CString;

namespace cstring_detail {
// Format arguments pass through unchanged, except strings, which pass as const wchar_t*.
template <class T>
decltype(auto) passable(const T& v) {
  return v;
}
const wchar_t* passable(const CString& v);
inline const wchar_t* passable(const std::wstring& v) { return v.c_str(); }
}  // namespace cstring_detail

// Positions and counts are in wchar_t units. Out-of-range positions and counts are clamped to the
// text, never undefined.
class CString {
 public:
  CString() = default;
  CString(const wchar_t* text) : s_(text ? text : L"") {}
  CString(const wchar_t* text, int length);
  CString(wchar_t c, int repeat = 1) : s_(repeat > 0 ? repeat : 0, c) {}
  CString(std::wstring text) : s_(std::move(text)) {}
  explicit CString(std::wstring_view text) : s_(text) {}
  CString(const char* utf8);  // malformed bytes become U+FFFD

  CString& operator=(const wchar_t* text) {
    s_ = text ? text : L"";
    return *this;
  }
  CString& operator=(wchar_t c) {
    s_.assign(1, c);
    return *this;
  }
  CString& operator=(const char* utf8) { return *this = CString(utf8); }

  // Length and access.
  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  wchar_t GetAt(int index) const;    // 0 when out of range
  void SetAt(int index, wchar_t c);  // ignored when out of range
  wchar_t operator[](int index) const { return GetAt(index); }
  operator const wchar_t*() const { return s_.c_str(); }
  const wchar_t* GetString() const { return s_.c_str(); }
  const std::wstring& str() const { return s_; }

  // Building.
  CString& operator+=(const CString& t) {
    s_ += t.s_;
    return *this;
  }
  CString& operator+=(const wchar_t* t) {
    if (t) s_ += t;
    return *this;
  }
  CString& operator+=(wchar_t c) {
    s_ += c;
    return *this;
  }
  void Append(const wchar_t* t) { *this += t; }
  void AppendChar(wchar_t c) { s_ += c; }

  // printf-style with the framework's conventions (%s is wide text; CString arguments allowed).
  template <class... Args>
  void Format(const wchar_t* format, const Args&... args) {
    FormatRaw(format, cstring_detail::passable(args)...);
  }
  template <class... Args>
  void AppendFormat(const wchar_t* format, const Args&... args) {
    AppendFormatRaw(format, cstring_detail::passable(args)...);
  }

  // Comparison: <0, 0, >0.
  int Compare(const wchar_t* t) const;
  int CompareNoCase(const wchar_t* t) const;

  // Searching; -1 when not found or when start lies beyond the text.
  int Find(wchar_t c, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t c) const;
  int FindOneOf(const wchar_t* set) const;

  // Parts.
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const wchar_t* set) const;
  CString SpanExcluding(const wchar_t* set) const;
  // Next token after `start` delimited by any of `delimiters`; start becomes -1 when none is left.
  CString Tokenize(const wchar_t* delimiters, int& start) const;

  // Editing in place.
  CString& Trim();  // white space
  CString& Trim(wchar_t c);
  CString& Trim(const wchar_t* set);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t c);
  CString& TrimLeft(const wchar_t* set);
  CString& TrimRight();
  CString& TrimRight(wchar_t c);
  CString& TrimRight(const wchar_t* set);
  int Replace(wchar_t from, wchar_t to);  // number replaced
  int Replace(const wchar_t* from,
              const wchar_t* to);           // number replaced; empty `from` does nothing
  int Remove(wchar_t c);                    // number removed
  int Insert(int index, wchar_t c);         // new length
  int Insert(int index, const wchar_t* t);  // new length
  int Delete(int index, int count = 1);     // new length
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();

  // Direct buffer: at least minLength characters plus a terminator, valid until the next change.
  wchar_t* GetBuffer(int minLength = 0);
  wchar_t* GetBufferSetLength(int length);
  // Ends direct writing; -1 takes the length up to the first terminator.
  void ReleaseBuffer(int newLength = -1);

 private:
  void FormatRaw(const wchar_t* format, ...);
  void AppendFormatRaw(const wchar_t* format, ...);
  std::wstring s_;
};

namespace cstring_detail {
inline const wchar_t* passable(const CString& v) { return v.GetString(); }
}  // namespace cstring_detail

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const wchar_t* b);
CString operator+(const wchar_t* a, const CString& b);
CString operator+(const CString& a, wchar_t b);
CString operator+(wchar_t a, const CString& b);

inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
inline bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
inline bool operator!=(const wchar_t* a, const CString& b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
inline bool operator<(const CString& a, const wchar_t* b) { return a.Compare(b) < 0; }
inline bool operator<(const wchar_t* a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return b < a; }
inline bool operator>(const CString& a, const wchar_t* b) { return a.Compare(b) > 0; }
inline bool operator>(const wchar_t* a, const CString& b) { return b.Compare(a) < 0; }
inline bool operator<=(const CString& a, const CString& b) { return !(b < a); }
inline bool operator<=(const CString& a, const wchar_t* b) { return a.Compare(b) <= 0; }
inline bool operator<=(const wchar_t* a, const CString& b) { return b.Compare(a) >= 0; }
inline bool operator>=(const CString& a, const CString& b) { return !(a < b); }
inline bool operator>=(const CString& a, const wchar_t* b) { return a.Compare(b) >= 0; }
inline bool operator>=(const wchar_t* a, const CString& b) { return b.Compare(a) <= 0; }

// Prints as UTF-8 (test messages, logs).
std::ostream& operator<<(std::ostream& os, const CString& s);

template <>
struct std::hash<CString> {
  size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};
