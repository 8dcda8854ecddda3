// Fitting a 2D polyline: arcs through its vertices, a spline on them, and straightening back.
#include <cmath>
#include <utility>
#include <vector>

#include "host/db/polyline2d.h"
#include "host/db/polyline_spline.h"
#include "host/ge/arc_bulge.h"

namespace {

// The length test keeps a zero or nearly zero vector from being divided by its length. The
// fallback is returned as it comes, so it must already be a unit vector.
AcGeVector2d unitOr(const AcGeVector2d& v, const AcGeVector2d& fallback) {
  double len = v.length();
  return len > 1e-12 ? v / len : fallback;
}

// Two arcs from p0 leaving along t0 to p1 arriving along t1, meeting smoothly at the joint.
struct Biarc {
  AcGePoint2d joint;
  double bulge1 = 0, bulge2 = 0;
};

// Both tangents must be unit vectors. Requiring the control points q1 and q2 to lie 2d apart, so
// that their midpoint can be the joint, gives a·d² + 2·vt·d - vv = 0, and the code takes its
// non-negative root. From (0,0) to (2,0) with tangents (0,1) and (0,-1), a = 4, vt = 0 and vv = 4,
// so d = 1 and the joint is (1,1), the top of a half circle.
Biarc biarcOf(const AcGePoint2d& p0, const AcGeVector2d& t0, const AcGePoint2d& p1,
              const AcGeVector2d& t1) {
  AcGeVector2d v = p1 - p0, t = t0 + t1;
  double vt = v.dotProduct(t), vv = v.dotProduct(v), a = 4 - t.dotProduct(t);
  // The distance d from each end along its tangent to the joint's control points, equal on both.
  double d;
  // Equal tangents make a zero and the equation linear. For v = (4,0) and both tangents (1,0), d =
  // 16 / (2 · 8) = 1 and the joint falls at (2,0). When the chord does not run along the tangents
  // either, half the chord length is used.
  if (std::fabs(a) < 1e-12)
    d = vt > 1e-12 ? vv / (2 * vt) : std::sqrt(vv) / 2;
  else
    d = (-vt + std::sqrt(std::max(0.0, vt * vt + a * vv))) / a;
  AcGePoint2d q1 = p0 + t0 * d, q2 = p1 - t1 * d;
  Biarc b;
  b.joint = AcGePoint2d((q1.x + q2.x) / 2, (q1.y + q2.y) / 2);
  b.bulge1 = pxaBulgeLeaving(t0, b.joint - p0);
  b.bulge2 = pxaBulgeArriving(p1 - b.joint, t1);
  return b;
}

// Tangent directions at the points: along the neighbours' chord, mirrored at open ends.
std::vector<AcGeVector2d> tangentsAt(const std::vector<AcGePoint2d>& p, bool closed) {
  int n = static_cast<int>(p.size());
  std::vector<AcGeVector2d> t(n);
  for (int i = 0; i < n; ++i) {
    int prev = closed ? (i + n - 1) % n : std::max(i - 1, 0);
    int next = closed ? (i + 1) % n : std::min(i + 1, n - 1);
    // When both neighbours coincide, as in a closed polyline of two points, their chord has no
    // direction, so the one to the next point is tried, then the x axis.
    t[i] = unitOr(p[next] - p[prev], unitOr(p[(i + 1) % n] - p[i], AcGeVector2d(1, 0)));
  }
  // An end has one neighbour, so its tangent is the inner one reflected about the end segment, as
  // on a single arc. For (0,0), (1,0), (1,1) the middle tangent (0.71, 0.71) gives (0.71, -0.71)
  // at the start. With two points both tangents already follow the chord.
  if (!closed && n >= 3) {
    AcGeVector2d c0 = unitOr(p[1] - p[0], t[1]);
    t[0] = c0 * (2 * t[1].dotProduct(c0)) - t[1];
    AcGeVector2d c1 = unitOr(p[n - 1] - p[n - 2], t[n - 2]);
    t[n - 1] = c1 * (2 * t[n - 2].dotProduct(c1)) - t[n - 2];
  }
  return t;
}
}  // namespace

Acad::ErrorStatus AcDb2dPolyline::removeFitVertices(AcDb::Vertex2dType definingType) {
  // Going from the end down keeps the indices still to be visited valid after a removal.
  for (int i = vertices_.size() - 1; i >= 0; --i) {
    auto* vertex = AcDb2dVertex::cast(vertices_.at(i));
    if (!vertex) continue;
    if (vertex->type_ == AcDb::k2dSplineFitVertex || vertex->type_ == AcDb::k2dCurveFitVertex) {
      if (Acad::ErrorStatus es = vertices_.remove(i); es != Acad::eOk) return es;
      continue;
    }
    vertex->type_ = definingType;
    vertex->bulge_ = 0;
    vertex->tangentUsed_ = false;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::straighten() {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Returning here keeps the bulges and tangents of a simple polyline, which removeFitVertices
  // would reset.
  if (polyType_ == AcDb::k2dSimplePoly) return Acad::eOk;
  if (Acad::ErrorStatus es = removeFitVertices(AcDb::k2dVertex); es != Acad::eOk) return es;
  polyType_ = AcDb::k2dSimplePoly;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::curveFit() {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // The tangents given to the vertices of a straight polyline lead its fit; a fitted one's
  // tangents were made by the fit and are made again.
  std::vector<std::pair<bool, double>> given;
  // This must run before removeFitVertices clears tangentUsed_ and before polyType_ changes. The
  // entries match the defining vertices by index.
  for (AcDb2dVertex* v : definingVertices())
    given.emplace_back(polyType_ == AcDb::k2dSimplePoly && v->tangentUsed_, v->tangent_);
  if (Acad::ErrorStatus es = removeFitVertices(AcDb::k2dVertex); es != Acad::eOk) return es;
  polyType_ = AcDb::k2dFitCurvePoly;
  std::vector<AcDb2dVertex*> defining = definingVertices();
  int n = static_cast<int>(defining.size());
  if (n < 2) return Acad::eOk;
  std::vector<AcGePoint2d> p;
  for (AcDb2dVertex* v : defining) p.emplace_back(v->position_.x, v->position_.y);
  std::vector<AcGeVector2d> t = tangentsAt(p, closed_);
  for (int i = 0; i < n && i < static_cast<int>(given.size()); ++i)
    if (given[i].first) t[i] = AcGeVector2d(std::cos(given[i].second), std::sin(given[i].second));
  int segments = closed_ ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    int j = (i + 1) % n;
    AcDb2dVertex* from = defining[i];
    from->tangent_ = std::atan2(t[i].y, t[i].x);
    from->tangentUsed_ = true;
    // Coincident neighbours have no chord to fit, so no joint is added and the bulge stays 0.
    if (p[i].isEqualTo(p[j])) continue;
    Biarc arcs = biarcOf(p[i], t[i], p[j], t[j]);
    from->bulge_ = arcs.bulge1;
    // The joint starts and ends at the segment's end width, so the whole taper falls on the first
    // arc.
    auto* joint = new AcDb2dVertex(AcGePoint3d(arcs.joint.x, arcs.joint.y, from->position_.z),
                                   arcs.bulge2, from->endWidth_, from->endWidth_);
    joint->type_ = AcDb::k2dCurveFitVertex;
    // The index is looked up anew because earlier joints have shifted the later vertices.
    if (Acad::ErrorStatus es = vertices_.insertGenerated(this, vertices_.indexOf(from) + 1, joint);
        es != Acad::eOk)
      return es;
  }
  // The loop handles segment starts only, so the last vertex of an open polyline gets its tangent
  // here.
  if (!closed_) {
    defining[n - 1]->tangent_ = std::atan2(t[n - 1].y, t[n - 1].x);
    defining[n - 1]->tangentUsed_ = true;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::splineFit() {
  return splineFit(
      polyType_ == AcDb::k2dQuadSplinePoly ? AcDb::k2dQuadSplinePoly : AcDb::k2dCubicSplinePoly,
      splineSegs_);
}

Acad::ErrorStatus AcDb2dPolyline::splineFit(AcDb::Poly2dType splineType, Adesk::Int16 splineSegs) {
  // Arguments are checked before anything is touched, so a refused call leaves the polyline as it
  // was.
  if (splineType != AcDb::k2dQuadSplinePoly && splineType != AcDb::k2dCubicSplinePoly)
    return Acad::eInvalidInput;
  if (splineSegs < 1) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (Acad::ErrorStatus es = removeFitVertices(AcDb::k2dSplineCtlVertex); es != Acad::eOk)
    return es;
  polyType_ = splineType;
  splineSegs_ = splineSegs;
  // A single control vertex gives no curve, but the type and segment count are still kept.
  if (definingVertices().size() < 2) return Acad::eOk;
  return addFitVertices(splinePoints(splineType == AcDb::k2dQuadSplinePoly ? 2 : 3, splineSegs));
}

Acad::ErrorStatus AcDb2dPolyline::addFitVertices(const std::vector<AcGePoint2d>& points) {
  for (const AcGePoint2d& p : points) {
    auto* vertex = new AcDb2dVertex(AcGePoint3d(p.x, p.y, 0));
    vertex->type_ = AcDb::k2dSplineFitVertex;
    if (Acad::ErrorStatus es = vertices_.insertGenerated(this, vertices_.size(), vertex);
        es != Acad::eOk)
      return es;
  }
  return Acad::eOk;
}

std::vector<AcGePoint2d> AcDb2dPolyline::splinePoints(int degree, int segs) const {
  AcGePoint3dArray control;
  for (AcDb2dVertex* v : definingVertices())
    control.append(AcGePoint3d(v->position_.x, v->position_.y, 0));
  std::vector<AcGePoint2d> points;
  for (const AcGePoint3d& p : acdbPolylineSplinePoints(control, degree, segs, closed_))
    points.emplace_back(p.x, p.y);
  return points;
}
