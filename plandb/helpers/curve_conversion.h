// Database curves into geometry curves and back. The new object belongs to the caller.
#pragma once

#include "host/db/curve.h"
#include "host/ge/curve3d.h"
#include "plandb/helpers/export.h"

// 1 with a new geometry curve for a line, arc, circle, ellipse, spline or polyline; 0 (out
// untouched) for other kinds or unreadable data.
PLANDB_API int M_CurDbToGe(const AcDbCurve* curve, AcGeCurve3d*& geCurve);
// 1 with a new database curve (in no database) for a circular or elliptical arc, a line
// segment, a 3D polyline, a NURBS curve or a planar composite curve; 0 otherwise.
PLANDB_API int M_CurGeToDb(const AcGeCurve3d* geCurve, AcDbCurve*& curve);
