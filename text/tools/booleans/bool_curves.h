// Two closed curves combined through their regions into outlines appended to the drawing.
#pragma once

#include "host/db/curve.h"
#include "host/db/objectid.h"
#include "host/db/region.h"

namespace text {

// The operation codes: 0 union, 1 intersection, 2 the first less the second.
// 1 when outlines of the result were appended (their ids added to the list); neither curve
// changes.
int BoolCurves(const AcDbCurve* first, const AcDbCurve* second, int operation,
               AcDbObjectIdArray& outlines);
// The outlines of the region appended (their ids added to the list); 1 when at least one was.
int RegionToPlines(const AcDbRegion* region, AcDbObjectIdArray& outlines);

}  // namespace text
