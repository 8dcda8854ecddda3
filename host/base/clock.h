// Today's date and the time of day as the host takes them: the local clock, or what tests fix.
#pragma once

// The Julian day number of a calendar date (day 2451545 is 1 January 2000).
int pxaJulianDay(int year, int month, int day);
// Today's local date as a Julian day number.
int pxaToday();
// Makes pxaToday answer that day (0: the system clock again).
void pxaFixToday(int julianDay);

// A local date and time of day, to the second.
struct PxaLocalTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const PxaLocalTime&) const = default;
};
// The local date and time now, or the time fixed.
PxaLocalTime pxaLocalTime();
// Makes pxaLocalTime answer that time, and pxaToday its day unless a day is fixed; null: the
// system clock again.
void pxaFixLocalTime(const PxaLocalTime* time);

// Reads a local time written "YYYY-MM-DD HH:MM:SS"; false when the text is not such a time.
bool pxaParseLocalTime(const char* text, PxaLocalTime& time);
// Fixes the local time for the run from the environment's PXA_LOCAL_TIME when it is set, so that
// what depends on today repeats; false when it is set to something that is not a time.
bool pxaFixLocalTimeFromEnvironment();
