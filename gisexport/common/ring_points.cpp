#include "gisexport/common/ring_points.h"

#include <algorithm>

#include "plandb/helpers/points.h"

namespace gisexport {
namespace {

constexpr double kSamePointDistance = 0.00001;

AcGePoint3dArray withoutRepeatedPoints(const AcGePoint3dArray& points) {
  AcGePoint3dArray kept;
  const int n = points.length();
  for (int i = 0; i < n; ++i) {
    const bool last = i == n - 1;
    if (last || points[i].distanceTo(points[i + 1]) >= kSamePointDistance) kept.append(points[i]);
  }
  return kept;
}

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

bool ringSegmentsCross(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                       const AcGePoint3d& d, AcGePoint3d& crossing) {
  return ringSegmentExtentsMeet(a, b, c, d) && M_Inters(a, b, c, d, 1, crossing);
}

}  // namespace

int CleanRingPoints(const AcGePoint3dArray& points, AcGePoint3dArray& cleaned) {
  const AcGePoint3dArray q = withoutRepeatedPoints(points);
  const int n = q.length();
  cleaned.setLogicalLength(0);
  for (int j = 0; j < n - 1;) {
    cleaned.append(q[j]);
    // The first segment meets the last at the closing point: that pair is not a crossing.
    const int lastTested = j == 0 ? n - 3 : n - 2;
    int next = j + 1;
    for (int k = j + 2; k <= lastTested; ++k) {
      AcGePoint3d crossing;
      if (ringSegmentsCross(q[j], q[j + 1], q[k], q[k + 1], crossing)) {
        cleaned.append(crossing);
        next = k + 1;  // the loop from q[j+1] to q[k] is dropped
        break;
      }
    }
    j = next;
  }
  if (n > 0) cleaned.append(q[n - 1]);
  return 1;
}

}  // namespace gisexport
