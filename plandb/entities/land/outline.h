// Closed outlines kept as points and bulges: area and extents (from the host's outlines), and the
// polygon the outline is drawn as.
#pragma once

#include "host/db/extents.h"
#include "host/ge/gearrays.h"

namespace plandb::land {

// True when there are at least `minPoints` points and exactly as many bulges.
bool isUsable(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges, int minPoints);

// Area enclosed by the closed outline (arcs included), always 0 or above.
double outlineArea(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges);

// The closed outline as a polygon: every vertex, arcs cut into short chords; the first point is
// not repeated at the end.
AcGePoint2dArray samplePolygon(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges);

// Adds the outline's exact extents (arc extremes included) to `extents`.
void addExtents(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                AcDbExtents& extents);

}  // namespace plandb::land
