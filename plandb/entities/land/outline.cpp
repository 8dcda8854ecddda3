#include "plandb/entities/land/outline.h"

#include <cmath>
#include <numbers>

namespace plandb::land {
namespace {

constexpr double kOnTolerance = 0.001;
constexpr int kChordsPerArc = 32;

// The arc from a to b with bulge b: centre, radius, start angle and signed sweep.
struct Arc {
  AcGePoint2d centre;
  double radius, start, sweep;
};

Arc arcOf(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  const double sweep = 4.0 * std::atan(bulge);
  const double chord = std::hypot(b.x - a.x, b.y - a.y);
  const double radius = chord / (2.0 * std::sin(std::fabs(sweep) / 2.0));
  // Distance of the centre from the chord's middle, towards the left for a positive bulge.
  const double offset = chord * (1.0 - bulge * bulge) / (4.0 * bulge);
  const double ux = (b.x - a.x) / chord, uy = (b.y - a.y) / chord;
  const AcGePoint2d centre((a.x + b.x) / 2 - uy * offset, (a.y + b.y) / 2 + ux * offset);
  return {centre, radius, std::atan2(a.y - centre.y, a.x - centre.x), sweep};
}

bool isArc(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  return bulge != 0.0 && std::hypot(b.x - a.x, b.y - a.y) > 1e-12;
}

AcGePoint2d onArc(const Arc& arc, double angle) {
  return {arc.centre.x + arc.radius * std::cos(angle), arc.centre.y + arc.radius * std::sin(angle)};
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
  const int n = points.length();
  double twice = 0.0, arcs = 0.0;
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& a = points[i];
    const AcGePoint2d& b = points[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
    if (!isArc(a, b, bulges[i])) continue;
    const Arc arc = arcOf(a, b, bulges[i]);
    const double theta = std::fabs(arc.sweep);
    const double segment = arc.radius * arc.radius / 2.0 * (theta - std::sin(theta));
    arcs += bulges[i] > 0 ? segment : -segment;
  }
  return std::fabs(twice / 2.0 + arcs);
}

AcGePoint2dArray samplePolygon(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  AcGePoint2dArray polygon;
  if (!isUsable(points, bulges, 2)) return polygon;
  const int n = points.length();
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& a = points[i];
    const AcGePoint2d& b = points[(i + 1) % n];
    polygon.append(a);
    if (!isArc(a, b, bulges[i])) continue;
    const Arc arc = arcOf(a, b, bulges[i]);
    for (int k = 1; k < kChordsPerArc; ++k)
      polygon.append(onArc(arc, arc.start + arc.sweep * k / kChordsPerArc));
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
  const int n = points.length();
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& a = points[i];
    const AcGePoint2d& b = points[(i + 1) % n];
    extents.addPoint(AcGePoint3d(a.x, a.y, 0));
    if (!isArc(a, b, bulges[i])) continue;
    const Arc arc = arcOf(a, b, bulges[i]);
    // Every axis direction that the arc sweeps across is an extreme.
    for (int q = -8; q <= 8; ++q) {
      const double angle = q * std::numbers::pi / 2;
      double t = (angle - arc.start) / arc.sweep;
      if (t > 0 && t < 1) {
        const AcGePoint2d p = onArc(arc, angle);
        extents.addPoint(AcGePoint3d(p.x, p.y, 0));
      }
    }
  }
}

}  // namespace plandb::land
