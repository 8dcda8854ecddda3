/*
 * Turns sun quantities into report text. The kind picks the treatment: angles, hours and minutes
 * are first split into whole part, minutes and seconds and then printed as degrees or clock time,
 * while the other kinds are plain decimals. The report line and the calendar value share the
 * splitting, except that the calendar prints minutes in its own way.
 */
#include "pxa/sunlight/sun_model/sun_format.h"

#include <cmath>
#include <cstdlib>

namespace pxa {
namespace {

// A value split into its whole part and unsigned minutes and seconds. A negative value whose
// whole part is 0 keeps its minus sign in the sign text.
struct Sexagesimal {
  const wchar_t* sign;
  int whole, minutes, seconds;
};

Sexagesimal split(double value) {
  const int whole = static_cast<int>(std::trunc(value));
  // The remainder keeps the sign of the value, hence the abs below: −1.5 becomes −1, 30, 0, with
  // the minus on the whole part only. 23.4375 gives 23, 26, 15.
  const double r = (value - whole) * 60.0;
  const int minutes = std::abs(static_cast<int>(std::trunc(r)));
  const int seconds = std::abs(static_cast<int>(std::trunc((r - std::trunc(r)) * 60.0 + 0.5)));
  // An integer 0 cannot carry a minus, so −0.5 would print like 0.5 without the sign text.
  return {value < 0 && whole == 0 ? L"-" : L"", whole, minutes, seconds};
}

// Minutes as hours, minutes and seconds.
Sexagesimal splitMinutes(double value) {
  const int hours = static_cast<int>(std::trunc(value / 60.0));
  // 75.5 minutes leave 15.5 after one hour and print as 01:15:30.
  const double rest = value - 60.0 * hours;
  const int minutes = std::abs(static_cast<int>(std::trunc(rest)));
  const int seconds = std::abs(static_cast<int>(std::trunc((rest - std::trunc(rest)) * 60.0 + 0.5)));
  return {value < 0 && hours == 0 ? L"-" : L"", hours, minutes, seconds};
}

CString degreesText(const Sexagesimal& s) {
  CString text;
  text.Format(L"%s%02d°%02d'%02d\"", s.sign, s.whole, s.minutes, s.seconds);
  return text;
}

CString clockText(const Sexagesimal& s) {
  CString text;
  text.Format(L"%s%02d:%02d:%02d", s.sign, s.whole, s.minutes, s.seconds);
  return text;
}

}  // namespace

CString FormatSunValue(const wchar_t* label, double value, int kind) {
  CString text;
  switch (kind) {
    case kSunDegrees: text = degreesText(split(value)); break;
    case kSunMinutes: text = clockText(splitMinutes(value)); break;
    case kSunFixed2: text.Format(L"%.2f", value); break;
    case kSunDistance: text.Format(L"%.5f AU", value); break;
    case kSunHours: text = clockText(split(value)); break;
    case kSunFixed4: text.Format(L"%.4f", value); break;
    // An unknown kind still gives a line, with nothing after the colon.
    default: break;
  }
  CString line;
  line.Format(L"%s：%s\r\n", label, text);
  return line;
}

CString FormatClendValue(double value, int kind) {
  CString text;
  switch (kind) {
    case kSunDegrees: return degreesText(split(value));
    case kSunMinutes: {
      const int minutes = static_cast<int>(std::trunc(value));
      // Seconds are cut, not rounded, and nothing is padded: 12.25 gives "0:12:15" and −3.25 gives
      // "-0:3:15".
      const int seconds = static_cast<int>(std::trunc((value - minutes) * 60.0));
      text.Format(L"%s0:%d:%d", value < 0 ? L"-" : L"", std::abs(minutes), std::abs(seconds));
      return text;
    }
    case kSunFixed2: text.Format(L"%.2f", value); return text;
    case kSunDistance: text.Format(L"%.5f AU", value); return text;
    case kSunHours: return clockText(split(value));
    // kSunFixed4 also ends here and returns an empty text.
    default: return text;
  }
}

}  // namespace pxa
