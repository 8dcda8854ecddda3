/*
 * Converts date texts to day counts and back. Both ways pass through a pair of inverse calendar
 * functions that count from 1 January 1970, and kDateZero shifts between that count and the date
 * value's own zero day.
 */
#include "host/base/date_value.h"

#include <cmath>
#include <cwchar>

namespace {

// Days from 1 January 1970 of a proleptic Gregorian date (Howard Hinnant's civil algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // January and February count as the end of the year before, which puts the leap day last in its
  // year. 1 January 1970 thus becomes year 1969, era 4, day 135080 of the era, and the result is
  // 0.
  y -= m <= 2;
  // The adjustment makes the division round down for negative years, so that yoe stays within 0 to
  // 399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + (long long)doe - 719468;
}

void civilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = (long long)yoe + era * 400 + (m <= 2);
}

// 30 December 1899 counted from 1 January 1970.
constexpr long long kDateZero = -25569;

bool isLeapYear(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; parseDateValue tests it first.
unsigned daysInMonth(long long y, unsigned m) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

}  // namespace

bool parseDateValue(const CString& text, double& days) {
  CString trimmed = text;
  trimmed.Trim();
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  wchar_t separator = 0, separator2 = 0;
  const wchar_t* s = trimmed;
  if (std::swscanf(s, L"%4d%lc%2d%lc%2d%n", &year, &separator, &month, &separator2, &day,
                   &used) != 5)
    return false;
  const bool knownSeparator = separator == L'-' || separator == L'/' || separator == L'.';
  if (!knownSeparator || separator2 != separator) return false;
  s += used;
  if (*s) {
    int timeUsed = 0;
    // The first %n marks the end of the minutes and the second moves the mark if seconds follow.
    // "10:30x" reads two numbers but leaves the mark on x, so it is refused.
    const int read = std::swscanf(s, L" %2d:%2d%n:%2d%n", &hour, &minute, &timeUsed, &second,
                                  &timeUsed);
    if (read < 2 || s[timeUsed] != 0) return false;
  }
  if (year < 100 || month < 1 || month > 12 || day < 1 || day > int(daysInMonth(year, month)))
    return false;
  if (hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
    return false;
  const double whole = double(daysFromCivil(year, unsigned(month), unsigned(day)) - kDateZero);
  // Written only after every check has passed. Noon on 1 January 1970 gives 25569.5.
  days = whole + (hour * 3600 + minute * 60 + second) / 86400.0;
  return true;
}

CString formatDateValue(double days) {
  // Rounding before the split lets a time just short of midnight carry into the next day instead
  // of showing 60 seconds.
  long long seconds = std::llround(days * 86400.0);
  long long whole = seconds / 86400;
  long long rest = seconds % 86400;
  // Division truncates toward zero, so times before the zero day need a borrow: -0.75 gives whole
  // 0 and rest -64800, which become -1 and 21600, that is 29 December 1899 at 06:00.
  if (rest < 0) rest += 86400, --whole;
  long long y = 0;
  unsigned m = 0, d = 0;
  civilFromDays(whole + kDateZero, y, m, d);
  CString text;
  text.Format(L"%04d-%02d-%02d %02d:%02d:%02d", int(y), int(m), int(d), int(rest / 3600),
              int(rest / 60 % 60), int(rest % 60));
  return text;
}
