// Point rings made fit to serve as boundaries: the validity check, repeated and collinear points
// removed, self-crossing loops cut off.
#pragma once

#include "host/ge/gearrays.h"
#include "plandb/helpers/export.h"

// 1 when at least 3 points make a valid clip boundary; with bulges, arcs are subdivided first
// (at least 2 points, one bulge each).
PLANDB_API int M_CheckBorder(AcGePoint2dArray points);
PLANDB_API int M_CheckBorder(AcGePoint3dArray points);
PLANDB_API int M_CheckBorder(AcGePoint2dArray points, AcGeDoubleArray bulges);
// Removes repeated points and points lying on the segment between their neighbours; a ring
// (last point equal to the first) is treated round its closing point. With bulges only straight
// neighbours make a point collinear.
PLANDB_API void M_DelPLineRepeatPts(AcGePoint2dArray& points);
PLANDB_API void M_DelPLineRepeatPts(AcGePoint3dArray& points);
PLANDB_API void M_DelPLineRepeatPts(AcGePoint2dArray& points, AcGeDoubleArray& bulges);
// Cuts off the loops of a ring with bulges where a segment crosses a later one: the crossing
// becomes a vertex and the points between are dropped.
PLANDB_API void M_DelSelfInterPts(AcGePoint2dArray& points, AcGeDoubleArray& bulges);
