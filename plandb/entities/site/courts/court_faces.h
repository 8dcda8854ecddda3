// The face builders the courts' 3D models share: segments of a band joined at mitres along an
// open line, triangles and two-list polygons that face up, and samples along an arc.
#pragma once

#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"
#include "plandb/helpers/export.h"

namespace plandb::courts {

// `points` holds segments as pairs; each segment's end and the next one's start move to where
// their unbounded plan lines cross (z 0); parallel neighbours stay. The last segment is not
// joined to the first.
PLANDB_API void M_DrawGetExtendPts(AcGePoint3dArray& points);
// Appends the triangle counter-clockwise in plan: p1, p2, p3, or p1, p3, p2 when they run
// clockwise or lie on one line; each point a vertex of its own.
PLANDB_API void M_AddPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                           AcGePoint3dArray& points, AcGeIntArray& faces);
// Appends one face of the points of `a` then those of `b`, reversed when that outline runs
// clockwise; nothing when either list has fewer than 2 points.
PLANDB_API void M_AddPoint(AcGePoint3dArray a, AcGePoint3dArray b, AcGePoint3dArray& points,
                           AcGeIntArray& faces);
// The list becomes trunc(length / 2) points (2 at least) equally spaced along the arc from `start`
// through `on` to `end`, both ends included; a line when the three points have no circle.
PLANDB_API void M_GetPoint(const AcGePoint3d& start, const AcGePoint3d& on, const AcGePoint3d& end,
                           AcGePoint3dArray& points);

// The faces of a flat band of the half-width along the open line through the points (z ignored),
// its segments mitred, at height z: two triangles per segment appended to the lists.
PLANDB_API void appendBandFaces(const AcGePoint3dArray& points, double z, double halfWidth,
                                AcGePoint3dArray& vertices, AcGeIntArray& faces);

// The local point (x, y, 0) in the world.
AcGePoint3d localPoint(const AcGeMatrix3d& m, double x, double y);
// True when a circle runs through the three points (they neither coincide nor lie on one line).
bool hasCircle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

}  // namespace plandb::courts
