#include "plandb/entities/land/outline.h"

#include <cmath>

#include "host/ge/region_outline.h"

namespace plandb::land {
namespace {

constexpr double kOnTolerance = 0.001;
constexpr int kChordsPerArc = 32;

// The closed outline in the host's form.
Outline closedOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  Outline outline;
  outline.closed = true;
  for (int i = 0; i < points.length(); ++i) outline.append(points[i], bulges[i]);
  return outline;
}

double distanceToSegment(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

bool isUsable(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges, int minPoints) {
  return points.length() >= minPoints && bulges.length() == points.length();
}

double outlineArea(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  if (!isUsable(points, bulges, 2)) return 0.0;
  return std::fabs(outlineSignedArea(closedOutline(points, bulges)));
}

AcGePoint2dArray samplePolygon(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  AcGePoint2dArray polygon;
  if (!isUsable(points, bulges, 2)) return polygon;
  const int n = points.length();
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& a = points[i];
    const AcGePoint2d& b = points[(i + 1) % n];
    polygon.append(a);
    OutlineArc arc;
    if (!bulgeArc(a, b, bulges[i], arc)) continue;
    for (int k = 1; k < kChordsPerArc; ++k)
      polygon.append(arc.pointAt(arc.sweep * k / kChordsPerArc));
  }
  return polygon;
}

bool isInOrOn(const AcGePoint2dArray& polygon, const AcGePoint2d& p) {
  const int n = polygon.length();
  if (n < 3) return false;
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const AcGePoint2d& a = polygon[i];
    const AcGePoint2d& b = polygon[j];
    if (distanceToSegment(p, a, b) < kOnTolerance) return true;
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

void addExtents(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                AcDbExtents& extents) {
  if (!isUsable(points, bulges, 2)) return;
  AcGePoint2d min, max;
  outlineExtents(closedOutline(points, bulges), min, max);
  extents.addPoint(AcGePoint3d(min.x, min.y, 0));
  extents.addPoint(AcGePoint3d(max.x, max.y, 0));
}

}  // namespace plandb::land
