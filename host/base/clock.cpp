/*
 * Answers the local date and time from the system clock unless a day or a time has been fixed.
 * pxaToday takes the fixed day first, then the day of pxaLocalTime, which itself prefers the fixed
 * time to the clock. The two settings are independent, one an atomic and the other guarded by a
 * mutex.
 */
#include "host/base/clock.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>

namespace {

// 0 means that no day is fixed.
std::atomic<int> fixedDay{0};

std::mutex fixedTimeLock;
std::optional<PxaLocalTime> fixedTime;

std::optional<PxaLocalTime> fixedLocalTime() {
  // The copy is made under the lock, so a reader cannot see a half-written time.
  std::lock_guard<std::mutex> lock(fixedTimeLock);
  return fixedTime;
}

PxaLocalTime clockTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

// Counts years from March, so that the leap day falls last; January and February belong to the
// year before. For 1 January 2000, a = 1, y = 6799 and m = 10, and the sum is 1 + 306 + 2481635 +
// 1699 - 67 + 16 - 32045 = 2451545.
int pxaJulianDay(int year, int month, int day) {
  const int a = (14 - month) / 12;
  const int y = year + 4800 - a;
  const int m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

int pxaToday() {
  if (const int fixed = fixedDay.load()) return fixed;
  const PxaLocalTime now = pxaLocalTime();
  return pxaJulianDay(now.year, now.month, now.day);
}

void pxaFixToday(int julianDay) { fixedDay.store(julianDay); }

PxaLocalTime pxaLocalTime() {
  if (std::optional<PxaLocalTime> fixed = fixedLocalTime()) return *fixed;
  return clockTime();
}

void pxaFixLocalTime(const PxaLocalTime* time) {
  std::lock_guard<std::mutex> lock(fixedTimeLock);
  if (time)
    fixedTime = *time;
  else
    fixedTime.reset();
}

bool pxaParseLocalTime(const char* text, PxaLocalTime& time) {
  PxaLocalTime t;
  int consumed = 0;
  // %n records where scanning stopped and does not count among the 6 fields; requiring the end of
  // the text there rejects trailing characters.
  if (!text ||
      std::sscanf(text, "%d-%d-%d %d:%d:%d%n", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                  &t.second, &consumed) != 6 ||
      text[consumed] != '\0')
    return false;
  const bool valid = t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour >= 0 &&
                     t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 &&
                     t.second <= 59;
  if (valid) time = t;
  return valid;
}

bool pxaFixLocalTimeFromEnvironment() {
  const char* text = std::getenv("PXA_LOCAL_TIME");
  // Unset and empty both mean nothing to fix, which is a success.
  if (!text || !*text) return true;
  PxaLocalTime time;
  if (!pxaParseLocalTime(text, time)) return false;
  pxaFixLocalTime(&time);
  return true;
}
