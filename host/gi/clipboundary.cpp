/*
 * Decides whether a point list can serve as a clip boundary. Two points pass as opposite corners
 * of a rectangle when they differ in both x and y; longer lists must enclose some area and have no
 * two edges that properly cross.
 */
#include "host/gi/clipboundary.h"

#include <cmath>

namespace {

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
double cross(const AcGePoint2d& o, const AcGePoint2d& a, const AcGePoint2d& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Proper crossing of segments ab and cd (touching at ends does not count).
bool segmentsCross(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c,
                   const AcGePoint2d& d) {
  const double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

}  // namespace

bool acgiIsValidClipBoundary(const AcGePoint2dArray& points) {
  const int n = points.length();
  if (n == 2) return points[0].x != points[1].x && points[0].y != points[1].y;
  if (n < 3) return false;
  // Shoelace sum, twice the signed area. Either winding passes, since only the magnitude is
  // tested: a unit square gives 2 or -2.
  double twiceArea = 0;
  for (int i = 0; i < n; ++i)
    twiceArea += cross(AcGePoint2d::kOrigin, points[i], points[(i + 1) % n]);
  if (std::fabs(twiceArea) <= 1e-12) return false;
  for (int i = 0; i < n; ++i) {
    // Starts at i + 2 because edge i + 1 shares a vertex with edge i.
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (segmentsCross(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n]))
        return false;
    }
  }
  return true;
}
