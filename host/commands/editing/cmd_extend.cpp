// EXTEND: lengthens the picked end of a line, an arc or an open polyline's straight end segment
// to the nearest boundary edge that it meets when extended.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/commands/editing/cmd_edges.h"
#include "host/commands/editing/cmd_edit_util.h"
#include "host/commands/editing/editing_commands.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/ocs.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"

namespace {

// Asks for boundary edges once, then loops on picks, each of which lengthens one end of one curve.
// extendAt chooses the end and the curve kind, and leaves the search to pastStraightEnd for lines
// and straight polyline segments or to pastArcEnd for arcs; both get their candidate points from
// meetings. A successful extension hands back a closure that restores the old end, and
// extendCommand stacks these closures so that Undo can run them newest first.
constexpr double kBeyond = 1e-9;

// Where the extended curve meets the edges (the curve itself aside).
AcGePoint3dArray meetings(const AcDbCurve* extended, AcDbObjectId self,
                          const AcDbObjectIdArray& edges) {
  // The curve being extended is lengthened in both modes; pxaEdgesExtend() decides whether the
  // edges are also taken past their own ends.
  return pxaEdgeCrossings(extended, self, edges,
                          pxaEdgesExtend() ? AcDb::kExtendBoth : AcDb::kExtendThis);
}

// The nearest meeting past the end `to` of the segment from `from`.
std::optional<AcGePoint3d> pastStraightEnd(const AcGePoint3d& from, const AcGePoint3d& to,
                                           AcDbObjectId self, const AcDbObjectIdArray& edges) {
  // A temporary line stands in for the segment, so a polyline's end segment is searched the same
  // way as a whole line.
  AcDbLine probe(from, to);
  const AcGeVector3d along = to - from;
  const double length2 = along.dotProduct(along);
  // Coincident ends give no direction, and the division for t below would be by zero.
  if (length2 == 0) return std::nullopt;
  std::optional<AcGePoint3d> best;
  double bestT = INFINITY;
  for (const AcGePoint3d& p : meetings(&probe, self, edges)) {
    // t is the position along the segment, 0 at from and 1 at to. From (0,0) to (10,0), a meeting
    // at (15,0) gives 150/100 = 1.5, one at (5,0) gives 0.5 and is passed over.
    const double t = (p - from).dotProduct(along) / length2;
    // The margin leaves out a meeting at the end itself, so a line already touching one edge goes
    // on to the next.
    if (t > 1 + kBeyond && t < bestT) {
      bestT = t;
      best = p;
    }
  }
  return best;
}

// The smallest turn past an arc's end (atEnd) or before its start to a meeting; none when none.
std::optional<double> pastArcEnd(const AcDbArc* arc, bool atEnd, AcDbObjectId self,
                                 const AcDbObjectIdArray& edges) {
  const AcDbOcsFrame frame(arc->normal());
  // An arc over angle zero has its end below its start: from 350 to 10 degrees the sweep is -340 +
  // 360 = 20.
  const double sweep =
      arc->endAngle() - arc->startAngle() + (arc->endAngle() < arc->startAngle() ? 2 * M_PI : 0);
  std::optional<double> best;
  for (const AcGePoint3d& p : meetings(arc, self, edges)) {
    const double a = frame.angleOf(arc->center(), p);
    // Adding two full turns keeps fmod's operand positive, so turn lands in 0 to 2 pi, measured
    // away from the arc at the chosen end.
    double turn =
        std::fmod((atEnd ? a - arc->endAngle() : arc->startAngle() - a) + 4 * M_PI, 2 * M_PI);
    // Turns beyond the gap left by the sweep fall on the arc itself. For an arc from 0 to 90
    // degrees, a meeting at 120 gives 30 and counts; one at 30 gives 300, over the 270 limit, and
    // does not.
    if (turn > kBeyond && turn < 2 * M_PI - sweep - kBeyond && (!best || turn < *best)) best = turn;
  }
  return best;
}

double planDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

using Restore = std::function<void()>;

// Extends the end nearer the pick; a way to put it back, or none when no edge is met.
std::optional<Restore> extendAt(AcDbObjectId id, const AcGePoint3d& pick,
                                const AcDbObjectIdArray& edges, bool& extendable) {
  Opened<AcDbCurve> curve(id, AcDb::kForWrite);
  // Tells the caller which message fits a failure: false for an object of the wrong kind, true
  // when only a meeting was lacking.
  extendable = static_cast<bool>(curve);
  if (!curve) return std::nullopt;
  AcGePoint3d start, end;
  curve->getStartPoint(start);
  curve->getEndPoint(end);
  // Equal distances choose the start.
  const bool atEnd = planDistance(pick, end) < planDistance(pick, start);
  if (AcDbLine* line = AcDbLine::cast(curve.get())) {
    auto to =
        atEnd ? pastStraightEnd(start, end, id, edges) : pastStraightEnd(end, start, id, edges);
    if (!to) return std::nullopt;
    atEnd ? line->setEndPoint(*to) : line->setStartPoint(*to);
    // Captures the id and the old point, not the curve pointer, because the closure runs after
    // this opening of the curve has ended.
    return [id, atEnd, was = atEnd ? end : start] {
      Opened<AcDbLine> back(id, AcDb::kForWrite);
      if (back) atEnd ? back->setEndPoint(was) : back->setStartPoint(was);
    };
  }
  if (AcDbArc* arc = AcDbArc::cast(curve.get())) {
    auto turn = pastArcEnd(arc, atEnd, id, edges);
    if (!turn) return std::nullopt;
    const double was = atEnd ? arc->endAngle() : arc->startAngle();
    atEnd ? arc->setEndAngle(was + *turn) : arc->setStartAngle(was - *turn);
    return [id, atEnd, was] {
      Opened<AcDbArc> back(id, AcDb::kForWrite);
      if (back) atEnd ? back->setEndAngle(was) : back->setStartAngle(was);
    };
  }
  AcDbPolyline* pline = AcDbPolyline::cast(curve.get());
  const unsigned int n = pline ? pline->numVerts() : 0;
  double bulge = 0;
  // A segment's bulge is stored at its first vertex, so with four vertices the last segment's is
  // at index 2. A nonzero bulge means an arc segment, which the straight search cannot handle.
  if (!pline || pline->isClosed() || n < 2 ||
      pline->getBulgeAt(atEnd ? n - 2 : 0, bulge) != Acad::eOk || bulge != 0) {
    extendable = false;
    return std::nullopt;
  }
  const unsigned int moved = atEnd ? n - 1 : 0, other = atEnd ? n - 2 : 1;
  AcGePoint3d from, to;
  pline->getPointAt(other, from);
  pline->getPointAt(moved, to);
  auto reach = pastStraightEnd(from, to, id, edges);
  if (!reach) return std::nullopt;
  AcGePoint2d was;
  pline->getPointAt(moved, was);
  pline->setPointAt(moved, AcGePoint2d(reach->x, reach->y));
  return [id, moved, was] {
    Opened<AcDbPolyline> back(id, AcDb::kForWrite);
    if (back) back->setPointAt(moved, was);
  };
}

}  // namespace

namespace hostcmd {

void extendCommand() {
  AcDbObjectIdArray edges;
  if (!pxaAskEdges(L"Select boundary edges ...", edges)) return;
  std::vector<Restore> done;
  for (;;) {
    AcDbObjectId id;
    ads_point pick;
    bool byPoint = false;
    std::wstring keyword;
    const int answer = pxaAskForEntityOrKeyword(L"\nSelect object to extend or [Edge/Undo]: ",
                                                L"Edge Undo", id, pick, &byPoint, keyword);
    if (answer == RTNONE || answer == RTCAN) return;
    if (keyword == L"Edge") {
      pxaAskEdgeMode();
      continue;
    }
    if (keyword == L"Undo") {
      if (done.empty())
        acutPrintf(L"\nAll operations have been undone.");
      else {
        // Newest first matters when one curve was extended repeatedly: each closure holds only the
        // end as it was just before its own step.
        done.back()();
        done.pop_back();
      }
      continue;
    }
    if (answer != RTNORM) continue;
    if (!byPoint) {  // an object named by handle needs the point of the end to extend
      const int at = pxaAskPointOnObject(pick);
      if (at == RTCAN) return;
      // Enter here drops this object and returns to the selection prompt; Escape, above, ends the
      // command.
      if (at != RTNORM) continue;
    }
    bool extendable = true;
    auto restore = extendAt(id, pxaToPoint(pick), edges, extendable);
    if (restore)
      done.push_back(*restore);
    else if (!extendable)
      acutPrintf(L"\nCannot EXTEND this object.");
    else
      acutPrintf(L"\nObject does not intersect an edge.");
  }
}

}  // namespace hostcmd
