// Polylines of space.
#include "host/ge/polyline3d.h"

#include <algorithm>
#include <cmath>

#include "host/ge/line3d.h"

// With n points the range is 0 to n - 1, so four points give 0 to 3; an empty or single-point
// polyline gives 0 to 0.
void AcGePolyline3d::getInterval(AcGeInterval& interval) const {
  interval.set(0, std::max(0, points_.length() - 1));
}

// Clamping gives the end parameter to the last segment: with four points, 3 yields segment 2.
// Below two points the result is 0 although no segment exists, so callers check the length first.
int AcGePolyline3d::segmentAt(double param) const {
  int last = points_.length() - 2;
  return std::clamp(static_cast<int>(std::floor(param)), 0, std::max(0, last));
}

void AcGePolyline3d::evaluate(double param, int numDeriv, AcGePoint3d& point,
                              AcGeVector3d* derivatives) const {
  // Segments are straight, so derivatives above the first stay at this zero.
  for (int k = 0; k < numDeriv; ++k) derivatives[k] = AcGeVector3d();
  if (points_.isEmpty()) {
    point = AcGePoint3d();
    return;
  }
  if (points_.length() == 1) {
    point = points_[0];
    return;
  }
  // A parameter outside the range gives the nearer end point, not an extrapolation.
  param = std::clamp(param, 0.0, static_cast<double>(points_.length() - 1));
  int i = segmentAt(param);
  AcGeVector3d d = points_[i + 1] - points_[i];
  // For 2.25 this is a quarter of the way along segment 2; a whole parameter takes the segment
  // that leaves the point.
  point = points_[i] + d * (param - i);
  if (numDeriv > 0) derivatives[0] = d;
}

double AcGePolyline3d::paramOf(const AcGePoint3d& p, const AcGeTol&) const {
  if (points_.length() < 2) return 0;
  double best = 0, bestD = -1;
  for (int i = 0; i + 1 < points_.length(); ++i) {
    AcGeLineSeg3d seg(points_[i], points_[i + 1]);
    double t = seg.paramOf(p);
    double d = seg.evalPoint(t).distanceTo(p);
    // A negative bestD means nothing is measured yet; on a tie the earlier segment wins.
    if (bestD < 0 || d < bestD) {
      bestD = d;
      best = i + t;
    }
  }
  return best;
}

// Adds the covered fraction of each segment: 0.5 to 2.25 counts half of segment 0, all of segment
// 1 and a quarter of segment 2.
double AcGePolyline3d::length(double fromParam, double toParam, double) const {
  if (points_.length() < 2) return 0;
  if (fromParam > toParam) std::swap(fromParam, toParam);
  double sum = 0;
  for (int i = segmentAt(fromParam); i <= segmentAt(toParam); ++i) {
    double a = std::max(fromParam, static_cast<double>(i)),
           b = std::min(toParam, static_cast<double>(i + 1));
    // The test drops pieces with no extent, such as a range that lies wholly past the end.
    if (b > a) sum += (b - a) * points_[i].distanceTo(points_[i + 1]);
  }
  return sum;
}

// Trims the points to the range and returns false, with the points unchanged, if nothing is left.
// The result counts from 0 again: five points cut to 0.5..2.5 become four, with parameters 0 to 3.
bool AcGePolyline3d::setInterval(const AcGeInterval& range) {
  if (!range.isBounded() || points_.length() < 2) return false;
  double lo = std::max(0.0, range.lowerBound());
  double hi = std::min(static_cast<double>(points_.length() - 1), range.upperBound());
  if (lo >= hi) return false;
  AcGePoint3dArray pts;
  pts.append(evalPoint(lo));
  // Starts after lo and stops before hi, so a bound that falls on a point does not add it twice.
  for (int i = static_cast<int>(std::floor(lo)) + 1; i < hi; ++i) pts.append(points_[i]);
  pts.append(evalPoint(hi));
  points_ = pts;
  return true;
}

AcGePolyline3d& AcGePolyline3d::transformBy(const AcGeMatrix3d& m) {
  for (AcGePoint3d& p : points_) p.transformBy(m);
  return *this;
}

// The points suffice, since a straight segment never leaves the box of its ends.
AcGeBoundBlock3d AcGePolyline3d::boundBlock() const {
  AcGeBoundBlock3d box;
  for (const AcGePoint3d& p : points_) box.extend(p);
  return box;
}

void AcGePolyline3d::getBreakParams(AcGeDoubleArray& params) const {
  params.setLogicalLength(0);
  for (int i = 0; i < points_.length(); ++i) params.append(i);
}
