/*
 * Edits block definitions through one of their references. GetReferenceBlock supplies the
 * definition and transform that AddToBlock needs to move drawing entities into the block, and
 * RefersToBlock keeps out those that would make the block contain itself. UpdateBlockReferences
 * then has the references redrawn, which AddToBlock leaves to its caller. Objects are held open
 * only for short stretches, since the same definition may be opened again further on.
 */
#include "layer/blocks/block_members.h"

#include <memory>
#include <set>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/ed/grread.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/rx/nocase.h"
#include "host/rx/resbuf.h"
#include "host/rx/rxclass.h"

namespace layer {
namespace {

// Whether a block definition holds, at any depth, a reference to the target definition.
bool holdsReferenceTo(AcDbObjectId block, AcDbObjectId target, std::set<AcDbObjectId>& seen) {
  if (block == target) return true;
  // The set is shared by the whole search, so a definition used in several places is walked once
  // and the recursion ends.
  if (!seen.insert(block).second) return false;
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (!record) return false;
  const std::vector<AcDbObjectId> members = record->entityIds();
  // The ids are copied out first, so the definition is not left open while its members are
  // searched.
  record.close();
  for (AcDbObjectId member : members) {
    Opened<AcDbBlockReference> reference(member, AcDb::kForRead);
    if (reference && holdsReferenceTo(reference->blockTableRecord(), target, seen)) return true;
  }
  return false;
}

}  // namespace

bool IsPlainBlockReference(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  // Comparing class names, unlike a cast, leaves out derived classes.
  return entity && rxEqualNoCase(entity->isA()->name(), AcDbBlockReference::desc()->name());
}

bool GetReferenceBlock(AcDbObjectId referenceId, ReferencedBlock& block) {
  Opened<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
  if (!reference) return false;
  Opened<AcDbBlockTableRecord> definition(reference->blockTableRecord(), AcDb::kForRead);
  if (!definition) return false;
  std::wstring name;
  definition->getName(name);
  block = {definition->objectId(), name.c_str(), reference->blockTransform()};
  return true;
}

std::vector<AcDbObjectId> CollectPickChain(AcDbObjectId picked, const resbuf* containers) {
  std::vector<AcDbObjectId> chain{picked};
  for (const resbuf* rb = containers; rb; rb = rb->rbnext) {
    AcDbObjectId id;
    // Items that are not entity names, or whose names give no id, are skipped without ending the
    // chain.
    if (rb->restype == RTENAME && acdbGetObjectId(id, rb->resval.rlname) == Acad::eOk)
      chain.push_back(id);
  }
  return chain;
}

bool RefersToBlock(AcDbObjectId entity, AcDbObjectId definition) {
  Opened<AcDbBlockReference> reference(entity, AcDb::kForRead);
  if (!reference) return false;
  const AcDbObjectId shown = reference->blockTableRecord();
  reference.close();
  std::set<AcDbObjectId> seen;
  return holdsReferenceTo(shown, definition, seen);
}

int AddToBlock(const std::vector<AcDbObjectId>& entities, const ReferencedBlock& block) {
  // For a reference moved by 10 along X, an entity at X 12 goes into the definition at X 2, so
  // through that reference it appears where it was.
  const AcGeMatrix3d toDefinition = block.transform.inverse();
  int added = 0;
  for (AcDbObjectId id : entities) {
    if (IsPlainBlockReference(id) || RefersToBlock(id, block.definition)) continue;
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity) continue;
    std::unique_ptr<AcRxObject> clone(entity->clone());
    AcDbEntity* copy = AcDbEntity::cast(clone.get());
    // The copy is transformed, not the original, so a failure here leaves the drawing as it was.
    if (!copy || copy->transformBy(toDefinition) != Acad::eOk) continue;
    Opened<AcDbBlockTableRecord> definition(block.definition, AcDb::kForWrite);
    if (!definition || definition->appendAcDbEntity(copy) != Acad::eOk) continue;
    // Once appended, the copy belongs to the database and must not be deleted here; on the earlier
    // exits the pointer still frees it. The original is erased only after this point.
    clone.release();
    copy->close();
    entity->erase();
    ++added;
  }
  return added;
}

void UpdateBlockReferences(const CString& blockName) {
  // Selection filters read block names as patterns, so characters such as "*" or "#" are escaped
  // to match only themselves.
  ResbufChain filter(acutBuildList(-4, L"<AND", RTDXF0, L"insert", 2,
                                   pxaEscapeWildcards(blockName).c_str(), -4, L"AND>", 0));
  SelectionSetGuard references;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), references.name()) != RTNORM) return;
  for (AcDbObjectId id : pxaSelectionSetIds(references.name())) {
    Opened<AcDbEntity> reference(id, AcDb::kForWrite);
    if (reference) reference->recordGraphicsModified();
  }
  acedUpdateDisplay();
}

}  // namespace layer
