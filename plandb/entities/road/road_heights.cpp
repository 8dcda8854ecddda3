// The road's heights: the centre line carries the elevations; the side lines and the junction
// arcs take theirs from it.
#include <cmath>

#include "plandb/entities/road/road.h"
#include "plandb/entities/road/road_lines.h"

namespace {

// Gives heights to the road's points, starting from the centre line. M_SetRoadHgt sets single
// centre points and M_CalCenHgts spreads an even grade between the two ends. M_SetPlineZvalu then
// projects other points onto the centre line to read their height, and M_SetArcZvalu derives the
// junction arcs from the line ends. The steps depend on each other in that order: centre line,
// side lines, arcs.
constexpr double kSamePlace = 1e-5;

double horizontalDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// Matches in plan and ignores the old elevation. Every centre point closer than kSamePlace takes
// the new height, so coincident points stay level. Returns 1 if at least one matched, else 0.
int AcdbPxaxgRoad::M_SetRoadHgt(const AcGePoint3d& point) {
  assertWriteEnabled();
  int matched = 0;
  for (AcGePoint3d& p : fields().cenpts) {
    if (horizontalDistance(p, point) >= kSamePlace) continue;
    p.z = point.z;
    matched = 1;
  }
  return matched;
}

// Keeps the first and last elevations and overwrites those between. Distances are straight from
// point to point, without the bulges. With points at x 0, 30 and 100 and end heights 10 and 15,
// the grade is 0.05 and the middle becomes 11.5.
void AcdbPxaxgRoad::M_CalCenHgts() {
  assertWriteEnabled();
  AcGePoint3dArray& centre = fields().cenpts;
  const int n = centre.length();
  if (n < 3) return;
  double total = 0;
  for (int k = 1; k < n; ++k) total += horizontalDistance(centre[k - 1], centre[k]);
  const double z0 = centre.first().z;
  // When all points coincide in plan the total is zero, and the inner ones take the first height
  // instead of a division by zero.
  const double grade = total != 0 ? (centre.last().z - z0) / total : 0;
  double along = 0;
  for (int k = 1; k + 1 < n; ++k) {
    along += horizontalDistance(centre[k - 1], centre[k]);
    centre[k].z = z0 + grade * along;
  }
}

// Drops the point onto each segment and interpolates at the nearest foot. For a segment from (0,
// 0, 10) to (100, 0, 20) and a point at (30, 5), t is 0.3 and the height 13. Fewer than two points
// give 0.
void AcdbPxaxgRoad::M_GetNearstPtheight(const AcGePoint3dArray& points, const AcGePoint3d& point,
                                        double& height) const {
  height = 0;
  double best = 0;
  for (int k = 1; k < points.length(); ++k) {
    const AcGePoint3d& a = points[k - 1];
    const AcGePoint3d& b = points[k];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((point.x - a.x) * dx + (point.y - a.y) * dy) / length2 : 0;
    // The clamp keeps the foot on the segment, so a point beyond an end takes the height of that
    // end.
    t = std::fmin(1.0, std::fmax(0.0, t));
    const AcGePoint3d q(a.x + t * dx, a.y + t * dy, 0);
    const double d = horizontalDistance(point, q);
    // Of two equally near segments the earlier keeps its place.
    if (k > 1 && d >= best) continue;
    best = d;
    height = length2 > 0 ? a.z + (b.z - a.z) * horizontalDistance(q, a) / std::sqrt(length2) : a.z;
  }
}

void AcdbPxaxgRoad::M_SetPlineZvalu(AcGePoint3dArray& points) const {
  if (points.isEmpty()) return;
  AcGePoint3dArray centre;
  // If the centre line gives no points, the given ones keep the heights they have.
  if (!M_GetPlinePts(data().cenpts, data().cenbugs, centre) || centre.isEmpty()) return;
  // The height is written straight into the point being measured. That works because
  // M_GetNearstPtheight reads just x and y of it.
  for (AcGePoint3d& p : points) M_GetNearstPtheight(centre, p, p.z);
}

void AcdbPxaxgRoad::M_SetArcZvalu() {
  const plandb::road::RoadData& d = data();
  // first() and last() below need points to exist, so one short line leaves the arcs unchanged.
  for (const auto& line : plandb::road::kLines)
    if ((d.*line.points).length() < 2) return;
  auto& arcs = fields().arcpts;
  for (const plandb::road::ArcEnd& e : plandb::road::kArcEnds) {
    const AcGePoint3dArray& side = d.*e.line;
    const double zc = e.last ? d.cenpts.last().z : d.cenpts.first().z;
    const double zs = e.last ? side.last().z : side.first().z;
    arcs[static_cast<size_t>(e.near)].z = zs;
    arcs[static_cast<size_t>(e.middle)].z = zc;
    // The far point continues the slope from near to middle. With 9.8 at the side line and 10 at
    // the centre, it gets 10.2.
    arcs[static_cast<size_t>(e.far)].z = 2 * zc - zs;
  }
}
