// tuokuan's manual mode: one arc and its two lines picked, each line given its width; the arc
// moves so that each tangent moves in by its width, the lines are rebuilt with straight tapers.
#include <cmath>
#include <memory>
#include <optional>

#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/ed/entsel.h"
#include "host/ge/matrix3d.h"
#include "host/rx/print.h"
#include "object/road/junctions/line_ops.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/widening/widening.h"
#include "object/road/widening/widening_commands.h"
#include "object/road/widening/widening_memory.h"
#include "object/road/widths/road_pick.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"

namespace object {
namespace {

// Ends of picked lines and arcs meet within this.
constexpr double kTouch = 0.01;

bool touches(const AcDbCurve* line, const AcGePoint3d& p) {
  AcGePoint3d s, e;
  line->getStartPoint(s);
  line->getEndPoint(e);
  return s.distanceTo(p) < kTouch || e.distanceTo(p) < kTouch;
}

// The tangent line of the circle about c at p, moved toward c by w: a point on it and a second.
void tangentLine(const AcGePoint3d& c, const AcGePoint3d& p, double w, AcGePoint3d& on,
                 AcGePoint3d& along) {
  // For c = (32, 32), p = (32, 12) and w = 3.5 this gives (32, 15.5).
  M_Polar(p, M_Angle(p, c), w, on);
  // The radius turned by 90 degrees gives the tangent's direction. Its length does not matter,
  // since the tangents are crossed as endless lines.
  const AcGeVector3d radius = p - c;
  along = on + AcGeVector3d(-radius.y, radius.x, 0);
}

// The end of the line at the arc's ends: the start tested first.
bool endAtArc(const AcDbCurve* line, const AcGePoint3d& p1, const AcGePoint3d& p2, bool& atStart) {
  AcGePoint3d s, e;
  line->getStartPoint(s);
  line->getEndPoint(e);
  // atStart is written only when an end is found, and the start wins if both ends touch the arc.
  for (bool start : {true, false}) {
    const AcGePoint3d& k = start ? s : e;
    if (k.distanceTo(p1) < kTouch || k.distanceTo(p2) < kTouch) {
      atStart = start;
      return true;
    }
  }
  return false;
}

// True when the line reaches past the widened section and its taper from its end at the arc.
bool longEnough(const AcDbCurve* line, const AcGePoint3d& p1, const AcGePoint3d& p2,
                const WidenLengths& lengths) {
  bool atStart = true;
  return endAtArc(line, p1, p2, atStart) && curveLength(line) >= lengths.section + lengths.taper;
}

// False for a cancel and for a pick that hits nothing. The kind of entity is not checked here but
// when the caller opens it as a curve.
bool pickCurve(const wchar_t* prompt, AcDbObjectId& id) {
  ads_name name;
  ads_point at;
  return acedEntSel(prompt, name, at) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk;
}

}  // namespace

// Finds the shift from the corner point where the two tangents cross, before and after each is
// moved in by its width. p1 and p2 come back as the arc's ends in counterclockwise order, and the
// later steps find the lines' ends by them.
bool M_GetCornerShift(const AcDbCurve* arc, const AcDbCurve* first, const AcDbCurve* second,
                      double firstWidth, double secondWidth, AcGePoint3d& p1, AcGePoint3d& p2,
                      AcGeVector3d& shift) {
  AcGePoint3d c;
  if (auto* pline = AcDbPolyline::cast(arc)) {
    double bulge = 0;
    pline->getBulgeAt(0, bulge);
    if (!M_GetFirstArcSeg(pline, c, p1, p2)) return false;
    // A negative bulge runs clockwise; exchanging the ends gives the counterclockwise order that
    // an AcDbArc has by itself.
    if (bulge < 0) std::swap(p1, p2);
  } else if (auto* a = AcDbArc::cast(arc)) {
    c = a->center();
    a->getStartPoint(p1);
    a->getEndPoint(p2);
  } else {
    return false;
  }
  double w1 = 0, w2 = 0;
  // Each width is tied to the end its line touches, so the order of picking has no effect.
  if (touches(first, p1) && touches(second, p2)) {
    w1 = firstWidth;
    w2 = secondWidth;
  } else if (touches(first, p2) && touches(second, p1)) {
    w1 = secondWidth;
    w2 = firstWidth;
  } else {
    acutPrintf(L"\n错误!所选的三条线段未连接一起!");
    return false;
  }
  AcGePoint3d a1, a2, b1, b2, x0, x1;
  tangentLine(c, p1, 0, a1, a2);
  tangentLine(c, p2, 0, b1, b2);
  // Tangents that do not cross, as at the ends of a half circle, give no corner point and no
  // shift.
  if (!M_Inters(a1, a2, b1, b2, 0, x0)) return false;
  tangentLine(c, p1, w1, a1, a2);
  tangentLine(c, p2, w2, b1, b2);
  if (!M_Inters(a1, a2, b1, b2, 0, x1)) return false;
  // With 3.5 on the line along y = 12 and 0 on the one along x = 12, the crossing goes from (12,
  // 12) to (12, 15.5), a shift of (0, 3.5).
  shift = AcGeVector3d(x1.x - x0.x, x1.y - x0.y, 0);
  return true;
}

// Leaves the given line as it is and appends shifted, unchanged and taper pieces beside it. The
// caller erases the line only on true, so a failed split loses nothing.
bool M_RebuildEdgeManual(const AcDbCurve* line, const AcGePoint3d& p1, const AcGePoint3d& p2,
                         const AcGeVector3d& shift, const WidenLengths& lengths) {
  bool atStart = true;
  if (!endAtArc(line, p1, p2, atStart)) return false;
  AcGePoint3d k;
  if (atStart)
    line->getStartPoint(k);
  else
    line->getEndPoint(k);
  const double lt = curveLength(line);
  const double a = lengths.section, b = lengths.taper;
  AcGePoint3d a1, a2, mb;
  // mb, the middle of the taper stretch, serves to recognise that piece after the split.
  if (line->getPointAtDist(atStart ? a : lt - a, a1) != Acad::eOk ||
      line->getPointAtDist(atStart ? a + b : lt - (a + b), a2) != Acad::eOk ||
      line->getPointAtDist(atStart ? a + b / 2 : lt - (a + b / 2), mb) != Acad::eOk)
    return false;
  AcGePoint3dArray cuts;
  // getSplitCurves wants its points in the order they have along the curve, so for a line that
  // ends at the arc the far point a2 comes first.
  cuts.append(atStart ? a1 : a2);
  cuts.append(atStart ? a2 : a1);
  AcDbVoidPtrArray pieces;
  if (line->getSplitCurves(cuts, pieces) != Acad::eOk) return false;
  bool appended = false;
  for (void* raw : pieces) {
    // Owns the piece until it is in the drawing; one that is dropped or cannot be appended is
    // freed here.
    std::unique_ptr<AcDbCurve> piece(static_cast<AcDbCurve*>(raw));
    AcGePoint3d nearK, nearMb;
    piece->getClosestPointTo(k, nearK);
    piece->getClosestPointTo(mb, nearMb);
    // The piece that reaches the corner moves with it, the one through mb is left out, and what
    // remains beyond the taper is kept in place.
    if (nearK.distanceTo(k) < kTouch) {
      piece->transformBy(AcGeMatrix3d::translation(shift));
    } else if (nearMb.distanceTo(mb) <= kTouch) {
      continue;  // the stretch the taper replaces
    }
    AcDbObjectId id;
    if (M_Append(piece.get(), id)) {
      // Once appended the piece belongs to the database, so it is released and closed, not
      // deleted.
      piece.release()->close();
      appended = true;
    }
  }
  if (!appended) return false;
  auto taper = std::make_unique<AcDbPolyline>();
  // Runs from the shifted end of the section to the unmoved a2, for example from (92, 15.5) to
  // (132, 12).
  taper->addVertexAt(0, AcGePoint2d(a1.x + shift.x, a1.y + shift.y), 0, 0, 0);
  taper->addVertexAt(1, AcGePoint2d(a2.x, a2.y), 0, 0, 0);
  // Has to come before the layer is set, as it puts the current layer on the entity.
  taper->setDatabaseDefaults();
  taper->setElevation(0);
  taper->setConstantWidth(0);
  taper->setLayer(M_GetEntLayer(line).GetString());
  AcDbObjectId id;
  if (M_Append(taper.get(), id)) taper.release()->close();
  return true;
}

// Returns 0 on every path, and tuokuan does not read it.
int M_WidenCornerManual(const WidenLengths& lengths) {
  WideningMemory& memory = wideningMemory();
  AcDbObjectId arcId, firstId, secondId;
  {
    // The highlights last until this block ends, by a cancel or by the last answer, and are gone
    // before the entities are opened for write.
    std::optional<Highlighted> arcShown, firstShown, secondShown;
    if (!pickCurve(kPickCornerArc, arcId)) return 0;
    arcShown.emplace(arcId);
    if (!pickCurve(kPickFirstSide, firstId)) return 0;
    firstShown.emplace(firstId);
    // The answer goes straight into the memory, so the first width is offered again even if the
    // second line is then cancelled.
    if (!M_GetReal(kWidenWidth, memory.firstWidth, memory.firstWidth, 0) ||
        !pickCurve(kPickSecondSide, secondId))
      return 0;
    secondShown.emplace(secondId);
    if (!M_GetReal(kWidenWidth, memory.secondWidth, memory.secondWidth, 0)) return 0;
  }
  Opened<AcDbCurve> arc(arcId, AcDb::kForWrite), first(firstId, AcDb::kForWrite),
      second(secondId, AcDb::kForWrite);
  // A picked entity that is not a curve does not open here, and the command ends with nothing
  // changed.
  if (!arc || !first || !second) return 0;
  AcGePoint3d p1, p2;
  AcGeVector3d shift;
  if (!M_GetCornerShift(arc.get(), first.get(), second.get(), memory.firstWidth, memory.secondWidth,
                        p1, p2, shift))
    return 0;
  // Both lines must reach past the widened section and its taper before anything moves.
  if (!longEnough(first.get(), p1, p2, lengths) || !longEnough(second.get(), p1, p2, lengths)) {
    acutPrintf(L"\n线条太短,");
    return 0;
  }
  // p1 and p2 keep the arc's ends from before this move, which is where the lines, not yet moved,
  // still meet them.
  M_MoveCorner(arc.get(), shift);
  // Erased only after its replacement is in the drawing; each line is handled separately.
  if (M_RebuildEdgeManual(first.get(), p1, p2, shift, lengths)) first->erase();
  if (M_RebuildEdgeManual(second.get(), p1, p2, shift, lengths)) second->erase();
  return 0;
}

}  // namespace object
