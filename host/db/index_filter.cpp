/*
 * Files filters on block references and indexes on block table records, and runs a reference's
 * filters through the block's indexes to list the entities that pass. Both kinds share the same
 * helpers and differ only in the dictionary name: from the owner to its extension dictionary, to
 * the named dictionary, to an entry keyed by class name. Lookups create nothing; only filing makes
 * missing dictionaries. filteredBlockIds joins the two sides by asking each filter for its index
 * class and looking that class up on the block.
 */
#include "host/db/index_filter.h"

#include <memory>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/opened.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbFilter, AcDbObject, 0, 0, 0, nullptr, nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbIndex, AcDbObject, 0, 0, 0, nullptr, nullptr)

AcDbDate AcDbIndex::lastUpdatedAtU() const { return readField(lastUpdated_); }

void AcDbIndex::setLastUpdatedAtU(const AcDbDate& time) { writeField(lastUpdated_, time); }

namespace {

constexpr const wchar_t* kFilters = L"ACAD_FILTER";
constexpr const wchar_t* kIndexes = L"ACAD_INDEX";

// The dictionary of that name in the owner's extension dictionary.
Acad::ErrorStatus findSubDictionary(const AcDbObject* owner, const wchar_t* name,
                                    AcDbObjectId& id) {
  if (!owner) return Acad::eNullObjectPointer;
  AcDbObjectId extension = owner->extensionDictionary();
  if (extension.isNull() || extension.isErased()) return Acad::eKeyNotFound;
  Opened<AcDbDictionary> dict(extension, AcDb::kForRead);
  if (!dict) return dict.status();
  return dict->getAt(name, id);
}

// The same, made (with the extension dictionary) when missing.
Acad::ErrorStatus makeSubDictionary(AcDbObject* owner, const wchar_t* name, AcDbObjectId& id) {
  // The lookup also fails for a null owner, so the owner is tested again before it is used.
  if (findSubDictionary(owner, name, id) == Acad::eOk) return Acad::eOk;
  if (!owner) return Acad::eNullObjectPointer;
  AcDbObjectId extension = owner->extensionDictionary();
  if (extension.isNull() || extension.isErased()) {
    if (Acad::ErrorStatus es = owner->createExtensionDictionary(); es != Acad::eOk) return es;
  }
  // The id is asked for afresh because the extension dictionary may have just been created, which
  // leaves the local copy out of date.
  Opened<AcDbDictionary> dict(owner->extensionDictionary(), AcDb::kForWrite);
  if (!dict) return dict.status();
  auto made = std::make_unique<AcDbDictionary>();
  // The unique_ptr still owns the new dictionary during setAt, so a failure frees it. After
  // success the database owns it, so it is released and closed, not deleted.
  if (Acad::ErrorStatus es = dict->setAt(name, made.get(), id); es != Acad::eOk) return es;
  made.release()->close();
  return Acad::eOk;
}

// The key is the name of the object's actual class, the same text that openUnder and removeUnder
// look up through cls->name(). The object is not closed here, so closing it stays with the caller.
Acad::ErrorStatus fileUnder(AcDbObject* owner, const wchar_t* name, AcDbObject* object) {
  if (!object) return Acad::eNullObjectPointer;
  AcDbObjectId dictId, id;
  if (Acad::ErrorStatus es = makeSubDictionary(owner, name, dictId); es != Acad::eOk) return es;
  Opened<AcDbDictionary> dict(dictId, AcDb::kForWrite);
  if (!dict) return dict.status();
  return dict->setAt(object->isA()->name(), object, id);
}

// Matches the exact class name: asking for a base class does not find an entry filed under a
// derived one. The object is set to null first, so the early error returns leave no stale pointer.
template <class T>
Acad::ErrorStatus openUnder(const AcDbObject* owner, const wchar_t* name, const AcRxClass* cls,
                            AcDb::OpenMode mode, T*& object) {
  object = nullptr;
  if (!cls) return Acad::eInvalidInput;
  AcDbObjectId dictId, id;
  if (Acad::ErrorStatus es = findSubDictionary(owner, name, dictId); es != Acad::eOk) return es;
  {
    Opened<AcDbDictionary> dict(dictId, AcDb::kForRead);
    if (!dict) return dict.status();
    if (Acad::ErrorStatus es = dict->getAt(cls->name(), id); es != Acad::eOk) return es;
  }
  return acdbOpenObject(object, id, mode);
}

Acad::ErrorStatus removeUnder(AcDbObject* owner, const wchar_t* name, const AcRxClass* cls) {
  if (!cls) return Acad::eInvalidInput;
  AcDbObjectId dictId, id;
  if (Acad::ErrorStatus es = findSubDictionary(owner, name, dictId); es != Acad::eOk) return es;
  Opened<AcDbDictionary> dict(dictId, AcDb::kForWrite);
  if (!dict) return dict.status();
  // The entry leaves the dictionary first; remove hands back the id through which the object is
  // then opened and erased.
  if (Acad::ErrorStatus es = dict->remove(cls->name(), id); es != Acad::eOk) return es;
  Opened<AcDbObject> removed(id, AcDb::kForWrite);
  return removed ? removed->erase() : removed.status();
}

// The live entries of the owner's dictionary of that name, in filing order.
std::vector<AcDbObjectId> entriesUnder(const AcDbObject* owner, const wchar_t* name) {
  // A failed lookup gives an empty list, so numFilters and numIndexes answer 0 for a null owner as
  // well as for one with nothing filed.
  std::vector<AcDbObjectId> ids;
  AcDbObjectId dictId;
  if (findSubDictionary(owner, name, dictId) != Acad::eOk) return ids;
  Opened<AcDbDictionary> dict(dictId, AcDb::kForRead);
  if (!dict) return ids;
  std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator());
  for (; it && !it->done(); it->next()) ids.push_back(it->objectId());
  return ids;
}

// The ids one iterator hands out from its start.
AcDbObjectIdArray traverse(AcDbFilteredBlockIterator& it) {
  // A failed start gives an empty list, which filteredBlockIds treats like a filter that lets
  // nothing pass.
  AcDbObjectIdArray ids;
  if (it.start() != Acad::eOk) return ids;
  for (AcDbObjectId id = it.next(); !id.isNull(); id = it.next()) ids.append(id);
  return ids;
}

}  // namespace

AcDbObjectId AcDbIndex::objectBeingIndexedId() const {
  // index -> "ACAD_INDEX" -> extension dictionary -> block table record
  AcDbObjectId id = ownerId();
  // ownerId() was already the first step, so two passes are enough: one to the extension
  // dictionary, one to the record. An owner that does not open as a dictionary turns the id null
  // and ends the climb.
  for (int up = 0; up < 2 && !id.isNull(); ++up) {
    Opened<AcDbDictionary> dict(id, AcDb::kForRead);
    id = dict ? dict->ownerId() : AcDbObjectId::kNull;
  }
  return id;
}

namespace AcDbIndexFilterManager {

Acad::ErrorStatus addFilter(AcDbBlockReference* reference, AcDbFilter* filter) {
  return fileUnder(reference, kFilters, filter);
}

Acad::ErrorStatus removeFilter(AcDbBlockReference* reference, const AcRxClass* filterClass) {
  return removeUnder(reference, kFilters, filterClass);
}

Acad::ErrorStatus getFilter(const AcDbBlockReference* reference, const AcRxClass* filterClass,
                            AcDb::OpenMode mode, AcDbFilter*& filter) {
  return openUnder(reference, kFilters, filterClass, mode, filter);
}

int numFilters(const AcDbBlockReference* reference) {
  return static_cast<int>(entriesUnder(reference, kFilters).size());
}

Acad::ErrorStatus addIndex(AcDbBlockTableRecord* block, AcDbIndex* index) {
  return fileUnder(block, kIndexes, index);
}

Acad::ErrorStatus removeIndex(AcDbBlockTableRecord* block, const AcRxClass* indexClass) {
  return removeUnder(block, kIndexes, indexClass);
}

Acad::ErrorStatus getIndex(const AcDbBlockTableRecord* block, const AcRxClass* indexClass,
                           AcDb::OpenMode mode, AcDbIndex*& index) {
  return openUnder(block, kIndexes, indexClass, mode, index);
}

int numIndexes(const AcDbBlockTableRecord* block) {
  return static_cast<int>(entriesUnder(block, kIndexes).size());
}

Acad::ErrorStatus updateIndexes(AcDbDatabase* database) {
  if (!database) return Acad::eNoDatabase;
  std::vector<AcDbObjectId> blocks;
  {
    Opened<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
    if (!table) return table.status();
    blocks = table->recordIds();
  }
  // Holds the first failure; later indexes are still rebuilt, and their errors do not replace it.
  Acad::ErrorStatus result = Acad::eOk;
  for (AcDbObjectId blockId : blocks) {
    if (blockId.isErased()) continue;
    std::vector<AcDbObjectId> indexes;
    // The block is open only while its entries are listed, so it is no longer held when the
    // rebuilds run.
    if (Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead); block)
      indexes = entriesUnder(block.get(), kIndexes);
    for (AcDbObjectId indexId : indexes) {
      Opened<AcDbIndex> index(indexId, AcDb::kForWrite);
      Acad::ErrorStatus es = index ? index->rebuildFull() : index.status();
      if (es != Acad::eOk && result == Acad::eOk) result = es;
    }
  }
  return result;
}

bool filteredBlockIds(const AcDbBlockReference* reference, AcDbObjectIdArray& ids) {
  std::vector<AcDbObjectId> filters = entriesUnder(reference, kFilters);
  // A null reference lists no filters, so this return also keeps the next line from dereferencing
  // null.
  if (filters.empty()) return false;
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
  if (!block) return false;
  // Tells "no filter has run yet" apart from "the filters passed nothing", which an empty order
  // alone could not.
  bool filtered = false;
  AcDbObjectIdArray order;
  for (AcDbObjectId filterId : filters) {
    Opened<AcDbFilter> filter(filterId, AcDb::kForRead);
    if (!filter) continue;
    AcDbIndex* opened = nullptr;
    if (getIndex(block.get(), filter->indexClass(), AcDb::kForRead, opened) != Acad::eOk) continue;
    // The index is given back by close, not delete. It is declared before the iterator, so the
    // iterator is destroyed first, while its index is still open.
    std::unique_ptr<AcDbObject, void (*)(AcDbObject*)> index(opened,
                                                             [](AcDbObject* o) { o->close(); });
    std::unique_ptr<AcDbFilteredBlockIterator> it(opened->newIterator(filter.get()));
    if (!it) continue;
    // Say the first filter gave ids 1, 2, 3. A second one that buffers receives those three before
    // it starts, and if it yields 3, 1, that becomes the whole order. One that does not buffer is
    // skipped and 1, 2, 3 stand, since reading the block afresh would lose the first filter's
    // result.
    if (filtered) {
      if (!it->buffersForComposition()) continue;
      for (AcDbObjectId id : order) it->addToBuffer(id);
    }
    order = traverse(*it);
    filtered = true;
  }
  if (filtered) ids = order;
  return filtered;
}

}  // namespace AcDbIndexFilterManager
