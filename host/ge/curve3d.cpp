// The curve protocol by numerical methods; kinds with closed forms override what they can.
#include "host/ge/curve3d.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/ge/curve_numerics.h"
#include "host/ge/line3d.h"
#include "host/ge/plane.h"

using namespace ge_detail;

// Supplies default answers for a curve that gives little more than its interval, its evaluation
// and a copy. Break parameters cut the curve into smooth pieces, and the length, area, extents and
// chord sampling work piece by piece through CurveView, which feeds points and derivatives to the
// numerical helpers. Queries about a point rest on paramOf: the closest point, the distance and
// the on-curve test start from it, so an exact override there serves them too.
bool AcGeEntity3d::isKindOf(AcGe::EntityId kind) const { return ge_detail::kindIsA(type(), kind); }

AcGeEntity3d& AcGeEntity3d::mirror(const AcGePlane& plane) {
  return transformBy(AcGeMatrix3d::mirroring(plane));
}

AcGeInterval AcGeCurve3d::interval() const {
  AcGeInterval i;
  getInterval(i);
  return i;
}

bool AcGeCurve3d::hasStartPoint(AcGePoint3d& p) const {
  AcGeInterval i = interval();
  if (!i.isBoundedBelow()) return false;
  p = evalPoint(i.lowerBound());
  return true;
}

bool AcGeCurve3d::hasEndPoint(AcGePoint3d& p) const {
  AcGeInterval i = interval();
  if (!i.isBoundedAbove()) return false;
  p = evalPoint(i.upperBound());
  return true;
}

AcGePoint3d AcGeCurve3d::evalPoint(double param) const {
  AcGePoint3d p;
  // No derivatives are asked for, so an evaluate override must not write through the null pointer.
  evaluate(param, 0, p, nullptr);
  return p;
}

AcGePoint3d AcGeCurve3d::evalPoint(double param, int numDeriv,
                                   AcGeVector3dArray& derivatives) const {
  // d has room for two derivatives, so a request for 5 gives 2 and a negative one gives 0.
  numDeriv = std::clamp(numDeriv, 0, 2);
  AcGeVector3d d[2];
  AcGePoint3d p;
  evaluate(param, numDeriv, p, d);
  derivatives.setLogicalLength(0);
  for (int i = 0; i < numDeriv; ++i) derivatives.append(d[i]);
  return p;
}

// Names just the two ends, which suits a curve smooth between them; kinds with joints override it,
// as the list decides where the other methods split. An unbounded curve gives an empty list.
void AcGeCurve3d::getBreakParams(AcGeDoubleArray& params) const {
  AcGeInterval i = interval();
  params.setLogicalLength(0);
  if (!i.isBounded()) return;
  params.append(i.lowerBound());
  params.append(i.upperBound());
}

namespace {
// Adapts a curve to the numerical helpers.
struct CurveView {
  const AcGeCurve3d& c;
  AcGePoint3d point(double t) const { return c.evalPoint(t); }
  AcGeVector3d tangent(double t) const {
    AcGePoint3d p;
    AcGeVector3d d[2];
    c.evaluate(t, 1, p, d);
    return d[0];
  }
  void eval2(double t, AcGePoint3d& p, AcGeVector3d& d1, AcGeVector3d& d2) const {
    AcGeVector3d d[2];
    c.evaluate(t, 2, p, d);
    d1 = d[0];
    d2 = d[1];
  }
};

// The break parameters within [from, to], with both ends.
AcGeDoubleArray piecesBetween(const AcGeDoubleArray& breaks, double from, double to) {
  AcGeDoubleArray out;
  out.append(from);
  // Strict tests keep an end from appearing twice: breaks 0, 2 and 5 between 1 and 5 give 1, 2, 5.
  // from must not exceed to, which is why callers swap first.
  for (double b : breaks)
    if (b > from && b < to) out.append(b);
  out.append(to);
  return out;
}
}  // namespace

double AcGeCurve3d::length(double fromParam, double toParam, double tol) const {
  if (fromParam > toParam) std::swap(fromParam, toParam);
  AcGeDoubleArray breaks;
  getBreakParams(breaks);
  AcGeDoubleArray pieces = piecesBetween(breaks, fromParam, toParam);
  CurveView view{*this};
  double sum = 0;
  // Speed may jump at a break, so each smooth piece is integrated on its own.
  for (int i = 0; i + 1 < pieces.length(); ++i)
    sum += integrateSpeed(view, pieces[i], pieces[i + 1], tol);
  return sum;
}

double AcGeCurve3d::length() const {
  AcGeInterval i = interval();
  return i.isBounded() ? length(i.lowerBound(), i.upperBound()) : 0.0;
}

double AcGeCurve3d::paramAtLength(double datumParam, double len, bool posParamDir,
                                  double tol) const {
  AcGeInterval i = interval();
  double limit = posParamDir ? i.upperBound() : i.lowerBound();
  // An open side is cut off at 1e12 from the datum, giving the bracket a finite end.
  if (!std::isfinite(limit)) limit = datumParam + (posParamDir ? 1 : -1) * 1e12;
  if (len <= 0) return datumParam;
  if (length(datumParam, limit, tol) <= len) return limit;
  // Newton on s(u) = length(datum, datum +- u) - len, kept inside a shrinking bracket.
  const double dir = posParamDir ? 1 : -1;
  // lo and hi are parameter distances from the datum; the wanted point stays between them.
  double lo = 0, hi = std::fabs(limit - datumParam);
  double u = hi / 2;
  CurveView view{*this};
  for (int iter = 0; iter < 100; ++iter) {
    double t = datumParam + dir * u;
    double s = length(datumParam, t, tol) - len;
    // Relative above length 1: a len of 500 with tol 1e-9 accepts an error of 5e-7.
    if (std::fabs(s) <= tol * std::max(1.0, len)) break;
    if (s > 0)
      hi = u;
    else
      lo = u;
    double speed = view.tangent(t).length();
    // Speed is the slope of s in either direction. On a line of speed 2 with range 0 to 10, datum
    // 0 and len 6, u starts at 5, s is 4, and the step lands on 3, the answer.
    double next = speed > 0 ? u - s / speed : (lo + hi) / 2;
    // A Newton step that leaves the bracket is replaced by the midpoint, so the search cannot run
    // off.
    u = (next > lo && next < hi) ? next : (lo + hi) / 2;
  }
  return datumParam + dir * u;
}

AcGePoint3d AcGeCurve3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

double AcGeCurve3d::paramOf(const AcGePoint3d& p, const AcGeTol&) const {
  AcGeInterval i = interval();
  AcGeDoubleArray breaks;
  getBreakParams(breaks);
  return closestParam(CurveView{*this}, p, i.lowerBound(), i.upperBound(), breaks,
                      samplesPerPiece());
}

AcGePoint3d AcGeCurve3d::closestPointTo(const AcGeCurve3d& other, AcGePoint3d& pntOnOther,
                                        const AcGeTol& tol) const {
  AcGeInterval mine = interval(), theirs = other.interval();
  double s = 0, t = 0;
  if (mine.isBounded() && theirs.isBounded()) {
    AcGeDoubleArray breaks, otherBreaks;
    getBreakParams(breaks);
    other.getBreakParams(otherBreaks);
    // About two thousand samples a curve at most: the pairs grow with the square.
    auto per = [](int wanted, const AcGeDoubleArray& b) {
      // Wanted 64 with 100 breaks becomes 20; the floor of 2 holds even for thousands of breaks.
      return std::max(2, std::min(wanted, 2048 / std::max(1, b.length())));
    };
    closestParams(CurveView{*this}, mine, breaks, per(samplesPerPiece(), breaks), CurveView{other},
                  theirs, otherBreaks, per(other.samplesPerPiece(), otherBreaks), s, t);
  } else if (mine.isBounded() || theirs.isBounded()) {
    // Samples of the bounded curve against exact feet on the unbounded one (a line or ray).
    const AcGeCurve3d& bounded = mine.isBounded() ? *this : other;
    const AcGeCurve3d& open = mine.isBounded() ? other : *this;
    AcGeDoubleArray ts, breaks;
    bounded.getBreakParams(breaks);
    gridParams(bounded.interval().lowerBound(), bounded.interval().upperBound(), breaks,
               bounded.samplesPerPiece(), ts);
    double best = INFINITY, u = ts[0], v = 0;
    for (double w : ts) {
      AcGePoint3d p = bounded.evalPoint(w);
      double foot = open.paramOf(p, tol), d = open.evalPoint(foot).distanceTo(p);
      if (d < best) {
        best = d;
        u = w;
        v = foot;
      }
    }
    // u belongs to the bounded curve and v to the open one; they go back to this and other.
    s = mine.isBounded() ? u : v;
    t = mine.isBounded() ? v : u;
  } else {
    // With both unbounded, the foot of the other's point at parameter 0 starts the refinement, and
    // t stays 0.
    s = paramOf(other.evalPoint(0), tol);
  }
  refinePair(CurveView{*this}, mine, CurveView{other}, theirs, s, t);
  // Settle each point as the foot of the other, which the closed forms make exact.
  AcGePoint3d onThis = evalPoint(s);
  for (int iter = 0; iter < 4; ++iter) {
    pntOnOther = other.closestPointTo(onThis, tol);
    // The returned point is thus the foot of the final pntOnOther.
    onThis = closestPointTo(pntOnOther, tol);
  }
  return onThis;
}

bool AcGeCurve3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  double unused;
  return isOn(p, unused, tol);
}

bool AcGeCurve3d::isOn(const AcGePoint3d& p, double& param, const AcGeTol& tol) const {
  double t = paramOf(p, tol);
  // paramOf answers for points off the curve too, so its foot must be compared with p; param is
  // written on success alone.
  if (!evalPoint(t).isEqualTo(p, tol)) return false;
  param = t;
  return true;
}

double AcGeCurve3d::distanceTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return closestPointTo(p, tol).distanceTo(p);
}

void AcGeCurve3d::getSamplePoints(int numSample, AcGePoint3dArray& points) const {
  AcGeDoubleArray params;
  getSamplePoints(numSample, points, params);
}

void AcGeCurve3d::getSamplePoints(int numSample, AcGePoint3dArray& points,
                                  AcGeDoubleArray& params) const {
  points.setLogicalLength(0);
  params.setLogicalLength(0);
  AcGeInterval i = interval();
  if (numSample <= 0 || !i.isBounded()) return;
  double lo = i.lowerBound(), hi = i.upperBound();
  for (int k = 0; k < numSample; ++k) {
    // The last sample takes hi itself, so rounding cannot miss the end. Five samples on 0 to 8
    // fall at 0, 2, 4, 6 and 8; a single one falls at 0.
    double t = numSample == 1 ? lo : k == numSample - 1 ? hi : lo + (hi - lo) * k / (numSample - 1);
    params.append(t);
    points.append(evalPoint(t));
  }
}

void AcGeCurve3d::getSamplePoints(double fromParam, double toParam, double approxEps,
                                  AcGePoint3dArray& points, AcGeDoubleArray& params) const {
  points.setLogicalLength(0);
  params.setLogicalLength(0);
  if (fromParam > toParam) std::swap(fromParam, toParam);
  AcGeDoubleArray breaks;
  getBreakParams(breaks);
  AcGeDoubleArray pieces = piecesBetween(breaks, fromParam, toParam);
  CurveView view{*this};
  params.append(fromParam);
  for (int i = 0; i + 1 < pieces.length(); ++i)
    sampleByChord(view, pieces[i], pieces[i + 1], approxEps, samplesPerPiece() / 4, params);
  // Points are made last from the finished list, so the two arrays match index by index.
  for (double t : params) points.append(evalPoint(t));
}

void AcGeCurve3d::getSplitCurves(double param, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const {
  piece1 = piece2 = nullptr;
  AcGeInterval i = interval();
  // Relative to param: at 1000 the margin is 1e-9. A split that close to an end leaves that side
  // null, and one further outside the range leaves both null.
  double eps = 1e-12 * std::max(1.0, std::fabs(param));
  if (!i.contains(param, eps)) return;
  std::unique_ptr<AcGeCurve3d> before, after;
  if (!i.isBoundedBelow() || param > i.lowerBound() + eps) {
    before.reset(copy());
    AcGeInterval head = i;
    // The outputs are set at the end, so a refused range gives two nulls and the unique_ptrs free
    // the copies.
    if (!before->setInterval(head.setUpper(param))) return;
  }
  if (!i.isBoundedAbove() || param < i.upperBound() - eps) {
    after.reset(copy());
    AcGeInterval tail = i;
    if (!after->setInterval(tail.setLower(param))) return;
  }
  piece1 = before.release();
  piece2 = after.release();
}

bool AcGeCurve3d::isClosed(const AcGeTol& tol) const {
  AcGePoint3d s, e;
  return hasStartPoint(s) && hasEndPoint(e) && s.isEqualTo(e, tol);
}

bool AcGeCurve3d::isPlanar(AcGePlane& plane, const AcGeTol& tol) const {
  AcGeInterval i = interval();
  if (!i.isBounded()) return false;
  AcGePoint3dArray pts;
  AcGeDoubleArray params;
  getSamplePoints(i.lowerBound(), i.upperBound(), 0, pts, params);
  return planeOfPoints(pts, plane, tol);
}

bool AcGeCurve3d::isLinear(AcGeLine3d& line, const AcGeTol& tol) const {
  AcGeInterval i = interval();
  if (!i.isBounded()) return false;
  AcGePoint3dArray pts;
  AcGeDoubleArray params;
  getSamplePoints(i.lowerBound(), i.upperBound(), 0, pts, params);
  if (pts.isEmpty()) return false;
  // The farthest sample gives the direction, since on a closed curve the last one falls on the
  // first.
  int far = 0;
  for (int k = 1; k < pts.length(); ++k)
    if ((pts[k] - pts[0]).lengthSqrd() > (pts[far] - pts[0]).lengthSqrd()) far = k;
  if ((pts[far] - pts[0]).length() <= tol.equalPoint()) return false;
  AcGeLine3d candidate(pts[0], pts[far]);
  for (const AcGePoint3d& p : pts)
    if (candidate.distanceTo(p) > tol.equalPoint()) return false;
  line = candidate;
  return true;
}

AcGeBoundBlock3d AcGeCurve3d::boundBlock() const {
  AcGeBoundBlock3d box;
  AcGeInterval i = interval();
  if (!i.isBounded()) return box;
  AcGeDoubleArray breaks;
  getBreakParams(breaks);
  AcGeDoubleArray pieces = piecesBetween(breaks, i.lowerBound(), i.upperBound());
  CurveView view{*this};
  for (int k = 0; k + 1 < pieces.length(); ++k)
    extendByExtremes(view, pieces[k], pieces[k + 1], samplesPerPiece(), box);
  return box;
}

bool AcGeCurve3d::area(double startParam, double endParam, double& value,
                       const AcGeTol& tol) const {
  AcGePlane plane;
  if (!isPlanar(plane, tol)) return false;
  if (startParam > endParam) std::swap(startParam, endParam);
  AcGeDoubleArray breaks;
  getBreakParams(breaks);
  AcGeDoubleArray pieces = piecesBetween(breaks, startParam, endParam);
  // Green's theorem in the plane, about the start point so that large coordinates cancel first.
  AcGePoint3d origin = evalPoint(startParam);
  AcGeVector3d n = plane.normal(), u = n.perpVector(), v = n.crossProduct(u);
  CurveView view{*this};
  double twice = 0;
  // Sweeping from the start point lets the closing chord of an open range add nothing, so value is
  // the area between curve and chord.
  for (int k = 0; k + 1 < pieces.length(); ++k)
    twice += integrateSweep(view, origin, u, v, pieces[k], pieces[k + 1]);
  // The sign tells the direction of travel and is dropped. Lobes run in opposite senses cancel
  // before that, so an even figure of eight gives 0.
  value = std::fabs(twice) / 2;
  return true;
}
