// The union of overlapping outlines, traced from the kept triangles of a triangulation.
//
// An outline set is a point list with (start, end) pairs: outline r is points start .. end - 1,
// a closed outline repeating its first point at its end. Points outside every range only join
// the triangulation.
#pragma once

#include "host/db/objectid.h"
#include "host/db/polyline.h"
#include "host/ge/gearrays.h"
#include "plandb/helpers/export.h"

// Appends the union outline of the lightweight polylines (arcs followed at step 1) as loops;
// 1 when at least one loop was traced.
PLANDB_API int M_PolygonUnion(AcDbObjectIdArray ids, AcGePoint2dArray& points,
                              AcGeIntArray& ranges);
// The same for polylines the caller holds open; outlines whose boxes lie apart are not
// intersected.
PLANDB_API int M_PolygonUnion(const AcArray<const AcDbPolyline*>& polylines,
                              AcGePoint2dArray& points, AcGeIntArray& ranges);
// Appends the union outline of an outline set; points closer than 0.2 in x and y merge first.
// Ranges that do not lie within the points are left out.
PLANDB_API int M_PolygonTriangle(AcGePoint2dArray points, AcGeIntArray ranges,
                                 AcGePoint2dArray& outPoints, AcGeIntArray& outRanges);
// Appends the points where the edges of the Delaunay triangulation of the points cross the
// outlines, away from the triangles' corners; 1 when any was appended.
PLANDB_API int M_GetInterPolygonPt(AcGePoint2dArray points, AcGeIntArray ranges,
                                   AcGePoint3dArray& crossings);
