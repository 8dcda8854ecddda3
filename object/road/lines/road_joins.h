// Erasing a road's side lines and joining two pieces of one side line.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/db/polyline.h"

namespace object {

// Erases on the layer every polyline whose RD-ID1, or else whose RD-ID2, less its last two
// characters names the road (case-insensitive). An empty road id text erases nothing.
void M_EraseRoadSides(const CString& layer, const CString& roadId);
// Joins two pieces of one side line (same layer, same RD-ID1) at their nearest ends.
void M_JoinRoadPair(AcDbObjectId first, AcDbObjectId second);
// Joins b to a at the nearest pair of ends (a: start-start, b: start-end, c: end-start,
// d: end-end distances); the polyline that gave up its vertices is erased. 1 when vertices were
// added.
int M_JoinAtNearestEnds(AcDbPolyline* a, AcDbPolyline* b, double da, double db, double dc,
                        double dd);

}  // namespace object
