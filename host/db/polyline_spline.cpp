/*
 * Builds a B-spline with whole-number knots and samples it at equal parameter steps. Fewer than
 * two control points, or segs below 1, give an empty result.
 */
#include "host/db/polyline_spline.h"

#include <algorithm>

#include "host/ge/nurbcurve3d.h"

std::vector<AcGePoint3d> acdbPolylineSplinePoints(const AcGePoint3dArray& controlPoints, int degree,
                                                  int segs, bool closed) {
  AcGePoint3dArray control = controlPoints;
  int n = control.length();
  std::vector<AcGePoint3d> points;
  if (n < 2 || segs < 1) return points;
  // Two control points asked for degree 3 become a straight piece of degree 1.
  degree = std::min(degree, n - 1);
  AcGeDoubleArray knots;
  int spans;
  if (closed) {
    // Repeating the first points wraps the curve: 4 points at degree 2 make 6 controls, knots 0 to
    // 8 and 4 spans.
    for (int i = 0; i < degree; ++i) control.append(control[i]);
    for (int i = 0; i <= control.length() + degree; ++i) knots.append(i);
    spans = n;
  } else {
    spans = n - degree;
    for (int i = 0; i < degree; ++i) knots.append(0);
    for (int i = 0; i <= spans; ++i) knots.append(i);
    for (int i = 0; i < degree; ++i) knots.append(spans);
  }
  AcGeNurbCurve3d curve(degree, AcGeKnotVector(knots), control);
  AcGeInterval range = curve.interval();
  int count = spans * segs;
  for (int k = 0; k < count + (closed ? 0 : 1); ++k)
    points.push_back(curve.evalPoint(range.lowerBound() +
                                     (range.upperBound() - range.lowerBound()) * k / count));
  return points;
}
