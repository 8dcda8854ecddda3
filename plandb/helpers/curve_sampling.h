// Curves as point lists: vertices with bulges (arcs kept as arcs), or plain points with arcs,
// circles, ellipses and splines sampled evenly; curve lengths.
#pragma once

#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/curve.h"
#include "host/db/ellipse.h"
#include "host/db/polyline.h"
#include "host/db/spline.h"
#include "host/ge/gearrays.h"
#include "host/ge/nurbcurve3d.h"
#include "plandb/helpers/export.h"

// Cleared, then the vertices and bulges of a line, arc, circle (five points), spline or ellipse
// (samples at step 1.0), 3D, 2D or lightweight polyline (closing point repeated); 0 for any
// other kind or no points.
PLANDB_API int M_GetCurve3dPts(const AcDbCurve* curve, AcGePoint3dArray& points,
                               AcGeDoubleArray& bulges);
// Appends x and y of the points of M_GetCurve3dPts with their bulges; 1 when any was appended.
PLANDB_API int M_GetCurve2dPts(const AcDbCurve* curve, AcGePoint2dArray& points,
                               AcGeDoubleArray& bulges);
// Cleared, then points without bulges: curved kinds sampled at step 1.0, a lightweight polyline
// at its elevation.
PLANDB_API int M_GetCurvePts(const AcDbCurve* curve, AcGePoint3dArray& points);
// Cleared, then samples about a step apart (10 to 200 for an ellipse, to 500 for a spline),
// thinned where they run straight; 1 for more than one sample.
PLANDB_API int M_GetEllipsePts(const AcDbEllipse* ellipse, double step, AcGePoint3dArray& points);
PLANDB_API int M_GetSplinePts(const AcDbSpline* spline, double step, AcGePoint3dArray& points);
// The vertices with arc segments subdivided about a step apart (at least 0.2, at most 100
// points an arc), in the polyline's plane; the output is replaced only on success.
PLANDB_API int M_GetArcPlineVertex(const AcDbPolyline* polyline, double step,
                                   AcGePoint2dArray& points);
// The same points with z 0; without a step, at step 1.0 with z the polyline's elevation.
PLANDB_API int M_GetPlineCurPts(const AcDbPolyline* polyline, double step,
                                AcGePoint3dArray& points);
PLANDB_API int M_GetPlineCurPts(const AcDbPolyline* polyline, AcGePoint3dArray& points);
// 1 and the length of a curve (the distance at its end parameter).
PLANDB_API int M_GetCurveLength(const AcDbObject* curve, double& length);
// 1 when the curve is longer than 0.001.
PLANDB_API int M_IsNotZeroLength(const AcDbCurve* curve);

namespace plandb {

// Samples of a curved kind: 1 and a count of length / step within 10 and the maximum.
int GetSampleCount(const AcDbCurve* curve, double step, int maximum, int& count);
int GetArcSamplePts(const AcDbArc* arc, double step, AcGePoint3dArray& points);
int GetCircleSamplePts(const AcDbCircle* circle, double step, AcGePoint3dArray& points);
// Appends every vertex of the polyline with its bulge; 1 when it has any.
int AppendPlineVertices(const AcDbPolyline* polyline, AcGePoint2dArray& points,
                        AcGeDoubleArray& bulges);
// The geometry curve of a spline, closed when the spline is; null when it has no data.
std::unique_ptr<AcGeNurbCurve3d> SplineGeCurve(const AcDbSpline* spline);
// Drops every point where the direction turns by less than 0.01 radian (ends kept).
void DelCollinearPts(AcGePoint3dArray& points);

}  // namespace plandb
