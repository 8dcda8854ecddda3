#include "host/db/referenceindex.h"

#include <algorithm>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/spatialindex.h"
#include "host/db/stub.h"
#include "host/db/xref.h"

namespace {

// The boxes of blocks' drawn entities in block coordinates, each block measured once.
class BlockBoxes {
 public:
  AcDbExtents of(AcDbStub* block);

 private:
  AcDbExtents drawnBox(AcDbObjectId id);
  std::unordered_map<AcDbStub*, AcDbExtents> boxes_;
};

AcDbExtents BlockBoxes::of(AcDbStub* block) {
  if (!block) return {};
  if (auto known = boxes_.find(block); known != boxes_.end()) return known->second;
  boxes_[block] = AcDbExtents();  // a block that holds itself adds nothing inside itself
  AcDbExtents box;
  auto* record = AcDbBlockTableRecord::cast(block->object);
  // An external reference shows the model space of its side drawing.
  if (AcDbDatabase* side = record ? acdbXrefDatabaseOf(record) : nullptr)
    record = AcDbBlockTableRecord::cast(acdbObjectOf(side->modelSpaceId()));
  if (record && !block->erased)
    for (AcDbObjectId id : record->entityIds()) box.addExt(drawnBox(id));
  boxes_[block] = box;
  return box;
}

AcDbExtents BlockBoxes::drawnBox(AcDbObjectId id) {
  auto* entity = AcDbEntity::cast(acdbObjectOf(id));
  if (!entity || id.isErased()) return {};
  AcDbReadAnyway reading(entity);
  if (!acdbDrawnByReferences(entity)) return {};
  if (auto* reference = AcDbBlockReference::cast(entity))
    return reference->extentsAroundBlockBox(of(reference->blockTableRecord().stub()));
  AcDbExtents extents;
  if (entity->getGeomExtents(extents) != Acad::eOk) return {};
  return extents;
}

AcDbBlockTableRecord* ownerBlockOf(const AcDbObject* object) {
  return AcDbBlockTableRecord::cast(acdbObjectOf(object->ownerId()));
}

}  // namespace

void AcDbReferenceIndex::noteReference(AcDbStub* reference, AcDbStub* block) {
  bool known = false;
  AcDbStub* before = blockOf_.find(reference, known);
  if (known) {
    if (before == block) return;
    if (auto old = referencesOf_.find(before); old != referencesOf_.end()) {
      std::vector<AcDbStub*>& list = old->second;
      list.erase(std::remove(list.begin(), list.end(), reference), list.end());
    }
  }
  blockOf_.set(reference, block);
  if (block) referencesOf_[block].push_back(reference);
}

void AcDbReferenceIndex::noteBlockChanged(AcDbStub* block) { changedBlocks_.insert(block); }

void AcDbReferenceIndex::noteReferenceChanged(AcDbStub* reference) {
  changedReferences_.insert(reference);
}

std::vector<AcDbStub*> AcDbReferenceIndex::liveReferencesOf(AcDbStub* block) {
  auto found = referencesOf_.find(block);
  if (found == referencesOf_.end()) return {};
  auto insertsBlock = [block](AcDbStub* stub) {
    auto* reference = AcDbBlockReference::cast(stub->object);
    if (!reference || stub->erased) return false;
    AcDbReadAnyway reading(reference);
    return reference->blockTableRecord().stub() == block;
  };
  std::vector<AcDbStub*>& list = found->second;
  auto gone = std::stable_partition(list.begin(), list.end(), insertsBlock);
  // An erased reference comes back through its owner's index, which notes it again.
  for (auto it = gone; it != list.end(); ++it) {
    bool known = false;
    if (blockOf_.find(*it, known) == block && known) blockOf_.erase(*it);
  }
  list.erase(gone, list.end());
  std::vector<AcDbStub*> live = list;
  if (list.empty()) referencesOf_.erase(found);
  return live;
}

void AcDbReferenceIndex::followChanges() {
  if (changedBlocks_.empty() && changedReferences_.empty()) return;
  // A reference whose attribute changed is measured again whole; that marks a block owning it.
  std::unordered_set<AcDbStub*> remeasured = std::move(changedReferences_);
  changedReferences_.clear();
  for (AcDbStub* stub : remeasured) {
    auto* reference = AcDbBlockReference::cast(stub->object);
    if (!reference || stub->erased) continue;
    if (AcDbBlockTableRecord* owner = ownerBlockOf(reference)) owner->indexEntity(reference, true);
  }

  // The references of each changed block take the block's new box; a block holding such a
  // reference has changed in turn.
  std::vector<AcDbStub*> blocks(changedBlocks_.begin(), changedBlocks_.end());
  std::unordered_set<AcDbStub*> seen = std::move(changedBlocks_);
  changedBlocks_.clear();
  BlockBoxes boxes;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    std::vector<AcDbStub*> references = liveReferencesOf(blocks[i]);
    if (references.empty()) continue;
    AcDbExtents blockBox = boxes.of(blocks[i]);
    for (AcDbStub* stub : references) {
      auto* reference = AcDbBlockReference::cast(stub->object);
      AcDbBlockTableRecord* owner = ownerBlockOf(reference);
      if (!owner) continue;
      AcDbExtents box;
      {
        AcDbReadAnyway reading(reference);
        box = reference->extentsAroundBlockBox(blockBox);
      }
      owner->index_->update(reference, box);
      // A space has no references: following it finds none.
      if (AcDbStub* ownerStub = owner->objectId().stub(); seen.insert(ownerStub).second)
        blocks.push_back(ownerStub);
    }
  }
}
