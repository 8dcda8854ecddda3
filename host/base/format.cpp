/*
 * Formats wide text in the manner of printf, with the framework's rules for lengths and string
 * types. formatWideV copies plain text and hands each % to readDirective, which parses it into a
 * Directive; appendConversion then fetches the argument and renders it. Strings and characters are
 * padded here, while numbers go through swprintf one at a time. The argument list is passed by
 * reference throughout, because each step must continue where the last one stopped reading.
 */
#include "host/base/format.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "host/base/codepage.h"

namespace {

// One conversion of a format: %[flags][width][.precision][length]conversion.
struct Directive {
  std::wstring flags;
  // -1 means not given, for the width and the precision alike.
  int width = -1;
  int precision = -1;
  std::wstring length;  // as written: h, hh, l, ll, L, z, j, t, w, I, I32, I64
  // Stays 0 when the format ends inside the directive.
  wchar_t conversion = 0;
};

bool isFlag(wchar_t c) { return c == L'-' || c == L'+' || c == L' ' || c == L'#' || c == L'0'; }

int readNumber(const wchar_t*& p) {
  long long n = 0;
  while (*p >= L'0' && *p <= L'9') {
    // Growth stops once n reaches INT_MAX, so n stays below about 21.5 billion and cannot overflow
    // a long long. Further digits are still consumed, or they would appear as text.
    if (n < INT_MAX) n = n * 10 + (*p - L'0');
    ++p;
  }
  return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

// Reads the directive after '%'; leaves p after the conversion character.
void readDirective(const wchar_t*& p, va_list& args, Directive& s) {
  while (isFlag(*p)) s.flags += *p++;
  if (*p == L'*') {
    ++p;
    s.width = va_arg(args, int);
    // A negative width from an argument means left-aligned: -8 becomes the flag '-' and width 8.
    // INT_MIN has no positive counterpart, hence its own case.
    if (s.width < 0) {
      s.flags += L'-';
      s.width = s.width == INT_MIN ? INT_MAX : -s.width;
    }
  } else if (*p >= L'0' && *p <= L'9') {
    s.width = readNumber(p);
  }
  if (*p == L'.') {
    ++p;
    if (*p == L'*') {
      ++p;
      s.precision = va_arg(args, int);
      // A negative precision counts as none given, while a '.' without digits reads as 0, so "%.s"
      // yields no text.
      if (s.precision < 0) s.precision = -1;
    } else {
      s.precision = readNumber(p);
    }
  }
  // The first match wins, so a longer length must come before its own prefix: I64 before I, hh
  // before h, ll before l.
  static const wchar_t* const kLengths[] = {L"I64", L"I32", L"hh", L"ll", L"h", L"l",
                                            L"L",   L"z",   L"j",  L"t",  L"w", L"I"};
  for (const wchar_t* len : kLengths) {
    size_t n = std::wcslen(len);
    if (std::wcsncmp(p, len, n) == 0) {
      s.length = len;
      p += n;
      break;
    }
  }
  s.conversion = *p;
  // The terminator is not stepped over, so the caller's loop still sees the end of the format.
  if (*p) ++p;
}

bool hasFlag(const Directive& s, wchar_t f) { return s.flags.find(f) != std::wstring::npos; }

// Text conversions: cut to the precision, pad to the width.
void appendText(std::wstring& out, const Directive& s, std::wstring_view text) {
  if (s.precision >= 0 && text.size() > static_cast<size_t>(s.precision))
    text = text.substr(0, s.precision);
  // Width 8 with "abc" gives a pad of 5. Blanks are used even when the 0 flag is set.
  size_t pad =
      s.width > 0 && static_cast<size_t>(s.width) > text.size() ? s.width - text.size() : 0;
  if (!hasFlag(s, L'-')) out.append(pad, L' ');
  out.append(text);
  if (hasFlag(s, L'-')) out.append(pad, L' ');
}

// Numbers: rendered by the C library from a one-conversion format.
template <class T>
bool appendNumber(std::wstring& out, const Directive& s, const wchar_t* length, T value) {
  // `length` has to match the type T, since swprintf reads the value by what this rebuilt format
  // says.
  std::wstring one = L"%" + s.flags;
  if (s.width >= 0) one += std::to_wstring(s.width);
  if (s.precision >= 0) one += L"." + std::to_wstring(s.precision);
  one += length;
  one += s.conversion;
  size_t size = 64 + static_cast<size_t>(s.width > 0 ? s.width : 0) +
                static_cast<size_t>(s.precision > 0 ? s.precision : 0);
  // Refuses a huge width or precision before the buffer is allocated; the whole formatted text
  // then comes out empty.
  if (size > (1u << 26)) return false;
  std::vector<wchar_t> buffer(size);
  int n = std::swprintf(buffer.data(), buffer.size(), one.c_str(), value);
  // %f of a huge double can exceed the estimate.
  if (n < 0 && (s.conversion == L'f' || s.conversion == L'F')) {
    // swprintf reports a full buffer just by a negative result, not by the size needed. 1e308 has
    // 309 digits before the point, more than the 64 spare characters.
    buffer.resize(size + 400);
    n = std::swprintf(buffer.data(), buffer.size(), one.c_str(), value);
  }
  if (n < 0) return false;
  out.append(buffer.data(), n);
  return true;
}

bool isWideLength(const Directive& s) { return s.length == L"l" || s.length == L"w"; }
bool isNarrowLength(const Directive& s) { return s.length == L"h" || s.length == L"hh"; }

// long is 32 bits in the framework's formats, as LONG is here: %ld takes an int.
bool appendSigned(std::wstring& out, const Directive& s, va_list& args) {
  const std::wstring& l = s.length;
  if (l == L"l") return appendNumber(out, s, L"", va_arg(args, int));
  if (l == L"ll" || l == L"I64") return appendNumber(out, s, L"ll", va_arg(args, long long));
  if (l == L"z" || l == L"I" || l == L"t")
    return appendNumber(out, s, L"t", va_arg(args, ptrdiff_t));
  if (l == L"j") return appendNumber(out, s, L"j", va_arg(args, intmax_t));
  // A short or char arrives promoted to int, so an int is read and the h has the library narrow
  // it: 65537 prints as 1.
  if (l == L"h") return appendNumber(out, s, L"h", va_arg(args, int));
  if (l == L"hh") return appendNumber(out, s, L"hh", va_arg(args, int));
  return appendNumber(out, s, L"", va_arg(args, int));
}

bool appendUnsigned(std::wstring& out, const Directive& s, va_list& args) {
  const std::wstring& l = s.length;
  if (l == L"l") return appendNumber(out, s, L"", va_arg(args, unsigned int));
  if (l == L"ll" || l == L"I64")
    return appendNumber(out, s, L"ll", va_arg(args, unsigned long long));
  if (l == L"z" || l == L"I" || l == L"t") return appendNumber(out, s, L"z", va_arg(args, size_t));
  if (l == L"j") return appendNumber(out, s, L"j", va_arg(args, uintmax_t));
  if (l == L"h") return appendNumber(out, s, L"h", va_arg(args, unsigned int));
  if (l == L"hh") return appendNumber(out, s, L"hh", va_arg(args, unsigned int));
  return appendNumber(out, s, L"", va_arg(args, unsigned int));
}

bool appendReal(std::wstring& out, const Directive& s, va_list& args) {
  if (s.length == L"L") return appendNumber(out, s, L"L", va_arg(args, long double));
  return appendNumber(out, s, L"", va_arg(args, double));
}

void appendString(std::wstring& out, const Directive& s, va_list& args) {
  // The capital letter swaps the default: %s and %lS take wide text, %S and %hs take narrow text,
  // which is read as UTF-8.
  bool narrow = s.conversion == L'S' ? !isWideLength(s) : isNarrowLength(s);
  if (narrow) {
    const char* text = va_arg(args, const char*);
    appendText(out, s, text ? utf8ToWideLenient(text) : std::wstring(L"(null)"));
  } else {
    const wchar_t* text = va_arg(args, const wchar_t*);
    appendText(out, s, text ? text : L"(null)");
  }
}

void appendChar(std::wstring& out, const Directive& s, va_list& args) {
  bool narrow = s.conversion == L'C' ? !isWideLength(s) : isNarrowLength(s);
  int value = va_arg(args, int);
  // Going through unsigned char keeps a byte such as 0xE9 at 233 instead of letting it turn
  // negative.
  wchar_t c = narrow ? static_cast<wchar_t>(static_cast<unsigned char>(value))
                     : static_cast<wchar_t>(value);
  Directive text = s;
  // A precision of 0 would otherwise cut the character away in appendText.
  text.precision = -1;
  appendText(out, text, std::wstring_view(&c, 1));
}

bool appendConversion(std::wstring& out, const Directive& s, va_list& args) {
  // These letters must agree with the list in formatWideV: one missing there never gets here, and
  // one missing here empties the whole result.
  switch (s.conversion) {
    case L'd':
    case L'i': return appendSigned(out, s, args);
    case L'u':
    case L'o':
    case L'x':
    case L'X': return appendUnsigned(out, s, args);
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G':
    case L'a':
    case L'A': return appendReal(out, s, args);
    case L's':
    case L'S': appendString(out, s, args); return true;
    case L'c':
    case L'C': appendChar(out, s, args); return true;
    case L'p': return appendNumber(out, s, L"", va_arg(args, void*));
    case L'n':
      // Writing through an argument is not supported; the pointer is consumed and ignored.
      (void)va_arg(args, void*);
      return true;
    default: return false;
  }
}

}  // namespace

std::wstring formatWideV(const wchar_t* format, va_list args) {
  if (!format) return {};
  va_list ap;
  // Reading from a copy leaves the caller's list where it was.
  va_copy(ap, args);
  std::wstring out;
  const wchar_t* p = format;
  bool ok = true;
  while (*p && ok) {
    if (*p != L'%') {
      out += *p++;
      continue;
    }
    ++p;
    if (*p == L'%') {
      out += *p++;
      continue;
    }
    // Kept so that an unknown directive can be copied whole: "%5q" stays "%5q", though a * in it
    // has used up its argument. The zero test below comes first because wcschr would find the
    // terminator.
    const wchar_t* directiveStart = p - 1;
    Directive s;
    readDirective(p, ap, s);
    // An unknown conversion (a lone % included) stands in the text as written.
    if (!s.conversion || !std::wcschr(L"diuoxXfFeEgGaAsScCpn", s.conversion))
      out.append(directiveStart, p);
    else
      ok = appendConversion(out, s, ap);
  }
  va_end(ap);
  // One failed conversion discards the text built before it as well.
  return ok ? out : std::wstring();
}

// Nothing checks the arguments against the format; a wrong type or count is undefined behaviour.
std::wstring formatWide(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring out = formatWideV(format, args);
  va_end(args);
  return out;
}
