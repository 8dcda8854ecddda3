#include "host/base/clock.h"

#include <atomic>
#include <ctime>

namespace {
std::atomic<int> fixedDay{0};
}  // namespace

int pxaJulianDay(int year, int month, int day) {
  const int a = (14 - month) / 12;
  const int y = year + 4800 - a;
  const int m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

int pxaToday() {
  if (const int fixed = fixedDay.load()) return fixed;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return pxaJulianDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void pxaFixToday(int julianDay) { fixedDay.store(julianDay); }
