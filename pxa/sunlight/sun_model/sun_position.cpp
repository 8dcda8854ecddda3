// The sun model: the Solar Position Algorithm of the US National Renewable Energy Laboratory
// (report NREL/TP-560-34302), with whole seconds, time zones within 12 hours and a clock shift
// for true solar time.
#include <cmath>
#include <numbers>

#include "pxa/sunlight/sun_model/sun_record.h"
#include "pxa/sunlight/sun_model/sun_terms.h"

namespace pxa {
namespace {

// Degrees. Together with the default riseSetRefraction of 0.5667 it puts the sun's centre 0.83337°
// below the horizon at rise and set.
constexpr double kSunRadius = 0.26667;

// The record keeps degrees while the standard trigonometric functions take radians, so values
// cross through these two helpers.
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
// Floor rounds downwards, so negative angles also land in 0 to 360: -30 gives -30 + 360 = 330.
double reduce360(double x) { return x - 360.0 * std::floor(x / 360.0); }
// Wraps a day fraction in the same way: -0.25, six hours before midnight, becomes 0.75.
double fraction(double x) { return x - std::floor(x); }
// Gives a signed angle above -180 and up to 180, for example 350 becomes -10, while exactly 180
// stays.
double reduce180(double x) {
  const double reduced = reduce360(x);
  return reduced > 180.0 ? reduced - 360.0 : reduced;
}

// The first failed check in the model's order, or 0.
int validate(const SunPosRecord& r) {
  // Slope and azimuth rotation are read only by incidence(), so the other modes accept whatever
  // these two fields hold.
  const bool surface = r.mode == kSunIncidence || r.mode == kSunAll;
  // The order of the rows is part of the contract and does not follow the code numbers: a bad
  // pressure (12) is reported before a bad deltaT (7).
  const struct {
    bool failed;
    int code;
  } checks[] = {
      {r.year < -2000 || r.year > 6000, 1},
      {r.month < 1 || r.month > 12, 2},
      {r.day < 1 || r.day > 31, 3},
      {r.hour < 0 || r.hour > 24, 4},
      {r.minute < 0 || r.minute > 59, 5},
      {r.second < 0 || r.second > 59, 6},
      {r.pressure < 0 || r.pressure > 5000, 12},
      {r.temperature <= -273 || r.temperature > 6000, 13},
      {r.hour == 24 && r.minute > 0, 5},
      {r.hour == 24 && r.second > 0, 6},
      {std::fabs(r.deltaT) > 8000, 7},
      {std::fabs(r.timeZone) > 12, 8},
      {std::fabs(r.longitude) > 180, 9},
      {std::fabs(r.latitude) > 90, 10},
      {std::fabs(r.riseSetRefraction) > 5, 16},
      {r.elevation < -6500000, 11},
      {surface && std::fabs(r.slope) > 360, 14},
      {surface && std::fabs(r.azimuthRotation) > 360, 15},
  };
  for (const auto& check : checks)
    if (check.failed) return check.code;
  return 0;
}

// Converts a civil date and clock time to a Julian day in UT. For 2003-10-17 12:30:30 at zone -7
// the day with fraction is 17.812847; 2454114 + 336 + 17.812847 - 1524.5 = 2452943.312847, and the
// Gregorian correction of -13 gives 2452930.312847.
double julianDay(int year, int month, int day, int hour, int minute, int second, double timeZone,
                 double clockShift) {
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year.
  if (month < 3) {
    month += 12;
    year -= 1;
  }
  const double dayWithFraction =
      day + (hour - timeZone + clockShift + (minute + second / 60.0) / 60.0) / 24.0;
  double jd = std::floor(365.25 * (year + 4716.0)) + std::floor(30.6001 * (month + 1)) +
              dayWithFraction - 1524.5;
  // The sum so far is a Julian calendar date. Noon on 4 October 1582 gives exactly 2299160 and
  // stays; noon on the 15th gives 2299171, and 2 - 15 + 3 = -10 makes it 2299161, the next day.
  if (jd > 2299160.0) {
    const double a = std::floor(year / 100.0);
    jd += 2 - a + std::floor(a / 4);
  }
  return jd;
}

// One series: (X0 + X1·τ + X2·τ² + …) / 10^8.
template <std::size_t N>
double seriesValue(const std::array<std::span<const sun::SunTerm>, N>& series, double tau) {
  // The position of a sub-series in the array is its power of tau, so the tables must stay in
  // ascending order.
  double value = 0, power = 1;
  for (const auto& terms : series) {
    double sum = 0;
    for (const auto& t : terms) sum += t.a * std::cos(t.b + t.c * tau);
    value += sum * power;
    power *= tau;
  }
  return value / 1e8;
}

// Must run first, since the later steps read these fields. Two clocks are kept: julianCentury
// follows UT for the earth's rotation, the ephemeris values add deltaT for the orbits. 67 s is
// about 0.000775 day.
void timeScales(SunPosRecord& r) {
  r.julianCentury = (r.julianDay - 2451545.0) / 36525.0;
  r.ephemerisDay = r.julianDay + r.deltaT / 86400.0;
  r.ephemerisCentury = (r.ephemerisDay - 2451545.0) / 36525.0;
  r.ephemerisMillennium = r.ephemerisCentury / 10.0;
}

// Sums the earth's position seen from the sun, in radians, then turns it round to get the sun seen
// from the earth.
void heliocentric(SunPosRecord& r) {
  const double tau = r.ephemerisMillennium;
  r.helioLongitude = reduce360(degrees(seriesValue(sun::kLSeries, tau)));
  r.helioLatitude = degrees(seriesValue(sun::kBSeries, tau));
  r.sunDistance = seriesValue(sun::kRSeries, tau);
  r.geoLongitude = r.helioLongitude + 180.0;
  // The longitude was below 360 before the half turn, so one subtraction is enough: 200 gives 380,
  // then 20.
  if (r.geoLongitude >= 360.0) r.geoLongitude -= 360.0;
  r.geoLatitude = -r.helioLatitude;
}

// Each table row combines the five arguments into one angle and adds a sine term to the longitude
// and a cosine term to the obliquity. obliquity() needs the second result.
void nutation(SunPosRecord& r) {
  const double t = r.ephemerisCentury, t2 = t * t, t3 = t2 * t;
  r.moonSunElongation = 297.85036 + 445267.11148 * t - 0.0019142 * t2 + t3 / 189474.0;
  r.sunMeanAnomaly = 357.52772 + 35999.05034 * t - 0.0001603 * t2 - t3 / 300000.0;
  r.moonMeanAnomaly = 134.96298 + 477198.867398 * t + 0.0086972 * t2 + t3 / 56250.0;
  r.moonLatitudeArgument = 93.27191 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327270.0;
  r.moonNodeLongitude = 125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000.0;
  const double arguments[5] = {r.moonSunElongation, r.sunMeanAnomaly, r.moonMeanAnomaly,
                               r.moonLatitudeArgument, r.moonNodeLongitude};
  double psi = 0, epsilon = 0;
  for (const auto& row : sun::kNutation) {
    double s = 0;
    for (int i = 0; i < 5; ++i) s += row.multipliers[i] * arguments[i];
    // The arguments are in degrees and may span many turns; the combined angle is converted once,
    // after the sum.
    s = radians(s);
    psi += (row.a + row.b * t) * std::sin(s);
    epsilon += (row.c + row.d * t) * std::cos(s);
  }
  // 36000000 is 3600 × 10000: the table counts in ten-thousandths of an arc second, the fields
  // hold degrees.
  r.nutationLongitude = psi / 36000000.0;
  r.nutationObliquity = epsilon / 36000000.0;
}

void obliquity(SunPosRecord& r) {
  constexpr double kTerms[] = {84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67,
                               -39.05,    7.12,     27.87, 5.79,    2.45};
  // The polynomial runs in units of ten thousand years, hence the millennium divided by ten.
  const double u = r.ephemerisMillennium / 10.0;
  double value = 0, power = 1;
  for (double term : kTerms) {
    value += term * power;
    power *= u;
  }
  r.meanObliquity = value;
  // The mean value is in arc seconds and the nutation in degrees, so only the former is divided by
  // 3600.
  r.trueObliquity = r.meanObliquity / 3600.0 + r.nutationObliquity;
}

// Steps from the Julian day to the geocentric right ascension and declination.
void geocentric(SunPosRecord& r) {
  // The four steps depend on each other in this order. Their inputs are julianDay and deltaT
  // alone, which lets riseTransitSet() rerun them for other days by changing just those two.
  timeScales(r);
  heliocentric(r);
  nutation(r);
  obliquity(r);
  r.aberration = -20.4898 / (3600.0 * r.sunDistance);
  r.apparentLongitude = r.geoLongitude + r.nutationLongitude + r.aberration;
  const double jc = r.julianCentury;
  // Uses the UT day, not the ephemeris day. The earth turns about 360.9856° against the stars in a
  // day, nearly one degree more than a full turn.
  r.meanSiderealTime =
      reduce360(280.46061837 + 360.98564736629 * (r.julianDay - 2451545.0) +
                jc * jc * (0.000387933 - jc / 38710000.0));
  const double epsilon = radians(r.trueObliquity);
  r.siderealTime = r.meanSiderealTime + r.nutationLongitude * std::cos(epsilon);
  const double lambda = radians(r.apparentLongitude), beta = radians(r.geoLatitude);
  // atan2 keeps the quadrant that a plain arctangent would lose; its range of -180 to 180 is then
  // moved to 0 to 360.
  r.rightAscension = reduce360(degrees(std::atan2(
      std::sin(lambda) * std::cos(epsilon) - std::tan(beta) * std::sin(epsilon), std::cos(lambda))));
  r.declination = degrees(std::asin(std::sin(beta) * std::cos(epsilon) +
                                    std::cos(beta) * std::sin(epsilon) * std::sin(lambda)));
}

// Moves the sun from the earth's centre to the observer, then derives altitude and azimuth.
// Requires geocentric() on the same record.
void topocentric(SunPosRecord& r) {
  r.hourAngle = reduce360(r.siderealTime + r.longitude - r.rightAscension);
  r.parallax = 8.794 / (3600.0 * r.sunDistance);
  const double phi = radians(r.latitude), xi = radians(r.parallax), h = radians(r.hourAngle),
               delta = radians(r.declination);
  // The factor 0.99664719 allows for the flattened earth, and 6378140 is its equatorial radius in
  // metres; x and y are the observer's distances from the axis and the equator plane in earth
  // radii.
  const double u = std::atan(0.99664719 * std::tan(phi));
  const double x = std::cos(u) + r.elevation * std::cos(phi) / 6378140.0;
  const double y = 0.99664719 * std::sin(u) + r.elevation * std::sin(phi) / 6378140.0;
  const double deltaAlpha =
      std::atan2(-x * std::sin(xi) * std::sin(h), std::cos(delta) - x * std::sin(xi) * std::cos(h));
  const double topoDelta = std::atan2((std::sin(delta) - y * std::sin(xi)) * std::cos(deltaAlpha),
                                      std::cos(delta) - x * std::sin(xi) * std::cos(h));
  r.raParallax = degrees(deltaAlpha);
  r.topoDeclination = degrees(topoDelta);
  r.topoRightAscension = r.rightAscension + r.raParallax;
  r.topoHourAngle = r.hourAngle - r.raParallax;

  const double hPrime = radians(r.topoHourAngle);
  r.rawAltitude = degrees(std::asin(std::sin(phi) * std::sin(topoDelta) +
                                    std::cos(phi) * std::cos(topoDelta) * std::cos(hPrime)));
  const double e0 = r.rawAltitude;
  // Reset first, because the record may be reused and the branch below does not run for a sun well
  // under the horizon.
  r.refractionCorrection = 0;
  // Refraction counts only while part of the disc can be visible, by default from -0.83337°
  // upwards. It scales with pressure, so pressure 0 switches it off.
  if (e0 >= -(kSunRadius + r.riseSetRefraction))
    r.refractionCorrection = (r.pressure / 1010.0) * (283.0 / (273.0 + r.temperature)) * 1.02 /
                             (60.0 * std::tan(radians(e0 + 10.3 / (e0 + 5.11))));
  r.altitude = e0 + r.refractionCorrection;
  r.zenith = 90.0 - r.altitude;
  r.azimuthFromSouth = degrees(std::atan2(
      std::sin(hPrime), std::cos(hPrime) * std::sin(phi) - std::tan(topoDelta) * std::cos(phi)));
  r.azimuth = r.azimuthFromSouth + 180.0;
}

// Angle between the sun and the surface normal. It needs the zenith and azimuth from
// topocentric(); with slope 0 the second term vanishes and the result is the zenith angle.
void incidence(SunPosRecord& r) {
  const double zenith = radians(r.zenith), slope = radians(r.slope);
  r.incidence = degrees(std::acos(std::cos(zenith) * std::cos(slope) +
                                  std::sin(slope) * std::sin(zenith) *
                                      std::cos(radians(r.azimuthFromSouth - r.azimuthRotation))));
}

void equationOfTime(SunPosRecord& r) {
  const double tau = r.ephemerisMillennium, t2 = tau * tau, t3 = t2 * tau, t4 = t3 * tau,
               t5 = t4 * tau;
  const double m = reduce360(280.4664567 + 360007.6982779 * tau + 0.03032028 * t2 + t3 / 49931.0 -
                             t4 / 15300.0 - t5 / 2000000.0);
  // Four minutes of time correspond to one degree of rotation.
  double e = 4.0 * (m - 0.0057183 - r.rightAscension +
                    r.nutationLongitude * std::cos(radians(r.trueObliquity)));
  // Mean longitude and right ascension wrap at 360 separately, so their difference can be a whole
  // turn, 1440 minutes, off. 1° against 359° gives about -1432, which becomes 8.
  if (e < -20.0)
    e += 1440.0;
  else if (e > 20.0)
    e -= 1440.0;
  r.equationOfTime = e;
}

// Three-point interpolation of a value over the day before, the day and the day after.
double interpolate(const double values[3], double n) {
  double a = values[1] - values[0], b = values[2] - values[1];
  // A step of 2° or more means that right ascension passed 360 between two days. From 359.5 to 0.4
  // the difference is -359.1, and its fraction restores the true step of 0.9.
  if (std::fabs(a) >= 2.0) a = fraction(a);
  if (std::fabs(b) >= 2.0) b = fraction(b);
  // n = 0 gives the middle value and n = 1 the last one.
  return values[1] + n * (a + b + (b - a) * n) / 2.0;
}

// Finds approximate day fractions from the hour angles, then corrects each once with coordinates
// interpolated to that moment.
void riseTransitSet(SunPosRecord& r) {
  // The work is done on a copy, so the position already computed in r survives the extra
  // geocentric() runs.
  SunPosRecord day = r;
  day.hour = day.minute = day.second = 0;
  day.timeZone = day.clockShift = 0;
  day.julianDay = julianDay(day.year, day.month, day.day, 0, 0, 0, 0, 0);
  geocentric(day);
  const double nu = day.siderealTime;

  // The three daily samples are taken with deltaT 0; it comes back below as an offset of the
  // interpolation argument.
  day.deltaT = 0;
  const double jd = day.julianDay;
  double alpha[3], delta[3];
  for (int i = 0; i < 3; ++i) {
    day.julianDay = jd + i - 1;
    geocentric(day);
    alpha[i] = day.rightAscension;
    delta[i] = day.declination;
  }

  const double phi = radians(r.latitude);
  const double h0Prime = -(kSunRadius + r.riseSetRefraction);
  double m0 = (alpha[1] - r.longitude - nu) / 360.0;
  const double cosH0 = (std::sin(radians(h0Prime)) - std::sin(phi) * std::sin(radians(delta[1]))) /
                       (std::cos(phi) * std::cos(radians(delta[1])));
  // The sun's daily circle does not reach the rise altitude, as in polar day or night. acos would
  // give NaN, so all six outputs get the marker instead.
  if (std::fabs(cosH0) > 1.0) {
    r.sunriseHourAngle = r.sunsetHourAngle = r.transitAltitude = kNoSunValue;
    r.transitHour = r.sunriseHour = r.sunsetHour = kNoSunValue;
    return;
  }
  const double h0 = degrees(std::acos(cosH0));  // 0 to 180
  // Index 0 is transit, 1 sunrise, 2 sunset. An h0 of 90° puts rise and set a quarter day, six
  // hours, either side of transit.
  double m[3] = {fraction(m0), fraction(m0 - h0 / 360.0), fraction(m0 + h0 / 360.0)};
  double hourAngle[3], altitude[3], declination[3];
  for (int i = 0; i < 3; ++i) {
    const double nuI = nu + 360.985647 * m[i];
    const double n = m[i] + r.deltaT / 86400.0;
    const double alphaI = interpolate(alpha, n);
    declination[i] = interpolate(delta, n);
    hourAngle[i] = reduce180(nuI + r.longitude - alphaI);
    const double d = radians(declination[i]);
    altitude[i] = degrees(std::asin(std::sin(phi) * std::sin(d) +
                                    std::cos(phi) * std::cos(d) * std::cos(radians(hourAngle[i]))));
  }
  r.sunriseHourAngle = hourAngle[1];
  r.sunsetHourAngle = hourAngle[2];
  r.transitAltitude = altitude[0];
  // The remaining hour angle is the error of the estimate. The zone is added inside fraction(), so
  // the hour stays within the local day: 18.768 UT at zone -7 gives 11.768.
  r.transitHour = 24.0 * fraction(m[0] - hourAngle[0] / 360.0 + r.timeZone / 24.0);
  // Divides the altitude error by the rate at which the altitude changes, which turns it into a
  // correction in days.
  auto riseOrSet = [&](int i) {
    return 24.0 * fraction(m[i] +
                           (altitude[i] - h0Prime) /
                               (360.0 * std::cos(radians(declination[i])) * std::cos(phi) *
                                std::sin(radians(hourAngle[i]))) +
                           r.timeZone / 24.0);
  };
  r.sunriseHour = riseOrSet(1);
  r.sunsetHour = riseOrSet(2);
}

}  // namespace

int CalcSunPos(SunPosRecord& r) {
  // Validation comes before the first write, so a rejected record keeps its former outputs.
  if (const int code = validate(r)) return code;
  r.julianDay =
      julianDay(r.year, r.month, r.day, r.hour, r.minute, r.second, r.timeZone, r.clockShift);
  geocentric(r);
  topocentric(r);
  if (r.mode == kSunIncidence || r.mode == kSunAll) incidence(r);
  if (r.mode == kSunRiseTransitSet || r.mode == kSunAll) {
    equationOfTime(r);
    riseTransitSet(r);
  }
  return 0;
}

}  // namespace pxa
