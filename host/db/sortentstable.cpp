/*
 * Works out and edits the order in which a block's entities draw, by giving entities borrowed
 * handles and sorting on them. Reading goes from the block's extension dictionary through
 * findTable to the table, whose sortHandleOf supplies the keys that sortByDrawHandle sorts. The
 * edits read the full current order, build a new one and pass it to setOrder, which rebuilds the
 * whole map. The filers carry the block id and the entity and handle pairs. The free functions and
 * PxaDrawOrderKeys start from a block and fall back to its own order or handles when it has no
 * table.
 */
#include "host/db/sortentstable.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_fields.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/opened.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbSortentsTable, AcDbObject, 0, 0, 0, L"SORTENTSTABLE", nullptr)

namespace {

// Goes first in the DWG record; dwgInFields turns down a higher number with eMakeMeProxy, so raise
// it whenever the layout changes.
constexpr Adesk::UInt16 kSortentsVersion = 1;

// The live entities of the ids sorted by the handles they draw by (ties keep their order).
template <class SortHandle>
void sortByDrawHandle(const std::vector<AcDbObjectId>& entities, SortHandle handleOf,
                      AcDbObjectIdArray& ids) {
  // Each handle is looked up once here, so the sort compares plain values instead of searching the
  // map at each comparison.
  std::vector<std::pair<AcDbHandle, AcDbObjectId>> keyed;
  keyed.reserve(entities.size());
  for (AcDbObjectId id : entities)
    if (!id.isErased()) keyed.emplace_back(handleOf(id), id);
  // Two entities can share a key, for instance when a filed sort handle equals another entity's
  // own handle. The stable sort then leaves them in block order, so repeated calls agree.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  ids.removeAll();
  ids.setPhysicalLength(static_cast<int>(keyed.size()));
  for (const auto& [handle, id] : keyed) ids.append(id);
}

// The block's table, without making one.
Acad::ErrorStatus findTable(const AcDbBlockTableRecord* block, AcDbObjectId& id) {
  // A missing or erased extension dictionary gives eKeyNotFound, the one status that lets
  // acdbGetSortentsTable go on to make a table. Other failures keep their own status.
  AcDbObjectId extension = block->extensionDictionary();
  if (extension.isNull() || extension.isErased()) return Acad::eKeyNotFound;
  Opened<AcDbDictionary> dictionary(extension, AcDb::kForRead);
  if (!dictionary) return dictionary.status();
  return dictionary->getAt(ACDB_SORTENTS_KEY, id);
}

// A handle of a DXF group resolved in the filer's drawing; null when it names nothing there.
AcDbObjectId objectOfHandle(AcDbDxfFiler* filer, const resbuf& group) {
  return dxfIdOfHandle(filer->database(), group.resval.rstring);
}

}  // namespace

// There is no status to return, so an unreadable table answers with the entity's own handle, the
// same as for an entity without an entry.
AcDbHandle AcDbSortentsTable::sortHandleOf(AcDbObjectId entity) const {
  if (assertReadEnabled() != Acad::eOk) return entity.handle();
  auto it = sortHandles_.find(entity);
  return it == sortHandles_.end() ? entity.handle() : it->second;
}

// Opens the block by its stored id, so a table whose block can't be opened gives that status and
// leaves ids untouched.
Acad::ErrorStatus AcDbSortentsTable::getFullDrawOrder(AcDbObjectIdArray& ids) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  Opened<AcDbBlockTableRecord> block(block_, AcDb::kForRead);
  if (!block) return block.status();
  sortByDrawHandle(
      block->entityIds(), [this](AcDbObjectId id) { return sortHandleOf(id); }, ids);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::firstEntityIsDrawnBeforeSecond(AcDbObjectId first,
                                                                    AcDbObjectId second,
                                                                    bool& result) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (first.isNull() || second.isNull()) return Acad::eNullObjectId;
  // The comparison is strict: an entity against itself, or two with equal keys, gives false both
  // ways. Membership in the block is not checked.
  result = sortHandleOf(first) < sortHandleOf(second);
  return Acad::eOk;
}

// Hands the same set of handles out again, so no new ones are needed. Entities with handles 10,
// 20, 30 put in the order 10, 30, 20 get the sorted handles 10, 20, 30: the first keeps its own
// and needs no entry, 30 draws by 20 and 20 draws by 30. The order must hold each live entity
// once, and the caller must already have passed assertWriteEnabled, since the map is changed
// directly.
void AcDbSortentsTable::setOrder(const AcDbObjectIdArray& order) {
  std::vector<AcDbHandle> handles;
  handles.reserve(order.length());
  for (AcDbObjectId id : order) handles.push_back(id.handle());
  std::sort(handles.begin(), handles.end());
  // Old entries go first; otherwise an entity now back at its own place would keep a stale sort
  // handle. This also drops entries of erased entities.
  sortHandles_.clear();
  for (int i = 0; i < order.length(); ++i)
    if (order[i].handle() != handles[i]) sortHandles_[order[i]] = handles[i];
}

template <class Place>
Acad::ErrorStatus AcDbSortentsTable::move(const AcDbObjectIdArray& ids, AcDbObjectId target,
                                          Place at) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  AcDbObjectIdArray order;
  if (Acad::ErrorStatus es = getFullDrawOrder(order); es != Acad::eOk) return es;
  // As a set, repeated ids count once, so passing A, A, B moves two entities.
  std::unordered_set<AcDbObjectId> moving(ids.begin(), ids.end());
  AcDbObjectIdArray moved, rest;
  // Walking the current order, not ids, is what keeps the moved entities in their present order
  // among themselves, whatever order the caller listed them in.
  for (AcDbObjectId id : order) (moving.count(id) ? moved : rest).append(id);
  // An id that is erased or belongs to another block never turns up in the order, so moved comes
  // out shorter than the set.
  if (static_cast<size_t>(moved.length()) != moving.size()) return Acad::eInvalidInput;
  // A null target means the move has none. Otherwise it must be among the entities that stay,
  // which ensures that the find in moveAbove and moveBelow succeeds.
  if (!target.isNull() && (moving.count(target) || !rest.contains(target)))
    return Acad::eInvalidInput;
  const int place = at(rest, target);
  AcDbObjectIdArray reordered;
  // Runs one step past the last index so that a place equal to rest.length() still inserts, at the
  // end. With order A B C D, moving B above C leaves rest A C D and place 2, which gives A C B D.
  for (int i = 0; i <= rest.length(); ++i) {
    if (i == place) reordered.append(moved);
    if (i < rest.length()) reordered.append(rest[i]);
  }
  setOrder(reordered);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::setAbsoluteDrawOrder(const AcDbObjectIdArray& ids) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  AcDbObjectIdArray order;
  if (Acad::ErrorStatus es = getFullDrawOrder(order); es != Acad::eOk) return es;
  const std::unordered_set<AcDbObjectId> live(order.begin(), order.end());
  const std::unordered_set<AcDbObjectId> given(ids.begin(), ids.end());
  // Both tests are needed. For live A, B, C, the list A, B, C, C has the right set but fails on
  // length, while A, B has no repeats but fails against the live set.
  if (given.size() != size_t(ids.length()) || given != live) return Acad::eInvalidInput;
  setOrder(ids);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::moveToTop(const AcDbObjectIdArray& ids) {
  // The place past the last remaining entity draws last, so on top. The empty target makes move
  // skip its target check.
  return move(ids, {}, [](const AcDbObjectIdArray& rest, AcDbObjectId) { return rest.length(); });
}

Acad::ErrorStatus AcDbSortentsTable::moveToBottom(const AcDbObjectIdArray& ids) {
  return move(ids, {}, [](const AcDbObjectIdArray&, AcDbObjectId) { return 0; });
}

Acad::ErrorStatus AcDbSortentsTable::moveAbove(const AcDbObjectIdArray& ids, AcDbObjectId target) {
  // Refused here because move would take a null id to mean that there is no target.
  if (target.isNull()) return Acad::eNullObjectId;
  return move(ids, target,
              [](const AcDbObjectIdArray& rest, AcDbObjectId t) { return rest.find(t) + 1; });
}

Acad::ErrorStatus AcDbSortentsTable::moveBelow(const AcDbObjectIdArray& ids, AcDbObjectId target) {
  if (target.isNull()) return Acad::eNullObjectId;
  return move(ids, target,
              [](const AcDbObjectIdArray& rest, AcDbObjectId t) { return rest.find(t); });
}

Acad::ErrorStatus AcDbSortentsTable::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kSortentsVersion);
  filer->writeSoftPointerId(block_);
  // Collected before writing because the count precedes the pairs and must match them once erased
  // entities are left out.
  std::vector<std::pair<AcDbObjectId, AcDbHandle>> live;
  for (const auto& [id, handle] : sortHandles_)
    if (!id.isErased()) live.emplace_back(id, handle);
  filer->writeUInt32(static_cast<Adesk::UInt32>(live.size()));
  for (const auto& [id, handle] : live) {
    filer->writeSoftPointerId(id);
    filer->writeAcDbHandle(handle);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSortentsTable::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // Checked before reading further, as the layout after a newer version number is unknown.
  if (version > kSortentsVersion) return Acad::eMakeMeProxy;
  AcDbSoftPointerId block;
  Adesk::UInt32 count = 0;
  filer->readSoftPointerId(&block);
  filer->readUInt32(&count);
  std::map<AcDbObjectId, AcDbHandle> handles;
  // Each pair is read before it is kept, so a count larger than the record stops at its end.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbSoftPointerId id;
    AcDbHandle handle;
    // The null test comes last so that the pair's handle has been read by then; skipping earlier
    // would put the next pair out of step.
    if (filer->readSoftPointerId(&id) == Acad::eOk && filer->readAcDbHandle(&handle) == Acad::eOk &&
        !id.isNull())
      handles[id] = handle;
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The members change only after the whole record has been read, so a failed read keeps the
  // former block and order.
  block_ = block;
  sortHandles_ = std::move(handles);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbSortentsTable");
  filer->writeObjectId(AcDb::kDxfSoftPointerId, block_);
  for (const auto& [id, handle] : sortHandles_) {
    if (id.isErased()) continue;
    // The entity must come before its handle: dxfInFields holds the 331 and pairs it with the next
    // 5.
    filer->writeObjectId(331, id);
    filer->writeItem(5, handle.text().c_str());
  }
  return filer->filerStatus();
}

// Entities and blocks are named by handle: only those the drawing already has are taken.
Acad::ErrorStatus AcDbSortentsTable::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  // Groups ahead of the subclass marker are read and released, so a group 5 there can't be taken
  // for a sort handle.
  while (!filer->atEndOfObject() && !filer->atSubclassData(L"AcDbSortentsTable")) {
    resbuf skipped{};
    if (Acad::ErrorStatus es = filer->readResBuf(&skipped); es != Acad::eOk) return es;
    AcDbDxfFiler::releaseValue(skipped);
  }
  AcDbObjectId block, entity;
  std::map<AcDbObjectId, AcDbHandle> handles;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    AcDbHandle handle;
    switch (group.restype) {
      case AcDb::kDxfSoftPointerId: block = objectOfHandle(filer, group); break;
      // Held until the next group 5. An entity that can't be resolved becomes null, and its handle
      // is then dropped.
      case 331: entity = objectOfHandle(filer, group); break;
      case 5:
        if (!entity.isNull() && group.resval.rstring &&
            AcDbHandle::fromText(group.resval.rstring, handle))
          handles[entity] = handle;
        // Reset even when the handle was unusable, so one 331 never serves two group 5 values.
        entity = AcDbObjectId::kNull;
        break;
      default: break;
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  block_ = block;
  sortHandles_ = std::move(handles);
  return Acad::eOk;
}

Acad::ErrorStatus acdbGetSortentsTable(AcDbBlockTableRecord* block, AcDbSortentsTable*& table,
                                       AcDb::OpenMode mode, bool createIfNecessary) {
  table = nullptr;
  if (!block) return Acad::eNullObjectPointer;
  AcDbObjectId id;
  Acad::ErrorStatus es = findTable(block, id);
  if (es == Acad::eOk) return acdbOpenObject(table, id, mode);
  // Only a missing table may be made; on another error a table might exist, and a new one would
  // replace it.
  if (es != Acad::eKeyNotFound || !createIfNecessary) return es;
  if (block->extensionDictionary().isNull() || block->extensionDictionary().isErased()) {
    if (es = block->createExtensionDictionary(); es != Acad::eOk) return es;
  }
  Opened<AcDbDictionary> dictionary(block->extensionDictionary(), AcDb::kForWrite);
  if (!dictionary) return dictionary.status();
  auto made = std::make_unique<AcDbSortentsTable>();
  made->setBlockId(block->objectId());
  // The dictionary takes the table over only on success, so release follows the check; on failure
  // the unique_ptr deletes it.
  if (es = dictionary->setAt(ACDB_SORTENTS_KEY, made.get(), id); es != Acad::eOk) return es;
  table = made.release();
  // The new table is still open for write from setAt. The caller gets it open in either mode and
  // must close it.
  if (mode == AcDb::kForRead) table->downgradeOpen();
  return Acad::eOk;
}

// Uses the block the caller already has open, where getFullDrawOrder opens it by id. A null block
// gives an empty list.
void pxaDrawOrderOf(const AcDbBlockTableRecord* block, AcDbObjectIdArray& ids) {
  ids.removeAll();
  if (!block) return;
  AcDbObjectId tableId;
  AcDbSortentsTable* table = nullptr;
  if (findTable(block, tableId) == Acad::eOk &&
      acdbOpenObject(table, tableId, AcDb::kForRead) == Acad::eOk) {
    sortByDrawHandle(
        block->entityIds(), [table](AcDbObjectId id) { return table->sortHandleOf(id); }, ids);
    table->close();
    return;
  }
  // Reached when there is no table or it can't be opened. The entities come in the order the block
  // lists them, without sorting by handle.
  for (AcDbObjectId id : block->entityIds())
    if (!id.isErased()) ids.append(id);
}

// Looks just for the dictionary entry and doesn't open the table.
bool pxaHasDrawOrderTable(const AcDbBlockTableRecord* block) {
  AcDbObjectId tableId;
  return block && findTable(block, tableId) == Acad::eOk;
}

PxaDrawOrderKeys::PxaDrawOrderKeys(AcDbObjectId blockId) {
  AcDbObjectId tableId;
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
  // If any step fails, table_ stays or becomes null, and of() then answers with own handles. On
  // success the table remains open until the destructor closes it.
  if (block && findTable(block.get(), tableId) == Acad::eOk &&
      acdbOpenObject(table_, tableId, AcDb::kForRead) != Acad::eOk)
    table_ = nullptr;
}

PxaDrawOrderKeys::~PxaDrawOrderKeys() {
  if (table_) table_->close();
}
