// What the plan-sheet block takes from the drawing: model space in draw order, the content a
// conversion needs, and its own definition (origin, frame polyline).
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/sortentstable.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "plandb/helpers/working_database.h"

// Returns 1 when ids holds something and 0 for an empty model space or no working drawing; ids is
// emptied first in either case.
int AcdbPxaVport::M_GetObjIds(AcDbObjectIdArray& ids) const {
  ids.removeAll();
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  // The table is read, never made: drawing changes nothing in the drawing.
  Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  pxaDrawOrderOf(space.get(), ids);
  return ids.isEmpty() ? 0 : 1;
}

// Gathers in draw order what the block shows of model space. ids is replaced but border is only
// appended to, and with model space empty the early return leaves border untouched.
void AcdbPxaVport::M_Explods(AcDbObjectIdArray& ids, AcGePoint2dArray& border) const {
  assertReadEnabled();
  AcDbObjectIdArray order;
  ids.removeAll();
  if (!M_GetObjIds(order)) return;
  for (AcDbObjectId id : order) {
    if (M_IsHideObjId(id)) continue;
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // Plan-sheet blocks are left out, this one included, so the content never holds another window
    // onto the same model.
    if (!entity || M_IsHideLayId(entity->layerId()) || AcdbPxaVport::cast(entity.get())) continue;
    ids.append(id);
  }
  if (m_showPlace != 0 && m_borderPts.length() > 2) border.append(m_borderPts);
}

// Copies the window into the block's definition, in model units, by resetting every four-vertex
// polyline found there. Returns 1 if at least one was set.
int AcdbPxaVport::M_SaveData() const {
  Opened<AcDbBlockTableRecord> block(blockTableRecord(), AcDb::kForRead);
  if (!block) return 0;
  int written = 0;
  for (AcDbObjectId id : block->entityIds()) {
    Opened<AcDbPolyline> frame(id, AcDb::kForWrite);
    if (!frame || frame->numVerts() != 4) continue;
    frame->setPointAt(0, {m_minPt.x, m_minPt.y});
    frame->setPointAt(1, {m_maxPt.x, m_minPt.y});
    frame->setPointAt(2, {m_maxPt.x, m_maxPt.y});
    frame->setPointAt(3, {m_minPt.x, m_maxPt.y});
    ++written;
  }
  return written > 0 ? 1 : 0;
}

// When the definition cannot be opened base keeps the caller's value, so it should be set
// beforehand.
void AcdbPxaVport::M_GetBasePoint(AcGePoint3d& base) const {
  Opened<AcDbBlockTableRecord> block(blockTableRecord(), AcDb::kForRead);
  if (block) base = block->origin();
}

// Gives both corners on the sheet, worked out afresh at each call, so grips, snaps and extents
// follow a changed window or transform at once.
void AcdbPxaVport::M_GetMaxPoint(AcGePoint3d& lower, AcGePoint3d& upper) const {
  const AcGeMatrix3d xform = blockTransform();
  lower = AcGePoint3d(m_minPt.x, m_minPt.y, 0).transformBy(xform);
  upper = AcGePoint3d(m_maxPt.x, m_maxPt.y, 0).transformBy(xform);
}
