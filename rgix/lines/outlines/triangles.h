// Closed outlines cut into triangles: the outline's points and the points where a first
// triangulation crosses the outline are triangulated again, and the triangles whose centroid lies
// inside the outline are kept.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

namespace rgix {

// Appends where the edges of the triangulation of the points cross the outline through them,
// away from the triangle corners; 1 when any was appended.
int CollectCrossings(const AcGePoint3dArray& points, AcGePoint3dArray& crossings);
// The triangles inside the outline as points, three a triangle.
void M_InsideTriangles(const AcGePoint2dArray& outline, AcGePoint3dArray& triangles);
// Draws the triangles inside the outline as red closed polylines on the layer; 1 when any was
// added.
int MakeTriangles(const CString& layer, const AcGePoint2dArray& outline);

}  // namespace rgix
