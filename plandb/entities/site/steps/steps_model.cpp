// The steps' 3D model: a riser with its tread (and landing) at every tread line, side walls along
// every flight and landing, and at every bend its wall pieces and corner landing. Every shell
// carries marker 4; risers, treads and landings take the tread material, walls the side one.
#include <cmath>

#include "host/gi/draw.h"
#include "plandb/entities/site/steps/steps.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/shell_strips.h"

namespace {

// Builds the 3D steps as shells, working from the whole centre line down to runs, flights and
// single risers. One riser counter is handed down this path by reference and the heights follow
// from it, so the parts must be drawn in order from the first vertex. Bends only read the counter,
// because a corner landing adds no height. The final count stays in the object for later use by
// the extents.
constexpr int kModelMarker = 4;
// An offset point nearer than this to its corner counts as lying on it, so no sliver of wall is
// built between them.
constexpr double kCornerTolerance = 0.001;
// How far a wall reaches down when m_solidwall is 0 and it does not stand on m_elev.
constexpr double kFloatingWallDepth = 0.4;

AcGePoint3d at(const AcGePoint3d& p, double z) { return AcGePoint3d(p.x, p.y, z); }

AcGePoint3d moved(const AcGePoint3d& p, double angle, double distance) {
  AcGePoint3d out;
  M_Polar(p, angle, distance, out);
  return out;
}

}  // namespace

using plandb::steps::Corner;
using plandb::steps::Range;

void AcdbPxaxgStep::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  M_DrawStep(mode);
}

void AcdbPxaxgStep::M_ViewportDraw(AcGiViewportDraw* draw) const { M_DrawStep(draw); }

double AcdbPxaxgStep::wallBase(double top) const {
  return m_solidwall ? m_elev : top - kFloatingWallDepth;
}

void AcdbPxaxgStep::M_DrawStep(AcGiViewportDraw* draw) const {
  assertReadEnabled();
  const plandb::steps::Section s = section();
  // The clear half width must be positive as well: a width of 3 with walls of 0.25 gives h 1.5 and
  // c 1.25, but walls of 1.5 leave c at 0 and nothing is drawn.
  if (!treadsPossible() || s.h <= 0 || s.c <= 0 || m_vertices.length() < 2) return;
  plandb::steps::OffsetLines lines = plandb::steps::offsetLines(m_vertices, s, m_elev);
  // Only the inner lines are mitred, because the tread ranges depend on them alone. The outer wall
  // points are worked out again for each flight and bend.
  plandb::steps::mitre(lines.innerLeft);
  plandb::steps::mitre(lines.innerRight);
  M_DrawStepbyPts(draw, lines.innerLeft, lines.innerRight, kModelMarker);
}

void AcdbPxaxgStep::M_DrawStepbyPts(AcGiViewportDraw* draw, const AcGePoint3dArray& innerLeft,
                                    const AcGePoint3dArray& innerRight, int marker) const {
  if (!treadsPossible() || !innerLinesFit(innerLeft, innerRight)) return;
  int count = 0;
  Range previous{};
  for (int run = 0; run + 1 < m_vertices.length(); ++run) {
    const Range r = plandb::steps::treadRange(m_vertices, run, innerLeft, innerRight, m_elev);
    // The corner is drawn before the run's own risers, while the count still stands at the top of
    // the previous run. Drawn later, it would lie too high.
    if (run > 0) M_DrawAngleStep(draw, previous, r, marker, count);
    M_DrawStepbyTwoPt(draw, r.start, r.end, 0, marker, count);
    previous = r;
  }
  m_riserCount = count;
}

// Draws one range, calling itself once for each flight when landings are needed. A flight is
// shorter than the limit, so the inner call gets a single flight back and goes on to draw it,
// which ends the recursion.
void AcdbPxaxgStep::M_DrawStepbyTwoPt(AcGiViewportDraw* draw, const AcGePoint3d& start,
                                      const AcGePoint3d& end, double landing, int marker,
                                      int& count) const {
  const double c = section().c;
  if (c <= 0 || m_stepwid <= 0) return;
  const std::vector<Range> flights =
      plandb::steps::flights({start, end}, m_numsteps * m_stepwid, m_numwid);
  if (flights.size() > 1) {
    // A landing is drawn by the flight above it. The first flight passes 0, since a bend or the
    // start of the steps lies behind it, and the later ones pass m_numwid.
    for (std::size_t j = 0; j < flights.size(); ++j)
      M_DrawStepbyTwoPt(draw, flights[j].start, flights[j].end, j == 0 ? 0 : m_numwid, marker,
                        count);
    return;
  }
  const int before = count;
  const double a = M_Angle(start, end);
  const plandb::steps::Treads t = plandb::steps::treads(start.distanceTo(end), m_stepwid);
  // There is a riser at both ends, so one more than the spaces: a flight of 3.8 with treads of 0.3
  // has 12 spaces and 13 risers.
  for (int k = 0; k <= t.spaces; ++k) {
    const AcGePoint3d on = moved(start, a, k * t.spacing);
    M_DrawbyTwoPts(draw, a, t.spacing, k == 0 ? landing : 0, moved(on, a + M_PI / 2, c),
                   moved(on, a - M_PI / 2, c), k, marker, count);
  }
  // The numbers of the flight's first and last risers give the side walls their height at each
  // end.
  M_DrawStepSide(draw, start, end, a, before + 1, count, marker);
}

void AcdbPxaxgStep::M_DrawbyTwoPts(AcGiViewportDraw* draw, double angle, double spacing,
                                   double landing, const AcGePoint3d& left,
                                   const AcGePoint3d& right, int index, int marker,
                                   int& count) const {
  if (left.isEqualTo(right,
                     AcGeTol(plandb::steps::kPointTolerance, plandb::steps::kPointTolerance)))
    return;
  // The number is taken after the width check, so a line that is skipped adds no height. With
  // steps of 0.15, riser 14 stands from 1.95 to 2.10 above m_elev.
  const int k = ++count;
  const double z0 = m_elev + (k - 1) * m_stephgt, z1 = m_elev + k * m_stephgt, back = angle + M_PI;
  const AcGePoint3d l0 = at(left, z0), r0 = at(right, z0);
  AcGePoint3dArray points;
  AcGeIntArray faces;
  M_AddPoint(l0, r0, at(right, z1), at(left, z1), points, faces);
  // The tread lies at the foot of this riser and reaches back to the previous one. The first riser
  // of a flight has no tread of its own behind it.
  if (index > 0)
    M_AddPoint(r0, l0, moved(l0, back, spacing), moved(r0, back, spacing), points, faces);
  // The landing is level with the foot of this riser, which is also the top of the last riser of
  // the flight below.
  if (landing > 0) {
    const AcGePoint3d lb = moved(l0, back, landing), rb = moved(r0, back, landing);
    M_AddPoint(r0, l0, lb, rb, points, faces);
    M_DrawLongStepSide(draw, angle, l0, r0, lb, rb, marker);
  }
  M_DrawbyPoints(draw, points, faces, m_materialId, marker);
}

void AcdbPxaxgStep::M_DrawStepSide(AcGiViewportDraw* draw, const AcGePoint3d& start,
                                   const AcGePoint3d& end, double angle, int first, int last,
                                   int marker) const {
  const plandb::steps::Section s = section();
  if (s.h <= 0 || s.c <= 0) return;
  const Corner a = plandb::steps::offsetPoints(start, angle, s),
               b = plandb::steps::offsetPoints(end, angle, s);
  // The wall top slopes in one straight line from above the first riser's top to above the last
  // one's.
  const double topA = m_elev + first * m_stephgt + m_sidehgt,
               topB = m_elev + last * m_stephgt + m_sidehgt;
  // A floating base is measured down from the riser top here, not from the wall top as in
  // wallBase. With m_sidehgt 0.9 the wall beside a flight is therefore 1.3 deep.
  const double baseA = m_solidwall ? m_elev : m_elev + first * m_stephgt - kFloatingWallDepth,
               baseB = m_solidwall ? m_elev : m_elev + last * m_stephgt - kFloatingWallDepth;
  // t and b of side k at A and B.
  auto tA = [&](int k) { return at(a.side[k], topA); };
  auto tB = [&](int k) { return at(b.side[k], topB); };
  auto bA = [&](int k) { return at(a.side[k], baseA); };
  auto bB = [&](int k) { return at(b.side[k], baseB); };
  enum { OL, IL, IR, OR };
  AcGePoint3dArray points;
  AcGeIntArray faces;
  // Each wall gets a top, an outer and an inner face and one face at either end, the left wall
  // first.
  M_AddPoint(tA(OL), tA(IL), tB(IL), tB(OL), points, faces);
  M_AddPoint(bA(OL), bB(OL), tB(OL), tA(OL), points, faces);
  M_AddPoint(bA(IL), bB(IL), tB(IL), tA(IL), points, faces);
  M_AddPoint(bA(OL), bA(IL), tA(IL), tA(OL), points, faces);
  M_AddPoint(bB(OL), bB(IL), tB(IL), tB(OL), points, faces);
  M_AddPoint(tA(IR), tA(OR), tB(OR), tB(IR), points, faces);
  M_AddPoint(bA(OR), bB(OR), tB(OR), tA(OR), points, faces);
  M_AddPoint(bA(IR), bB(IR), tB(IR), tA(IR), points, faces);
  M_AddPoint(bA(IR), bA(OR), tA(OR), tA(IR), points, faces);
  M_AddPoint(bB(IR), bB(OR), tB(OR), tB(IR), points, faces);
  M_DrawbyPoints(draw, points, faces, m_sidestepId, marker);
}

void AcdbPxaxgStep::M_DrawLongStepSide(AcGiViewportDraw* draw, double angle,
                                       const AcGePoint3d& frontLeft, const AcGePoint3d& frontRight,
                                       const AcGePoint3d& backLeft, const AcGePoint3d& backRight,
                                       int marker) const {
  // Inner and outer points at the top, and their bases.
  struct Side {
    AcGePoint3d innerFront, innerBack, outerFront, outerBack;
  };
  auto side = [&](const AcGePoint3d& front, const AcGePoint3d& back, double outward) {
    // The points arrive at landing level, so this top meets the wall top at the end of the flight
    // below.
    const AcGePoint3d f = at(front, front.z + m_sidehgt), b = at(back, back.z + m_sidehgt);
    return Side{f, b, moved(f, outward, m_sidewid), moved(b, outward, m_sidewid)};
  };
  auto base = [&](const AcGePoint3d& p) { return at(p, wallBase(p.z)); };
  const Side l = side(frontLeft, backLeft, angle + M_PI / 2),
             r = side(frontRight, backRight, angle - M_PI / 2);
  AcGePoint3dArray points;
  AcGeIntArray faces;
  // These walls get top, outer and inner faces but no ends, because the flight walls on either
  // side bring their own end faces.
  M_AddPoint(l.innerFront, l.innerBack, l.outerBack, l.outerFront, points, faces);
  M_AddPoint(r.innerFront, r.innerBack, r.outerBack, r.outerFront, points, faces);
  M_AddPoint(l.outerFront, l.outerBack, base(l.outerBack), base(l.outerFront), points, faces);
  M_AddPoint(r.outerBack, r.outerFront, base(r.outerFront), base(r.outerBack), points, faces);
  M_AddPoint(l.innerFront, l.innerBack, base(l.innerBack), base(l.innerFront), points, faces);
  M_AddPoint(r.innerFront, r.innerBack, base(r.innerBack), base(r.innerFront), points, faces);
  M_DrawbyPoints(draw, points, faces, m_sidestepId, marker);
}

// Fills the gap that the trimmed tread ranges leave at a bend, with wall pieces on the outside and
// a level landing between. It takes the count by value and places everything at the top of the
// last riser drawn.
void AcdbPxaxgStep::M_DrawAngleStep(AcGiViewportDraw* draw, const Range& previous,
                                    const Range& current, int marker, int count) const {
  const plandb::steps::Section s = section();
  if (s.h <= 0 || s.c <= 0) return;
  const double a1 = M_Angle(previous.start, previous.end), a2 = M_Angle(current.start, current.end);
  const double top = m_elev + count * m_stephgt + m_sidehgt, base = wallBase(top);
  // For runs along x to (10, 0) and then along y, with c 1.25, the ranges stop at (8.75, 0) and
  // start again at (10, 1.25). The inner right corner is then (11.25, -1.25).
  const Corner two = plandb::steps::offsetPoints(previous.end, a1, s),
               three = plandb::steps::offsetPoints(current.start, a2, s),
               x = plandb::steps::cornerPoints(previous.end, a1, current.start, a2, s);
  enum { OL, IL, IR, OR };
  // The second point takes the first one's height, so only the distance in plan counts.
  auto apart = [](const AcGePoint3d& p, const AcGePoint3d& q) {
    return p.distanceTo(AcGePoint3d(q.x, q.y, p.z)) > kCornerTolerance;
  };
  AcGePoint3dArray points;
  AcGeIntArray faces;
  // A wall piece from the offset points of one side to the corner's.
  auto piece = [&](const Corner& from, int outer, int inner, bool left) {
    // The piece runs from the end of a flight's wall to the corner, all at one top height, as the
    // landing beside it is level.
    const AcGePoint3d o = at(from.side[outer], top), i = at(from.side[inner], top),
                      ox = at(x.side[outer], top), ix = at(x.side[inner], top);
    if (left) {
      M_AddPoint(o, i, ix, ox, points, faces);
      M_AddPoint(o, ox, at(ox, base), at(o, base), points, faces);
      M_AddPoint(i, ix, at(ix, base), at(i, base), points, faces);
    } else {
      M_AddPoint(i, o, ox, ix, points, faces);
      M_AddPoint(i, ix, at(ix, base), at(i, base), points, faces);
      M_AddPoint(o, ox, at(ox, base), at(o, base), points, faces);
    }
  };
  // Runs that meet in line or turn back have no corner to wall.
  for (const Corner* from : {&two, &three})
    if (x.crossed && apart(from->side[OL], x.side[OL]) && apart(from->side[IL], x.side[IL]))
      piece(*from, OL, IL, true);
  // Both the inner and the outer point must be apart. On the inside of a bend the range already
  // ends at the inner corner, so in a 90 degree left turn the right side gets two pieces and the
  // left side none.
  for (const Corner* from : {&two, &three})
    if (x.crossed && apart(from->side[IR], x.side[IR]) && apart(from->side[OR], x.side[OR]))
      piece(*from, OR, IR, false);
  M_DrawbyPoints(draw, points, faces, m_sidestepId, marker);

  const double floor = m_elev + count * m_stephgt;
  // The points go round the landing in order. In the 90 degree example the three inner left points
  // fall together at (8.75, 1.25), and the outline is a square of 2.5.
  const AcGePoint3d landing[] = {at(two.side[IL], floor),   at(two.side[IR], floor),
                                 at(x.side[IR], floor),     at(three.side[IR], floor),
                                 at(three.side[IL], floor), at(x.side[IL], floor)};
  AcGePoint2dArray corners;
  AcGeDoubleArray bulges;
  for (const AcGePoint3d& p : landing) {
    corners.append(p.convert2d());
    bulges.append(0);
  }
  // For runs in line all six points lie on one line across the steps, so there is no landing to
  // draw.
  if (!M_HasArea(corners, bulges)) return;
  AcGePoint3dArray vertices;
  AcGeIntArray face;
  // The face list starts with the number of corners, followed by their indices.
  face.append(6);
  for (const AcGePoint3d& p : landing) {
    vertices.append(p);
    face.append(vertices.length() - 1);
  }
  M_DrawbyPoints(draw, vertices, face, m_materialId, marker);
}

void AcdbPxaxgStep::M_DrawbyPoints(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                                   const AcGeIntArray& faces, AcDbHardPointerId material,
                                   int marker) const {
  drawHiddenEdgeShell(draw, points, faces, material, marker);
}
