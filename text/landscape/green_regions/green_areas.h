// The total area of green regions: their areas added up, or their boundaries united so that
// ground covered twice counts once.
#pragma once

#include "host/db/objectid.h"

class AcDbPolyline;

namespace text {

// Adds the area of every region that opens and gives one; 1 when at least one was added.
int SumGreenAreas(const AcDbObjectIdArray& ids, double& sum);
// The region's closed boundary into the polyline and its area: 1, or 0 when it has none.
int MakeGreenOutline(AcDbObjectId id, AcDbPolyline& outline, double& area);
// The united area of the boundaries and the sum of the areas. Each union is tried on copies
// first, so that a failing one leaves the union made so far whole; the break key stops early.
int UniteGreenAreas(const AcDbObjectIdArray& ids, double& united, double& sum);

}  // namespace text
