// SunPosRecord: the inputs, every intermediate value and the outputs of one evaluation of the sun
// model. Callers fill the inputs, call CalcSunPos and read the outputs. Angles are degrees unless
// a field says otherwise.
#pragma once

#include <cstdint>

namespace pxa {

// The rise, transit and set outputs on a day the sun does not rise or set.
inline constexpr double kNoSunValue = -99999;

enum SunMode : int32_t {
  kSunPosition = 0,          // position only
  kSunIncidence = 1,         // position and surface incidence
  kSunRiseTransitSet = 2,    // position, rise, transit, set and the equation of time
  kSunAll = 3,
};

struct SunPosRecord {
  // Inputs.
  int32_t year = 2000;  // astronomical numbering, -2000 to 6000
  int32_t month = 1;
  int32_t day = 1;
  int32_t hour = 0;  // 0 to 24
  int32_t minute = 0;
  int32_t second = 0;
  double deltaT = 0;          // TT - UT, seconds
  double timeZone = 0;        // hours east of Greenwich
  double clockShift = 0;      // hours added to the clock time (true solar time)
  double longitude = 0;       // east positive
  double latitude = 0;        // north positive
  double elevation = 0;       // metres above sea level
  double pressure = 1013;     // millibars
  double temperature = 10;    // degrees Celsius
  double slope = 0;           // surface slope from horizontal
  double azimuthRotation = 0; // surface azimuth rotation from south
  double riseSetRefraction = 0.5667;
  int32_t mode = kSunPosition;

  // Intermediate values and outputs.
  double julianDay = 0, julianCentury = 0, ephemerisDay = 0, ephemerisCentury = 0,
         ephemerisMillennium = 0;
  double helioLongitude = 0, helioLatitude = 0, sunDistance = 0;  // distance in AU
  double geoLongitude = 0, geoLatitude = 0;
  double moonSunElongation = 0, sunMeanAnomaly = 0, moonMeanAnomaly = 0,
         moonLatitudeArgument = 0, moonNodeLongitude = 0;
  double nutationLongitude = 0, nutationObliquity = 0;
  double meanObliquity = 0;  // arc seconds
  double trueObliquity = 0;
  double aberration = 0;
  double apparentLongitude = 0;
  double meanSiderealTime = 0, siderealTime = 0;
  double rightAscension = 0, declination = 0;
  double hourAngle = 0;
  double parallax = 0;
  double raParallax = 0;
  double topoDeclination = 0;
  double topoRightAscension = 0;
  double topoHourAngle = 0;
  double rawAltitude = 0;
  double refractionCorrection = 0;
  double altitude = 0;
  double equationOfTime = 0;  // minutes
  double sunriseHourAngle = 0, sunsetHourAngle = 0, transitAltitude = 0;
  double zenith = 0;
  double azimuthFromSouth = 0;  // -180 to 180, positive towards the west
  double azimuth = 0;           // 0 to 360 from north through east
  double incidence = 0;
  double transitHour = 0, sunriseHour = 0, sunsetHour = 0;  // local hours in timeZone
};

// Validates the inputs and, when they pass, fills the outputs of the record's mode. Answers 0, or
// the code of the first failed check with every output left as it was: 1 year, 2 month, 3 day,
// 4 hour, 5 minute, 6 second, 7 deltaT, 8 time zone, 9 longitude, 10 latitude, 11 elevation,
// 12 pressure, 13 temperature, 14 slope, 15 azimuth rotation, 16 rise/set refraction.
int CalcSunPos(SunPosRecord& record);

}  // namespace pxa
