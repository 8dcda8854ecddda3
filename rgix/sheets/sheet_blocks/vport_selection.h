// Selections of plan-sheet blocks.
#pragma once

#include "host/db/objectid.h"

namespace rgix {

// Every plan-sheet block of the drawing.
AcDbObjectIdArray allPxaVports();
// Plan-sheet blocks picked at "\n选择图则块对象:" (one pick when single); RTNORM with at least one,
// RTCAN when cancelled, RTERROR for none.
int pickPxaVports(bool single, AcDbObjectIdArray& ids);

}  // namespace rgix
