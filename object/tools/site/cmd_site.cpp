// parkln: parking stall dividers along picked curves; multree: rows of trees, circles or a tree
// block, along boundaries at a distance.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/curve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "object/tools/site/site_commands.h"
#include "object/tools/site/site_geometry.h"
#include "object/tools/site/site_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"

namespace object {
namespace {

using OwnedCurves = std::vector<std::unique_ptr<AcDbCurve>>;

// The offsets of the curve by the distance that cross the probe; empty when none does.
OwnedCurves offsetsCrossing(const AcDbCurve* curve, double distance, const AcDbLine& probe) {
  AcDbVoidPtrArray made;
  M_GetOffsetCurves(curve, distance, made);
  OwnedCurves offsets;
  bool crosses = false;
  for (void* p : made) {
    // Wrapped at once, so the curves are freed even when the whole set is rejected below.
    offsets.emplace_back(static_cast<AcDbCurve*>(p));
    AcGePoint3dArray points;
    if (M_IntersectWith(offsets.back().get(), &probe, AcDb::kOnBothOperands, points) &&
        !points.isEmpty())
      crosses = true;
  }
  // One hit keeps the whole set: an offset can fall into several curves, and the probe need not
  // meet all of them.
  if (!crosses) offsets.clear();
  return offsets;
}

// The tree block taken from a picked reference: false when the pick is none.
bool takeTreeBlock(SiteMemory& m) {
  ads_name picked;
  ads_point at;
  AcDbObjectId id;
  if (acedEntSel(kPickTreeBlock, picked, at) != RTNORM || acdbGetObjectId(id, picked) != Acad::eOk)
    return false;
  Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
  if (!reference) return false;
  const AcGePoint3d p = reference->position();
  AcGePoint3d centre = p;
  AcDbExtents extents;
  if (reference->getGeomExtents(extents) == Acad::eOk) {
    const AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
    // An insertion point strictly inside the box counts as the tree's centre; otherwise the middle
    // of the box does. With the insertion at (0,0) and a box from (10,10) to (14,14), the centre
    // is (12,12) and the shift (-12,-12). A tree wanted at (100,50) is then inserted at (88,38),
    // and its middle lands on the spot.
    if (!(p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y))
      centre = AcGePoint3d((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0);
  }
  m.treeBlock = reference->blockTableRecord();
  m.treeScale = reference->scaleFactors();
  m.treeShift = p - centre;
  m.treeBlockMode = 1;
  return true;
}

void plantTree(const SiteMemory& m, const CString& layer, const AcGePoint3d& centre) {
  if (m.treeBlockMode != 1) {
    // The radius is half the spacing, so neighbours on a straight row touch: spacing 5 gives
    // radius 2.5.
    ads_name made;
    M_MakCir(centre, m.treeSpacing / 2, layer, made);
    return;
  }
  auto tree = std::make_unique<AcDbBlockReference>(centre + m.treeShift, m.treeBlock);
  tree->setDatabaseDefaults();
  tree->setScaleFactors(m.treeScale);
  tree->setRotation(0);
  tree->setLayer(layer.GetString());
  // Released only once the database has taken it; a refused reference is deleted with the
  // unique_ptr.
  if (M_Append(tree.get())) tree.release()->close();
}

void plantAlong(const AcDbCurve* line, const SiteMemory& m, const CString& layer) {
  double end = 0, L = 0;
  // The distance at the end parameter is the curve's full length, which treeDistances divides into
  // planting positions.
  if (line->getEndParam(end) != Acad::eOk || line->getDistAtParam(end, L) != Acad::eOk) return;
  for (double d : treeDistances(L, m.treeSpacing)) {
    AcGePoint3d centre;
    if (line->getPointAtDist(d, centre) == Acad::eOk) plantTree(m, layer, centre);
  }
}

// After a keyword: the distance to the boundary and the spacing; false on cancel.
bool askTreeDistances(SiteMemory& m) {
  double distance = m.treeDistance;
  if (!M_GetDist(kTreeDistance, m.treeDistance, distance, 2)) return false;
  // The sign is dropped because plantBoundary finds the side from a picked point: -3 is stored as
  // 3.
  m.treeDistance = std::fabs(distance);
  return M_GetDist(kTreeSpacing, m.treeSpacing, m.treeSpacing, 0);
}

// One boundary planted; false when the planner cancelled the direction.
bool plantBoundary(AcDbObjectId id, const ads_point pick, SiteMemory& m, const CString& layer) {
  Opened<AcDbCurve> boundary(id, AcDb::kForRead);
  if (!boundary) {
    acutPrintf(L"\n不是曲线实体!");
    return true;
  }
  const double D = m.treeDistance;
  // At distance zero the trees stand on the boundary itself, so no side is asked.
  if (D <= 0) {
    plantAlong(boundary.get(), m, layer);
    return true;
  }
  boundary->highlight();
  ads_point toward;
  const int rc = acedGetPoint(pick, kTreeSide, toward);
  // Done before the result is checked, so a cancel does not leave the boundary highlighted.
  boundary->unhighlight();
  if (rc != RTNORM) return false;
  AcGePoint3d direction, pn;
  M_ads_pt(toward, direction);
  if (boundary->getClosestPointTo(direction, pn) != Acad::eOk) return true;
  AcGeVector3d along = direction - pn;
  if (!along.isZeroLength()) along = along.normal() * (1.5 * D);
  const AcDbLine probe(pn, pn + along);
  // Which sign lies on the picked side is not known beforehand, so the negative offset is tried
  // first and the positive one if the probe misses it.
  OwnedCurves lines = offsetsCrossing(boundary.get(), -D, probe);
  if (lines.empty()) lines = offsetsCrossing(boundary.get(), D, probe);
  if (lines.empty()) {
    acutPrintf(L"\n不相交!");
    return true;
  }
  for (const auto& line : lines) plantAlong(line.get(), m, layer);
  return true;
}

}  // namespace

// The sizes are asked once, then curves are picked until a prompt is cancelled.
void parkln() {
  SiteMemory& m = siteMemory();
  if (!M_GetReal(kStallLength, m.stallLength, m.stallLength, 0) ||
      !M_GetReal(kStallWidth, m.stallWidth, m.stallWidth, 0) || m.stallLength <= 0 ||
      m.stallWidth <= 0)
    return;
  const CString layer = M_GetLayerText(L"XG-PRK", 1);
  for (;;) {
    ads_name picked;
    ads_point at, toward;
    if (acedEntSel(kPickStallCurve, picked, at) != RTNORM) return;
    if (acedGetPoint(at, kStallSide, toward) != RTNORM) return;
    AcDbObjectId id;
    acdbGetObjectId(id, picked);
    // Collected while the curve is open and drawn after it is closed, so no line is appended with
    // the curve still held.
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> dividers;
    {
      Opened<AcDbCurve> curve(id, AcDb::kForRead);
      if (!curve) continue;
      AcGePoint3d direction;
      M_ads_pt(toward, direction);
      dividers = stallDividers(curve.get(), m.stallLength, m.stallWidth, direction);
    }
    for (const auto& [from, to] : dividers) M_MakeLine(layer, from, to);
  }
}

// A keyword changes the mode, asks both distances and returns to the boundary prompt; a picked
// boundary is planted with the settings in site memory, which carry over between runs.
void multree() {
  SiteMemory& m = siteMemory();
  const CString layer = M_GetLayerText(L"GN-TRE", 1);
  for (;;) {
    AcDbObjectId id;
    ads_point pick;
    bool byPoint = false;
    std::wstring keyword;
    const int rc = pxaAskForEntityOrKeyword(kTreeBoundary, L"B b C c", id, pick, &byPoint, keyword);
    if (rc == RTKWORD) {
      if (keyword == L"B") {
        if (!takeTreeBlock(m)) return;
      } else {
        m.treeBlockMode = 0;
      }
      if (!askTreeDistances(m)) return;
      continue;
    }
    // A non-curve or a missed side returns true and the prompt repeats; cancelling the direction
    // ends the command.
    if (rc != RTNORM || !plantBoundary(id, pick, m, layer)) return;
  }
}

}  // namespace object
