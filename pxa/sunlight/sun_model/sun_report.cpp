#include "pxa/sunlight/sun_model/sun_report.h"

#include <cmath>
#include <numbers>

#include "pxa/sunlight/sun_model/sun_format.h"

namespace pxa {
namespace {

constexpr const wchar_t* kReportRule = L"--------------------\r\n";
constexpr const wchar_t* kNoReportTime = L"--:--:--";

// An hour of the day from the model, brought into 0 … 24 before the shift is taken off.
double reportDayHour(double hour) {
  if (hour < 0) return hour + 24.0;
  if (hour >= 24.0) return hour - 24.0;
  return hour;
}

// A rise, set or noon line: the hour less the shift, or no time on a day without them.
CString hourLine(const wchar_t* label, double hour, double shift, bool wrap) {
  if (hour == kNoSunValue) {
    CString line;
    line.Format(L"%s：%s\r\n", label, kNoReportTime);
    return line;
  }
  return FormatSunValue(label, (wrap ? reportDayHour(hour) : hour) - shift, kSunHours);
}

}  // namespace

CString BuildSunReport(const SunPlace& place, const SunDate& date, const SunTime& time,
                       bool trueSolar) {
  if (date.year > 6000) return L"时间超出范围!";
  double transit = kNoSunValue;
  TransitHourAt(place, date, transit);
  const bool hasTransit = transit != kNoSunValue;
  // Without a transit the clock cannot be read as true solar time: standard time it is.
  const double shift = trueSolar && hasTransit ? transit - 12.0 : 0.0;
  SunPosRecord r = SunRecordAt(place, date, time, shift, kSunAll);
  if (CalcSunPos(r) != 0) return L"时间超出范围!";

  CString text;
  text.AppendFormat(L"东经：%.2f°\r\n", place.longitude);
  text.AppendFormat(L"北纬：%.2f°\r\n", place.latitude);
  text.AppendFormat(L"日期：%04d-%02d-%02d\r\n", date.year, date.month, date.day);
  text.AppendFormat(L"%s：%02d:%02d:%02d\r\n", trueSolar ? L"真太阳时" : L"北京时间", time.hour,
                    time.minute, time.second);
  text += kReportRule;
  text += FormatSunValue(L"太阳黄经", r.apparentLongitude, kSunDegrees);
  text += FormatSunValue(L"太阳赤纬", r.topoDeclination, kSunDegrees);
  const double hourAngle = r.topoHourAngle > 180.0 ? r.topoHourAngle - 360.0 : r.topoHourAngle;
  text += FormatSunValue(L"太阳时角", hourAngle, kSunDegrees);
  text += FormatSunValue(L"时　　差", r.equationOfTime, kSunMinutes);
  if (hasTransit)
    text += FormatSunValue(L"与北京时差", (transit - 12.0) * 60.0, kSunMinutes);
  else
    text.AppendFormat(L"与北京时差：%s\r\n", kNoReportTime);
  text += FormatSunValue(L"太阳高度角", r.altitude, kSunDegrees);
  text += FormatSunValue(L"太阳方位角", r.azimuthFromSouth, kSunDegrees);
  text += hourLine(L"日出时间", r.sunriseHour, shift, true);
  text += hourLine(L"日落时间", r.sunsetHour, shift, true);
  text += hourLine(L"正午时间", r.transitHour, shift, false);
  text += FormatSunValue(L"日地距离", r.sunDistance, kSunDistance);
  text += kReportRule;
  const double tangent = std::tan(r.altitude * std::numbers::pi / 180.0);
  if (tangent != 0) text += FormatSunValue(L"阴影高度", 1.0 / tangent, kSunFixed4);
  // The shadow's direction counter-clockwise from east, in 0 to 360 degrees.
  const double shadow = std::fmod(90.0 - r.azimuthFromSouth + 360.0, 360.0);
  text += FormatSunValue(L"阴影角度", shadow, kSunFixed4);
  return text;
}

}  // namespace pxa
