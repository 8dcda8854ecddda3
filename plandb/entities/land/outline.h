// Closed outlines kept as points and bulges: area and extents (from the host's outlines), and the
// polygon the outline is drawn as.
#pragma once

#include "host/db/extents.h"
#include "host/ge/gearrays.h"

class AcDbPolyline;
class AcGeMatrix3d;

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

// A new closed polyline through the points with their bulges (the caller deletes it), or null
// unless there are at least `minPoints` points and as many bulges.
AcDbPolyline* closedPolyline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                             int minPoints);

// 1 when the point lies inside the outline or on it; 0 without outline.
int isInOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                const AcGePoint3d& point);
// 1 when every one of at least 3 points, at elevation 0, lies inside the outline or on it.
int allInOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                 const AcGePoint2dArray& inside);

// Moves each point as (x, y, 0) through the matrix; a mirror also turns the bulges, so that arcs
// keep bulging the same way.
void transformOutline(AcGePoint2dArray& points, AcGeDoubleArray& bulges, const AcGeMatrix3d& xform);

}  // namespace plandb::land
