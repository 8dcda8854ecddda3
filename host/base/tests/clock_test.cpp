// The host's clock: the local time to the second, and what tests fix of it.
#include "host/base/clock.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// Seconds between the local time given and the system clock now.
long secondsFromNow(const PxaLocalTime& t) {
  // Value initialization zeroes the fields not set below, which would otherwise hold stray values.
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so December 2026 becomes year 126 and month
  // 11.
  local.tm_year = t.year - 1900;
  local.tm_mon = t.month - 1;
  local.tm_mday = t.day;
  local.tm_hour = t.hour;
  local.tm_min = t.minute;
  local.tm_sec = t.second;
  // A negative value lets mktime work out whether daylight saving time holds on that date. With 0
  // a summer time could come out an hour off, and the one-second limit below would fail.
  local.tm_isdst = -1;
  return std::labs(static_cast<long>(std::mktime(&local) - std::time(nullptr)));
}

TEST(LocalTime, FollowsTheSystemClockUntilFixedAndAgainAfterwards) {
  // One second is allowed because the clock may tick between the two readings.
  EXPECT_LE(secondsFromNow(pxaLocalTime()), 1);

  const PxaLocalTime fixed{2026, 12, 13, 3, 14, 38};
  pxaFixLocalTime(&fixed);
  EXPECT_EQ(pxaLocalTime(), fixed);
  EXPECT_EQ(pxaToday(), pxaJulianDay(2026, 12, 13));
  pxaFixToday(pxaJulianDay(2000, 1, 1));
  // 2451545 is the Julian day number of 1 January 2000. The fixed day wins for pxaToday alone; the
  // local time still shows the date in 2026.
  EXPECT_EQ(pxaToday(), 2451545) << "a fixed day comes before the fixed time's";
  EXPECT_EQ(pxaLocalTime(), fixed);

  // Zero releases the fixed day and null the fixed time. Both are needed, since the two are held
  // apart, and a value left fixed would reach later tests in the same process.
  pxaFixToday(0);
  pxaFixLocalTime(nullptr);
  EXPECT_LE(secondsFromNow(pxaLocalTime()), 1);
  const PxaLocalTime now = pxaLocalTime();
  // A difference of one day is allowed because midnight may pass between reading the time and
  // asking for the day.
  EXPECT_LE(std::abs(pxaToday() - pxaJulianDay(now.year, now.month, now.day)), 1);
}

TEST(LocalTime, ReadFromTheEnvironmentForTheRun) {
  // A month of one digit is accepted. Month 13, hour 24, a missing time and a trailing character
  // are each refused.
  const struct {
    const char* text;
    bool valid;
  } cases[] = {{"2020-06-15 10:30:05", true},  {"2020-6-15 10:30:05", true},
               {"2020-13-15 10:30:05", false}, {"2020-06-15 24:00:00", false},
               {"2020-06-15", false},          {"2020-06-15 10:30:05x", false}};
  for (const auto& c : cases) {
    PxaLocalTime time;
    EXPECT_EQ(pxaParseLocalTime(c.text, time), c.valid) << c.text;
  }
  setenv("PXA_LOCAL_TIME", "2020-06-15 10:30:05", 1);
  EXPECT_TRUE(pxaFixLocalTimeFromEnvironment());
  EXPECT_EQ(pxaLocalTime(), (PxaLocalTime{2020, 6, 15, 10, 30, 5}));
  setenv("PXA_LOCAL_TIME", "tomorrow", 1);
  EXPECT_FALSE(pxaFixLocalTimeFromEnvironment());
  // The time fixed by the earlier good text stays in force; a failed read does not go back to the
  // system clock.
  EXPECT_EQ(pxaLocalTime(), (PxaLocalTime{2020, 6, 15, 10, 30, 5})) << "a bad text fixes nothing";
  unsetenv("PXA_LOCAL_TIME");
  pxaFixLocalTime(nullptr);
}

}  // namespace
