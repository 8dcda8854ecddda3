/*
 * Turns a hatch loop edge into plain data for the filers and plain data back into a curve. On the
 * way out hatchEdgeData copies the fields that belong to the edge type; on the way in a filer
 * fills the same struct and hatchEdgeFromData builds a new curve that the caller owns. The type
 * number steers both directions and selects the fields that mean anything. Splines are the one
 * kind whose data are checked before a curve is built.
 */
#include "host/db/hatch_edges.h"

#include "host/db/hatch.h"
#include "host/ge/circarc2d.h"
#include "host/ge/ellipse2d.h"
#include "host/ge/knotvector.h"
#include "host/ge/line2d.h"
#include "host/ge/nurbcurve2d.h"

HatchEdgeData hatchEdgeData(const AcGeCurve2d& edge, int type) {
  HatchEdgeData d;
  d.type = type;
  switch (type) {
    case AcDbHatch::kLine: {
      // The casts in this switch are unchecked, so the type must match the real class of the
      // curve. AcDbHatch::appendLoop tests this before it stores edges handed in by a caller.
      const auto& line = static_cast<const AcGeLineSeg2d&>(edge);
      d.start = line.startPoint();
      d.end = line.endPoint();
      break;
    }
    case AcDbHatch::kCirArc: {
      const auto& arc = static_cast<const AcGeCircArc2d&>(edge);
      d.center = arc.center();
      d.radius = arc.radius();
      d.refVec = arc.refVec();
      d.startAngle = arc.startAng();
      d.endAngle = arc.endAng();
      d.clockwise = arc.isClockWise();
      break;
    }
    case AcDbHatch::kEllArc: {
      const auto& ellipse = static_cast<const AcGeEllipArc2d&>(edge);
      d.center = ellipse.center();
      d.majorAxis = ellipse.majorAxis();
      d.minorAxis = ellipse.minorAxis();
      d.majorRadius = ellipse.majorRadius();
      d.minorRadius = ellipse.minorRadius();
      d.startAngle = ellipse.startAng();
      d.endAngle = ellipse.endAng();
      break;
    }
    case AcDbHatch::kSpline: {
      const auto& spline = static_cast<const AcGeNurbCurve2d&>(edge);
      d.degree = spline.degree();
      d.rational = spline.isRational();
      d.periodic = spline.isPeriodic();
      for (int i = 0; i < spline.numKnots(); ++i) d.knots.push_back(spline.knotAt(i));
      for (int i = 0; i < spline.numControlPoints(); ++i) {
        d.controlPoints.push_back(spline.controlPointAt(i));
        if (d.rational) d.weights.push_back(spline.weightAt(i));
      }
      break;
    }
    default: break;
  }
  return d;
}

std::unique_ptr<AcGeCurve2d> hatchEdgeFromData(const HatchEdgeData& d) {
  switch (d.type) {
    case AcDbHatch::kLine: return std::make_unique<AcGeLineSeg2d>(d.start, d.end);
    case AcDbHatch::kCirArc:
      return std::make_unique<AcGeCircArc2d>(d.center, d.radius, d.startAngle, d.endAngle, d.refVec,
                                             d.clockwise);
    case AcDbHatch::kEllArc:
      return std::make_unique<AcGeEllipArc2d>(d.center, d.majorAxis, d.minorAxis, d.majorRadius,
                                              d.minorRadius, d.startAngle, d.endAngle);
    case AcDbHatch::kSpline: {
      const int n = static_cast<int>(d.controlPoints.size());
      // A spline needs more points than its degree and exactly points + degree + 1 knots: a cubic
      // with 4 points needs 8 knots, and one with 3 points is refused.
      if (n <= d.degree || d.degree < 1 || static_cast<int>(d.knots.size()) != n + d.degree + 1)
        return nullptr;
      AcGeDoubleArray knots, weights;
      AcGePoint2dArray points;
      for (double k : d.knots) knots.append(k);
      for (const AcGePoint2d& p : d.controlPoints) points.append(p);
      // Weights that do not match the points one to one are ignored, and the curve is built as a
      // non-rational one.
      if (!d.rational || static_cast<int>(d.weights.size()) != n)
        return std::make_unique<AcGeNurbCurve2d>(d.degree, AcGeKnotVector(knots), points,
                                                 d.periodic);
      for (double w : d.weights) weights.append(w);
      return std::make_unique<AcGeNurbCurve2d>(d.degree, AcGeKnotVector(knots), points, weights,
                                               d.periodic);
    }
    default: return nullptr;
  }
}
