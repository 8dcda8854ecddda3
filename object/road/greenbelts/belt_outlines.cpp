// mkgrnln's last steps: divider axes turned into outlines with semicircular ends, outer green
// lines of no width erased, and the outer green lines cut at the red lines.
#include <cwchar>
#include <memory>
#include <numbers>

#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/ge/pi.h"
#include "object/road/greenbelts/green_belts.h"
#include "object/road/junctions/line_ops.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// The number of a green line's tag: the text less its side suffix.
double tagNumber(const CString& tag) {
  // Both "-1" and "-2" are two characters, so cutting two from the right leaves the width:
  // "3.000-1" gives 3.0.
  return std::wcstod(tag.Left(tag.GetLength() - 2).GetString(), nullptr);
}

// Takes ownership of the entity. When the append fails, the unique_ptr deletes it; once the
// database has it, it must be closed and not deleted, hence release() before close().
bool appendOnLayer(AcDbEntity* entity, const CString& layer) {
  std::unique_ptr<AcDbEntity> owned(entity);
  owned->setDatabaseDefaults();
  owned->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(owned.get(), id)) return false;
  owned.release()->close();
  return true;
}

// The first offset curve at the distance (the others deleted); null when none.
AcDbCurve* firstOffset(const AcDbCurve* axis, double distance) {
  // A single curve may offset into several pieces. The first is kept and belongs to the caller,
  // and the rest are freed here because nothing else holds them.
  AcDbVoidPtrArray offsets;
  if (!M_GetOffsetCurves(axis, distance, offsets) || offsets.isEmpty()) return nullptr;
  for (int i = 1; i < offsets.length(); ++i) delete static_cast<AcDbEntity*>(offsets[i]);
  return static_cast<AcDbCurve*>(offsets[0]);
}

// A tag "2.000-1" under width gives a strip of half width 1. The axis is erased only when
// M_MakeStrip succeeds, so an axis that can't be offset stays in the drawing with its tag. Width 0
// also counts as success: nothing is drawn and the axis still goes.
void M_ConvertGreenLine(const CString& layer, AcDbObjectId id) {
  Opened<AcDbCurve> line(id, AcDb::kForWrite);
  if (!line) return;
  CString tag;
  if (M_GetXdata(line.get(), L"width", tag)) {
    if (M_MakeStrip(line.get(), tagNumber(tag) / 2, layer)) line->erase();
  } else if (M_GetXdata(line.get(), L"outlx", tag) && tagNumber(tag) < 1e-5) {
    line->erase();
  }
}

// True when the piece meets any of the curves, neither extended.
bool M_CrossesAnyCurve(const AcDbObjectIdArray& curves, const AcDbCurve* piece) {
  for (AcDbObjectId id : curves) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    AcGePoint3d at;
    if (curve && M_GetCornerPoint(piece, curve.get(), 0, at)) return true;
  }
  return false;
}

// The type filter keeps the arcs of the end caps out, so callers get polylines alone. An empty
// selection gives an empty array.
AcDbObjectIdArray polylinesOn(const CString& layer) {
  SelectionSetGuard all;
  if (!M_SelectAllByGroups(8, layer, 0, L"LWPOLYLINE", all.name())) return {};
  return pxaSelectionSetIds(all.name());
}

}  // namespace

int M_MakeEndCap(const CString& layer, const AcGePoint3d& p, const AcGePoint3d& q,
                 const AcDbCurve* guide, int flag) {
  const AcGePoint3d centre((p.x + q.x) / 2, (p.y + q.y) / 2, 0);
  const double radius = p.distanceTo(q) / 2;
  // Coinciding ends, as a strip of no width would have, give no arc to draw.
  if (radius <= 0) return 0;
  const double a = M_Angle(p, q);
  // This trial half is never added to the drawing; it only tests which side the guide lies on. For
  // P (0,-1) and Q (0,1) it bulges towards -x. An axis starting at (0,0) towards +x misses it, so
  // flag 0 keeps this half. At the far end, with P (200,-1) and Q (200,1), the axis meets it at
  // (199,0), and flag 0 takes the opposite half, which bulges to x = 201.
  AcDbArc half(centre, radius, a, a + kPi);
  AcGePoint3dArray meet;
  const bool meets = M_IntersectWith(guide, &half, AcDb::kOnBothOperands, meet) && !meet.isEmpty();
  const bool thisHalf = meets == (flag == 1);
  auto* cap =
      thisHalf ? new AcDbArc(centre, radius, a, a + kPi) : new AcDbArc(centre, radius, a - kPi, a);
  return appendOnLayer(cap, layer) ? 1 : 0;
}

bool M_MakeStrip(const AcDbCurve* axis, double half, const CString& layer) {
  if (half <= 0) return true;
  std::unique_ptr<AcDbCurve> right(firstOffset(axis, half)), left(firstOffset(axis, -half));
  // Both sides must exist before either is appended, so a failed offset leaves no lone edge
  // behind.
  if (!right || !left) return false;
  AcGePoint3d rs, re, ls, le;
  // The end points are read before the curves are handed over, because appendOnLayer closes or
  // deletes them.
  right->getStartPoint(rs);
  right->getEndPoint(re);
  left->getStartPoint(ls);
  left->getEndPoint(le);
  appendOnLayer(right.release(), layer);
  appendOnLayer(left.release(), layer);
  M_MakeEndCap(layer, rs, ls, axis, 0);
  M_MakeEndCap(layer, re, le, axis, 0);
  return true;
}

void M_MakeBeltOutlines() {
  M_RefreshDisplay();
  const CString layer = roadLayers().green;
  // The ids are gathered before the loop, so the outlines it adds to the same layer are not
  // visited in turn.
  const AcDbObjectIdArray lines = polylinesOn(layer);
  acedSetStatusBarProgressMeter(L"正在处理", 0, lines.length());
  for (int i = 0; i < lines.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    // Leaving by break still restores the status bar. Axes not yet reached keep their tags and
    // stay as plain lines.
    if (acedUsrBrk()) break;
    M_ConvertGreenLine(layer, lines[i]);
  }
  acedRestoreStatusBar();
}

void M_CutOuterLines() {
  const RoadLayersMemory& layers = roadLayers();
  const AcDbObjectIdArray reds = polylinesOn(layers.red), centres = polylinesOn(layers.centre),
                          greens = polylinesOn(layers.green);
  for (AcDbObjectId id : greens) {
    Opened<AcDbCurve> outer(id, AcDb::kForWrite);
    CString tag;
    if (!outer || !M_GetXdata(outer.get(), L"outlx", tag)) continue;
    AcGePoint3dArray cuts;
    for (AcDbObjectId red : reds) {
      Opened<AcDbEntity> redLine(red, AcDb::kForRead);
      if (redLine) M_IntersectWith(outer.get(), redLine.get(), AcDb::kOnBothOperands, cuts);
    }
    AcDbVoidPtrArray pieces;
    // A line that meets no red line, or can't be broken, stays whole.
    if (cuts.isEmpty() || !M_BreakCurByPts(outer.get(), cuts, pieces)) continue;
    for (void* raw : pieces) {
      std::unique_ptr<AcDbCurve> piece(static_cast<AcDbCurve*>(raw));
      // The piece between the red lines of a crossing road is the one its centre line runs
      // through. A line from x = -200 to 200 cut at -15 and 15 loses the piece across x = 0, which
      // the unique_ptr frees.
      if (M_CrossesAnyCurve(centres, piece.get())) continue;
      // A piece stays an outer green line.
      piece->setPropertiesFrom(outer.get());
      // setPropertiesFrom copies the layer, colour and the like but not the extended data, so the
      // tag is written again.
      M_AddXdata(piece.get(), L"outlx", tag);
      AcDbObjectId added;
      if (M_Append(piece.get(), added)) piece.release()->close();
    }
    outer->erase();
  }
}

}  // namespace object
