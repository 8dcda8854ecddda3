// The value formatters of the sun reports.
#pragma once

#include "host/base/cstring.h"

namespace pxa {

// Kinds of value: 0 degrees as d°m's", 1 minutes as hh:mm:ss, 2 two decimals, 3 a distance in AU
// with five decimals, 4 hours as hh:mm:ss, 5 four decimals (FormatSunValue only).
enum SunValueKind { kSunDegrees, kSunMinutes, kSunFixed2, kSunDistance, kSunHours, kSunFixed4 };

// One labelled line of the sun-position report, "label：value" ending in "\r\n".
CString FormatSunValue(const wchar_t* label, double value, int kind);
// The unlabelled value of the sun calendar.
CString FormatClendValue(double value, int kind);

}  // namespace pxa
