// The steps' plan at z 0: the four side lines, the tread lines of every flight and the four end
// lines; without a draw, the same as plain entities for explode.
#include <cmath>

#include "host/db/line.h"
#include "host/db/polyline3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/site/steps/steps.h"
#include "plandb/helpers/points.h"

namespace {

// Selection markers, 0 to 5, that tell which part of the plan a primitive belongs to. M_DrawPxaEnt
// hands them down to both the drawing and the entity branch, and the tests compare the bare
// numbers, so a new kind belongs at the end.
enum : int { kOuterLeft, kInnerLeft, kInnerRight, kOuterRight, kTreadLines, kEndLines };

}  // namespace

using plandb::steps::Range;

// numsteps times stepwid is the longest flight, so a zero in either leaves no length to split a
// run by. A numwid of 0 passes: the flights then meet without a landing.
bool AcdbPxaxgStep::treadsPossible() const {
  return m_width > 0 && m_stepwid > 0 && m_numsteps != 0 && m_numwid >= 0;
}

// Each run owns two points on an inner line, so three vertices need four points a side. The last
// test rejects a single vertex, where 0 would equal 0.
bool AcdbPxaxgStep::innerLinesFit(const AcGePoint3dArray& innerLeft,
                                  const AcGePoint3dArray& innerRight) const {
  return innerLeft.length() == innerRight.length() &&
         innerLeft.length() == 2 * (m_vertices.length() - 1) && innerLeft.length() >= 2;
}

int AcdbPxaxgStep::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  const plandb::steps::Section s = section();
  // c is what the side walls leave of half the width: 3 wide with walls of 1.5 gives 0, and
  // nothing is drawn. The result is 1 on this path too.
  if (s.h <= 0 || s.c <= 0 || m_vertices.length() < 2) return 1;
  plandb::steps::OffsetLines lines = plandb::steps::offsetLines(m_vertices, s, 0);
  if (lines.outerLeft.length() < 2) return 1;
  // GetExtendPts mitres each line in place, so these calls must come before the treads and end
  // lines, which read the mitred points.
  GetExtendPts(draw, entities, lines.outerLeft, kOuterLeft);
  GetExtendPts(draw, entities, lines.innerLeft, kInnerLeft);
  GetExtendPts(draw, entities, lines.innerRight, kInnerRight);
  GetExtendPts(draw, entities, lines.outerRight, kOuterRight);
  MakeStepbyPts(draw, entities, lines.innerLeft, lines.innerRight, kTreadLines);
  // One index serves all four lines, which must therefore hold equally many points.
  const int last = lines.outerLeft.length() - 1;
  MakebyTwoPts(draw, entities, lines.outerLeft[0], lines.innerLeft[0], kEndLines);
  MakebyTwoPts(draw, entities, lines.outerRight[0], lines.innerRight[0], kEndLines);
  MakebyTwoPts(draw, entities, lines.outerLeft[last], lines.innerLeft[last], kEndLines);
  MakebyTwoPts(draw, entities, lines.outerRight[last], lines.innerRight[last], kEndLines);
  return 1;
}

void AcdbPxaxgStep::GetExtendPts(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities,
                                 AcGePoint3dArray& points, int marker) const {
  plandb::steps::mitre(points);
  if (points.length() < 2) return;
  if (draw) {
    draw->subEntityTraits().setSelectionMarker(marker);
    draw->geometry().polyline(static_cast<std::uint32_t>(points.length()), points.asArrayPtr());
    return;
  }
  auto* line = new AcDb3dPolyline(AcDb::k3dSimplePoly, points);
  line->setDatabaseDefaults();
  drawOrAppend(nullptr, entities, line, marker);
}

void AcdbPxaxgStep::MakeStepbyPts(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities,
                                  const AcGePoint3dArray& innerLeft,
                                  const AcGePoint3dArray& innerRight, int marker) const {
  // The side and end lines still appear when the treads are left out here.
  if (!treadsPossible() || !innerLinesFit(innerLeft, innerRight)) return;
  for (int run = 0; run + 1 < m_vertices.length(); ++run) {
    const Range r = plandb::steps::treadRange(m_vertices, run, innerLeft, innerRight, 0);
    MakeStepbyTwoPt(draw, entities, r.start, r.end, marker);
  }
}

void AcdbPxaxgStep::MakeStepbyTwoPt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities,
                                    const AcGePoint3d& start, const AcGePoint3d& end,
                                    int marker) const {
  const double c = section().c;
  // With 18 steps of 0.3 the limit is 5.4, so a range of 20 becomes four flights of 3.65, and the
  // gaps of 1.8 between them get no lines.
  for (const Range& f : plandb::steps::flights({start, end}, m_numsteps * m_stepwid, m_numwid)) {
    const double a = M_Angle(f.start, f.end);
    const plandb::steps::Treads t = plandb::steps::treads(f.start.distanceTo(f.end), m_stepwid);
    // Both ends get a line: a flight of 2 at 0.3 has 6 spaces and 7 lines.
    for (int k = 0; k <= t.spaces; ++k) {
      AcGePoint3d at, left, right;
      M_Polar(f.start, a, k * t.spacing, at);
      M_Polar(at, a + M_PI / 2, c, left);
      M_Polar(at, a - M_PI / 2, c, right);
      MakebyTwoPts(draw, entities, left, right, marker);
    }
  }
}

void AcdbPxaxgStep::MakebyTwoPts(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities,
                                 const AcGePoint3d& a, const AcGePoint3d& b, int marker) const {
  // With no side width the outer and inner points coincide, and an end line would have no length.
  if (a.isEqualTo(b, AcGeTol(plandb::steps::kPointTolerance, plandb::steps::kPointTolerance)))
    return;
  if (draw) {
    draw->subEntityTraits().setSelectionMarker(marker);
    const AcGePoint3d points[] = {a, b};
    draw->geometry().polyline(2, points);
    return;
  }
  auto* line = new AcDbLine(a, b);
  line->setDatabaseDefaults();
  drawOrAppend(nullptr, entities, line, marker);
}
