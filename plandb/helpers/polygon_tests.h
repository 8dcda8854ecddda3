// Points against polygons, polygon orientation and area, and shell face lists.
#pragma once

#include "host/db/polyline.h"
#include "host/ge/gearrays.h"
#include "plandb/helpers/export.h"

// 1 inside, 0 on the outline (1e-4 from a vertex, 1e-4 radians from an edge), -1 outside, by
// the turning of the direction to the vertices (a twice-enclosed point is outside).
PLANDB_API int M_PtInPolygon(const AcGePoint2d& point, AcGePoint2dArray polygon);
PLANDB_API int M_PtInPolygon(const AcGePoint2d& point, AcGePoint3dArray polygon);
// 1 inside by the even-odd crossing rule, without tolerance; 0 outside or for fewer than 2.
PLANDB_API int M_IsPointInside(const AcGePoint2d& point, AcGePoint2dArray polygon);
// 1 when the point lies inside the polyline's outline (arcs followed) or on it.
PLANDB_API int M_IsInPline(const AcGePoint3d& point, const AcDbPolyline* polyline);
// 1 when the outline runs clockwise; 0 counter-clockwise, degenerate or fewer than 3 vertices.
PLANDB_API int M_PolyIsClockWise(AcGePoint3dArray polygon);
PLANDB_API int M_PolyIsClockWise(AcGePoint2dArray polygon);
PLANDB_API int M_PolyIsClockWise(const AcDbPolyline* polyline);
// 1 when the closed outline of the vertices and bulges encloses more than 0.001.
PLANDB_API int M_HasArea(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges);
// Number of edges of all loops of a shell face list (counts taken as |n|).
PLANDB_API int M_GetEdgeCount(AcGeIntArray faces);
// Turns every face and hole of a shell face list over.
PLANDB_API void M_ReverseFaces(AcGeIntArray& faces);
