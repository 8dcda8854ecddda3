// The command line's reading of "(name arg ...)" and its printing of results.
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "host/rx/lisp.h"
#include "host/rx/nocase.h"

namespace {

// A recursive reader over one text: parse takes the outer "(", readCall gathers arguments through
// readValue, and readValue goes back into readCall or readQuotedList for inner parentheses. pos_
// only moves forward. Results are linked through a tail pointer, the address of the link that the
// next item fills. When a step that fills a chain fails, it has set error_, and whoever holds the
// head of the partial chain frees it.
class CallParser {
 public:
  CallParser(const std::wstring& text, const LispNestedCall& nested) : s_(text), nested_(nested) {}

  int parse(std::wstring& name, resbuf** args, std::wstring& error) {
    skipBlanks();
    if (!take(L'(')) return fail(error, L"expected (");
    resbuf* head = nullptr;
    // name may already be filled when the parse fails later, so it counts only together with
    // RTNORM.
    if (!readCall(name, &head)) return fail(error, error_);
    skipBlanks();
    // Only blanks may follow the closing parenthesis: "(foo 1) x" is refused. No caller has the
    // finished chain yet, so it is released here.
    if (pos_ < s_.size()) {
      acutRelRb(head);
      return fail(error, L"extra text after expression");
    }
    *args = head;
    return RTNORM;
  }

 private:
  // The name and arguments of a call whose "(" was taken, up to its ")".
  bool readCall(std::wstring& name, resbuf** args) {
    skipBlanks();
    name = readAtom();
    // Empty when the next character is a delimiter or the text ends, as in "()" or "((".
    if (name.empty()) {
      error_ = L"missing function name";
      return false;
    }
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (;;) {
      skipBlanks();
      if (pos_ >= s_.size()) {
        acutRelRb(head);
        error_ = L"malformed list on input";
        return false;
      }
      // An inner call or list has already taken its own ")", so the one met here closes this call.
      if (take(L')')) break;
      if (!readValue(tail)) {
        acutRelRb(head);
        return false;
      }
    }
    *args = head;
    return true;
  }
  // A nested call, evaluated in place: its value joins the arguments (nil when it has none).
  bool readNestedCall(resbuf**& tail) {
    std::wstring name;
    resbuf* args = nullptr;
    if (!readCall(name, &args)) return false;
    // Releases the arguments on every return, after nested_ has used them.
    ResbufChain argChain(args);
    std::wstring error;
    resbuf* value = nested_(name, args, error);
    // Null alone is no failure: only null together with a message stops the parse.
    if (!value && !error.empty()) {
      error_ = error;
      return false;
    }
    // Keeps the argument's place: in (f (g) 2) with no value from g, f gets nil and then 2. A
    // value may also be a chain of several items, so tail then walks to its end.
    if (!value) value = acutNewRb(RTNIL);
    *tail = value;
    while (*tail) tail = &(*tail)->rbnext;
    return true;
  }
  int fail(std::wstring& error, const std::wstring& message) {
    error = message;
    return RTERROR;
  }
  void skipBlanks() {
    while (pos_ < s_.size() && std::iswspace(s_[pos_])) ++pos_;
  }
  // Moves on only when the character matches, so the caller can try one character after another at
  // the same place.
  bool take(wchar_t c) {
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Stops in front of the delimiter and leaves it for the next read: 12"a" gives the atom 12 and
  // then a string.
  std::wstring readAtom() {
    size_t start = pos_;
    while (pos_ < s_.size() && !std::iswspace(s_[pos_]) && s_[pos_] != L'(' && s_[pos_] != L')' &&
           s_[pos_] != L'"' && s_[pos_] != L'\'')
      ++pos_;
    return s_.substr(start, pos_ - start);
  }
  // Since tail is a reference, the caller's position moves along too. It serves single items;
  // longer chains are walked to their end instead.
  static void append(resbuf**& tail, resbuf* rb) {
    *tail = rb;
    tail = &rb->rbnext;
  }
  // A number as LISP reads it: an integer or a real.
  static bool readNumber(const std::wstring& atom, resbuf*& out) {
    if (atom.empty()) return false;
    wchar_t* end = nullptr;
    // "1e3" is a real and "12" an integer. A word with an e in it also goes the real way, where
    // wcstod stops before its end and it is refused.
    bool isReal = atom.find_first_of(L".eE") != std::wstring::npos;
    if (!isReal) {
      long long v = std::wcstoll(atom.c_str(), &end, 10);
      // *end refuses leftovers such as "12abc". An integer beyond 32 bits, such as 3000000000, is
      // refused too and not turned into a real; wcstoll clamps still larger ones, which keeps them
      // out of range.
      if (*end || v < -2147483648LL || v > 2147483647LL) return false;
      // 32767 still fits the short in the buffer; 32768 becomes RTLONG.
      out = (v >= -32768 && v <= 32767) ? acutBuildList(RTSHORT, static_cast<int>(v), 0)
                                        : acutBuildList(RTLONG, static_cast<int>(v), 0);
      return out != nullptr;
    }
    double d = std::wcstod(atom.c_str(), &end);
    // An overflowing number such as 1e999 reads as infinity and is refused.
    if (*end || !std::isfinite(d)) return false;
    out = acutBuildList(RTREAL, d, 0);
    return out != nullptr;
  }
  bool readString(resbuf**& tail) {
    std::wstring text;
    for (;;) {
      if (pos_ >= s_.size()) {
        error_ = L"unterminated string";
        return false;
      }
      wchar_t c = s_[pos_++];
      if (c == L'"') break;
      // After a backslash, n and t become line break and tab, and other characters stand for
      // themselves, so \" puts a quote into the text without ending it. A backslash as the very
      // last character is kept, and the next round reports the unterminated string.
      if (c == L'\\' && pos_ < s_.size()) {
        wchar_t e = s_[pos_++];
        c = e == L'n' ? L'\n' : e == L't' ? L'\t' : e;
      }
      text += c;
    }
    append(tail, acutBuildList(RTSTR, text.c_str(), 0));
    return true;
  }
  // A quoted list: two or three numbers make a point, anything else a list.
  bool readQuotedList(resbuf**& tail) {
    resbuf* items = nullptr;
    resbuf** itemTail = &items;
    int count = 0;
    bool allNumbers = true;
    for (;;) {
      skipBlanks();
      if (pos_ >= s_.size()) {
        acutRelRb(items);
        error_ = L"malformed list on input";
        return false;
      }
      if (take(L')')) break;
      // Inside a quoted list a plain "(" is data as well, so '((0 0) (1 1)) holds two points.
      if (!readValue(itemTail, true)) {
        acutRelRb(items);
        return false;
      }
      ++count;
    }
    for (resbuf* rb = items; rb; rb = rb->rbnext)
      if (rb->restype != RTSHORT && rb->restype != RTLONG && rb->restype != RTREAL)
        allNumbers = false;
    // An empty list leaves allNumbers true, so the count is what keeps it from becoming a point.
    // When both conditions hold, each value is exactly one item, and i stays within the three
    // coordinates.
    if (allNumbers && (count == 2 || count == 3)) {
      // The third coordinate stays 0 for a 2D point; acutBuildList copies three doubles for either
      // type.
      ads_point pt = {0, 0, 0};
      int i = 0;
      for (resbuf* rb = items; rb; rb = rb->rbnext, ++i)
        pt[i] = rb->restype == RTREAL    ? rb->resval.rreal
                : rb->restype == RTSHORT ? rb->resval.rint
                                         : rb->resval.rlong;
      acutRelRb(items);
      append(tail, acutBuildList(count == 2 ? RTPOINT : RT3DPOINT, pt, 0));
      return true;
    }
    // Other lists go between RTLB and RTLE: '(1 2 3 4) gives six items, and '() just the two
    // markers.
    append(tail, acutNewRb(RTLB));
    if (items) {
      *tail = items;
      while (*tail) tail = &(*tail)->rbnext;
    }
    append(tail, acutNewRb(RTLE));
    return true;
  }
  bool readValue(resbuf**& tail, bool quoted = false) {
    if (take(L'"')) return readString(tail);
    if (take(L'\'')) {
      skipBlanks();
      if (take(L'(')) return readQuotedList(tail);
      error_ = L"only lists may be quoted";
      return false;
    }
    if (take(L'(')) {
      // Has to come before the test of nested_, or the inner list of '(1 (2 3)) would be run as a
      // call.
      if (quoted) return readQuotedList(tail);
      if (nested_) return readNestedCall(tail);
      error_ = L"nested calls are not supported on the command line";
      return false;
    }
    std::wstring atom = readAtom();
    if (atom.empty()) {
      error_ = L"malformed list on input";
      return false;
    }
    resbuf* number = nullptr;
    if (readNumber(atom, number)) {
      append(tail, number);
      return true;
    }
    if (rxEqualNoCase(atom, L"nil")) {
      append(tail, acutNewRb(RTNIL));
      return true;
    }
    if (rxEqualNoCase(atom, L"T")) {
      append(tail, acutNewRb(RTT));
      return true;
    }
    // Other words, such as pi, end here: no variable is looked up.
    error_ = L"bad argument: " + atom;
    return false;
  }

  // Both references point at the caller's objects, so a parser must not outlive them;
  // acedParseLispCall uses it within one expression.
  const std::wstring& s_;
  const LispNestedCall& nested_;
  size_t pos_ = 0;
  std::wstring error_;
};

std::wstring formatReal(double v) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.6g", v);
  std::wstring text = buf;
  // A whole number gets ".0" so that it still reads as a real: 5 shows as 5.0. The e spares
  // exponents such as 1e+06, the n spares inf and nan.
  if (text.find_first_of(L".en") == std::wstring::npos) text += L".0";
  return text;
}

}  // namespace

// On RTNORM the chain is the caller's to free. *args is null after a failure but also for a call
// without arguments, so the result code has to tell the two apart.
int acedParseLispCall(const std::wstring& text, std::wstring& name, resbuf** args,
                      std::wstring& error, const LispNestedCall& nested) {
  *args = nullptr;
  return CallParser(text, nested).parse(name, args, error);
}

namespace {

// Definition lists carry DXF group codes as their types, from -5 up.
bool isGroupCode(int restype) { return restype >= -5 && restype < RTNONE; }

std::wstring formatName(const resbuf* rb) {
  wchar_t buf[64];
  // Shows only the first of the two integers, in hexadecimal.
  std::swprintf(buf, 64, L"<%ls name: %lx>", rb->restype == RTPICKS ? L"Selection set" : L"Entity",
                static_cast<unsigned long>(rb->resval.rlname[0]));
  return buf;
}

// One group of a definition list: (code . value), or (code x y z) for a point.
std::wstring formatGroup(const resbuf* rb) {
  const std::wstring code = std::to_wstring(rb->restype);
  switch (acutResbufValueKind(rb->restype)) {
    case ResbufValueKind::Point:
      return L'(' + code + L' ' + formatReal(rb->resval.rpoint[0]) + L' ' +
             formatReal(rb->resval.rpoint[1]) + L' ' + formatReal(rb->resval.rpoint[2]) + L')';
    case ResbufValueKind::Real: return L'(' + code + L" . " + formatReal(rb->resval.rreal) + L')';
    case ResbufValueKind::Short: return L'(' + code + L" . " + std::to_wstring(rb->resval.rint) + L')';
    case ResbufValueKind::Long:
      return L'(' + code + L" . " + std::to_wstring(rb->resval.rlong) + L')';
    case ResbufValueKind::String:
      return L'(' + code + L" . \"" + (rb->resval.rstring ? rb->resval.rstring : L"") + L"\")";
    case ResbufValueKind::Name: return L'(' + code + L" . " + formatName(rb) + L')';
    // Kinds without a printed form, such as Binary and Int64, show the code alone: (310).
    default: return L'(' + code + L')';
  }
}

// A definition list as LISP shows it; its extended data under -3, one list per application.
std::wstring formatDefinitionList(const resbuf* list) {
  std::wstring out = L"(";
  const wchar_t* separator = L"";
  bool inXdata = false, inApplication = false;
  for (const resbuf* rb = list; rb; rb = rb->rbnext) {
    // The -3 list stays open to the end of the chain, and each 1001 closes the application before
    // it. The groups -3, 1001 "APP" and 1070 with 5 give ((-3 ("APP" (1070 . 5)))).
    if (rb->restype == -3) {
      out += separator + std::wstring(L"(-3");
      inXdata = true;
    } else if (inXdata && rb->restype == 1001) {
      if (inApplication) out += L')';
      out += L" (\"" + std::wstring(rb->resval.rstring ? rb->resval.rstring : L"") + L'"';
      inApplication = true;
    } else {
      out += separator + formatGroup(rb);
    }
    separator = L" ";
  }
  if (inApplication) out += L')';
  if (inXdata) out += L')';
  return out + L')';
}

}  // namespace

std::wstring acedFormatLispValue(const resbuf* value) {
  if (!value) return L"nil";
  // The first item alone decides; the whole chain is then shown as groups.
  if (isGroupCode(value->restype)) return formatDefinitionList(value);
  std::wstring out;
  // True when the next item needs a blank before it, which is not so at the start or after "(".
  // RTLB, 1, 2, RTLE, 3 gives (1 2) 3.
  bool needBlank = false;
  for (const resbuf* rb = value; rb; rb = rb->rbnext) {
    if (rb->restype == RTLE) {
      out += L')';
      needBlank = true;
      continue;
    }
    if (needBlank) out += L' ';
    needBlank = true;
    switch (rb->restype) {
      case RTLB:
        out += L'(';
        needBlank = false;
        break;
      case RTDOTE: out += L'.'; break;
      case RTNIL: out += L"nil"; break;
      case RTT: out += L"T"; break;
      case RTSTR:
        out += L'"' + std::wstring(rb->resval.rstring ? rb->resval.rstring : L"") + L'"';
        break;
      case RTREAL:
      case RTANG:
      case RTORINT: out += formatReal(rb->resval.rreal); break;
      case RTSHORT: out += std::to_wstring(rb->resval.rint); break;
      case RTLONG: out += std::to_wstring(rb->resval.rlong); break;
      case RTPOINT:
      case RT3DPOINT:
        out += L'(' + formatReal(rb->resval.rpoint[0]) + L' ' + formatReal(rb->resval.rpoint[1]);
        if (rb->restype == RT3DPOINT) out += L' ' + formatReal(rb->resval.rpoint[2]);
        out += L')';
        break;
      case RTENAME:
      case RTPICKS: out += formatName(rb); break;
      default: out += L"<" + std::to_wstring(rb->restype) + L">"; break;
    }
  }
  return out;
}
