// Closed-form intersections of circular arcs with lines and with each other. Candidates are kept
// as vectors from the arc's centre and tested there: at survey-sized coordinates neighbouring
// doubles lie further apart than the default tolerance, so absolute points cannot be compared.
#include <cmath>

#include "host/ge/circarc3d.h"
#include "host/ge/line3d.h"
#include "host/ge/pi.h"
#include "host/ge/plane.h"

namespace {

// Is the point at q from the centre on the arc: at its radius, in its plane, within its angles?
bool onArc(const AcGeCircArc3d& arc, const AcGeVector3d& q, const AcGeTol& tol) {
  double r = arc.radius(), eps = tol.equalPoint();
  if (std::fabs(q.dotProduct(arc.normal())) > eps) return false;
  if (std::fabs(q.length() - r) > eps) return false;
  if (arc.isClosed(tol)) return true;
  double a = arc.refVec().angleTo(q, arc.normal());
  double t = arc.startAng() + std::fmod(std::fmod(a - arc.startAng(), kTwoPi) + kTwoPi, kTwoPi);
  double slack = r > 0 ? eps / r : 0;
  return t <= arc.endAng() + slack || arc.startAng() + kTwoPi - t <= slack;
}

// A candidate on the line at parameter t, at q from the arc's centre.
struct Candidate {
  AcGeVector3d q;
  double t;
};

// Points of the line o + t d on the arc's full circle.
int lineCircle(const AcGeCircArc3d& arc, const AcGePoint3d& o, const AcGeVector3d& d,
               Candidate out[2], const AcGeTol& tol) {
  const AcGeVector3d n = arc.normal();
  const double r = arc.radius(), eps = tol.equalPoint();
  AcGeVector3d rel = o - arc.center();
  double a = d.lengthSqrd();
  if (a == 0) return 0;
  double along = d.dotProduct(n), height = rel.dotProduct(n);
  if (std::fabs(along) > tol.equalVector() * std::sqrt(a)) {
    double t = -height / along;  // crossing the plane: one candidate
    AcGeVector3d q = rel + d * t;
    if (std::fabs(q.length() - r) > eps) return 0;
    out[0] = {q, t};
    return 1;
  }
  if (std::fabs(height) > eps) return 0;
  double t0 = -rel.dotProduct(d) / a;
  AcGeVector3d foot = rel + d * t0;
  double h = foot.length();
  if (h > r + eps) return 0;
  if (r - h <= eps) {
    out[0] = {foot, t0};
    return 1;
  }
  double half = std::sqrt((r - h) * (r + h)) / std::sqrt(a);
  out[0] = {foot - d * half, t0 - half};
  out[1] = {foot + d * half, t0 + half};
  return 2;
}

}  // namespace

bool AcGeCircArc3d::intersectWith(const AcGeLinearEnt3d& line, int& numInt, AcGePoint3d& p1,
                                  AcGePoint3d& p2, const AcGeTol& tol) const {
  Candidate cands[2];
  AcGeVector3d d = line.evalPoint(1) - line.evalPoint(0);
  int n = lineCircle(*this, line.pointOnLine(), d, cands, tol);
  AcGeInterval range = line.interval();
  double slack = tol.equalPoint() / d.length();
  AcGePoint3d* outs[2] = {&p1, &p2};
  numInt = 0;
  for (int i = 0; i < n; ++i)
    if (range.contains(cands[i].t, slack) && onArc(*this, cands[i].q, tol))
      *outs[numInt++] = center_ + cands[i].q;
  return numInt > 0;
}

bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& arc, int& numInt, AcGePoint3d& p1,
                                  AcGePoint3d& p2, const AcGeTol& tol) const {
  numInt = 0;
  const double r1 = radius_, r2 = arc.radius_, eps = tol.equalPoint();
  const AcGeVector3d between = arc.center_ - center_;
  AcGeVector3d qs[2];
  int n = 0;
  bool coplanar =
      normal_.isParallelTo(arc.normal_, tol) && std::fabs(between.dotProduct(normal_)) <= eps;
  if (coplanar) {
    double d = between.length();
    if (d <= eps && std::fabs(r1 - r2) <= eps) return false;  // the same circle
    if (d <= eps || d > r1 + r2 + eps || d < std::fabs(r1 - r2) - eps) return false;
    AcGeVector3d u = between / d, v = normal_.crossProduct(u);
    double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    double h2 = r1 * r1 - a * a;
    bool touching = std::fabs(d - (r1 + r2)) <= eps || std::fabs(d - std::fabs(r1 - r2)) <= eps;
    if (touching || h2 <= 0) {
      qs[n++] = u * a;
    } else {
      double h = std::sqrt(h2);
      qs[n++] = u * a - v * h;
      qs[n++] = u * a + v * h;
    }
  } else {
    AcGePlane plane1, plane2;
    getPlane(plane1);
    arc.getPlane(plane2);
    AcGePoint3d lp;
    AcGeVector3d ld;
    if (!plane1.intersectWith(plane2, lp, ld, tol)) return false;
    Candidate cands[2];
    int m = lineCircle(*this, lp, ld, cands, tol);
    for (int i = 0; i < m; ++i) qs[n++] = cands[i].q;
  }
  AcGePoint3d* outs[2] = {&p1, &p2};
  for (int i = 0; i < n; ++i)
    if (onArc(*this, qs[i], tol) && onArc(arc, qs[i] - between, tol))
      *outs[numInt++] = center_ + qs[i];
  return numInt > 0;
}
