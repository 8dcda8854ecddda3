/*
 * Finds where the triangle's plane meets elevation 0 and measures from one corner to the nearest
 * point of that line.
 */
#include "text/terrain/analysis/triangle_slope.h"

#include <cmath>

#include "host/ge/plane.h"
#include "host/ge/tol.h"
#include "plandb/helpers/points.h"

namespace text {

int CalTrianglePodu(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, double& slope, double& aspect) {
  slope = 0;
  aspect = 0;
  AcGePoint3d reference = AcGePoint3d::kOrigin;
  for (const AcGePoint3d& corner : {p1, p2, p3})
    if (corner.z != 0) reference = corner;
  const AcGeVector3d normal = (p2 - p1).crossProduct(p3 - p1);
  // Corners on one line span no plane, so the zeros set above stand.
  if (normal.length() <= AcGeContext::gTol.equalVector()) return 1;
  AcGePoint3d onLine;
  AcGeVector3d direction;
  if (!AcGePlane(p1, normal.normal()).intersectWith(AcGePlane::kXYPlane, onLine, direction))
    return 1;
  // For (0,0,0), (10,0,0), (0,10,5) this is the origin: 5 * 100 / 10 = 50 %.
  const AcGePoint3d nearest = onLine + direction * (reference - onLine).dotProduct(direction);
  const double rise = std::fabs(reference.z - nearest.z);
  const double run = std::hypot(nearest.x - reference.x, nearest.y - reference.y);
  if (run != 0) slope = rise * 100 / run;
  aspect = M_Angle(AcGePoint3d(reference.x, reference.y, 0), AcGePoint3d(nearest.x, nearest.y, 0));
  return 1;
}

}  // namespace text
