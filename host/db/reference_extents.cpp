/*
 * Finds the extents of block references by moving a box measured once for each block. extentsOf
 * measures a block when a reference first names it, while knownExtentsOf only consults what is
 * already stored, so it depends on earlier extentsOf calls. Both finish in extentsFrom, which
 * declines transforms that turn the axes. Stored boxes are not refreshed, so an object is good
 * only while the blocks stay unchanged.
 */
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
  // Looks only at the 3 by 3 part, so a move does not matter and mirroring passes. The comparison
  // with zero is exact: the slightest turn sends the reference to the slower measurement.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (row != column && m(row, column) != 0) return false;
  return true;
}

// The box of a block's drawn entities in block coordinates, as a reference measures it.
AcDbExtents drawnBox(AcDbObjectId block) {
  AcDbExtents box;
  AcDbBlockWalkStep step(block);
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (!step.entered() || !record) return box;
  for (AcDbObjectId id : record->entityIds()) {
    if (id.isErased()) continue;
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents part;
    if (!entity || !acdbDrawnByReferences(entity.get())) continue;
    if (entity->getGeomExtents(part) != Acad::eOk || part.isEmpty()) continue;
    box.addExt(part);
  }
  return box;
}

}  // namespace

bool AcDbReferenceExtents::extentsFrom(const AcDbBlockReference* reference, const Block& block,
                                       AcDbExtents& extents) {
  const AcGeMatrix3d xform = reference->blockTransformAbout(block.origin);
  if (!keepsAxesApart(xform)) return false;
  // Each axis maps monotonically, so the moved box of the block is the box of its moved parts.
  extents = reference->extentsAroundBlockBox(block.box, xform);
  return true;
}

bool AcDbReferenceExtents::extentsOf(const AcDbBlockReference* reference, AcDbExtents& extents) {
  // Tests for the exact class, since a derived class may draw something other than its block.
  if (reference->isA() != AcDbBlockReference::desc()) return false;
  return extentsFrom(reference, blockOf(reference->blockTableRecord()), extents);
}

bool AcDbReferenceExtents::knownExtentsOf(const AcDbBlockReference* reference,
                                          AcDbExtents& extents) const {
  if (reference->isA() != AcDbBlockReference::desc() || reference->hasAttributes()) return false;
  const auto known = blocks_.find(reference->blockTableRecord().stub());
  return known != blocks_.end() && extentsFrom(reference, known->second, extents);
}

const AcDbReferenceExtents::Block& AcDbReferenceExtents::blockOf(AcDbObjectId block) {
  if (auto known = blocks_.find(block.stub()); known != blocks_.end()) return known->second;
  Block measured;
  // The origin comes from the block that is named, the box from the block that is shown; for an
  // external reference these differ.
  if (Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead); record)
    measured.origin = record->origin();
  measured.box = drawnBox(acdbShownBlock(block));
  // The returned reference outlives later insertions, because unordered_map does not move its
  // elements when it grows.
  return blocks_[block.stub()] = measured;
}
