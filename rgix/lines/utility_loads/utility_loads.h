// Water, power and telephone loads of parcels from their floor area and the rate of their code.
#pragma once

#include <vector>

#include "rgix/lines/utility_loads/power_parms.h"

namespace rgix {

enum UtilityKind : int { kWaterLoad = 0, kPowerLoad = 1, kTelephoneLoad = 2 };

// The load of a floor area, rounded half up: water in tonnes, power in kW, telephone lines; 0
// for a code without a record.
long M_UtilityLoad(int kind, double floorArea, const CString& code,
                   const std::vector<PowerRate>& records);

}  // namespace rgix
