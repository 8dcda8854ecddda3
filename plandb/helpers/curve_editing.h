// Editing the host's curves: a curve into a polyline of a width, ends snapped onto a boundary,
// points ordered along a curve and the curve broken at them, offsets, intersections, and the
// centre and middle of an arc. Geometry runs on copies moved to the origin, since survey
// coordinates lose precision in the offset and intersection algorithms.
#pragma once

#include "host/db/curve.h"
#include "host/db/dbdefs.h"
#include "host/ge/gearrays.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/export.h"

// Replaces the curve by a lightweight polyline of constant width with its properties and xdata
// (a lightweight polyline only gets the width): 1 and the polyline's name.
PLANDB_API int M_CvtCurvToPln(const ads_name curve, double width, ads_name polyline);
// Moves an end of the curve that stops short of the boundary, or overshoots it, by less than the
// snap distance onto it: 1 when an end moved.
PLANDB_API int M_ModfyCurvept(AcDbObjectId curve, AcDbObjectId boundary, double snap);
// The points lying strictly inside the curve, ordered by their distance from its start: 1, or 0
// with the output untouched.
PLANDB_API int M_SortPtsbyCur(const AcDbCurve* curve, AcGePoint3dArray points,
                              AcGePoint3dArray& sorted);
// Appends the pieces of the curve split at those points (new curves the caller owns).
PLANDB_API int M_BreakCurByPts(const AcDbCurve* curve, AcGePoint3dArray points,
                               AcDbVoidPtrArray& pieces);
// The curve's offset curves (distance 0 taken as 1e-4), new curves the caller owns.
PLANDB_API int M_GetOffsetCurves(const AcDbCurve* curve, double distance,
                                 AcDbVoidPtrArray& offsets);
// Appends the intersections of two entities in the mode: for two curves 1 when a point was
// found; otherwise 1 when the host answered, points or not.
PLANDB_API int M_IntersectWith(const AcDbEntity* first, const AcDbEntity* second,
                               AcDb::Intersect mode, AcGePoint3dArray& points);
// Centre and radius of an arc, or of a polyline's first segment when it is an arc; with the
// middle flag 1 also the middle of that arc.
PLANDB_API int M_GetArcPlineCenPt(const AcDbEntity* entity, AcGePoint2d& centre,
                                  AcGePoint2d& middle, double& radius, int middleFlag);
