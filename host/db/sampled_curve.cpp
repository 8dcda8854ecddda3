/*
 * Draws and offsets a geometry-library curve by way of points sampled along its parameter range.
 * Drawing takes its tolerance from the display, or from the curve's size when the display gives
 * none. Offsetting first tests sampled points for flatness, then works on the curve itself in
 * plane coordinates.
 */
#include "host/db/sampled_curve.h"

#include <algorithm>
#include <cmath>

#include "host/db/curve_outline.h"
#include "host/ge/offset.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"

namespace {
// The length of the diagonal of a coarse box about the curve.
double sizeOf(const AcGeCurve3d& curve) {
  AcGePoint3dArray points;
  // A few samples are enough here, since the box only sets a scale for the fallback tolerance.
  curve.getSamplePoints(33, points);
  AcDbExtents box;
  for (int i = 0; i < points.length(); ++i) box.addPoint(points[i]);
  return points.isEmpty() ? 0.0 : box.minPoint().distanceTo(box.maxPoint());
}

AcGePoint3dArray samplesOf(const AcGeCurve3d& curve, double approxEps) {
  AcGeInterval range;
  curve.getInterval(range);
  AcGePoint3dArray points;
  AcGeDoubleArray params;
  curve.getSamplePoints(range.lowerBound(), range.upperBound(), approxEps, points, params);
  return points;
}
}  // namespace

bool acdbDrawSampledCurve(AcGiWorldDraw* mode, const AcGeCurve3d& curve) {
  AcGeInterval range;
  curve.getInterval(range);
  double deviation = mode->deviation(kAcGiMaxDevForCurve, curve.evalPoint(range.lowerBound()));
  // The negated test also catches NaN. A curve of size 50 then gets 0.05, and the floor keeps the
  // tolerance positive when the size is zero.
  if (!(deviation > 0)) deviation = std::max(1e-3 * sizeOf(curve), 1e-9);
  AcGePoint3dArray points = samplesOf(curve, deviation);
  if (points.length() < 2) return true;
  return mode->geometry().polyline(points.length(), points.asArrayPtr());
}

Acad::ErrorStatus acdbOffsetSampledCurve(const AcDbCurve* source, const AcGeCurve3d& curve,
                                         const AcGeVector3d& normal, double offsetDist,
                                         AcDbVoidPtrArray& offsetCurves) {
  AcGeInterval range;
  curve.getInterval(range);
  if (!range.isBounded() || normal.isZeroLength()) return Acad::eInvalidInput;
  CurvePlane plane{normal.normal(), 0};
  plane.elevation = plane.heightOf(curve.evalPoint(range.lowerBound()));
  AcGePoint3dArray points = samplesOf(curve, kOffsetApproximationTolerance);
  // Flatness is tested at the samples only, as a height along the unit normal compared with that
  // of the start point.
  for (int i = 0; i < points.length(); ++i)
    if (std::fabs(plane.heightOf(points[i]) - plane.elevation) > 1e-6) return Acad::eNotApplicable;
  std::vector<Outline> offsets;
  // The offsetter evaluates the curve anew through this function; the samples above serve only the
  // flatness test.
  Acad::ErrorStatus es = offsetSampledCurve(
      [&](double t) { return plane.toPlane(curve.evalPoint(t)); }, range.lowerBound(),
      range.upperBound(), curve.isClosed(), offsetDist, kOffsetApproximationTolerance, offsets);
  if (es != Acad::eOk) return es;
  appendOffsetPolylines(source, offsets, plane, offsetCurves);
  return Acad::eOk;
}
