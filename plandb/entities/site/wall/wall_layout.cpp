/*
 * Turns one wall segment into geometry without touching the entity. segmentDashes returns point
 * pairs for the plan, while addSegmentFaces appends to shell arrays that the caller carries from
 * segment to segment. Both take the direction from the segment's angle in plan and step a quarter
 * turn from it, to the right for the dashes and to the left for the strip.
 */
#include "plandb/entities/site/wall/wall_layout.h"

#include <cmath>

#include "plandb/helpers/counts.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/shell_strips.h"

namespace plandb::wall {

std::vector<std::pair<AcGePoint3d, AcGePoint3d>> segmentDashes(const AcGePoint3d& a,
                                                               const AcGePoint3d& b, double dist,
                                                               double offset) {
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> dashes;
  if (!std::isfinite(dist) || !(dist > 0)) return dashes;
  const AcGePoint3d from(a.x, a.y, 0), to(b.x, b.y, 0);
  const double angle = M_Angle(from, to), length = from.distanceTo(to);
  const int n = boundedCount((length - dist) / (3 * dist), 0, kMostDashes);
  if (n == 0) return dashes;
  // The unit is stretched or shrunk from dist so that the pattern fills the segment exactly. With
  // length 20 and dist 2, n is 18 / 6 = 3 and the unit 20 / 10 = 2, giving dashes from 2 to 6, 8
  // to 12 and 14 to 18.
  const double unit = length / (3 * n + 1);
  AcGePoint3d start;
  M_Polar(from, angle - M_PI / 2, offset, start);
  for (int k = 0; k < n; ++k) {
    AcGePoint3d dashStart, dashEnd;
    M_Polar(start, angle, k * 3 * unit + unit, dashStart);
    M_Polar(dashStart, angle, 2 * unit, dashEnd);
    dashes.emplace_back(dashStart, dashEnd);
  }
  return dashes;
}

void addSegmentFaces(const AcGePoint3d& a, const AcGePoint3d& b, double elev,
                     AcGePoint3dArray& vertices, AcGeIntArray& faces) {
  const AcGePoint3d lowA(a.x, a.y, a.z + kLift), lowB(b.x, b.y, b.z + kLift);
  // The distance is measured in 3D, so a difference in elevation counts towards it as well.
  if (lowA.distanceTo(lowB) <= kLeastSegment) return;
  const double angle = M_Angle(lowA, lowB);
  const AcGePoint3d wallA(a.x, a.y, elev), wallB(b.x, b.y, elev);
  AcGePoint3d stripA, stripB;
  M_Polar(lowA, angle + M_PI / 2, kStripWidth, stripA);
  M_Polar(lowB, angle + M_PI / 2, kStripWidth, stripB);
  M_AddPoint(lowA, lowB, wallB, wallA, vertices, faces);
  M_AddPoint(lowA, lowB, stripB, stripA, vertices, faces);
}

}  // namespace plandb::wall
