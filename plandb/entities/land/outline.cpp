#include "plandb/entities/land/outline.h"

#include <cmath>

#include "host/ge/region_outline.h"

namespace plandb::land {
namespace {

constexpr int kChordsPerArc = 32;

// The closed outline in the host's form.
Outline closedOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  Outline outline;
  outline.closed = true;
  for (int i = 0; i < points.length(); ++i) outline.append(points[i], bulges[i]);
  return outline;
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

void addExtents(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                AcDbExtents& extents) {
  if (!isUsable(points, bulges, 2)) return;
  AcGePoint2d min, max;
  outlineExtents(closedOutline(points, bulges), min, max);
  extents.addPoint(AcGePoint3d(min.x, min.y, 0));
  extents.addPoint(AcGePoint3d(max.x, max.y, 0));
}

}  // namespace plandb::land
