/*
 * Works out where the parts of the steps lie, without drawing anything or keeping any state. The
 * centre line is first offset to four side lines, which mitre then joins at the bends. The mitred
 * inner lines trim each run to its tread range, which is split into flights and then into tread
 * spaces.
 */
#include "plandb/entities/site/steps/steps_layout.h"

#include <algorithm>
#include <cmath>

#include "host/ge/matrix3d.h"
#include "plandb/entities/site/courts/court_faces.h"
#include "plandb/helpers/points.h"

namespace plandb::steps {

namespace {

AcGePoint3d lifted(const AcGePoint2d& p, double z) { return AcGePoint3d(p.x, p.y, z); }

}  // namespace

Corner offsetPoints(const AcGePoint3d& p, double a, const Section& s) {
  Corner out;
  M_Polar(p, a + M_PI / 2, s.h, out.side[0]);
  M_Polar(p, a + M_PI / 2, s.c, out.side[1]);
  M_Polar(p, a - M_PI / 2, s.c, out.side[2]);
  M_Polar(p, a - M_PI / 2, s.h, out.side[3]);
  return out;
}

OffsetLines offsetLines(const AcGePoint2dArray& vertices, const Section& s, double z) {
  OffsetLines out;
  AcGePoint3dArray* lines[] = {&out.outerLeft, &out.innerLeft, &out.innerRight, &out.outerRight};
  // An inner vertex is entered twice, once with the angle of each run it joins. Fewer than two
  // vertices leave all four lines empty.
  for (int i = 0; i + 1 < vertices.length(); ++i) {
    const AcGePoint3d from = lifted(vertices[i], z), to = lifted(vertices[i + 1], z);
    const double a = M_Angle(from, to);
    const Corner start = offsetPoints(from, a, s), end = offsetPoints(to, a, s);
    for (int k = 0; k < 4; ++k) {
      lines[k]->append(start.side[k]);
      lines[k]->append(end.side[k]);
    }
  }
  return out;
}

void mitre(AcGePoint3dArray& line) {
  // All points get the first one's height back after the joining, so the line must be level when
  // it comes in.
  const double z = line.isEmpty() ? 0 : line[0].z;
  courts::M_DrawGetExtendPts(line);
  for (AcGePoint3d& p : line) p.z = z;
}

Range treadRange(const AcGePoint2dArray& vertices, int run, const AcGePoint3dArray& innerLeft,
                 const AcGePoint3dArray& innerRight, double z) {
  const AcGePoint3d from = lifted(vertices[run], z), to = lifted(vertices[run + 1], z);
  const double a = M_Angle(from, to), length = from.distanceTo(to);
  // The x of a point in the run's frame.
  auto along = [&](const AcGePoint3d& p) {
    return (p.x - from.x) * std::cos(a) + (p.y - from.y) * std::sin(a);
  };
  // Run i owns points 2i and 2i + 1 of each line. If a run of 10 ends in a 90 degree left bend and
  // c is 1.25, the inner ends lie at 8.75 and 11.25, so the treads stop at 8.75.
  const int s = 2 * run, e = s + 1;
  const double first = std::max({0.0, along(innerLeft[s]), along(innerRight[s])});
  const double last = std::min({length, along(innerLeft[e]), along(innerRight[e])});
  Range r;
  M_Polar(from, a, first, r.start);
  M_Polar(from, a, last, r.end);
  return r;
}

std::vector<Range> flights(const Range& range, double limit, double landing) {
  const double d = range.start.distanceTo(range.end);
  // k is the number of landings. For d 15, limit 5.4 and landing 1.8, 16.8 / 7.2 gives k 2 and a
  // pitch of 5.6, so the three flights are 3.8 long each.
  const int k = static_cast<int>((d + landing) / (limit + landing));
  if (k <= 0) return {range};
  const double p = (d + landing) / (k + 1), a = M_Angle(range.start, range.end);
  std::vector<Range> out;
  for (int j = 0; j <= k; ++j) {
    Range f;
    M_Polar(range.start, a, j * p, f.start);
    if (j == k) {
      f.end = range.end;
    } else {
      M_Polar(range.start, a, (j + 1) * p - landing, f.end);
    }
    out.push_back(f);
  }
  return out;
}

Treads treads(double f, double stepwid) {
  // Rounding down makes the spaces at least stepwid deep: 3.8 at 0.3 gives 12 spaces of about
  // 0.317. A flight shorter than one tread keeps a single space of its own length.
  int g = static_cast<int>(f / stepwid);
  if (g <= 0) g = 1;
  return {g, f / g};
}

Corner cornerPoints(const AcGePoint3d& before, double a1, const AcGePoint3d& after, double a2,
                    const Section& s) {
  const Corner prev = offsetPoints(before, a1, s), cur = offsetPoints(after, a2, s);
  Corner out = prev;
  for (int k = 0; k < 4; ++k) {
    AcGePoint3d prevFar, curFar, at;
    // A second point one unit along the run gives each side line its direction.
    M_Polar(prev.side[k], a1, 1, prevFar);
    M_Polar(cur.side[k], a2, 1, curFar);
    if (M_Inters(prev.side[k], prevFar, cur.side[k], curFar, 0, at))
      out.side[k] = AcGePoint3d(at.x, at.y, prev.side[k].z);
    else
      out.crossed = false;
  }
  return out;
}

}  // namespace plandb::steps
