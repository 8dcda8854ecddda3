#include "host/db/reference_extents.h"

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/blockwalk.h"
#include "host/db/opened.h"
#include "host/db/xref.h"
#include "host/rx/rxclass.h"

namespace {

// Whether the transform maps each axis onto itself (scales and a move only).
bool keepsAxesApart(const AcGeMatrix3d& m) {
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (row != column && m(row, column) != 0) return false;
  return true;
}

}  // namespace

bool AcDbReferenceExtents::extentsOf(const AcDbBlockReference* reference, AcDbExtents& extents) {
  if (reference->isA() != AcDbBlockReference::desc()) return false;
  const AcGeMatrix3d xform = reference->blockTransform();
  if (!keepsAxesApart(xform)) return false;
  // Each axis maps monotonically, so the moved box of the block is the box of its moved parts.
  extents =
      reference->extentsAroundBlockBox(blockBox(acdbShownBlock(reference->blockTableRecord())));
  return true;
}

// The box of the block's drawn entities in block coordinates, as a reference measures it.
const AcDbExtents& AcDbReferenceExtents::blockBox(AcDbObjectId block) {
  if (auto known = boxes_.find(block.stub()); known != boxes_.end()) return known->second;
  AcDbExtents box;
  AcDbBlockWalkStep step(block);
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (step.entered() && record) {
    for (AcDbObjectId id : record->entityIds()) {
      if (id.isErased()) continue;
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      AcDbExtents part;
      if (!entity || !acdbDrawnByReferences(entity.get())) continue;
      if (entity->getGeomExtents(part) != Acad::eOk || part.isEmpty()) continue;
      box.addExt(part);
    }
  }
  return boxes_[block.stub()] = box;
}
