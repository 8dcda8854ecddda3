/*
 * Matches text against comma-separated wildcard alternatives and escapes literal text for use in
 * such patterns. The pattern is cut into alternatives, and each is matched recursively against the
 * whole text until one succeeds, a leading ~ reversing the result of its alternative. Bracket
 * classes are parsed while they are matched, so the pattern pointer moves on even when the
 * character is not in the class.
 */
#include <cwchar>
#include <cwctype>
#include <string>

#include "host/ed/ssfilter.h"

namespace {

wchar_t fold(wchar_t c, bool ignoreCase) { return ignoreCase ? std::towupper(c) : c; }

// Matches a bracket class at p (just after '['); advances p past ']'. false when unclosed.
bool matchClass(const wchar_t*& p, wchar_t c, bool ignoreCase, bool& matched) {
  bool negate = *p == L'~';
  if (negate) ++p;
  matched = false;
  // A ] in first place is a member of the class and does not close it, so []a] accepts ] or a.
  bool first = true;
  while (*p && (*p != L']' || first)) {
    wchar_t lo = *p == L'`' && p[1] ? *++p : *p;
    wchar_t hi = lo;
    // A hyphen makes a range only with an end before the bracket: [a-c] is a range, while in [a-]
    // the hyphen is an ordinary member.
    if (p[1] == L'-' && p[2] && p[2] != L']') {
      hi = p[2] == L'`' && p[3] ? p[3] : p[2];
      p += p[2] == L'`' ? 3 : 2;
    }
    wchar_t fc = fold(c, ignoreCase);
    // Folding can turn a range round, so the raw bounds are tried too: for [Z-a] the folded bounds
    // run from Z to A and hold nothing, yet the raw ones still accept an underscore.
    if ((fc >= fold(lo, ignoreCase) && fc <= fold(hi, ignoreCase)) || (c >= lo && c <= hi))
      matched = true;
    ++p;
    first = false;
  }
  if (*p != L']') return false;
  ++p;
  if (negate) matched = !matched;
  return true;
}

// One alternative (no commas) against the whole text.
bool matchOne(const wchar_t* t, const wchar_t* p, const wchar_t* end, bool ignoreCase) {
  while (p < end) {
    wchar_t pc = *p;
    if (pc == L'*') {
      while (p < end && *p == L'*') ++p;
      if (p == end) return true;
      for (; *t; ++t)
        if (matchOne(t, p, end, ignoreCase)) return true;
      return matchOne(t, p, end, ignoreCase);
    }
    // From here on each pattern element uses up exactly one character, so exhausted text cannot
    // match.
    if (!*t) return false;
    wchar_t c = *t;
    bool ok;
    switch (pc) {
      case L'?':
        ok = true;
        ++p;
        break;
      case L'#':
        ok = std::iswdigit(c);
        ++p;
        break;
      case L'@':
        ok = std::iswalpha(c);
        ++p;
        break;
      case L'.':
        ok = !std::iswalnum(c);
        ++p;
        break;
      case L'[': {
        ++p;
        if (!matchClass(p, c, ignoreCase, ok)) return false;
        break;
      }
      case L'`':
        ++p;
        if (p == end) return false;
        ok = fold(*p, ignoreCase) == fold(c, ignoreCase);
        ++p;
        break;
      default:
        ok = fold(pc, ignoreCase) == fold(c, ignoreCase);
        ++p;
        break;
    }
    if (!ok) return false;
    ++t;
  }
  // The match covers the whole text: pattern A fails on AB because B is left over.
  return *t == 0;
}

// The end of the alternative starting at p: the next comma outside brackets and escapes.
const wchar_t* alternativeEnd(const wchar_t* p) {
  bool inClass = false;
  for (; *p; ++p) {
    if (*p == L'`' && p[1]) {
      ++p;
      continue;
    }
    if (*p == L'[')
      inClass = true;
    else if (*p == L']')
      inClass = false;
    else if (*p == L',' && !inClass)
      break;
  }
  return p;
}

}  // namespace

bool pxaWildcardMatch(const wchar_t* text, const wchar_t* pattern, bool ignoreCase) {
  if (!text || !pattern) return false;
  const wchar_t* p = pattern;
  // The first alternative that succeeds ends the search. With A*,~B the text C fails the first and
  // passes the second, since it is not B.
  for (;;) {
    const wchar_t* end = alternativeEnd(p);
    bool negate = *p == L'~' && p + 1 <= end;
    const wchar_t* start = negate ? p + 1 : p;
    bool hit = matchOne(text, start, end, ignoreCase);
    if (negate ? !hit : hit) return true;
    if (!*end) return false;
    p = end + 1;
  }
}

std::wstring pxaEscapeWildcards(const wchar_t* text) {
  std::wstring escaped;
  for (const wchar_t* c = text ? text : L""; *c; ++c) {
    // The loop stops before the terminator, which wcschr would otherwise find as well. A-1 becomes
    // A`-1.
    if (std::wcschr(L"#@.*?~[]-,`", *c)) escaped += L'`';
    escaped += *c;
  }
  return escaped;
}

int acutWcMatch(const wchar_t* string, const wchar_t* pattern) {
  return pxaWildcardMatch(string, pattern, false) ? RTNORM : RTERROR;
}
