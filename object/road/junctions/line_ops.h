// The line operations the junction commands share: the corner point of two curves, a foot on a
// segment, the distance along a curve, cutting a polyline keeping its longer part, and replacing
// a polyline's vertices in place.
#pragma once

#include <vector>

#include "host/db/curve.h"
#include "host/db/polyline.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"

namespace object {

// A polyline's vertices with their bulges.
struct PlineVertices {
  std::vector<AcGePoint2d> points;
  std::vector<double> bulges;
};
PlineVertices verticesOf(const AcDbPolyline* pline);

// Where two curves meet. Mode 1 extends the first, 2 the second, 3 tries neither and then both,
// any other neither. Of several points the one closest to an end of the first curve (the first
// closest wins). 1 with the point, or 0.
int M_GetCornerPoint(const AcDbCurve* first, const AcDbCurve* second, int mode, AcGePoint3d& point);
// The closest point to p of the segment a-b, in plan and not extended: 1, or 0.
int M_GetFootOnSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b,
                       AcGePoint3d& foot);
// The distance along a curve from its start to the point: 1, or 0 (not a curve, not on it).
int M_GetCurveDist(const AcDbEntity* entity, const AcGePoint3d& point, double& distance);
// Cuts the polyline at p and keeps its longest piece in place (identity and xdata kept).
void M_CutKeepLonger(AcDbPolyline* line, const AcGePoint3d& p);
// Replaces the polyline's vertices in place; nothing with fewer than two points.
void M_SetPlineVertices(AcDbPolyline* pline, const std::vector<AcGePoint2d>& points,
                        const std::vector<double>& bulges);
// The curve's length, or -1 when it cannot be taken.
double curveLength(const AcDbCurve* curve);

}  // namespace object
