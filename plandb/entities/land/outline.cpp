/*
 * Works on closed outlines held as two parallel arrays, where bulge i shapes the segment from
 * point i to the next and the last segment returns to point 0. Area and extents go through the
 * host's Outline, the inside tests through a temporary polyline, and sampling cuts the arcs
 * itself. Apart from transformOutline, the public functions check the arrays with isUsable first
 * and give an empty answer when they do not fit.
 */
#include "plandb/entities/land/outline.h"

#include <cmath>
#include <memory>

#include "host/db/polyline.h"
#include "host/ge/matrix3d.h"
#include "host/ge/region_outline.h"
#include "plandb/helpers/polygon_tests.h"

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

// The equal count matters because the loops index both arrays with one counter.
bool isUsable(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges, int minPoints) {
  return points.length() >= minPoints && bulges.length() == points.length();
}

double outlineArea(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  // Two points are enough, since two arcs can enclose an area: bulges of 1 and 1 make a full
  // circle.
  if (!isUsable(points, bulges, 2)) return 0.0;
  return std::fabs(outlineSignedArea(closedOutline(points, bulges)));
}

AcGePoint2dArray samplePolygon(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  AcGePoint2dArray polygon;
  if (!isUsable(points, bulges, 2)) return polygon;
  const int n = points.length();
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& a = points[i];
    // The remainder joins the last point to the first.
    const AcGePoint2d& b = points[(i + 1) % n];
    polygon.append(a);
    OutlineArc arc;
    if (!bulgeArc(a, b, bulges[i], arc)) continue;
    // Starts at 1 and stops before the end because both ends are vertices, added by their own
    // turns of the loop. An arc thus yields 32 points with its start, and a circle of two arcs 64.
    for (int k = 1; k < kChordsPerArc; ++k)
      polygon.append(arc.pointAt(arc.sweep * k / kChordsPerArc));
  }
  return polygon;
}

void addExtents(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                AcDbExtents& extents) {
  // Leaves `extents` as it was, so a missing outline adds no stray point.
  if (!isUsable(points, bulges, 2)) return;
  AcGePoint2d min, max;
  outlineExtents(closedOutline(points, bulges), min, max);
  extents.addPoint(AcGePoint3d(min.x, min.y, 0));
  extents.addPoint(AcGePoint3d(max.x, max.y, 0));
}

AcDbPolyline* closedPolyline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                             int minPoints) {
  if (!isUsable(points, bulges, minPoints)) return nullptr;
  auto* pline = new AcDbPolyline(points.length());
  for (int i = 0; i < points.length(); ++i) pline->addVertexAt(i, points[i], bulges[i]);
  pline->setClosed(true);
  return pline;
}

int isInOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                const AcGePoint3d& point) {
  std::unique_ptr<AcDbPolyline> outline(closedPolyline(points, bulges, 2));
  return outline ? M_IsInPline(point, outline.get()) : 0;
}

int allInOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                 const AcGePoint2dArray& inside) {
  std::unique_ptr<AcDbPolyline> outline(closedPolyline(points, bulges, 2));
  // Fewer than three points count as not inside, even if each of them is.
  if (inside.length() < 3 || !outline) return 0;
  for (const AcGePoint2d& p : inside)
    if (!M_IsInPline(AcGePoint3d(p.x, p.y, 0), outline.get())) return 0;
  return 1;
}

void transformOutline(AcGePoint2dArray& points, AcGeDoubleArray& bulges,
                      const AcGeMatrix3d& xform) {
  for (AcGePoint2d& p : points) {
    AcGePoint3d moved = AcGePoint3d(p.x, p.y, 0).transformBy(xform);
    p = AcGePoint2d(moved.x, moved.y);
  }
  // The determinant of the plan part is negative when the matrix mirrors: flipping y gives 1 * -1
  // - 0 * 0 = -1. Rotation and even scaling keep it positive, and the bulges stay.
  const bool mirrors =
      xform.entry[0][0] * xform.entry[1][1] - xform.entry[0][1] * xform.entry[1][0] < 0;
  if (mirrors)
    for (double& bulge : bulges) bulge = -bulge;
}

}  // namespace plandb::land
