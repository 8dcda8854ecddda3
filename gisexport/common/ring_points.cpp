#include "gisexport/common/ring_points.h"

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

}  // namespace

int CleanRingPoints(const AcGePoint3dArray& points, AcGePoint3dArray& cleaned) {
  const AcGePoint3dArray q = withoutRepeatedPoints(points);
  const int n = q.length();
  cleaned.setLogicalLength(0);
  for (int j = 0; j < n - 1;) {
    cleaned.append(q[j]);
    const int lastTested = j == 0 ? n - 3 : n - 2;
    int next = j + 1;
    for (int k = j + 2; k <= lastTested; ++k) {
      AcGePoint3d crossing;
      if (M_Inters(q[j], q[j + 1], q[k], q[k + 1], 1, crossing)) {
        cleaned.append(crossing);
        next = k + 1;
        break;
      }
    }
    j = next;
  }
  if (n > 0) cleaned.append(q[n - 1]);
  return 1;
}

}  // namespace gisexport
