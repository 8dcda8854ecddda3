// The LISP functions of values: an entity's group values and extended data, texts joined, digests,
// random numbers and waiting.
#include <chrono>
#include <cwchar>
#include <thread>

#include "host/ed/entity_lists.h"
#include "host/rx/print.h"
#include "plandb/helpers/utilities.h"
#include "pxa/core/lisp/lisp_arguments.h"
#include "pxa/core/lisp/lisp_functions.h"
#include "pxa/core/lisp/lisp_memory.h"

namespace pxa {
namespace {

// Gives e exactly one string of extended data for the application, keeping the others'.
void markEntity(const ads_name entity, const wchar_t* app, const CString& value) {
  acdbRegApp(app);
  ResbufChain list(acdbEntGet(entity));
  if (!list) return;
  resbuf* last = list.get();
  while (last->rbnext) last = last->rbnext;
  last->rbnext = acutBuildList(-3, 1001, app, 1000, value.GetString(), 0);
  acdbEntMod(list.get());
}

// The application of &&XX and extmk1 for a digit: "Pxa2-" and the digit.
const wchar_t* appForDigit(int digit) {
  wchar_t* name = lispMemory().appName;
  name[std::wcslen(name) - 1] = static_cast<wchar_t>(L'0' + digit);
  return name;
}

// Codes 20 to 39 and 58 to 99 read group code - 20: strings, points, reals and integers.
bool isGroupCode(int code) { return (code >= 20 && code <= 39) || (code >= 58 && code <= 99); }

// What one group gives for the code, when it matches.
bool valueOfGroup(const resbuf& group, int code, resbuf& value) {
  const int restype = group.restype;
  const bool matches = (code >= 0 && code <= 11)
                           ? restype == 1000
                           : isGroupCode(code) && restype == code - 20;
  if (matches) value = group;
  return matches;
}

}  // namespace

// &&XX e c: one value of e by the code; the last matching group wins.
void lispEntityValue() {
  LispArgs args;
  ads_name entity;
  int code = 0;
  if (!args.entity(entity) || !args.integer(code)) return returnNil();
  const wchar_t* app = code >= 0 && code <= 9 ? appForDigit(code)
                       : code == 10           ? L"PXA"
                       : code == 11           ? L"APX"
                                              : nullptr;
  ResbufChain apps(app ? acutBuildList(RTSTR, app, 0) : nullptr);
  ResbufChain list(app ? acdbEntGetX(entity, apps.get()) : acdbEntGet(entity));
  if (!list || !(app || isGroupCode(code))) return returnNil();
  resbuf found{};
  bool any = false;
  for (const resbuf* rb = list.get(); rb; rb = rb->rbnext) any = valueOfGroup(*rb, code, found) || any;
  if (!any) return returnNil();
  switch (acutResbufValueKind(found.restype)) {
    case ResbufValueKind::String: return returnString(found.resval.rstring);
    case ResbufValueKind::Point:
      return returnPoint(
          AcGePoint3d(found.resval.rpoint[0], found.resval.rpoint[1], found.resval.rpoint[2]));
    case ResbufValueKind::Real: return returnReal(found.resval.rreal);
    case ResbufValueKind::Short: return returnInteger(found.resval.rint);
    default: return returnNil();
  }
}

// ###@# n: "LLL", "ZZZ" or "XXX" for 1, 2 or 3.
void lispModeLetters() {
  LispArgs args;
  int n = 0;
  if (!args.integer(n) || n < 1 || n > 3) return returnNil();
  static constexpr const wchar_t* kLetters[] = {L"LLL", L"ZZZ", L"XXX"};
  returnString(kLetters[n - 1]);
}

// extmk e s f: e's extended data of PXA (f 1) or APX exactly the one string s.
void lispMarkEntity() {
  LispArgs args;
  ads_name entity;
  CString value;
  int flag = 0;
  if (!args.entity(entity) || !args.string(value) || !args.integer(flag)) return returnNil();
  markEntity(entity, flag == 1 ? L"PXA" : L"APX", value);
  returnNil();
}

// extmk1 e s d: the same for the application "Pxa2-" and the digit d (the character 48 + d).
void lispMarkEntityAs() {
  LispArgs args;
  ads_name entity;
  CString value;
  int digit = 0;
  if (!args.entity(entity) || !args.string(value) || !args.integer(digit)) return returnNil();
  markEntity(entity, appForDigit(digit), value);
  returnNil();
}

// printt flags items...: the items joined, each followed by a blank when bit 1 is set (the last
// one too); printed too when bit 2 is set.
void lispJoin() {
  LispArgs args;
  int flags = 0;
  if (!args.integer(flags)) return returnString(L"");
  const wchar_t* separator = (flags & 1) ? L" " : L"";
  CString joined;
  for (const resbuf* rb = args.rest(); rb; rb = rb->rbnext) {
    CString item;
    switch (rb->restype) {
      case RTREAL: item.Format(L"%.2f", rb->resval.rreal); break;
      case RTSHORT: item.Format(L"%d", int(rb->resval.rint)); break;
      case RTLONG: item.Format(L"%d", int(rb->resval.rlong)); break;
      case RTSTR: item = rb->resval.rstring ? rb->resval.rstring : L""; break;
      default: continue;
    }
    joined += item + separator;
  }
  if (flags & 2) acutPrintf(L"%s", joined.GetString());
  returnString(joined);
}

// &&md5 s n: the MD5 digest of s in the system code page, its middle 16 digits when n is 16.
void lispDigest() {
  LispArgs args;
  CString text;
  int length = 0;
  if (!args.string(text) || !args.integer(length)) return returnNil();
  returnString(M_GetMD5(text, length));
}

// &&rand n: the generator's next value, 0 to 32767, as a real; n 0 seeds it from the clock.
void lispRandom() {
  LispArgs args;
  int n = 1;
  args.integer(n);
  std::uint32_t& state = lispMemory().randomState;
  if (n == 0)
    state = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::system_clock::now().time_since_epoch())
            .count());
  state = state * 214013u + 2531011u;
  returnReal(static_cast<double>((state >> 16) & 0x7FFF));
}

// sleep n: waits n milliseconds; a negative count does not wait.
void lispSleep() {
  LispArgs args;
  int milliseconds = 0;
  if (args.integer(milliseconds) && milliseconds > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  returnNil();
}

}  // namespace pxa
