// The stepped path's side bands and treads, drawn or handed out by explode.
#include <cmath>
#include <memory>
#include <numbers>

#include "host/db/curve.h"
#include "host/db/line.h"
#include "plandb/entities/drafting/stepped_path.h"
#include "plandb/helpers/points.h"

namespace {

// Marks passed to drawOrAppend with each figure. A band of no width uses kStarts for its single
// curve as well.
enum Marker : std::intptr_t { kStarts = 0, kEnds = 1, kOuter = 2, kInner = 3, kTread = 5 };

// A line with the database defaults.
AcDbLine* joining(const AcGePoint3d& from, const AcGePoint3d& to) {
  auto* line = new AcDbLine(from, to);
  line->setDatabaseDefaults();
  return line;
}

}  // namespace

int AcdbPxaStepRd::M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  if (m_outline.numVerts() < 2) return 1;
  // The bands are centred half the width to either side of the path: with a width of 3 and a
  // linewid of 0.2 each one runs from 1.4 to 1.6.
  M_mkDub(m_width / 2, m_linewid / 2, mode, entities);
  M_mkDub(-m_width / 2, m_linewid / 2, mode, entities);
  // This check is needed: with 0 steps treadsOf would find every flight full before its first
  // tread, and `last` would never move on.
  if (m_numsteps != 0) M_mkStep(mode, entities);
  return 1;
}

void AcdbPxaStepRd::M_mkDub(double offset, double halfWidth, AcGiWorldDraw* mode,
                            AcDbVoidPtrArray& entities) const {
  AcDbVoidPtrArray made;
  // Without a width the two offsets would coincide, so one curve is drawn and no end lines.
  if (halfWidth == 0) {
    offsetCurves(offset, made);
    for (auto& curve : plandb::ownedEntities(made))
      drawOrAppend(mode, entities, curve.release(), kStarts);
    return;
  }
  offsetCurves(offset + halfWidth, made);
  auto outer = plandb::ownedEntities(made);
  offsetCurves(offset - halfWidth, made);
  auto inner = plandb::ownedEntities(made);
  // A band needs both sides; if one offset gives no curves, the other's are freed on return and
  // nothing is drawn.
  if (outer.empty() || inner.empty()) return;
  // An offset can give several curves, and the two sides are matched by position. A curve without
  // a partner gets no end lines but is still drawn below.
  for (std::size_t i = 0; i < std::min(outer.size(), inner.size()); ++i) {
    auto* a = AcDbCurve::cast(outer[i].get());
    auto* b = AcDbCurve::cast(inner[i].get());
    AcGePoint3d aStart, aEnd, bStart, bEnd;
    if (!a || !b || a->getStartPoint(aStart) != Acad::eOk || a->getEndPoint(aEnd) != Acad::eOk ||
        b->getStartPoint(bStart) != Acad::eOk || b->getEndPoint(bEnd) != Acad::eOk)
      continue;
    // The end lines must come before the loops below, which release the curves and leave these
    // owners empty.
    drawOrAppend(mode, entities, joining(aStart, bStart), kStarts, Takes::kLayer);
    drawOrAppend(mode, entities, joining(aEnd, bEnd), kEnds, Takes::kLayer);
  }
  for (auto& curve : outer) drawOrAppend(mode, entities, curve.release(), kOuter);
  for (auto& curve : inner) drawOrAppend(mode, entities, curve.release(), kInner);
}

void AcdbPxaStepRd::M_mkStep(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  // Segments that are not straight get no treads. Writing i + 1 < numVerts() keeps the unsigned
  // count from wrapping on an empty path.
  for (unsigned int i = 0; i + 1 < m_outline.numVerts(); ++i)
    if (m_outline.segType(i) == AcDbPolyline::kLine) treadsOf(i, mode, entities);
}

// Treads from width/2 every steplen while short of length - width/2; after each flight of
// numsteps the next tread lies nswidth beyond the last. A spacing or landing that does not move
// forward ends the segment's treads.
void AcdbPxaStepRd::treadsOf(unsigned int i, AcGiWorldDraw* mode,
                             AcDbVoidPtrArray& entities) const {
  // Without a forward step the loop below would never reach its end.
  if (m_steplen <= 0) return;
  AcGePoint2d p, q;
  m_outline.getPointAt(i, p);
  m_outline.getPointAt(i + 1, q);
  const double length = p.distanceTo(q);
  const double direction = M_Angle(p, q);
  int count = 0;
  double last = 0;
  // With width 3, steplen 0.4, 18 steps and nswidth 1.8 on a length of 20, the treads stand at
  // 1.5, 1.9 and so on to 8.3; the next flight starts at 10.1. No tread may reach 18.5.
  for (double d = m_width / 2; d < length - m_width / 2;) {
    if (count == m_numsteps) {
      if (m_nswidth <= 0) return;
      // Measured from the last tread, because d has already moved on by one steplen. The
      // `continue` makes the loop test the new position against the end before a tread is drawn
      // there.
      d = last + m_nswidth;
      count = 0;
      continue;
    }
    AcGePoint2d at;
    M_Polar(p, direction, d, at);
    M_DrawStep(at, direction, m_width, m_linewid, mode, static_cast<int>(i), entities);
    last = d;
    ++count;
    d += m_steplen;
  }
}

void AcdbPxaStepRd::M_DrawStep(AcGePoint2d point, double angle, double width, double linewid,
                               AcGiWorldDraw* mode, int, AcDbVoidPtrArray& entities) const {
  const double across = angle + std::numbers::pi / 2;
  // Reaches the bands' inner edges: width 3 and linewid 0.2 give 1.4 to each side of the path.
  const double reach = width / 2 - linewid / 2;
  AcGePoint2d a, b;
  M_Polar(point, across, reach, a);
  M_Polar(point, across, -reach, b);
  drawOrAppend(mode, entities, joining({a.x, a.y, 0}, {b.x, b.y, 0}), kTread, Takes::kLayer);
}
