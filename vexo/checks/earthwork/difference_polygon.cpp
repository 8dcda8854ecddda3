/*
 * Computes cut and fill of a polygon whose z is an elevation difference, positive for fill and
 * negative for cut. TfCornersOfSquare sets up the square from which TfLiftOutline interpolates a z
 * for each outline vertex it keeps. TfCalcPolygon takes the lifted polygon and passes mixed signs
 * to TfSplitAtZeroLine, which measures its pieces with TfPolygonAreaVolume. Cut areas and volumes
 * stay negative throughout, so they must not be added to fill as magnitudes.
 */
#include "vexo/checks/earthwork/difference_polygon.h"

#include <algorithm>
#include <cmath>

namespace vexo {
namespace {

constexpr double kSamePoint = 1e-4;

double planDistance(const AcGePoint2d& a, const AcGePoint2d& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

double planArea(const TfPolygon& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const AcGePoint3d& a = polygon[i];
    const AcGePoint3d& b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

// The polygon with a zero point inserted on every edge whose ends differ strictly in sign.
TfPolygon withZeroPoints(const TfPolygon& polygon) {
  TfPolygon out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const AcGePoint3d& a = polygon[i];
    const AcGePoint3d& b = polygon[(i + 1) % polygon.size()];
    out.push_back(a);
    // An end already at 0 makes the product 0, so no second zero point lands on it. Ends of 1 and
    // -3 give t = 0.25. The inserted z is exactly 0 because TfSplitAtZeroLine tests for equality.
    if (a.z * b.z < 0) {
      const double t = std::abs(a.z) / (std::abs(a.z) + std::abs(b.z));
      out.emplace_back(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0.0);
    }
  }
  return out;
}

}  // namespace

TfSquareCorners TfCornersOfSquare(const AcGePoint2d& upperLeft, double spacing,
                                  const TfCorners& corners) {
  const double x = upperLeft.x, y = upperLeft.y, s = spacing;
  return {AcGePoint3d(x, y, corners[0]), AcGePoint3d(x + s, y, corners[1]),
          AcGePoint3d(x + s, y - s, corners[2]), AcGePoint3d(x, y - s, corners[3])};
}

double TfInterpolateInSquare(const AcGePoint2d& point, const TfSquareCorners& square) {
  const AcGePoint3d &ul = square[0], &ur = square[1], &lr = square[2], &ll = square[3];
  const double side = std::hypot(ur.x - ul.x, ur.y - ul.y);
  if (side == 0) return 0;
  const double dx = (point.x - ll.x) / side, dy = (point.y - ll.y) / side;
  // Along the left and right edges first, then across; and along the lower and upper edges
  // first, then up.
  const double left = ll.z + (ul.z - ll.z) * dy, right = lr.z + (ur.z - lr.z) * dy;
  const double lower = ll.z + (lr.z - ll.z) * dx, upper = ul.z + (ur.z - ul.z) * dx;
  // Both orders give the same bilinear value, up to rounding. With ul = 1, ur = 2, lr = 3, ll = 0
  // at dx = 0.25, dy = 0.5, each yields 1.
  return ((left + (right - left) * dx) + (lower + (upper - lower) * dy)) / 2;
}

bool TfLiftOutline(const std::vector<AcGePoint2d>& outline, const TfSquareCorners& square,
                   TfPolygon& polygon) {
  polygon.clear();
  std::size_t count = outline.size();
  // Polygons here close implicitly, and volumes use the mean over the vertices, so a repeated
  // point would weigh twice.
  if (count > 1 && planDistance(outline[count - 1], outline[0]) < kSamePoint) --count;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && planDistance(outline[i], outline[i - 1]) < kSamePoint) continue;
    polygon.emplace_back(outline[i].x, outline[i].y, TfInterpolateInSquare(outline[i], square));
  }
  return count > 0;
}

bool TfPolygonAreaVolume(const TfPolygon& polygon, double& area, double& volume) {
  if (polygon.size() < 3) return false;
  double sum = 0;
  for (const AcGePoint3d& p : polygon) sum += p.z;
  area = planArea(polygon);
  // The volume takes its sign from the sum and must be computed before the area is negated: z of
  // 0, 0, -3 over area 2 gives volume -2, then area -2.
  volume = sum * area / static_cast<double>(polygon.size());
  if (sum < 0) area = -area;
  return true;
}

TfSquareResult TfSplitAtZeroLine(const TfPolygon& polygon) {
  double whole = 0, unused = 0;
  TfPolygonAreaVolume(polygon, whole, unused);
  whole = std::abs(whole);
  TfPolygon points = withZeroPoints(polygon);
  // Starting at a zero point keeps a piece from being broken across the end of the list; the turn
  // count ends the search when there is none.
  for (std::size_t turns = 0; turns < points.size() && points.front().z != 0; ++turns)
    std::rotate(points.begin(), points.begin() + 1, points.end());
  TfSquareResult result;
  TfPolygon piece;
  // The index runs one past the end to meet the first zero point again and close the last piece.
  // Each zero point ends one piece and starts the next. A square of side 10 with corners 1, 1, -1,
  // -1 gives fill 50 with volume 25 and cut -50 with volume -25.
  for (std::size_t i = 0; i <= points.size() && !points.empty(); ++i) {
    const AcGePoint3d& p = points[i % points.size()];
    if (p.z == 0) {
      piece.push_back(p);
      double area = 0, volume = 0;
      if (TfPolygonAreaVolume(piece, area, volume)) {
        if (area >= 0) {
          result.fillArea += area;
          result.fillVolume += volume;
        } else {
          result.cutArea += area;
          result.cutVolume += volume;
        }
      }
      piece.clear();
    }
    piece.push_back(p);
  }
  // Corners 1, -1, 1, -1 on side 10 leave four triangles of 12.5 and a rest of 50. The max keeps
  // rounding from taking fill away.
  const double rest = whole - std::abs(result.cutArea) - std::abs(result.fillArea);
  result.fillArea += std::max(rest, 0.0);
  return result;
}

TfSquareResult TfCalcPolygon(const TfPolygon& polygon, double area) {
  double sum = 0;
  bool anyBelow = false, allBelow = !polygon.empty();
  for (const AcGePoint3d& p : polygon) {
    sum += p.z;
    anyBelow = anyBelow || p.z < 0;
    allBelow = allBelow && p.z < 0;
  }
  const double mean = polygon.empty() ? 0 : sum / static_cast<double>(polygon.size());
  TfSquareResult result;
  // A difference of 0 does not count as below, so a polygon of zeros is fill with volume 0; an
  // empty one also ends here.
  if (!anyBelow) {
    result.fillArea = area;
    result.fillVolume = area * mean;
  } else if (allBelow) {
    result.cutArea = -area;
    result.cutVolume = area * mean;
  } else {
    result = TfSplitAtZeroLine(polygon);
  }
  return result;
}

}  // namespace vexo
