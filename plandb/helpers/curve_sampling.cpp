/*
 * Measures curves and turns them into point lists. One group of functions keeps arcs exact, as end
 * points with a bulge for each point, while the other replaces them by points along the curve.
 * Sampling derives a count from length and step, builds the matching geometry curve and reads
 * evenly spaced parameters from it; ellipses and splines are then thinned where they run nearly
 * straight. Lightweight polylines are walked segment by segment instead. The general functions at
 * the end pick the route by the curve's class.
 */
#include "plandb/helpers/curve_sampling.h"

#include <cmath>
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/objectiterator.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "host/ge/circarc3d.h"
#include "host/ge/ellipse3d.h"
#include "host/ge/knotvector.h"
#include "host/ge/nurbcurve3d.h"
#include "host/ge/region_outline.h"

namespace {

constexpr double kMinStep = 0.0001;
constexpr double kMinPlineStep = 0.00001;
// Arc segments of a polyline are divided no finer than this length, even when the caller asks for
// a smaller step.
constexpr double kMinArcStep = 0.2;
constexpr int kMaxArcSegmentPoints = 100;
constexpr double kClosingGap = 0.001;
// In radians, a little under 0.6 degrees.
constexpr double kStraightTurn = 0.01;

// Samples evenly spaced in parameter over the whole geometry curve; a closed kind gets its first
// sample again when the last one stops short of it.
int sampleCurve(const AcGeCurve3d& curve, int count, bool closed, AcGePoint3dArray& points) {
  points.setLogicalLength(0);
  curve.getSamplePoints(count, points);
  // A single sample is no curve, so the result is 0 even though the array then holds that point.
  if (points.length() <= 1) return 0;
  if (closed && points.last().distanceTo(points.first()) > kClosingGap)
    points.append(points.first());
  return 1;
}

// A vertex's position in drawing coordinates: a 2D polyline's lie at its elevation.
AcGePoint3d drawingPosition(const AcDb3dPolyline*, const AcDb3dPolylineVertex* vertex) {
  return vertex->position();
}
// The vertex stores its position in the polyline's own plane, so the polyline has to translate it.
// The overload above gives the template one call for both kinds.
AcGePoint3d drawingPosition(const AcDb2dPolyline* polyline, const AcDb2dVertex* vertex) {
  return polyline->vertexPosition(*vertex);
}

// Vertices of a 2D or 3D polyline in order, leaving out spline control vertices.
template <class Polyline, class Vertex>
void appendVertices(const Polyline* polyline, int controlType, AcGePoint3dArray& points) {
  // The iterator is the caller's to delete, hence the smart pointer. A null one simply gives no
  // vertices.
  std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
  for (; it && !it->done(); it->step()) {
    Vertex* vertex = nullptr;
    if (polyline->openVertex(vertex, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
    // A spline-fitted polyline stores its control frame along with the fitted vertices. The
    // control vertices do not lie on the drawn curve and would pull the list away from it.
    if (static_cast<int>(vertex->vertexType()) != controlType)
      points.append(drawingPosition(polyline, vertex));
    // Each vertex opened above must be closed again, or later attempts to open it for writing
    // would fail.
    vertex->close();
  }
  AcGePoint3d start;
  // The start is repeated so that a list of straight segments returns to where it began.
  if (polyline->isClosed() && polyline->getStartPoint(start) == Acad::eOk) points.append(start);
}

// The plain vertex positions of a 2D or 3D polyline; false for other kinds.
bool polylineVertices(const AcDbCurve* curve, AcGePoint3dArray& points) {
  // The two kinds number their vertex types in separate enumerations, so each call passes its own
  // control type, compared as an integer.
  if (auto* poly3d = AcDb3dPolyline::cast(curve)) {
    appendVertices<AcDb3dPolyline, AcDb3dPolylineVertex>(poly3d, AcDb::k3dControlVertex, points);
    return true;
  }
  if (auto* poly2d = AcDb2dPolyline::cast(curve)) {
    appendVertices<AcDb2dPolyline, AcDb2dVertex>(poly2d, AcDb::k2dSplineCtlVertex, points);
    return true;
  }
  return false;
}

// The points a circle is cut into at its quarters, the first repeated.
void circleQuarterPoints(const AcDbCircle* circle, AcGePoint3dArray& points) {
  double end = 0, length = 0;
  if (circle->getEndParam(end) != Acad::eOk || circle->getDistAtParam(end, length) != Acad::eOk)
    return;
  // Five points at equal distances: with radius 1 they lie at 0, 1.571, 3.142, 4.712 and 6.283,
  // the last falling on the first again.
  for (int i = 0; i <= 4; ++i) {
    double param = 0;
    AcGePoint3d p;
    if (circle->getParamAtDist(length * i * 0.25, param) == Acad::eOk &&
        circle->getPointAtParam(param, p) == Acad::eOk)
      points.append(p);
  }
}

// Only tops the list up to the count; bulges already in it stay as they are.
void fillBulges(AcGeDoubleArray& bulges, int count, double value) {
  while (bulges.length() < count) bulges.append(value);
}

}  // namespace

namespace plandb {

int GetSampleCount(const AcDbCurve* curve, double step, int maximum, int& count) {
  if (!curve || step < kMinStep) return 0;
  double length = 0;
  if (!M_GetCurveLength(curve, length) || length < kMinStep) return 0;
  // With step 1 and maximum 50, a length of 25 gives 25, a length of 4 is raised to 10, and a
  // length of 1000 is cut to 50. The lower bound is applied last, so it wins over a maximum below
  // 10.
  count = static_cast<int>(length / step);
  if (count > maximum) count = maximum;
  if (count < 10) count = 10;
  return 1;
}

int GetArcSamplePts(const AcDbArc* arc, double step, AcGePoint3dArray& points) {
  int count = 0;
  if (!GetSampleCount(arc, step, 50, count)) return 0;
  const AcGeVector3d normal = arc->normal();
  // The entity's angles are used as they are, with perpVector as the direction they count from.
  AcGeCircArc3d curve(arc->center(), normal, normal.perpVector(), arc->radius(), arc->startAngle(),
                      arc->endAngle());
  return sampleCurve(curve, count, false, points);
}

int GetCircleSamplePts(const AcDbCircle* circle, double step, AcGePoint3dArray& points) {
  int count = 0;
  if (!GetSampleCount(circle, step, 50, count)) return 0;
  AcGeCircArc3d curve(circle->center(), circle->normal(), circle->radius());
  // The circle counts as closed, so its first point is added again if the samples stop short of
  // it.
  return sampleCurve(curve, count, true, points);
}

int AppendPlineVertices(const AcDbPolyline* polyline, AcGePoint2dArray& points,
                        AcGeDoubleArray& bulges) {
  // Needs a polyline that is not null. Both arrays are appended to, not cleared, and grow by the
  // same number of entries.
  const unsigned n = polyline->numVerts();
  for (unsigned i = 0; i < n; ++i) {
    AcGePoint2d p;
    double bulge = 0;
    polyline->getPointAt(i, p);
    // The bulge at a vertex shapes the segment that leaves it; at the last vertex that is the
    // closing segment.
    polyline->getBulgeAt(i, bulge);
    points.append(p);
    bulges.append(bulge);
  }
  return n > 0 ? 1 : 0;
}

std::unique_ptr<AcGeNurbCurve3d> SplineGeCurve(const AcDbSpline* spline) {
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  AcGePoint3dArray controlPoints;
  AcGeDoubleArray knots, weights;
  double controlTol = 0, knotTol = 0;
  // Null is returned when the data cannot be read, so callers have to test the result.
  if (spline->getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights,
                           controlTol, knotTol) != Acad::eOk)
    return nullptr;
  // Knots closer together than 1e-9 count as one repeated knot.
  const AcGeKnotVector knotVector(knots, 1e-9);
  // Weights are passed only for a rational spline; the other constructor weighs all control points
  // alike.
  auto curve =
      rational
          ? std::make_unique<AcGeNurbCurve3d>(degree, knotVector, controlPoints, weights, periodic)
          : std::make_unique<AcGeNurbCurve3d>(degree, knotVector, controlPoints, periodic);
  if (closed) curve->makeClosed();
  return curve;
}

// Compares the step into a point with the step out of it and removes the point when the turn is
// under the limit. From (0,0), (1,0), (2,0), (2,1) the point (1,0) goes, and the right angle at
// (2,0) stays. The first and last points are never removed, and fewer than three points are left
// alone.
void DelCollinearPts(AcGePoint3dArray& points) {
  int i = 2;
  while (i < points.length()) {
    const AcGeVector3d a = points[i - 1] - points[i - 2];
    const AcGeVector3d b = points[i] - points[i - 1];
    // A zero-length step has no direction: it counts as running straight on.
    const bool zero = a.lengthSqrd() == 0 || b.lengthSqrd() == 0;
    // After a removal the index stays put, so the next turn is measured from the last point kept.
    // The angle has no sign, so left and right turns are treated alike.
    if (zero || b.angleTo(a) < kStraightTurn)
      points.removeAt(i - 1);
    else
      ++i;
  }
}

}  // namespace plandb

int M_GetCurveLength(const AcDbObject* object, double& length) {
  const AcDbCurve* curve = AcDbCurve::cast(object);
  double end = 0, distance = 0;
  // The distance at the end parameter is the whole length from the start. The output is written
  // only when every step succeeds, and an object that is no curve gives 0.
  if (!curve || curve->getEndParam(end) != Acad::eOk ||
      curve->getDistAtParam(end, distance) != Acad::eOk)
    return 0;
  length = distance;
  return 1;
}

int M_IsNotZeroLength(const AcDbCurve* curve) {
  double length = 0;
  // A curve whose length cannot be read is reported like one of zero length.
  return M_GetCurveLength(curve, length) && length > 0.001 ? 1 : 0;
}

int M_GetEllipsePts(const AcDbEllipse* ellipse, double step, AcGePoint3dArray& points) {
  points.setLogicalLength(0);
  int count = 0;
  if (!plandb::GetSampleCount(ellipse, step, 200, count)) return 0;
  // The geometry ellipse runs by parameter, as the entity's start and end parameters do.
  AcGeEllipArc3d curve(ellipse->center(), ellipse->majorAxis(), ellipse->minorAxis(),
                       ellipse->majorRadius(), ellipse->minorRadius(), ellipse->startParam(),
                       ellipse->endParam());
  if (!sampleCurve(curve, count, ellipse->isClosed(), points)) return 0;
  // Thinning comes after the closing point is added. Since the last point is never removed, a
  // closed ellipse stays closed.
  plandb::DelCollinearPts(points);
  return 1;
}

int M_GetSplinePts(const AcDbSpline* spline, double step, AcGePoint3dArray& points) {
  points.setLogicalLength(0);
  int count = 0;
  // This check also turns away a null spline before SplineGeCurve would read from it.
  if (!plandb::GetSampleCount(spline, step, 500, count)) return 0;
  const std::unique_ptr<AcGeNurbCurve3d> curve = plandb::SplineGeCurve(spline);
  if (!curve || !sampleCurve(*curve, count, spline->isClosed(), points)) return 0;
  plandb::DelCollinearPts(points);
  return 1;
}

int M_GetArcPlineVertex(const AcDbPolyline* polyline, double step, AcGePoint2dArray& points) {
  if (!polyline || step < kMinPlineStep) return 0;
  const int vertices = static_cast<int>(polyline->numVerts());
  if (vertices == 0) return 0;
  // Four vertices make three segments when open and four when closed; the modulo below leads the
  // fourth back to vertex 0.
  const int segments = vertices - 1 + (polyline->isClosed() ? 1 : 0);
  const double arcStep = step < kMinArcStep ? kMinArcStep : step;
  AcGePoint2dArray list;
  AcGePoint2d first;
  polyline->getPointAt(0, first);
  list.append(first);
  // Records whether a segment gave a point, because the first vertex alone is not a result.
  bool added = false;
  for (int i = 0; i < segments; ++i) {
    AcGePoint2d from, to;
    double bulge = 0;
    polyline->getPointAt(i, from);
    polyline->getPointAt((i + 1) % vertices, to);
    polyline->getBulgeAt(i, bulge);
    const AcDbPolyline::SegType type = polyline->segType(i);
    if (type == AcDbPolyline::kLine) {
      // Each segment adds only its far end, since its start is already in the list from the
      // segment before.
      list.append(to);
      added = true;
      continue;
    }
    OutlineArc arc;
    // A segment that is neither line nor arc, or whose bulge gives no arc, is passed over.
    if (type != AcDbPolyline::kArc || !bulgeArc(from, to, bulge, arc)) continue;
    const double length = arc.radius * std::fabs(arc.sweep);
    int n = static_cast<int>(length / arcStep);
    if (n > kMaxArcSegmentPoints) n = kMaxArcSegmentPoints;
    // An arc of length 3.14 with step 1 gives three points, at one third and two thirds of the
    // sweep and at the end. The last is the stored vertex itself, so rounding cannot open a gap to
    // the next segment.
    for (int j = 0; j < n; ++j) list.append(j == n - 1 ? to : arc.pointAt(arc.sweep * (j + 1) / n));
    added = added || n > 0;
  }
  if (!added) return 0;
  // The caller's array is replaced only here, so a return of 0 leaves it as it was.
  points = list;
  return 1;
}

int M_GetPlineCurPts(const AcDbPolyline* polyline, double step, AcGePoint3dArray& points) {
  AcGePoint2dArray flat;
  if (!M_GetArcPlineVertex(polyline, step, flat)) return 0;
  points.setLogicalLength(0);
  // The height is left at 0; the overload without a step puts the polyline's elevation in
  // afterwards.
  for (const AcGePoint2d& p : flat) points.append(AcGePoint3d(p.x, p.y, 0));
  return 1;
}

int M_GetPlineCurPts(const AcDbPolyline* polyline, AcGePoint3dArray& points) {
  if (!M_GetPlineCurPts(polyline, 1.0, points)) return 0;
  for (AcGePoint3d& p : points) p.z = polyline->elevation();
  return 1;
}

// On success both arrays have the same length, and a bulge belongs to the segment from its point
// to the next. Both are cleared first, so a failed call does not preserve earlier contents.
int M_GetCurve3dPts(const AcDbCurve* curve, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  points.setLogicalLength(0);
  bulges.setLogicalLength(0);
  if (!curve) return 0;
  if (auto* line = AcDbLine::cast(curve)) {
    points.append(line->startPoint());
    points.append(line->endPoint());
    fillBulges(bulges, 2, 0);
    return 1;
  }
  if (auto* arc = AcDbArc::cast(curve)) {
    AcGePoint3d start, end;
    arc->getStartPoint(start);
    arc->getEndPoint(end);
    double endAngle = arc->endAngle();
    // An end angle below the start means the arc passes through angle zero. From 350 to 10 degrees
    // the end becomes 370, the sweep 20, and the bulge tan(5 degrees), about 0.087; without the
    // turn added the sweep would be negative.
    if (endAngle < arc->startAngle()) endAngle += 6.283185307179586;
    points.append(start);
    points.append(end);
    bulges.append(std::tan((endAngle - arc->startAngle()) / 4));
    bulges.append(0);
    return 1;
  }
  if (auto* circle = AcDbCircle::cast(curve)) {
    circleQuarterPoints(circle, points);
    // Each quarter spans 90 degrees, so its bulge is tan(22.5 degrees), about 0.414.
    fillBulges(bulges, points.length(), std::tan(M_PI / 8));
    return points.isEmpty() ? 0 : 1;
  }
  if (auto* spline = AcDbSpline::cast(curve)) {
    if (!M_GetSplinePts(spline, 1.0, points)) return 0;
    fillBulges(bulges, points.length(), 0);
    return 1;
  }
  if (auto* ellipse = AcDbEllipse::cast(curve)) {
    if (!M_GetEllipsePts(ellipse, 1.0, points)) return 0;
    fillBulges(bulges, points.length(), 0);
    return 1;
  }
  if (polylineVertices(curve, points)) {
    // These polylines are given as straight runs between their vertices, so all their bulges are
    // 0.
    fillBulges(bulges, points.length(), 0);
    return points.isEmpty() ? 0 : 1;
  }
  if (auto* polyline = AcDbPolyline::cast(curve)) {
    AcGePoint2dArray flat;
    if (!plandb::AppendPlineVertices(polyline, flat, bulges)) return 0;
    for (const AcGePoint2d& p : flat) points.append(AcGePoint3d(p.x, p.y, 0));
    // The last vertex keeps its own bulge for the closing segment, and the repeated start gets 0
    // because nothing leaves it. Three vertices give four points.
    if (polyline->isClosed()) {
      points.append(AcGePoint3d(points.first()));
      bulges.append(0);
    }
    return 1;
  }
  return 0;
}

// Works on local arrays and appends to the caller's, so existing entries stay, and a failure adds
// nothing. The z of each point is dropped.
int M_GetCurve2dPts(const AcDbCurve* curve, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  AcGePoint3dArray found;
  AcGeDoubleArray foundBulges;
  if (!M_GetCurve3dPts(curve, found, foundBulges) || found.isEmpty()) return 0;
  for (int i = 0; i < found.length(); ++i) {
    points.append(AcGePoint2d(found[i].x, found[i].y));
    bulges.append(foundBulges[i]);
  }
  return 1;
}

int M_GetCurvePts(const AcDbCurve* curve, AcGePoint3dArray& points) {
  points.setLogicalLength(0);
  if (!curve) return 0;
  if (auto* line = AcDbLine::cast(curve)) {
    points.append(line->startPoint());
    points.append(line->endPoint());
    return 1;
  }
  // Arcs come back as 10 to 50 points along the curve, where M_GetCurve3dPts gives two ends and a
  // bulge.
  if (auto* arc = AcDbArc::cast(curve)) return plandb::GetArcSamplePts(arc, 1.0, points);
  if (auto* circle = AcDbCircle::cast(curve))
    return plandb::GetCircleSamplePts(circle, 1.0, points);
  if (auto* ellipse = AcDbEllipse::cast(curve)) return M_GetEllipsePts(ellipse, 1.0, points);
  if (auto* spline = AcDbSpline::cast(curve)) return M_GetSplinePts(spline, 1.0, points);
  if (auto* polyline = AcDbPolyline::cast(curve)) return M_GetPlineCurPts(polyline, points);
  // Reached only by 2D and 3D polylines and by unsupported kinds; the latter fall through to 0
  // with the array empty.
  if (polylineVertices(curve, points)) return points.isEmpty() ? 0 : 1;
  return 0;
}
