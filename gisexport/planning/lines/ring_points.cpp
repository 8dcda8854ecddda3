#include "gisexport/planning/lines/ring_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plandb/helpers/points.h"

namespace gisexport::planning {
namespace {

// Segments whose plan extents lie apart cannot meet; the margin is far above the geometry
// tolerance, so no crossing the full test would find is passed over.
bool ringSegmentExtentsMeet(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                            const AcGePoint3d& d) {
  constexpr double kMargin = 1e-6;
  auto apart = [](double a1, double a2, double b1, double b2) {
    return std::max(std::min(a1, a2), std::min(b1, b2)) >
           std::min(std::max(a1, a2), std::max(b1, b2)) + kMargin;
  };
  return !apart(a.x, b.x, c.x, d.x) && !apart(a.y, b.y, c.y, d.y);
}

}  // namespace

int CleanRingPoints(const AcGePoint3dArray& points, AcGePoint3dArray& cleaned) {
  AcGePoint3dArray q;
  const int count = int(points.length());
  for (int i = 0; i < count; ++i) {
    const bool last = i == count - 1;
    if (!last && points[i].distanceTo(points[i + 1]) < kRingPointTolerance) continue;
    q.append(points[i]);
  }
  cleaned.setLogicalLength(0);
  const int n = int(q.length());
  for (int j = 0; j < n - 1; ++j) {
    cleaned.append(q[j]);
    // The first segment meets the last at the closing point: that pair is not a crossing.
    const int lastK = j == 0 ? n - 3 : n - 2;
    for (int k = j + 2; k <= lastK; ++k) {
      AcGePoint3d crossing;
      if (!ringSegmentExtentsMeet(q[j], q[j + 1], q[k], q[k + 1])) continue;
      if (!M_Inters(q[j], q[j + 1], q[k], q[k + 1], 1, crossing)) continue;
      cleaned.append(crossing);
      j = k;  // the loop from q[j+1] to q[k] is dropped; q[k+1] follows
      break;
    }
  }
  if (n > 0) cleaned.append(q[n - 1]);
  return 1;
}

CurveElements ArcCurveElements(double radius, double startAngle, double endAngle) {
  if (endAngle < startAngle) endAngle += 2 * std::numbers::pi;
  const double half = (endAngle - startAngle) / 2;
  CurveElements elements;
  elements.radius = radius;
  elements.halfAngle = half;
  elements.arcLength = 2 * radius * half;
  const double cosine = std::cos(half);
  if (std::fabs(cosine) > 0.001) {
    elements.tangent = radius * std::sin(half) / cosine;
    elements.external = radius / cosine - radius;
  }
  return elements;
}

}  // namespace gisexport::planning
