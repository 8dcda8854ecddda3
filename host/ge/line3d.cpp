// Straight curves of space.
#include "host/ge/line3d.h"

#include <algorithm>
#include <cmath>

#include "host/ge/plane.h"

const AcGeLine3d AcGeLine3d::kXAxis(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis);
const AcGeLine3d AcGeLine3d::kYAxis(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis);
const AcGeLine3d AcGeLine3d::kZAxis(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);

namespace {
// Is t inside the range, with the point tolerance turned into parameter units?
bool withinRange(const AcGeInterval& range, double t, double paramTol) {
  return range.contains(t, paramTol);
}
}  // namespace

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
  return dir_.isParallelTo(line.dir_, tol);
}

bool AcGeLinearEnt3d::isPerpendicularTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
  return dir_.isPerpendicularTo(line.dir_, tol);
}

// Ranges are ignored; only the carriers are compared.
bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
  if (!isParallelTo(line, tol)) return false;
  AcGeVector3d off = line.origin_ - origin_;
  // Crossing with a unit vector gives the distance between the carriers: an offset of (3, 0.5, 0)
  // against (1, 0, 0) gives 0.5. The unnormalised dir_ would scale that distance.
  return off.crossProduct(direction()).length() <= tol.equalPoint();
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& intPt,
                                    const AcGeTol& tol) const {
  // These refusals keep den below away from zero, as it vanishes for parallel or zero directions.
  if (dir_.isZeroLength(tol) || line.dir_.isZeroLength(tol) || isParallelTo(line, tol))
    return false;
  // Closest points of the two carriers, measured from this line's origin.
  AcGeVector3d d1 = dir_, d2 = line.dir_, r = origin_ - line.origin_;
  double a = d1.dotProduct(d1), b = d1.dotProduct(d2), c = d2.dotProduct(d2);
  double d = d1.dotProduct(r), e = d2.dotProduct(r);
  double den = a * c - b * b;
  // Line (0,0,0) + s(2,0,0) against (4,-3,0) + t(0,1,0): a = 4, b = 0, c = 1, d = -8, e = 3, den =
  // 4, so s = 2 and t = 3, both at (4,0,0).
  double s = (b * e - c * d) / den, t = (a * e - b * d) / den;
  // The gap is measured as a vector: absolute points at survey coordinates are too coarse for it.
  if ((r + d1 * s - d2 * t).length() > tol.equalPoint()) return false;
  // Dividing by the direction's length turns a distance into parameter units: on a segment 10
  // long, a tolerance of 0.01 allows 0.001 past either end.
  if (!withinRange(interval(), s, tol.equalPoint() / std::sqrt(a))) return false;
  if (!withinRange(line.interval(), t, tol.equalPoint() / std::sqrt(c))) return false;
  intPt = origin_ + d1 * s;
  return true;
}

bool AcGeLinearEnt3d::intersectWith(const AcGePlanarEnt& plane, AcGePoint3d& intPt,
                                    const AcGeTol& tol) const {
  double along = dir_.dotProduct(plane.normal());
  // Scaled by the length, so the test depends on the angle alone; a zero direction also ends here,
  // before the divisions.
  if (std::fabs(along) <= tol.equalVector() * dir_.length()) return false;
  // Distance to cover over distance gained per unit of t: starting 6 above the plane and falling 2
  // per unit gives t = 3.
  double t = -plane.signedDistanceTo(origin_) / along;
  if (!withinRange(interval(), t, tol.equalPoint() / dir_.length())) return false;
  intPt = origin_ + dir_ * t;
  return true;
}

double AcGeLinearEnt3d::paramOf(const AcGePoint3d& p, const AcGeTol&) const {
  double len2 = dir_.lengthSqrd();
  // A zero-length direction has no projection and takes parameter 0.
  double t = len2 > 0 ? (p - origin_).dotProduct(dir_) / len2 : 0;
  AcGeInterval range = interval();
  // The clamp makes a point beyond a segment's end give 0 or 1, which closestPointTo relies on to
  // return the end itself; infinite bounds leave t alone.
  return std::clamp(t, range.lowerBound(), range.upperBound());
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

double AcGeLinearEnt3d::length(double fromParam, double toParam, double) const {
  // The speed is constant, so the result is exact and the tolerance goes unused; the order of the
  // parameters does not matter.
  return std::fabs(toParam - fromParam) * dir_.length();
}

void AcGeLinearEnt3d::evaluate(double param, int numDeriv, AcGePoint3d& point,
                               AcGeVector3d* derivatives) const {
  point = origin_ + dir_ * param;
  // Entry 0 holds the first derivative. The array is not touched when numDeriv is 0, and only
  // entries 0 and 1 are ever written.
  if (numDeriv > 0) derivatives[0] = dir_;
  if (numDeriv > 1) derivatives[1] = AcGeVector3d();
}

AcGeLinearEnt3d& AcGeLinearEnt3d::transformBy(const AcGeMatrix3d& m) {
  // Taken before origin_ moves. The direction is then rebuilt as a difference of two mapped
  // points, so translation cancels out while scaling still stretches it.
  AcGePoint3d end = origin_ + dir_;
  origin_.transformBy(m);
  dir_ = end.transformBy(m) - origin_;
  return *this;
}

bool AcGeLinearEnt3d::isPlanar(AcGePlane& plane, const AcGeTol&) const {
  // Many planes contain a line; one parallel to XY is preferred when the direction has no z.
  plane = AcGePlane(origin_, dir_.z == 0 ? AcGeVector3d::kZAxis : dir_.perpVector());
  return true;
}

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& point, const AcGeVector3d& direction) {
  origin_ = point;
  dir_ = direction;
  return *this;
}

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGePoint3d& end) {
  origin_ = start;
  dir_ = end - start;
  return *this;
}

bool AcGeLineSeg3d::setInterval(const AcGeInterval& range) {
  if (!range.isBounded()) return false;
  // Both ends are evaluated before set() overwrites the fields they derive from. On a segment 10
  // long, 0.2 to 0.5 leaves the part from 2 to 5, again with parameters 0 to 1.
  AcGePoint3d s = evalPoint(range.lowerBound()), e = evalPoint(range.upperBound());
  set(s, e);
  return true;
}

// The two points are returned by value, so they survive set() overwriting origin_.
AcGeLineSeg3d& AcGeLineSeg3d::reverseParam() { return set(endPoint(), startPoint()); }
