/*
 * Tests CalcSunPos directly on records, starting from one published worked example. Most cases
 * copy that record, change a few inputs and look at either the return code or the outputs.
 * Together they cover the numeric results, the calendar change, hour 24, the order of the input
 * checks, the dependence on the mode, days without sunrise and the clock shift.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pxa/sunlight/sun_model/sun_format.h"
#include "pxa/sunlight/sun_model/sun_record.h"

namespace pxa {
namespace {

// The published example of the algorithm: Golden, Colorado, 17 October 2003.
SunPosRecord publishedExample(int mode) {
  // The zone is 7 hours west of Greenwich, so the local 12:30:30 is 19:30:30 UT. Slope and
  // rotation matter only in the surface modes.
  SunPosRecord r;
  r.year = 2003;
  r.month = 10;
  r.day = 17;
  r.hour = 12;
  r.minute = 30;
  r.second = 30;
  r.timeZone = -7.0;
  r.deltaT = 67;
  r.longitude = -105.1786;
  r.latitude = 39.742476;
  r.elevation = 1830.14;
  r.pressure = 820;
  r.temperature = 11;
  r.slope = 30;
  r.azimuthRotation = -10;
  r.riseSetRefraction = 0.5667;
  r.mode = mode;
  return r;
}

TEST(CalcSunPos, PublishedExampleInEveryMode) {
  // Running the position alone and then everything shows that the rise and set stage leaves the
  // position fields as they were.
  for (int mode : {kSunPosition, kSunAll}) {
    SCOPED_TRACE(mode);
    SunPosRecord r = publishedExample(mode);
    ASSERT_EQ(CalcSunPos(r), 0);
    const struct {
      const char* name;
      double value, expected;
    } cases[] = {
        {"julianDay", r.julianDay, 2452930.312847},
        {"helioLongitude", r.helioLongitude, 24.018262},
        {"helioLatitude", r.helioLatitude, -0.000101},
        {"sunDistance", r.sunDistance, 0.996542},
        {"hourAngle", r.hourAngle, 11.105902},
        {"declination", r.declination, -9.314340},
        {"rightAscension", r.rightAscension, 202.227408},
        {"zenith", r.zenith, 50.111622},
        {"azimuth", r.azimuth, 194.340241},
    };
    // The expected values have six decimals, so the tolerance is half a unit of the last one.
    for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 5e-7) << c.name;
  }
}

// Hours as hhmmss, the seconds cut off.
int clock(double hours) {
  // 11.768 hours are 42364.8 seconds, cut to 42364; that is 11 h, 46 min and 4 s, packed as
  // 114604.
  const int seconds = static_cast<int>(hours * 3600.0);
  return seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60;
}

TEST(CalcSunPos, PublishedRiseTransitAndSet) {
  SunPosRecord r = publishedExample(kSunAll);
  ASSERT_EQ(CalcSunPos(r), 0);
  EXPECT_EQ(clock(r.transitHour), 114604);
  EXPECT_EQ(clock(r.sunriseHour), 61243);
  EXPECT_EQ(clock(r.sunsetHour), 172019);
}

// The calendar jumped from 4 to 15 October 1582. The two noons must therefore be one day apart,
// not eleven, which exercises both sides of the branch in the Julian day.
TEST(CalcSunPos, GregorianReformBetweenConsecutiveDays) {
  SunPosRecord before = publishedExample(kSunPosition);
  before.timeZone = 0;
  before.year = 1582;
  before.month = 10;
  before.day = 4;
  before.hour = 12;
  before.minute = before.second = 0;
  SunPosRecord after = before;
  after.day = 15;
  ASSERT_EQ(CalcSunPos(before), 0);
  ASSERT_EQ(CalcSunPos(after), 0);
  EXPECT_DOUBLE_EQ(after.julianDay - before.julianDay, 1.0);
  EXPECT_DOUBLE_EQ(after.julianDay, 2299161.0);
}

// Hour 24 adds a full day to the day fraction, the same as raising the day by one at hour 0. It is
// accepted only with minute and second at 0; otherwise the codes for minute and second come back.
TEST(CalcSunPos, HourTwentyFourIsTheNextMidnight) {
  SunPosRecord midnight = publishedExample(kSunPosition);
  midnight.hour = 24;
  midnight.minute = midnight.second = 0;
  SunPosRecord next = midnight;
  next.day += 1;
  next.hour = 0;
  ASSERT_EQ(CalcSunPos(midnight), 0);
  ASSERT_EQ(CalcSunPos(next), 0);
  EXPECT_DOUBLE_EQ(midnight.julianDay, next.julianDay);

  SunPosRecord withMinute = midnight;
  withMinute.minute = 1;
  EXPECT_EQ(CalcSunPos(withMinute), 5);
  SunPosRecord withSecond = midnight;
  withSecond.second = 1;
  EXPECT_EQ(CalcSunPos(withSecond), 6);
}

// Each input breaks one check; the record must answer that check's code and keep its outputs.
TEST(CalcSunPos, FirstFailingCheckInOrder) {
  const struct {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers and fit into the
    // table.
    void (*spoil)(SunPosRecord&);
    int code;
  } cases[] = {
      {"year -2001", [](SunPosRecord& r) { r.year = -2001; }, 1},
      {"year 6001", [](SunPosRecord& r) { r.year = 6001; }, 1},
      {"month 13", [](SunPosRecord& r) { r.month = 13; }, 2},
      {"day 32", [](SunPosRecord& r) { r.day = 32; }, 3},
      {"hour 25", [](SunPosRecord& r) { r.hour = 25; }, 4},
      {"minute 60", [](SunPosRecord& r) { r.minute = 60; }, 5},
      {"second 60", [](SunPosRecord& r) { r.second = 60; }, 6},
      {"deltaT 8001", [](SunPosRecord& r) { r.deltaT = 8001; }, 7},
      {"time zone 12.5", [](SunPosRecord& r) { r.timeZone = 12.5; }, 8},
      {"longitude 181", [](SunPosRecord& r) { r.longitude = 181; }, 9},
      {"latitude -91", [](SunPosRecord& r) { r.latitude = -91; }, 10},
      {"elevation", [](SunPosRecord& r) { r.elevation = -6500001; }, 11},
      {"pressure 5001", [](SunPosRecord& r) { r.pressure = 5001; }, 12},
      {"temperature -273", [](SunPosRecord& r) { r.temperature = -273; }, 13},
      {"refraction 6", [](SunPosRecord& r) { r.riseSetRefraction = 6; }, 16},
      // Several at once: the earlier check in the order wins.
      {"second before pressure", [](SunPosRecord& r) { r.second = 60; r.pressure = -1; }, 6},
      {"pressure before deltaT", [](SunPosRecord& r) { r.pressure = -1; r.deltaT = 9000; }, 12},
      {"temperature before hour 24",
       [](SunPosRecord& r) { r.temperature = 7000; r.hour = 24; r.minute = 5; }, 13},
      {"latitude before refraction",
       [](SunPosRecord& r) { r.latitude = 95; r.riseSetRefraction = 9; }, 10},
      {"refraction before elevation",
       [](SunPosRecord& r) { r.riseSetRefraction = 9; r.elevation = -7e6; }, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh record for each row keeps one spoiled input from leaking into the next.
    SunPosRecord r = publishedExample(kSunAll);
    c.spoil(r);
    EXPECT_EQ(CalcSunPos(r), c.code);
    // The outputs start at 0, so a 0 after the call shows that nothing was written before the
    // check failed.
    EXPECT_EQ(r.julianDay, 0.0);
    EXPECT_EQ(r.altitude, 0.0);
    EXPECT_EQ(r.transitHour, 0.0);
  }
}

TEST(CalcSunPos, SurfaceChecksOnlyInTheSurfaceModes) {
  // Naming std::pair in the first element fixes the list's type; the others can then be bare
  // braces.
  for (const auto& [mode, code] : {std::pair{kSunPosition, 0}, {kSunIncidence, 14},
                                   {kSunRiseTransitSet, 0}, {kSunAll, 14}}) {
    SunPosRecord r = publishedExample(mode);
    r.slope = 400;
    EXPECT_EQ(CalcSunPos(r), code) << mode;
    // The slope must be valid again, because its check comes first and would hide code 15.
    r.slope = 30;
    r.azimuthRotation = -361;
    EXPECT_EQ(CalcSunPos(r), code ? 15 : 0) << mode;
  }
}

// Covers night at 80° N in December, day at 80° N in June and night at 80° S in June. The call
// still answers 0: a missing sunrise is a result, not an error.
TEST(CalcSunPos, PolarNightAndDayHaveNoRiseOrSet) {
  for (const auto& [latitude, month] : {std::pair{80.0, 12}, {80.0, 6}, {-80.0, 6}}) {
    SunPosRecord r = publishedExample(kSunAll);
    r.latitude = latitude;
    r.month = month;
    ASSERT_EQ(CalcSunPos(r), 0);
    for (double value : {r.sunriseHourAngle, r.sunsetHourAngle, r.transitAltitude, r.transitHour,
                         r.sunriseHour, r.sunsetHour})
      EXPECT_EQ(value, kNoSunValue) << latitude << " " << month;
  }
}

// The shift is added to the clock, so 12:30:30 with 0.5 hours is the same moment as 13:00:30
// without. The seconds of the example remain in both records.
TEST(CalcSunPos, ClockShiftMovesTheMoment) {
  SunPosRecord standard = publishedExample(kSunPosition);
  SunPosRecord shifted = standard;
  shifted.clockShift = 0.5;
  standard.minute = 0;
  standard.hour = 13;
  ASSERT_EQ(CalcSunPos(standard), 0);
  ASSERT_EQ(CalcSunPos(shifted), 0);
  EXPECT_NEAR(shifted.julianDay, standard.julianDay, 1e-9);  // 12:30:30 shifted half an hour
  EXPECT_DOUBLE_EQ(shifted.altitude, standard.altitude);
}

}  // namespace
}  // namespace pxa
