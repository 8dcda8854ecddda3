// &&ZZ: one value asked of the user with a default, by mode.
#include <cmath>

#include "host/ed/prompts.h"
#include "pxa/core/lisp/lisp_arguments.h"
#include "pxa/core/lisp/lisp_functions.h"

namespace pxa {
namespace {

// The answers the modes take; anything else (a refused answer) asks again.
bool settled(int rc) { return rc == RTNORM || rc == RTNONE || rc == RTCAN; }

// The optional default: a real, an integer, a point or a string.
struct Default {
  const resbuf* value = nullptr;
  bool isReal() const { return value && value->restype == RTREAL; }
  bool isInteger() const { return value && value->restype == RTSHORT; }
  bool isPoint() const {
    return value && (value->restype == RTPOINT || value->restype == RT3DPOINT);
  }
  bool isString() const { return value && value->restype == RTSTR; }
  // Modes 1 and 2: a real, an integer as a real, else 0.
  double asReal() const { return isReal() ? value->resval.rreal : isInteger() ? value->resval.rint : 0.0; }
  // Mode 3: an integer, a real truncated toward zero, else 0.
  int asInteger() const {
    return isInteger() ? value->resval.rint : isReal() ? int(std::trunc(value->resval.rreal)) : 0;
  }
};

// Asks until the answer is one of the settled kinds.
template <class Ask>
int askUntilSettled(Ask ask) {
  for (;;) {
    acedInitGet(0, nullptr);
    const int rc = ask();
    if (settled(rc)) return rc;
  }
}

void askReal(const CString& prompt, const Default& given, bool distance) {
  const double d = given.asReal();
  CString text;
  text.Format(L"%s<%0.2f>:", prompt.GetString(), d);
  double value = d;
  const int rc = askUntilSettled([&] {
    return distance ? acedGetDist(nullptr, text.GetString(), &value)
                    : acedGetReal(text.GetString(), &value);
  });
  returnReal(rc == RTNORM ? value : d);
}

void askInteger(const CString& prompt, const Default& given) {
  const int d = given.asInteger();
  CString text;
  text.Format(L"%s<%d>:", prompt.GetString(), d);
  int value = d;
  const int rc = askUntilSettled([&] { return acedGetInt(text.GetString(), &value); });
  returnInteger(rc == RTNORM ? value : d);
}

void askPoint(const CString& prompt, const Default& given) {
  ads_point point = {0, 0, 0};
  CString text;
  if (!given.isPoint()) {
    // Without a default the point is asked once: any other answer is nil.
    text.Format(L"%s:", prompt.GetString());
    if (acedGetPoint(nullptr, text.GetString(), point) != RTNORM) return returnNil();
    return returnPoint(AcGePoint3d(point[0], point[1], point[2]));
  }
  const double x = given.value->resval.rpoint[0], y = given.value->resval.rpoint[1];
  text.Format(L"%s<%0.2f,%0.2f>:", prompt.GetString(), x, y);
  const int rc = askUntilSettled([&] { return acedGetPoint(nullptr, text.GetString(), point); });
  if (rc == RTCAN) return returnNil();
  rc == RTNORM ? returnPoint(AcGePoint3d(point[0], point[1], point[2]))
               : returnPoint(AcGePoint3d(x, y, 0));
}

void askString(const CString& prompt, const Default& given) {
  const CString d = given.isString() && given.value->resval.rstring ? given.value->resval.rstring : L"";
  CString text;
  text.Format(L"%s<%s>:", prompt.GetString(), d.GetString());
  wchar_t answer[512] = L"";
  const int rc = askUntilSettled([&] { return acedGetString(1, text.GetString(), answer); });
  if (rc == RTCAN) return returnNil();
  returnString(rc == RTNORM && answer[0] ? CString(answer) : d);
}

}  // namespace

// &&ZZ mode prompt [default]: 1 a distance, 2 a real, 3 an integer, 4 a point, 5 a string.
void lispAsk() {
  LispArgs args;
  int mode = 0;
  CString prompt;
  if (!args.integer(mode) || !args.string(prompt)) return returnNil();
  const Default given{args.rest()};
  switch (mode) {
    case 1: return askReal(prompt, given, true);
    case 2: return askReal(prompt, given, false);
    case 3: return askInteger(prompt, given);
    case 4: return askPoint(prompt, given);
    case 5: return askString(prompt, given);
    default: return returnNil();
  }
}

}  // namespace pxa
