/*
 * Tests the services built on the sun model from the outside: positions and solar terms against
 * ephemeris tables, month lengths, the spacing coefficient and the text of the report. The
 * ephemeris rows are pulled in by includes inside array initialisers, so those files must contain
 * matching brace lists. The report tests search the finished text for labels and parse numbers
 * back out of it, which ties them to the exact labels and to the full-width colon.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pxa/sunlight/sun_model/sun_format.h"
#include "pxa/sunlight/sun_model/sun_place.h"
#include "pxa/sunlight/sun_model/sun_report.h"

namespace pxa {
namespace {

// The dialog's place at its defaults (113.0° E, 28.21° N).
SunPlace changsha() {
  SunPlace place;
  place.latitude = 28.21;
  return place;
}

// The tolerance applies to altitude and azimuth separately, both in degrees, with azimuth counted
// from north.
TEST(SunModelAgainstEphemeris, AltitudeAndAzimuthWithinAHundredthOfADegree) {
  const struct {
    int year, month, day, hour, minute, second;
    double longitude, latitude, altitude, azimuth;
  } cases[] = {
#include "ephem_cases.inc"
  };
  for (const auto& c : cases) {
    SunPlace place;
    place.longitude = c.longitude;
    place.latitude = c.latitude;
    place.pressure = 0;  // no refraction, as the ephemeris was asked
    SunPosRecord r = SunRecordAt(place, {c.year, c.month, c.day}, {c.hour, c.minute, c.second}, 0,
                                 kSunPosition);
    // A rejected row ends the test here, since its angles would still be the defaults; a mere
    // deviation below lets the other rows run.
    ASSERT_EQ(CalcSunPos(r), 0);
    EXPECT_NEAR(r.altitude, c.altitude, 0.01) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_NEAR(r.azimuth, c.azimuth, 0.01) << c.year << "-" << c.month << "-" << c.day;
  }
}

// 1900 and 1500 divide by 100 but not by 400, so they have no leap day. 1500 shows that the rule
// also holds before the reform of 1582.
TEST(SunPlaceServices, DaysInMonthFollowTheGregorianRule) {
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(1500, 2), 28);
  EXPECT_EQ(DaysInMonth(2021, 4), 30);
}

TEST(SunPlaceServices, SolarTermsNearTheirLongitudes) {
  const struct {
    int year, term, month, day;
  } cases[] = {
      {2020, 18, 12, 21},  // 冬至
      {2021, 0, 3, 20},    // 春分, found also when the nearest noon is just below 360°
  };
  for (const auto& c : cases) {
    int month = 0, day = 0;
    SolarTermDateAt(changsha(), c.year, c.term, month, day);
    EXPECT_EQ(month, c.month) << c.term;
    EXPECT_EQ(day, c.day) << c.term;
  }
  // Term 24 is one past the last. The starting values must survive, and 7 * 100 + 7 = 707 checks
  // month and day in one comparison.
  int month = 7, day = 7;
  SolarTermDateAt(changsha(), 2020, 24, month, day);
  EXPECT_EQ(month * 100 + day, 707);
}

// Seconds from the start of the year to the moment, in whole days from the day of the year.
long long secondsOfYear(int year, int month, int day, int hour, int minute, int second) {
  // Puts two moments of the same year on one scale so that they can be subtracted across a day or
  // month boundary. 21 March 2021 at 0:00 is 20 + 31 + 28 = 79 days, or 6825600 seconds. The year
  // itself is not counted, only its leap day.
  long long days = day - 1;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  return ((days * 24 + hour) * 60 + minute) * 60 + second;
}

TEST(SunPlaceServices, SolarTermInstantsWithinHalfAMinuteOfTheEphemeris) {
  const struct {
    int year, term, month, day, hour, minute, second;
  } cases[] = {
#include "ephem_terms.inc"
  };
  for (const auto& c : cases) {
    SunDate date;
    SunTime time;
    SolarTermInstantAt(changsha(), c.year, c.term, date, time);
    EXPECT_NEAR(double(secondsOfYear(date.year, date.month, date.day, time.hour, time.minute,
                                     time.second)),
                double(secondsOfYear(c.year, c.month, c.day, c.hour, c.minute, c.second)), 30.0)
        << c.year << " term " << c.term;
  }
}

// The place lies 7° west of 120° E, which delays noon by 28 minutes; the equation of time takes
// nearly two off, leaving 12:26:09. The coefficient's tolerance fixes it to four decimals.
TEST(SunPlaceServices, SpacingCoefficientOfTheDefaultPlaceIn2020) {
  double transit = 0;
  ASSERT_EQ(TransitHourAt(changsha(), {2020, 12, 21}, transit), 0);
  EXPECT_EQ(FormatClendValue(transit, kSunHours), CString(L"12:26:09"));
  EXPECT_NEAR(SpacingCoefficientAt(changsha(), 2020), 1.2711, 0.00005);
}

SunPlace reportPlace() { return SunPlace{}; }  // 113.00° E, 28.20° N

TEST(BuildSunReport, TrueSolarNoonAndDayLength) {
  const CString text = BuildSunReport(reportPlace(), {2020, 12, 21}, {9, 0, 0}, true);
  // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
  // text starts with this heading.
  EXPECT_EQ(text.str().rfind(L"东经：113.00°\r\n北纬：28.20°\r\n日期：2020-12-21\r\n真太阳时：09:00:00\r\n"
                             L"--------------------\r\n太阳黄经：",
                             0),
            0u);
  // The shift is transit - 12, so subtracting it from the transit leaves exactly 12:00:00.
  EXPECT_NE(text.Find(L"正午时间：12:00:00\r\n"), -1);
  EXPECT_NE(text.Find(L"与北京时差：00:26:"), -1);
  // Rise and set mirror each other about noon in true solar time.
  const int rise = text.Find(L"日出时间："), set = text.Find(L"日落时间：");
  ASSERT_NE(rise, -1);
  ASSERT_NE(set, -1);
  // The label is four characters and a colon, hence the 5; the next 8 are hh:mm:ss, returned as
  // decimal hours.
  auto hours = [&](int at) {
    const std::wstring clock = text.str().substr(at + 5, 8);
    return std::stoi(clock.substr(0, 2)) + std::stoi(clock.substr(3, 2)) / 60.0 +
           std::stoi(clock.substr(6, 2)) / 3600.0;
  };
  // Symmetry about 12 makes the two hours add up to 24. The margin of 0.05 hours is three minutes.
  EXPECT_NEAR(hours(rise) + hours(set), 24.0, 0.05);
  EXPECT_NE(text.Find(L"日地距离：0.98"), -1);
  EXPECT_TRUE(text.str().ends_with(L"\r\n"));
}

// Here the shift is 0, so noon keeps its standard time, while the difference line is the same as
// in the true solar report.
TEST(BuildSunReport, StandardTimeKeepsTheDifferenceLine) {
  const CString text = BuildSunReport(reportPlace(), {2020, 12, 21}, {9, 0, 0}, false);
  EXPECT_NE(text.Find(L"北京时间：09:00:00\r\n"), -1);
  EXPECT_NE(text.Find(L"正午时间：12:26:"), -1);
  EXPECT_NE(text.Find(L"与北京时差：00:26:"), -1);
  EXPECT_NE(text.Find(L"时　　差："), -1);
  EXPECT_NE(text.Find(L"阴影高度："), -1);
  EXPECT_NE(text.Find(L"阴影角度："), -1);
}

// The shadow's direction, counter-clockwise from east, lies in 0 to 360 degrees whichever way the
// sun stands: south at noon (shadow north, 90), south-east in the morning, north-west on a summer
// evening (shadow south-east, past 270).
TEST(BuildSunReport, TheShadowAngleLiesInAFullTurn) {
  // The angle is 90 minus the azimuth from south, wrapped. Noon gives about 90; a morning azimuth
  // of -45 gives 135; an evening one of 110 gives -20, wrapped to 340.
  struct Case {
    const char* what;
    SunDate date;
    SunTime time;
    double low, high;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"winter noon", {2020, 12, 21}, {12, 0, 0}, 85, 95},
           {"winter morning", {2020, 12, 21}, {9, 0, 0}, 95, 180},
           {"summer evening", {2020, 6, 21}, {18, 30, 0}, 270, 360},
       }) {
    const CString text = BuildSunReport(reportPlace(), c.date, c.time, true);
    const int at = text.Find(L"阴影角度：");
    ASSERT_NE(at, -1) << c.what;
    // Parsing starts behind the five label characters and stops by itself at the line end.
    const double angle = std::wcstod(text.GetString() + at + 5, nullptr);
    EXPECT_GT(angle, c.low) << c.what;
    EXPECT_LT(angle, c.high) << c.what;
  }
}

TEST(BuildSunReport, BeyondTheRangeAndWithoutSunrise) {
  EXPECT_EQ(BuildSunReport(reportPlace(), {6001, 1, 1}, {9, 0, 0}, true),
            CString(L"时间超出范围!"));
  SunPlace north;
  // At 80° N in December the sun stays down, so there is no transit to shift the clock by.
  north.latitude = 80;
  const CString polar = BuildSunReport(north, {2020, 12, 21}, {12, 0, 0}, true);
  for (const wchar_t* line : {L"日出时间：--:--:--\r\n", L"日落时间：--:--:--\r\n",
                              L"正午时间：--:--:--\r\n", L"与北京时差：--:--:--\r\n"})
    EXPECT_NE(polar.Find(line), -1) << CString(line).str().size();
  // The heading still names true solar time, although the shift falls back to 0.
  EXPECT_NE(polar.Find(L"真太阳时：12:00:00"), -1);
}

}  // namespace
}  // namespace pxa
