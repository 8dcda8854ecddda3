// Cutting a road down to its stretch between two points.
#include <cmath>

#include "host/db/polyline.h"
#include "plandb/entities/road/road.h"
#include "plandb/entities/road/road_lines.h"

namespace {

using plandb::road::kCentreLine;
using plandb::road::kLineCount;
using plandb::road::kLines;

// The bound is exclusive and in drawing units: ends exactly this far apart do not count as
// meeting.
constexpr double kAtEnd = 1e-4;

// Elevation is ignored, so (2, 3, 5) and (2, 3, 0) count as the same point.
bool planNear(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::hypot(a.x - b.x, a.y - b.y) < kAtEnd;
}

// The curves of a split, deleted with it.
struct Pieces {
  AcDbVoidPtrArray list;
  // The list holds bare void pointers and frees nothing itself, so this destructor releases the
  // curves on each way out of the trim, the early returns included.
  ~Pieces() {
    for (void* piece : list) delete static_cast<AcRxObject*>(piece);
  }
};

// Arc bits: the even arcs start the side lines, the odd ones end them.
constexpr Adesk::UInt16 kStartArcs = 0x55;
// The two masks split the eight arcs: 0x55 is bits 0, 2, 4 and 6, 0xAA is bits 1, 3, 5 and 7.
constexpr Adesk::UInt16 kEndArcs = 0xAA;

}  // namespace

// The ends may match in either order, so the caller need not give the points in the direction of
// the line.
int AcdbPxaxgRoad::M_isOnSeg(const AcDbPolyline* pline, const AcGePoint3d& a,
                             const AcGePoint3d& b) const {
  if (!pline) return 0;
  AcGePoint3d start, end;
  if (pline->getStartPoint(start) != Acad::eOk || pline->getEndPoint(end) != Acad::eOk) return 0;
  return (planNear(a, start) && planNear(b, end)) || (planNear(a, end) && planNear(b, start)) ? 1
                                                                                              : 0;
}

// Splits the line at both points and keeps the piece whose ends are those points. On a 0 result
// the caller's lists are untouched, since they are replaced only once a piece was copied in full.
int AcdbPxaxgRoad::M_TrimPlinebyTwoPt(AcGePoint3dArray& points, AcGeDoubleArray& bulges,
                                      AcGePoint3d a, AcGePoint3d b, int snap) const {
  const std::unique_ptr<AcDbPolyline> pline = M_GetPline(points, bulges);
  if (!pline) return 0;
  if (snap) {
    AcGePoint3d onA, onB;
    if (pline->getClosestPointTo(a, onA) != Acad::eOk ||
        pline->getClosestPointTo(b, onB) != Acad::eOk)
      return 0;
    // The snapped points replace the given ones for the rest of the routine, because the pieces
    // are later matched against a and b.
    a = onA, b = onB;
  }
  // The polyline lies in plan: the cut points are taken there too.
  a.z = 0;
  b.z = 0;
  AcGePoint3dArray cuts;
  cuts.append(a);
  cuts.append(b);
  Pieces pieces;
  if (pline->getSplitCurves(cuts, pieces.list) != Acad::eOk) return 0;
  for (void* item : pieces.list) {
    const AcDbPolyline* piece = AcDbPolyline::cast(static_cast<AcRxObject*>(item));
    // With both cuts inside the line there are three pieces, and only the middle one has a cut at
    // each end.
    if (!M_isOnSeg(piece, a, b)) continue;
    AcGePoint3dArray kept;
    AcGeDoubleArray keptBulges;
    // Points and bulges are appended together, so the two lists keep the same length and index.
    for (unsigned i = 0; i < piece->numVerts(); ++i) {
      AcGePoint2d p;
      double bulge = 0;
      piece->getPointAt(i, p);
      piece->getBulgeAt(i, bulge);
      kept.append(AcGePoint3d(p.x, p.y, 0));
      keptBulges.append(bulge);
    }
    if (kept.isEmpty()) return 0;
    points = std::move(kept);
    bulges = std::move(keptBulges);
    return 1;
  }
  return 0;
}

int AcdbPxaxgRoad::M_TrimbyTwoPt(AcGePoint3d a, AcGePoint3d b, int mode) {
  assertWriteEnabled();
  // Every line is trimmed on a copy; the road changes only when all five were.
  plandb::road::RoadData trimmed;
  for (int line = 0; line < kLineCount; ++line) {
    AcGePoint3dArray& points = trimmed.*kLines[line].points;
    AcGeDoubleArray& bulges = trimmed.*kLines[line].bulges;
    points = data().*kLines[line].points;
    bulges = data().*kLines[line].bulges;
    // The side lines run beside the given points and need them snapped; the centre line takes them
    // as given, so they must lie on it.
    if (!M_TrimPlinebyTwoPt(points, bulges, a, b, line == kCentreLine ? 0 : 1)) return 0;
  }
  for (const auto& line : kLines) {
    fields().*line.points = std::move(trimmed.*line.points);
    fields().*line.bulges = std::move(trimmed.*line.bulges);
  }
  // Mode 1 keeps the start arcs and mode 2 the end arcs. From 0xC3, mode 1 leaves 0x41 and mode 2
  // leaves 0x82; another mode hides them all.
  Adesk::UInt16& shown = fields().arcshow;
  if (mode == 1)
    shown = static_cast<Adesk::UInt16>(shown & ~kEndArcs);
  else if (mode == 2)
    shown = static_cast<Adesk::UInt16>(shown & ~kStartArcs);
  else
    shown = 0;
  return 1;
}
