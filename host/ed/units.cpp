/*
 * Turns lengths, areas and angles into the text shown to the user. The two acdb functions settle
 * the unit and precision, taking them from the system variables where -1 is given, check them, and
 * pass the formatted text through copyOut into the caller's buffer. The pxa functions build on
 * these with the current settings and return a string, with a plain decimal form to fall back on.
 * Angles come in as radians and are turned into the chosen unit here.
 */
#include "host/ed/units.h"

#include <cmath>
#include <cwchar>

#include "host/ed/sysvars.h"
#include "host/ge/pi.h"

namespace {

std::wstring fixed(double v, int prec) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.*f", prec, v);
  std::wstring text = buf;
  return text == L"-" + std::wstring(text.size() - 1, L'0') ? text.substr(1) : text;
}

// Whole and a fraction with a denominator of 2^prec, reduced ("15 1/2").
std::wstring fraction(double v, int prec) {
  // For 15.5 with prec 4 the denominator is 16 and units is 248, so whole is 15 and part is 8.
  // Halving 8/16 down to 1/2 gives "15 1/2".
  const int denominator = 1 << prec;
  // Rounding comes before the split so that it can carry into the whole: 15.99 in sixteenths is
  // 256 units, which gives "16".
  long long units = std::llround(std::fabs(v) * denominator);
  long long whole = units / denominator, part = units % denominator;
  int d = denominator;
  // The test for a part that is not zero ends the loop, as zero could be halved forever.
  while (part && part % 2 == 0) {
    part /= 2;
    d /= 2;
  }
  // The sign is kept only if something is left after rounding: -0.01 in sixteenths is "0".
  std::wstring text = (v < 0 && units ? L"-" : L"");
  // A zero whole is left out before a fraction ("1/2") but written when it stands alone ("0").
  if (whole || !part) text += std::to_wstring(whole);
  if (part) text += (whole ? L" " : L"") + std::to_wstring(part) + L"/" + std::to_wstring(d);
  return text;
}

// Values count as inches in the two feet forms: 30.5 is 2 feet and 6.5 inches, so 2'-6.50" with
// two places in form 3 and 2'-6 1/2" in form 4.
std::wstring length(double v, int unit, int prec) {
  switch (unit) {
    case 1: {
      wchar_t buf[64];
      std::swprintf(buf, 64, L"%.*E", prec, v);
      return buf;
    }
    case 3: {  // feet and decimal inches
      const double feet = std::trunc(v / 12);
      return fixed(feet, 0) + L"'-" + fixed(std::fabs(v - feet * 12), prec) + L"\"";
    }
    case 4: {  // feet and fractional inches
      const double feet = std::trunc(v / 12);
      return fixed(feet, 0) + L"'-" + fraction(std::fabs(v - feet * 12), prec) + L"\"";
    }
    case 5: return fraction(v, prec);
    default: return fixed(v, prec);
  }
}

// The precision picks how far the text goes: 0 stops at degrees, 1 and 2 at minutes, 3 and 4 at
// whole seconds, and more adds decimals to the seconds. 30.5125 degrees is 30d31' with prec 2,
// 30d30'45" with prec 4 and 30d30'45.00" with prec 6.
std::wstring dms(double degrees, int prec) {
  const bool negative = degrees < 0;
  double d = std::fabs(degrees);
  int whole = static_cast<int>(d);
  double minutes = (d - whole) * 60;
  int m = static_cast<int>(minutes);
  double seconds = (minutes - m) * 60;
  std::wstring text = (negative ? L"-" : L"") + std::to_wstring(whole) + L"d";
  if (prec <= 0) return text;
  if (prec <= 2) return text + std::to_wstring(std::lround(minutes)) + L"'";
  return text + std::to_wstring(m) + L"'" + fixed(seconds, prec > 4 ? prec - 4 : 0) + L"\"";
}

std::wstring angle(double radians, int unit, int prec) {
  const double degrees = radians * 180 / kPi;
  switch (unit) {
    case 1: return dms(degrees, prec);
    case 2: return fixed(radians * 200 / kPi, prec) + L"g";
    case 3: return fixed(radians, prec) + L"r";
    case 4: {  // bearing from north or south towards east or west
      // fmod keeps the sign of its input, so a negative angle is lifted into the range from 0 to
      // 360.
      double a = std::fmod(degrees, 360);
      if (a < 0) a += 360;
      if (a == 90) return L"N";
      if (a == 180) return L"W";
      if (a == 270) return L"S";
      if (a == 0) return L"E";
      // Angles run counterclockwise from east. 30 degrees lies 60 from north, so "N 60d E" with
      // prec 0; 200 lies 70 from south, so "S 70d W".
      const bool north = a < 180, east = a < 90 || a > 270;
      const double bearing = north ? std::fabs(90 - a) : std::fabs(a - 270);
      return std::wstring(north ? L"N " : L"S ") + dms(bearing, prec) + (east ? L" E" : L" W");
    }
    default: return fixed(degrees, prec);
  }
}

// The text needs room for its terminating null too, so a buffer of 64 takes at most 63 characters.
// A refusal leaves the buffer untouched.
int copyOut(const std::wstring& text, wchar_t* str, size_t len) {
  if (!str || text.size() >= len) return RTERROR;
  std::wmemcpy(str, text.c_str(), text.size() + 1);
  return RTNORM;
}

}  // namespace

int acdbRToS(double val, int unit, int prec, wchar_t* str, size_t len) {
  if (unit == -1) unit = pxaShortVar(L"LUNITS", 2);
  if (prec == -1) prec = pxaShortVar(L"LUPREC", 4);
  // The check comes after -1 is replaced, so it covers values taken from the variables as well.
  if (unit < 1 || unit > 5 || prec < 0 || prec > 8 || !std::isfinite(val)) return RTERROR;
  return copyOut(length(val, unit, prec), str, len);
}

int acdbAngToS(double val, int unit, int prec, wchar_t* str, size_t len) {
  if (unit == -1) unit = pxaShortVar(L"AUNITS", 0);
  if (prec == -1) prec = pxaShortVar(L"AUPREC", 0);
  // Angle forms count from 0, unlike length forms, which count from 1.
  if (unit < 0 || unit > 4 || prec < 0 || prec > 8 || !std::isfinite(val)) return RTERROR;
  return copyOut(angle(val, unit, prec), str, len);
}

std::wstring pxaLengthText(double value) {
  wchar_t buf[64];
  // The fallback serves values acdbRToS refuses, such as an infinite one.
  return acdbRToS(value, -1, -1, buf) == RTNORM ? buf : fixed(value, 4);
}

std::wstring pxaAreaText(double value) {
  const int unit = pxaShortVar(L"LUNITS", 2);
  // Feet and inches do not carry over to areas, so both of these forms show decimal square inches.
  if (unit == 3 || unit == 4) return fixed(value, pxaShortVar(L"LUPREC", 4)) + L" square in.";
  return pxaLengthText(value);
}

std::wstring pxaAngleText(double radians) {
  resbuf base{};
  double from = 0;
  if (acedGetVar(L"ANGBASE", &base) == RTNORM) from = base.resval.rreal;
  // With ANGBASE at a quarter turn, an angle of 0 becomes -pi/2 and is lifted to 3 pi/2, shown as
  // 270 in degrees. With ANGDIR 1 the sign flips first, which gives 90.
  double a = radians - from;
  if (pxaShortVar(L"ANGDIR", 0) == 1) a = -a;
  a = std::fmod(a, 2 * kPi);
  if (a < 0) a += 2 * kPi;
  wchar_t buf[64];
  return acdbAngToS(a, -1, -1, buf) == RTNORM ? buf : fixed(a, 4);
}
