// The ring of a boundary polyline that tells the triangles inside it: samples every 20 units
// along it, then its vertices, so that the ring runs twice round and an inside point winds about
// ±4π.
#pragma once

#include "host/ge/gearrays.h"

class AcDbCurve;
class AcDbPolyline;

namespace text {

// Samples at i·(L/n), n = L / 20 truncated, then every vertex, all at z 0.
AcGePoint3dArray boundaryRing(const AcDbPolyline* boundary);
// The turning of the ring about the point: the angle differences from the last ring point on,
// each brought into −π … π, summed.
double windingSum(const AcGePoint3d& point, const AcGePoint3dArray& ring);
// Where the medians from p0 and p1 meet, within both; false when they have no single point.
bool triangleCentroid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
                      AcGePoint3d& centroid);
// Whether the triangle is kept: its centroid winds the ring (|sum| ≥ 0.001), or it has none.
bool triangleInsideRing(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
                        const AcGePoint3dArray& ring);

}  // namespace text
