// Command-line geometry on ads points.
#include "host/ge/adsgeom.h"

#include <cmath>

#include "host/ge/line3d.h"

namespace {
// Copies the coordinates, so the result may share an array with an input.
AcGePoint3d toPoint(const ads_point p) { return {p[0], p[1], p[2]}; }
}  // namespace

double acutAngle(const ads_point pt1, const ads_point pt2) {
  return AcGeVector2d(pt2[0] - pt1[0], pt2[1] - pt1[1]).angle();
}

void acutPolar(const ads_point pt, double angle, double dist, ads_point result) {
  // All three values are worked out before the first is written, so result may be the same array
  // as pt. From (1, 1) at angle 0 and distance 2 the point is (3, 1).
  double x = pt[0] + dist * std::cos(angle), y = pt[1] + dist * std::sin(angle), z = pt[2];
  result[0] = x;
  result[1] = y;
  result[2] = z;
}

double acutDistance(const ads_point pt1, const ads_point pt2) {
  return toPoint(pt1).distanceTo(toPoint(pt2));
}

int acdbInters(const ads_point from1, const ads_point to1, const ads_point from2,
               const ads_point to2, int teston, ads_point result) {
  AcGePoint3d a = toPoint(from1), b = toPoint(to1), c = toPoint(from2), d = toPoint(to2);
  AcGePoint3d hit;
  // Segments must meet within their ends, while lines run on past the given points. Two segments
  // that stop short of each other can therefore still give a point when teston is 0.
  bool found = teston ? AcGeLineSeg3d(a, b).intersectWith(AcGeLineSeg3d(c, d), hit)
                      : AcGeLine3d(a, b).intersectWith(AcGeLine3d(c, d), hit);
  if (!found) return RTNONE;
  result[0] = hit.x;
  result[1] = hit.y;
  result[2] = hit.z;
  return RTNORM;
}
