// The sun-position report of the sunlight panel.
#pragma once

#include "host/base/cstring.h"
#include "pxa/sunlight/sun_model/sun_place.h"

namespace pxa {

// The report for the place at that date and clock time, which is true solar time when trueSolar
// is set, else the standard time of 120° E. Lines end in "\r\n"; a year after 6000 gives
// "时间超出范围!".
CString BuildSunReport(const SunPlace& place, const SunDate& date, const SunTime& time,
                       bool trueSolar);

}  // namespace pxa
