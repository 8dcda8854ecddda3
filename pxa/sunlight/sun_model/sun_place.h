// The place a sunlight analysis is computed for, and the sun model evaluated there with the
// fixed inputs every sunlight analysis uses (deltaT 67 s, the standard time of 120° E).
#pragma once

#include "pxa/sunlight/sun_model/sun_record.h"

namespace pxa {

struct SunPlace {
  double longitude = 113.0;  // degrees east
  double latitude = 28.2;    // degrees north
  double elevation = 35.0;   // metres above sea level
  double pressure = 1013.0;  // millibars
  double temperature = 10.0; // degrees Celsius
};

struct SunDate {
  int year = 2000, month = 1, day = 1;
};

struct SunTime {
  int hour = 0, minute = 0, second = 0;
};

// A record for that place and moment with the fixed inputs, not yet evaluated.
SunPosRecord SunRecordAt(const SunPlace& place, const SunDate& date, const SunTime& time,
                         double clockShift, int mode);

// The hour of the sun's transit on that date in standard time (mode 3 at 12:30:00); answers the
// model's code, the hour untouched unless 0. The hour is kNoSunValue when the sun neither rises
// nor sets that day.
int TransitHourAt(const SunPlace& place, const SunDate& date, double& hour);

// Days of a month by the Gregorian rule, whatever the year.
int DaysInMonth(int year, int month);

// The day of the year whose noon is nearest to the solar term (0 春分 … 23 惊蛰, each 15° of
// apparent solar longitude from 0°); the first such day wins. A term above 23 leaves the outputs
// as they were.
void SolarTermDateAt(const SunPlace& place, int year, int term, int& month, int& day);

// The moment to the second, in standard time, at which the sun reaches the solar term in that
// year: the nearest noon, then the nearest hour, minute and second, the first of equals winning.
// A term outside 0 … 23 leaves the outputs as they were.
void SolarTermInstantAt(const SunPlace& place, int year, int term, SunDate& date, SunTime& time);

// The sunlight spacing coefficient of the place for this year's winter solstice: cos(azimuth) /
// tan(altitude) half an hour before the transit; 0 when tan(altitude) is 0.
double SpacingCoefficientAt(const SunPlace& place, int year);

}  // namespace pxa
