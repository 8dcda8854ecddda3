// offsetbud: the outline traced around a picked point offset inwards; singtodub: centre lines
// made double lines open at their junctions; trimfenc: the curves that cross a boundary broken
// there.
#include <memory>
#include <vector>

#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/extents.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/entity_lists.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tools/shared_helpers/intersection_points.h"
#include "object/tools/site/site_commands.h"
#include "object/tools/site/site_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace object {
namespace {

// Appends the new curve on the layer (kept when empty); its id, null when it was refused.
AcDbObjectId appendCurve(AcDbCurve* curve, const CString& layer) {
  // The unique_ptr takes ownership first, so a curve that M_Append refuses is deleted on the early
  // return.
  std::unique_ptr<AcDbCurve> owned(curve);
  if (!layer.IsEmpty()) owned->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(owned.get(), id)) return {};
  // After a successful append the database owns the object, so it is released and closed; deleting
  // it here would destroy a resident entity.
  owned.release()->close();
  return id;
}

// The curve's pieces between the points appended; their ids.
std::vector<AcDbObjectId> appendPieces(const AcDbCurve* curve, const AcGePoint3dArray& points,
                                       const CString& layer) {
  std::vector<AcDbObjectId> ids;
  AcDbVoidPtrArray pieces;
  // Without points nothing is split and the result stays empty. Callers read that as "not broken":
  // breakAtOthers then copies the whole curve, and trimfenc leaves the original in place.
  if (!points.isEmpty()) M_BreakCurByPts(curve, points, pieces);
  for (void* piece : pieces) {
    const AcDbObjectId id = appendCurve(static_cast<AcDbCurve*>(piece), layer);
    if (!id.isNull()) ids.push_back(id);
  }
  return ids;
}

// Both offsets of the centre line half the width away, appended on the layer; none when either
// side fails.
std::vector<AcDbObjectId> doubleLine(AcDbObjectId centre, double w, const CString& layer) {
  Opened<AcDbCurve> curve(centre, AcDb::kForRead);
  if (!curve) return {};
  AcDbVoidPtrArray left, right;
  // The width is split evenly about the centre, so w = 2.5 offsets by 1.25 and -1.25. One offset
  // may come back as several curves, hence the arrays.
  M_GetOffsetCurves(curve.get(), w / 2, left);
  M_GetOffsetCurves(curve.get(), -w / 2, right);
  std::vector<AcDbObjectId> ids;
  // The side that did succeed holds curves that no database owns yet, so they must be deleted
  // here; the loop over the empty side does nothing.
  if (left.isEmpty() || right.isEmpty()) {
    for (void* p : left) delete static_cast<AcDbCurve*>(p);
    for (void* p : right) delete static_cast<AcDbCurve*>(p);
    return ids;
  }
  for (const AcDbVoidPtrArray* side : {&left, &right})
    for (void* p : *side) {
      const AcDbObjectId id = appendCurve(static_cast<AcDbCurve*>(p), layer);
      if (!id.isNull()) ids.push_back(id);
    }
  return ids;
}

// An entity's box; empty when it has none.
AcDbExtents boxOf(AcDbObjectId id) {
  AcDbExtents box;
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity || entity->getGeomExtents(box) != Acad::eOk) return {};
  return box;
}

// Result i belongs to ids[i]: an entity without extents yields an empty box and is not skipped.
// breakAtOthers and singtodub index both lists together and depend on this.
std::vector<AcDbExtents> boxesOf(const std::vector<AcDbObjectId>& ids) {
  std::vector<AcDbExtents> boxes;
  for (AcDbObjectId id : ids) boxes.push_back(boxOf(id));
  return boxes;
}

// False only when both boxes are known and lie apart in plan: then the curves cannot cross.
bool mayCross(const AcDbExtents& a, const AcDbExtents& b) {
  // Slack for boxes that meet at an edge: one ending at x = 10 and another starting at 10.0000005
  // still count as touching, because the gap is below 1e-6.
  constexpr double kTouch = 1e-6;
  // An unknown box must answer true, so that the real intersection test decides.
  if (a.isEmpty() || b.isEmpty()) return true;
  return a.minPoint().x <= b.maxPoint().x + kTouch && b.minPoint().x <= a.maxPoint().x + kTouch &&
         a.minPoint().y <= b.maxPoint().y + kTouch && b.minPoint().y <= a.maxPoint().y + kTouch;
}

// The offset curve broken where the other offsets cross it, or a copy of it whole; the new ids
// join the pieces.
void breakAtOthers(size_t at, const std::vector<AcDbObjectId>& offsets,
                   const std::vector<AcDbExtents>& boxes, const CString& layer,
                   std::vector<AcDbObjectId>& pieces) {
  const AcDbObjectId id = offsets[at];
  AcGePoint3dArray points;
  // Pairs whose boxes lie apart skip the costlier intersection call; the curve itself is left out
  // by id.
  for (size_t i = 0; i < offsets.size(); ++i)
    if (offsets[i] != id && mayCross(boxes[at], boxes[i])) M_InterPtsOfIds(id, offsets[i], points);
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return;
  std::vector<AcDbObjectId> made = appendPieces(curve.get(), points, layer);
  // singtodub erases the offsets afterwards, so a curve that nothing crosses needs a copy here or
  // its line would vanish from the result.
  if (made.empty()) {
    const AcDbObjectId copy = appendCurve(static_cast<AcDbCurve*>(curve->clone()), layer);
    if (!copy.isNull()) made.push_back(copy);
  }
  pieces.insert(pieces.end(), made.begin(), made.end());
}

void eraseAll(const std::vector<AcDbObjectId>& ids) {
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity) entity->erase();
  }
}

// The last entity of the drawing; null when there is none.
AcDbObjectId lastEntity() {
  ads_name last;
  AcDbObjectId id;
  // On an empty drawing the call fails and the id stays null, which offsetbud tests for.
  if (acdbEntLast(last) == RTNORM) acdbGetObjectId(id, last);
  return id;
}

}  // namespace

void offsetbud() {
  ads_point inside;
  if (acedGetPoint(nullptr, kPointInsideBoundary, inside) != RTNORM) return;
  // Must be read before the command runs: the traced outline is recognised by the last entity
  // having changed.
  const AcDbObjectId before = lastEntity();
  {
    // The inner block ends the lifetime of modes as soon as the command is done, before the
    // prompts that follow.
    plandb::SavedModes modes;
    // The "_." prefix calls the built-in command by its global name, whatever the language or a
    // redefinition. The options a, i, n switch island detection off before the point is given.
    acedCommand(RTSTR, L"_.boundary", RTSTR, L"a", RTSTR, L"i", RTSTR, L"n", RTSTR, L"", RTSTR,
                L"", RTPOINT, inside, RTSTR, L"", RTNONE);
  }
  const AcDbObjectId traced = lastEntity();
  if (traced.isNull() || traced == before) {
    acutPrintf(L"\n没有找到封闭区域!");
    return;
  }
  Opened<AcDbCurve> outline(traced, AcDb::kForWrite);
  if (!outline) return;
  outline->highlight();
  // A reference into the shared site memory, so the assignment after the prompt becomes the
  // default of the next run. The answer goes to typed first, and a cancelled prompt leaves the
  // remembered value alone.
  double& distance = siteMemory().offsetDistance;
  double typed = distance;
  if (!M_GetDist(kBuildingOffset, distance, typed, 0)) {
    outline->unhighlight();
    return;
  }
  distance = typed;
  AcDbVoidPtrArray offsets;
  M_GetOffsetCurves(outline.get(), -distance, offsets);
  const CString layer = M_GetLayerText(L"XG-BUD", 1);
  for (void* p : offsets) appendCurve(static_cast<AcDbCurve*>(p), layer);
  outline->erase();
}

// Works in passes: offset the centres, break the offsets against one another, then erase what lies
// across a junction. Take two straight centres crossing at right angles with w = 2.5. Each offset
// is cut 1.25 either side of the other centre, giving three pieces; the middle one, 2.5 long,
// crosses that centre and is erased, which opens the junction.
void singtodub() {
  double w = 2.5;
  if (!M_GetDist(kDoubleLineWidth, 2.5, w, 0) || w == 0) return;
  // The -4 entries bracket the types as alternatives, so an entity matching one of them passes.
  ResbufChain filter(roadFilter({{-4, L"<OR"}, {0, L"line"}, {0, L"arc"}, {0, L"circle"},
                                 {0, L"POLYLINE"}, {0, L"SPLINE"}, {0, L"ELLIPSE"},
                                 {0, L"LWPOLYLINE"}, {-4, L"OR>"}}));
  const wchar_t* prompts[2] = {kSelectCurvesToDouble, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  const AcDbObjectIdArray centres = pxaSelectionSetIds(selection.name());
  const CString layer = M_GetLayerText(L"XG-ZQL", 1);
  std::vector<AcDbObjectId> offsets, doubled;
  for (AcDbObjectId centre : centres) {
    const std::vector<AcDbObjectId> both = doubleLine(centre, w, layer);
    // A centre with no offsets appended is not recorded, so it survives the final erase.
    if (!both.empty()) doubled.push_back(centre);
    offsets.insert(offsets.end(), both.begin(), both.end());
  }
  std::vector<AcDbObjectId> pieces;
  // Boxes are read once up front; the pairwise loop would otherwise reopen the entities for each
  // comparison.
  const std::vector<AcDbExtents> offsetBoxes = boxesOf(offsets);
  acedSetStatusBarProgressMeter(L"正在处理", 0, static_cast<int>(offsets.size()));
  for (size_t i = 0; i < offsets.size(); ++i) {
    acedSetStatusBarProgressMeterPos(static_cast<int>(i));
    if (acedUsrBrk()) {
      acedRestoreStatusBar();
      return;
    }
    breakAtOthers(i, offsets, offsetBoxes, layer, pieces);
  }
  acedRestoreStatusBar();
  // The whole offsets go too, since their pieces or copies now stand in for them.
  std::vector<AcDbObjectId> marked = offsets;
  const std::vector<AcDbExtents> centreBoxes = boxesOf({centres.begin(), centres.end()});
  for (AcDbObjectId piece : pieces) {
    const AcDbExtents pieceBox = boxOf(piece);
    for (size_t c = 0; c < centreBoxes.size(); ++c) {
      AcGePoint3dArray crossing;
      // One crossed centre is enough to mark a piece; leaving the loop there also keeps its id
      // from being listed twice.
      if (mayCross(pieceBox, centreBoxes[c]) && M_InterPtsOfIds(piece, centres[c], crossing)) {
        marked.push_back(piece);
        break;
      }
    }
  }
  marked.insert(marked.end(), doubled.begin(), doubled.end());
  // Erasing comes last because the crossing test above still needs the centres.
  eraseAll(marked);
}

void trimfenc() {
  ads_name picked;
  ads_point at;
  AcDbObjectId boundaryId;
  if (acedEntSel(kPickFenceBoundary, picked, at) != RTNORM ||
      acdbGetObjectId(boundaryId, picked) != Acad::eOk)
    return;
  Opened<AcDbCurve> boundary(boundaryId, AcDb::kForRead);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!boundary || !db) return;
  std::vector<AcDbObjectId> crossing;
  {
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    if (!space) return;
    for (AcDbObjectId id : space->entityIds()) {
      // The boundary is left out so that it is not tested against itself or split.
      if (id == boundaryId || id.isErased()) continue;
      Opened<AcDbCurve> curve(id, AcDb::kForRead);
      AcGePoint3dArray points;
      if (curve && M_IntersectWith(curve.get(), boundary.get(), AcDb::kOnBothOperands, points) &&
          !points.isEmpty())
        crossing.push_back(id);
    }
  }
  // Splitting starts after the model space walk has ended and its record is closed, so new pieces
  // cannot enter the walk.
  for (AcDbObjectId id : crossing) {
    Opened<AcDbCurve> curve(id, AcDb::kForWrite);
    if (!curve) continue;
    AcGePoint3dArray points;
    M_IntersectWith(curve.get(), boundary.get(), AcDb::kOnBothOperands, points);
    // The original is erased once at least one piece was appended; otherwise it stays. The empty
    // layer name makes appendCurve leave the layer of the pieces untouched.
    if (!appendPieces(curve.get(), points, L"").empty()) curve->erase();
  }
}

}  // namespace object
