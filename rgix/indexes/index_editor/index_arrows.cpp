/*
 * Draws a two-line leader from an index block's outline to its stored target. drawIndexArrow gets
 * the target from the block's extended data, has outlineOf place the definition's outline in the
 * drawing, and picks the corner nearest the target. The second line starts a little way along one
 * of the two edges that meet there, which gives the arrow its width.
 */
#include "rgix/indexes/index_editor/index_arrows.h"

#include <cwchar>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"

namespace rgix {
namespace {

// Side offset of the arrow at a block scale of 1, in drawing units.
constexpr double kArrowSide = 1.81817;

// The vertices of the definition's first lightweight polyline of more than three vertices, placed
// by the reference; empty when there is none.
std::vector<AcGePoint3d> outlineOf(const AcDbBlockReference* block) {
  std::vector<AcGePoint3d> corners;
  Opened<AcDbBlockTableRecord> record(block->blockTableRecord(), AcDb::kForRead);
  if (!record) return corners;
  const AcGeMatrix3d placed = block->blockTransform();
  for (AcDbObjectId id : record->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    auto* outline = AcDbPolyline::cast(entity.get());
    if (!outline || outline->numVerts() <= 3) continue;
    for (unsigned int i = 0; i < outline->numVerts(); ++i) {
      AcGePoint2d p;
      outline->getPointAt(i, p);
      corners.push_back(AcGePoint3d(p.x, p.y, 0).transformBy(placed));
    }
    break;
  }
  return corners;
}

}  // namespace

void drawIndexArrow(AcDbBlockReference* block, const CString& layer) {
  CString text;
  // The insertion point is stored the first time, so a block moved later still points at the old
  // spot.
  if (!M_GetXdata(block, kArrowTarget, text)) {
    const AcGePoint3d at = block->position();
    text.Format(L"%.3f,%.3f", at.x, at.y);
    M_AddXdata(block, kArrowTarget, text);
  }
  // "12.500,30.000" has its comma at 6, giving x 12.5 from the left part and y 30 from the rest.
  const int comma = text.Find(L',');
  if (comma < 0) return;
  const AcGePoint3d target(std::wcstod(text.Left(comma).GetString(), nullptr),
                           std::wcstod(text.Mid(comma + 1).GetString(), nullptr), 0);
  // Only the x scale counts; a block scaled by 2 gets an offset of 3.63634.
  const double side = kArrowSide * block->scaleFactors().sx;
  const std::vector<AcGePoint3d> corners = outlineOf(block);
  if (corners.empty()) return;
  size_t k = 0;
  // The strict comparison keeps the earlier corner when two are equally near.
  for (size_t i = 1; i < corners.size(); ++i)
    if (corners[i].distanceTo(target) < corners[k].distanceTo(target)) k = i;
  const AcGePoint3d& corner = corners[k];
  // Neighbours wrap round the ends: with four corners, corner 0 has 3 before it and corner 3 has 0
  // after it.
  const AcGePoint3d& previous = corners[k == 0 ? corners.size() - 1 : k - 1];
  const AcGePoint3d& next = corners[k + 1 == corners.size() ? 0 : k + 1];
  AcGePoint3d p1, p2;
  M_Polar(corner, M_Angle(corner, previous), side, p1);
  M_Polar(corner, M_Angle(corner, next), side, p2);
  // Of the two edge points the one nearer the target is used; on a tie it is p2.
  M_MakeLine(layer, target.distanceTo(p2) > target.distanceTo(p1) ? p1 : p2, target);
  M_MakeLine(layer, corner, target);
}

}  // namespace rgix
