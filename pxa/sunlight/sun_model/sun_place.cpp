/*
 * Answers questions about the sun at a place by filling a record and running CalcSunPos on it: the
 * hour of transit, the day or instant of a solar term, and the coefficient of building spacing.
 * Solar terms are found by search, taking the candidate time whose apparent solar longitude is
 * nearest to the term's. The spacing coefficient chains these steps: solstice day, transit on that
 * day, then the sun's position shortly before it.
 */
#include "pxa/sunlight/sun_model/sun_place.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace pxa {
namespace {

constexpr double kDeltaT = 67.0;
constexpr double kBeijingZone = 8.0;
constexpr double kSlope = 30.0;
constexpr double kAzimuthRotation = -10.0;
constexpr double kRiseSetRefraction = 0.5667;
// Terms are 15° of solar longitude apart, counted from 0°, so 18 × 15 = 270°, the winter solstice.
constexpr int kWinterSolstice = 18;

}  // namespace

SunPosRecord SunRecordAt(const SunPlace& place, const SunDate& date, const SunTime& time,
                         double clockShift, int mode) {
  SunPosRecord r;
  r.year = date.year;
  r.month = date.month;
  r.day = date.day;
  r.hour = time.hour;
  r.minute = time.minute;
  r.second = time.second;
  r.deltaT = kDeltaT;
  // Clock times are read in this zone whatever the longitude of the place.
  r.timeZone = kBeijingZone;
  r.clockShift = clockShift;
  r.longitude = place.longitude;
  r.latitude = place.latitude;
  r.elevation = place.elevation;
  r.pressure = place.pressure;
  r.temperature = place.temperature;
  r.slope = kSlope;
  r.azimuthRotation = kAzimuthRotation;
  r.riseSetRefraction = kRiseSetRefraction;
  r.mode = mode;
  return r;
}

int TransitHourAt(const SunPlace& place, const SunDate& date, double& hour) {
  SunPosRecord r = SunRecordAt(place, date, {12, 30, 0}, 0, kSunAll);
  const int code = CalcSunPos(r);
  // On a nonzero code the hour keeps the caller's value, which lets a caller set a fallback
  // beforehand.
  if (code == 0) hour = r.transitHour;
  return code;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  // 2000 and 2020 are leap years, 2100 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

namespace {

// How far the apparent solar longitude is from the term's, across 0° for the term 0.
double termDistance(int term, double longitude) {
  // Just before term 0 the longitude is close to 360°: 359° must count as 1° away, not 359°.
  if (term == 0 && longitude > 180.0) return std::fabs(360.0 - longitude);
  return std::fabs(longitude - 15.0 * term);
}

// The first of the candidates nearest to the term; false when the model refused all.
template <class Moment>
bool nearest(const SunPlace& place, int term, int count, Moment moment, int& best) {
  double bestDistance = 0;
  bool found = false;
  for (int i = 0; i < count; ++i) {
    auto [date, time] = moment(i);
    SunPosRecord r = SunRecordAt(place, date, time, 0, kSunPosition);
    if (CalcSunPos(r) != 0) continue;
    const double distance = termDistance(term, r.apparentLongitude);
    // The strict comparison keeps the earlier candidate on a tie. When the model refuses all of
    // them, best is left as it was.
    if (!found || distance < bestDistance) {
      found = true;
      bestDistance = distance;
      best = i;
    }
  }
  return found;
}

std::vector<SunDate> daysOfYear(int year) {
  std::vector<SunDate> days;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= DaysInMonth(year, m); ++d) days.push_back({year, m, d});
  return days;
}

std::pair<SunDate, SunTime> candidate(SunDate date, SunTime time) { return {date, time}; }

}  // namespace

void SolarTermDateAt(const SunPlace& place, int year, int term, int& month, int& day) {
  if (term < 0 || term > 23) return;
  const std::vector<SunDate> days = daysOfYear(year);
  int best = 0;
  // Noon is the middle of the day, so the nearest noon normally belongs to the day that holds the
  // term. On failure month and day stay unchanged.
  if (!nearest(place, term, int(days.size()), [&](int i) { return candidate(days[i], {12, 0, 0}); }, best))
    return;
  month = days[best].month;
  day = days[best].day;
}

void SolarTermInstantAt(const SunPlace& place, int year, int term, SunDate& date, SunTime& time) {
  if (term < 0 || term > 23) return;
  const std::vector<SunDate> days = daysOfYear(year);
  int day = 0, hour = 0, minute = 0, second = 0;
  if (!nearest(place, term, int(days.size()), [&](int i) { return candidate(days[i], {12, 0, 0}); }, day))
    return;
  // Each search narrows the one before, so the order matters: the hour is tried at its half hour,
  // the minute at its 30th second, both midpoints again. That takes 24 + 60 + 60 = 144 runs of the
  // model after the scan of the year.
  nearest(place, term, 24, [&](int h) { return candidate(days[day], {h, 30, 0}); }, hour);
  nearest(place, term, 60, [&](int m) { return candidate(days[day], {hour, m, 30}); }, minute);
  nearest(place, term, 60, [&](int s) { return candidate(days[day], {hour, minute, s}); }, second);
  date = days[day];
  time = {hour, minute, second};
}

double SpacingCoefficientAt(const SunPlace& place, int year) {
  SunDate date{year, 12, 21};
  // 21 December and a transit of 12.0 are the fallbacks, kept when the calls leave their outputs
  // alone.
  SolarTermDateAt(place, year, kWinterSolstice, date.month, date.day);
  double transit = 12.0;
  TransitHourAt(place, date, transit);
  // Half an hour before transit, split into clock parts: a transit of 12.4375 gives 11.9375, which
  // is 11:56:15.
  const double e = transit - 0.5;
  const int hour = static_cast<int>(std::trunc(e));
  const double g = (e - hour) * 60.0;
  const int minute = static_cast<int>(std::trunc(g));
  const int second = static_cast<int>(std::trunc((g - minute) * 60.0));
  SunPosRecord r = SunRecordAt(place, date, {hour, minute, second}, 0, kSunPosition);
  if (CalcSunPos(r) != 0) return 0;
  const double t = std::tan(r.altitude * std::numbers::pi / 180.0);
  if (t == 0) return 0;
  // The part of the shadow along the north-south line per metre of height. An altitude of 38° and
  // an azimuth of 9° give 0.988 / 0.781 = 1.264.
  return std::cos(r.azimuthFromSouth * std::numbers::pi / 180.0) / t;
}

}  // namespace pxa
