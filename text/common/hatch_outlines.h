// The outlines of a hatch's loops as M_GetHatchBoundId appends them, each polyline closed: a
// hatch loop is closed, while the host hands a loop's vertices without the first one repeated.
#pragma once

#include "host/db/hatch.h"
#include "host/db/objectid.h"

namespace text {

// M_GetHatchBoundId, then every outline polyline of 3 or more vertices closed and a last vertex
// that repeats the first dropped; its result.
int closedHatchOutlines(const AcDbHatch* hatch, AcArray<AcDbObjectId>& ids, AcArray<long>& types);

}  // namespace text
