/*
 * Tests points against polygons, finds the orientation and area of outlines, and walks shell face
 * lists. The turning test serves both forms of M_PtInPolygon and, through sampled vertices,
 * M_IsInPline, while M_IsPointInside counts crossings independently of it. Orientation comes from
 * the sign of the shoelace sum over a closed copy of the points. The two face list functions share
 * forEachRecord, so they agree on what a record is.
 */
#include "plandb/helpers/polygon_tests.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/points.h"

namespace {

constexpr double kOnTolerance = 1e-4;
constexpr double kAreaTolerance = 0.001;
constexpr double kNearScreen = 2 * kOnTolerance * kOnTolerance;

// Turning of the direction from p round the vertices: 1 enclosed once, 0 on the outline, -1.
template <class Vertex>
int turningTest(const AcGePoint2d& p, const AcArray<Vertex>& polygon) {
  // Round a closed loop the raw angle differences cancel to 0. A step across the 0/2pi seam
  // differs by more than pi, and fmod takes pi off it, so one enclosure leaves a sum of +-pi. From
  // the centre of a square the steps are 3pi/2 and three of -pi/2; the first folds to pi/2 and the
  // sum is -pi, hence inside.
  const int n = polygon.length();
  if (n == 0) return -1;
  double sum = 0;
  // Each vertex's angle serves twice: as the step's end, then as the next step's start.
  double before = M_Angle(p, AcGePoint2d(polygon[n - 1].x, polygon[n - 1].y));
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d v(polygon[i].x, polygon[i].y);
    const double angle = M_Angle(p, v);
    const double d = before - angle;
    const double dx = v.x - p.x, dy = v.y - p.y;
    // The square is a cheap, slightly wider screen; the distance itself decides.
    const bool nearVertex = dx * dx + dy * dy < kNearScreen && std::hypot(dx, dy) < kOnTolerance;
    // A step of pi means the two vertices lie in opposite directions from p, so p is on the edge
    // between them.
    if (nearVertex || std::fabs(std::fabs(d) - M_PI) < kOnTolerance) return 0;
    sum += std::fmod(d, M_PI);
    before = angle;
  }
  return std::fabs(std::fabs(sum) - M_PI) < kOnTolerance ? 1 : -1;
}

// Walks the records of a shell face list that lie whole within it.
template <class Visit>
void forEachRecord(AcGeIntArray& faces, Visit visit) {
  // A record is a count followed by that many indices, and the count may be negative. The list
  // {3,0,1,2,-3,3,4,5} visits (1, 3) and (5, 3).
  int i = 0;
  while (i < faces.length()) {
    const int count = std::abs(faces[i]);
    if (i + count >= faces.length()) return;  // a record running past the end
    visit(i + 1, count);
    i += count + 1;
  }
}

template <class Point>
double twiceSignedArea(const AcArray<Point>& points) {
  // Shoelace sum, positive for counter-clockwise. There is no wrap from last to first, so callers
  // must repeat the first point at the end.
  double s = 0;
  for (int i = 1; i < points.length(); ++i)
    s += points[i - 1].x * points[i].y - points[i].x * points[i - 1].y;
  return s;
}

}  // namespace

int M_PtInPolygon(const AcGePoint2d& point, AcGePoint2dArray polygon) {
  return turningTest(point, polygon);
}

int M_PtInPolygon(const AcGePoint2d& point, AcGePoint3dArray polygon) {
  return turningTest(point, polygon);
}

int M_IsPointInside(const AcGePoint2d& p, AcGePoint2dArray polygon) {
  const int n = polygon.length();
  if (n < 2) return 0;
  int counter = 0;
  double x1 = polygon[0].x, y1 = polygon[0].y;
  // The index wraps at n, so the edge from the last vertex back to the first is tested without the
  // caller closing the polygon.
  for (int i = 1; i <= n; ++i) {
    const double x2 = polygon[i % n].x, y2 = polygon[i % n].y;
    // The height range is open below and closed above, so a vertex where the outline passes
    // through the height of p counts for one of its two edges, not both.
    if (p.y > std::min(y1, y2) && p.y <= std::max(y1, y2) && p.x <= std::max(x1, x2) && y1 != y2) {
      if (x1 == x2)
        ++counter;
      else if (p.x <= (p.y - y1) * (x2 - x1) / (y2 - y1) + x1)
        ++counter;
    }
    x1 = x2;
    y1 = y2;
  }
  return counter % 2;
}

int M_IsInPline(const AcGePoint3d& point, const AcDbPolyline* polyline) {
  AcGePoint2dArray outline;
  if (!M_GetArcPlineVertex(polyline, 1.0, outline)) return 0;
  return M_PtInPolygon(AcGePoint2d(point.x, point.y), outline) >= 0 ? 1 : 0;
}

int M_PolyIsClockWise(AcGePoint3dArray polygon) {
  if (polygon.length() < 3) return 0;
  // Closes the by-value copy, so the caller's array does not grow.
  if (polygon.first().distanceTo(polygon.last()) > kOnTolerance) polygon.append(polygon.first());
  return twiceSignedArea(polygon) < 0 ? 1 : 0;
}

int M_PolyIsClockWise(AcGePoint2dArray polygon) {
  if (polygon.length() < 3) return 0;
  if (polygon.first().distanceTo(polygon.last()) > kOnTolerance) polygon.append(polygon.first());
  return twiceSignedArea(polygon) < 0 ? 1 : 0;
}

int M_PolyIsClockWise(const AcDbPolyline* polyline) {
  if (!polyline || polyline->numVerts() < 3) return 0;
  AcGePoint2dArray points;
  // Only the vertices are read; bulges play no part in the orientation.
  for (unsigned i = 0; i < polyline->numVerts(); ++i) {
    AcGePoint2d p;
    polyline->getPointAt(i, p);
    points.append(p);
  }
  points.append(points.first());
  return M_PolyIsClockWise(points);
}

int M_HasArea(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  // Two vertices are enough because arcs can enclose an area: two bulges of 1 make a full circle.
  if (points.length() < 2 || points.length() != bulges.length()) return 0;
  AcDbPolyline outline;
  for (int i = 0; i < points.length(); ++i) outline.addVertexAt(i, points[i], bulges[i]);
  outline.setClosed(true);
  double area = 0;
  if (outline.getArea(area) != Acad::eOk) return 0;
  return std::fabs(area) > kAreaTolerance ? 1 : 0;
}

int M_GetEdgeCount(AcGeIntArray faces) {
  int edges = 0;
  forEachRecord(faces, [&](int, int count) { edges += count; });
  return edges;
}

void M_ReverseFaces(AcGeIntArray& faces) {
  forEachRecord(faces, [&](int first, int count) {
    // Only the indices turn round while the count keeps its place and sign: {-3,0,1,2} becomes
    // {-3,2,1,0}.
    std::reverse(faces.begin() + first, faces.begin() + first + count);
  });
}
