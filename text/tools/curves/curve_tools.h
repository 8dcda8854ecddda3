// The work of the curve utilities on the ids of a selection.
#pragma once

#include "host/db/objectid.h"

namespace text {

// Loads "HIDDEN" from the support folder's acadiso.lin when the drawing lacks it.
void loadHiddenLinetype();
// Gives each curve "HIDDEN", or "Continuous" when it has "HIDDEN" already.
void switchHiddenLinetype(const AcDbObjectIdArray& ids);
// The sum of the lengths of the curves.
double totalCurveLength(const AcDbObjectIdArray& ids);
// Erases each curve whose start point lies at elevation 0.
void eraseCurvesAtZero(const AcDbObjectIdArray& ids);

}  // namespace text
