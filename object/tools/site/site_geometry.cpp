/*
 * Places parking stall dividers and tree centres by distance along a line or curve, drawing and
 * storing nothing itself. stallDividers measures the curve, finds which side the direction point
 * is on, spaces points evenly with equal gaps at both ends and raises a perpendicular at each
 * point. treeDistances works on lengths alone and returns plain distances, so turning them into
 * points is left to the caller.
 */
#include "object/tools/site/site_geometry.h"

#include <cmath>

#include "host/db/curve.h"
#include "host/ge/pi.h"

namespace object {
namespace {

double angleOf(const AcGePoint3d& from, const AcGePoint3d& to) {
  double a = std::atan2(to.y - from.y, to.x - from.x);
  if (a < 0) a += 2 * kPi;
  return a;
}

}  // namespace

std::vector<std::pair<AcGePoint3d, AcGePoint3d>> stallDividers(const AcDbCurve* curve, double a,
                                                               double b,
                                                               const AcGePoint3d& direction) {
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
  double end = 0, L = 0, d = 0;
  AcGePoint3d pn, p1;
  if (b <= 0 || curve->getEndParam(end) != Acad::eOk || curve->getDistAtParam(end, L) != Acad::eOk ||
      curve->getClosestPointTo(direction, pn) != Acad::eOk ||
      curve->getDistAtPoint(pn, d) != Acad::eOk)
    return lines;
  // p1 is a step of b from pn towards the middle, away from the nearer end. In the far half it
  // lies before pn, so the arguments are swapped to keep a1 pointing the way the curve runs.
  const bool far = d > L / 2;
  if (curve->getPointAtDist(far ? d - b : d + b, p1) != Acad::eOk) return lines;
  const double a1 = far ? angleOf(p1, pn) : angleOf(pn, p1);
  double a2 = angleOf(pn, direction);
  if (a1 > a2) a2 += 2 * kPi;
  // A turn from a1 to a2 of less than half a circle puts the point left of the curve: 0 to 90
  // degrees gives 1, 0 to 270 gives -1.
  const double s = (a2 - a1 > 0 && a2 - a1 < kPi) ? 1 : -1;
  const int n = static_cast<int>(L / b);
  const double h = (L - n * b) / 2;
  std::vector<AcGePoint3d> points;
  for (int i = 0; i <= n; ++i) {
    AcGePoint3d q;
    if (curve->getPointAtDist(h + i * b, q) == Acad::eOk) points.push_back(q);
  }
  // A single point has no neighbour to take a direction from and gives no line. An end point uses
  // its one neighbour, the others the chord between both neighbours.
  for (size_t i = 0; points.size() > 1 && i < points.size(); ++i) {
    const AcGePoint3d& from = points[i == 0 ? 0 : i - 1];
    const AcGePoint3d& to = points[i + 1 < points.size() ? i + 1 : i];
    const double across = angleOf(from, to) + kPi / 2;
    const AcGePoint3d& q = points[i];
    lines.emplace_back(q, q + AcGeVector3d(std::cos(across), std::sin(across), 0) * (s * a));
  }
  return lines;
}

std::vector<double> treeDistances(double L, double s) {
  std::vector<double> distances;
  if (s <= 0 || L <= 0) return distances;
  // 20 / 7 is 2.86 and gives 3 trees; a line shorter than half a spacing gives none.
  const int count = static_cast<int>(std::floor(L / s + 0.5));
  for (int i = 0; i < count; ++i) distances.push_back(i * s + s / 2);
  return distances;
}

}  // namespace object
