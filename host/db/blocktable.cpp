/*
 * Keeps each block's entities as an ordered id list with a spatial index of their boxes beside it,
 * and answers window queries from that index. Appending, reading back and later changes to an
 * object all end in an index update, while a change to a block's content is only noted in the
 * reference index that the block table owns. The queries apply those notes first, through
 * readyForQueries, so references to a changed block get new boxes when somebody asks. Filing
 * writes the id list and never the index, which is rebuilt after reading.
 */
#include "host/db/blocktable.h"

#include <algorithm>

#include "host/db/block_icons.h"
#include "host/db/blockreference.h"
#include "host/db/database.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/plain_extents.h"
#include "host/db/reference_extents.h"
#include "host/db/referenceindex.h"
#include "host/db/spatialindex.h"
#include "host/db/stub.h"
#include "host/db/text.h"
#include "host/db/xref.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, 0, 0, 0, L"BLOCK_RECORD",
                      nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable, 0, 0, 0, L"TABLE", nullptr)

AcDbBlockTableRecord::AcDbBlockTableRecord() : index_(std::make_unique<AcDbSpatialIndex>()) {}
// The external reference path and the preview icon are not members but are looked up by the
// record's address, so they have to be dropped with it.
AcDbBlockTableRecord::~AcDbBlockTableRecord() {
  acdbForgetXref(this);
  acdbForgetBlockPreviewIcon(this);
}

AcDbBlockTable::AcDbBlockTable() : references_(std::make_unique<AcDbReferenceIndex>()) {}
// Defaulted here because the header only forward-declares AcDbReferenceIndex, and unique_ptr needs
// the complete type to destroy it.
AcDbBlockTable::~AcDbBlockTable() = default;

// Reaches the table without opening it, so index upkeep does not depend on the table's open state.
// Null without a database or block table; callers test for it.
AcDbReferenceIndex* acdbReferenceIndexOf(const AcDbDatabase* db) {
  auto* table = db ? AcDbBlockTable::cast(acdbObjectOf(db->blockTableId())) : nullptr;
  return table ? table->references_.get() : nullptr;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
  AcDbObjectId id;
  return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
  if (!entity) return Acad::eNullEntityPointer;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  AcDbDatabase* db = database();
  if (!db) return Acad::eNoDatabase;
  if (entity->isDBRO()) return Acad::eAlreadyInDb;
  // These defaults are set before the entity is added; if adding then fails, the entity keeps
  // them.
  if (entity->layerId().isNull()) entity->setLayer(db->clayer());
  if (entity->linetypeId().isNull()) entity->setLinetype(db->celtype());
  if (Acad::ErrorStatus es = db->addAcDbObject(id, entity); es != Acad::eOk) return es;
  // followObject finds the block to index through this owner id, so later changes to the entity
  // would miss the index without it.
  entity->setOwnerId(objectId());
  entities_.push_back(id);
  // Its geometry may still change while it is open: closing it places it at its extents, once.
  // Until then every query finds it.
  if (AcDbReferenceIndex* references = acdbReferenceIndexOf(db))
    references->noteBlockChanged(objectId().stub());
  index_->update(entity, AcDbExtents());
  entity->assertWriteEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator,
                                                    bool atBeginning, bool skipDeleted) const {
  iterator = nullptr;
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // The iterator takes its own copy of the ids, so entities appended while it runs are not
  // visited.
  iterator = new AcDbBlockTableRecordIterator(entities_);
  iterator->start(atBeginning, skipDeleted);
  return Acad::eOk;
}

// A paper space is recognised by its first 12 characters, the length of "*Paper_Space", so
// "*Paper_Space0" counts as a layout too. Model space must match in full.
bool AcDbBlockTableRecord::isLayout() const {
  const std::wstring& name = nameRef();
  return acdbNamesEqual(name.c_str(), ACDB_MODEL_SPACE) ||
         acdbNamesEqual(name.substr(0, 12).c_str(), ACDB_PAPER_SPACE);
}

bool AcDbBlockTableRecord::isAnonymous() const {
  return !nameRef().empty() && nameRef()[0] == L'*';
}

bool AcDbBlockTableRecord::hasAttributeDefinitions() const {
  // The class is looked up by name at run time; while it is not registered, the answer is false.
  AcRxClass* attdef = acrxFindClass(L"AcDbAttributeDefinition");
  if (!attdef || assertReadEnabled() != Acad::eOk) return false;
  for (AcDbObjectId id : entities_) {
    AcDbObject* obj = acdbObjectOf(id);
    if (obj && !id.isErased() && obj->isKindOf(attdef)) return true;
  }
  return false;
}

// Decides by owner what a change touches: an entity owned by a block is re-entered or removed
// there, an attribute marks its reference as changed, and a block record marks itself. Only the
// first case uses `present`.
void AcDbBlockTableRecord::followObject(AcDbObject* object, bool present) {
  AcDbObject* owner = acdbObjectOf(object->ownerId());
  AcDbReferenceIndex* references = acdbReferenceIndexOf(object->database());
  if (auto* entity = AcDbEntity::cast(object)) {
    if (auto* block = cast(owner))
      block->indexEntity(entity, present);
    else if (AcDbBlockReference::cast(owner) && references)  // an attribute: its reference grows
      references->noteReferenceChanged(owner->objectId().stub());
  } else if (cast(object) && references) {
    references->noteBlockChanged(object->objectId().stub());  // origin or erased state
  }
}

// The block is noted as changed on removal as well, since references to it may shrink.
void AcDbBlockTableRecord::indexEntity(AcDbEntity* entity, bool present) {
  if (AcDbReferenceIndex* references = acdbReferenceIndexOf(database()))
    references->noteBlockChanged(objectId().stub());
  if (present)
    placeEntity(entity);
  else
    index_->remove(entity);
}

void AcDbBlockTableRecord::placeEntity(AcDbEntity* entity) {
  AcDbExtents extents;
  {
    // The index reads the geometry whatever the entity's open state.
    AcDbReadAnyway reading(entity);
    // A failed call may leave a partial box, so it is reset to the empty one, which makes every
    // window query return the entity.
    if (entity->getGeomExtents(extents) != Acad::eOk) extents = AcDbExtents();
    if (auto* reference = AcDbBlockReference::cast(entity))
      if (AcDbReferenceIndex* references = acdbReferenceIndexOf(database()))
        references->noteReference(entity->objectId().stub(), reference->blockTableRecord().stub());
  }
  index_->update(entity, extents);
}

void AcDbBlockTableRecord::rebuildIndex() {
  index_->clear();
  index_->reserve(entities_.size());
  // The extents of plain shapes, and of references to blocks and texts in styles measured in an
  // earlier batch, are worked out a batch at a time on several threads; the index takes every
  // entity in order. Batches start small, so that the blocks and styles most entities name are
  // measured early.
  constexpr std::size_t kFirstBatch = 1 << 12, kBatch = 1 << 16;
  AcDbPlainExtents batch;
  AcDbKnownExtents known;
  AcDbReferenceIndex* referenceIndex = acdbReferenceIndexOf(database());
  for (std::size_t first = 0; first < entities_.size();) {
    // From the second batch on, each is as large as everything before it, up to 65536. With 10000
    // entities the batches are 4096, 4096 and the remaining 1808.
    const std::size_t count =
        std::min({kBatch, std::max(kFirstBatch, first), entities_.size() - first});
    acdbPlainExtents(entities_.data() + first, count, batch, &known);
    for (std::size_t i = 0; i < count; ++i) {
      // The entities ahead are fetched while this one is entered.
      constexpr std::size_t kAhead = 8;
      if (i + kAhead < count && batch.entities[i + kAhead])
        __builtin_prefetch(batch.entities[i + kAhead]);
      AcDbEntity* entity = batch.entities[i];
      if (!entity) continue;
      const AcDbObjectId id = entities_[first + i];
      if (batch.plain[i]) {
        index_->update(entity, batch.boxes[i]);
        // This path bypasses placeEntity, so a reference must be tied to its block here; otherwise
        // later changes to the block would not reach its box.
        if (batch.blocks[i] && referenceIndex)
          referenceIndex->noteReference(id.stub(), batch.blocks[i]);
        continue;
      }
      auto* reference = AcDbBlockReference::cast(entity);
      auto* text = AcDbText::cast(entity);
      AcDbExtents box;
      bool measured = false;
      if (reference) {
        AcDbReadAnyway reading(entity);
        measured = known.references.extentsOf(reference, box);
        if (measured && referenceIndex)
          referenceIndex->noteReference(id.stub(), reference->blockTableRecord().stub());
      } else if (text) {
        AcDbReadAnyway reading(entity);
        measured = known.texts.extentsOf(text, box);
      }
      // Whatever no batch could measure is asked for its own extents. placeEntity also notes the
      // reference, which is why the branch above does so only when measured.
      if (measured)
        index_->update(entity, box);
      else
        placeEntity(entity);
    }
    first += count;
  }
}

// Has to run before a query reads index_, or references would still be found at the boxes they had
// before their blocks changed.
Acad::ErrorStatus AcDbBlockTableRecord::readyForQueries() const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (AcDbReferenceIndex* references = acdbReferenceIndexOf(database()))
    references->followChanges();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::entitiesInWindow(const AcGePoint2d& lower,
                                                         const AcGePoint2d& upper,
                                                         AcDbObjectIdArray& ids) const {
  if (Acad::ErrorStatus es = readyForQueries(); es != Acad::eOk) return es;
  std::vector<AcDbObjectId> found;
  // The corners may come in any order: (5, 0) and (1, 3) search x from 1 to 5 and y from 0 to 3.
  index_->query(std::min(lower.x, upper.x), std::min(lower.y, upper.y), std::max(lower.x, upper.x),
                std::max(lower.y, upper.y), found);
  for (AcDbObjectId id : found)
    if (!id.isErased()) ids.append(id);
  return Acad::eOk;
}

bool AcDbBlockTableRecord::windowHoldsAll(const AcGePoint2d& lower,
                                          const AcGePoint2d& upper) const {
  if (readyForQueries() != Acad::eOk) return false;
  return index_->within(std::min(lower.x, upper.x), std::min(lower.y, upper.y),
                        std::max(lower.x, upper.x), std::max(lower.y, upper.y));
}

double AcDbBlockTableRecord::windowShare(const AcGePoint2d& lower, const AcGePoint2d& upper) const {
  if (readyForQueries() != Acad::eOk) return 0;
  return index_->coveredShare(std::min(lower.x, upper.x), std::min(lower.y, upper.y),
                              std::max(lower.x, upper.x), std::max(lower.y, upper.y));
}

Acad::ErrorStatus AcDbBlockTableRecord::outermostEntities(std::vector<AcDbObjectId>& ids) const {
  if (Acad::ErrorStatus es = readyForQueries(); es != Acad::eOk) return es;
  index_->outermost(ids);
  return Acad::eOk;
}

// Reads the index as it stands, without readyForQueries, so a reference's box can lag behind its
// block until a query has run.
bool AcDbBlockTableRecord::indexedExtents(const AcDbEntity* entity, AcDbExtents& box) const {
  return entity && index_->boxOf(entity, box);
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writePoint3d(origin_);
  filer->writeString(comments_);
  bool file = filer->filerType() == AcDb::kFileFiler;
  // The count must equal the number of ids written, so both loops use the same test. With five
  // entities, two of them erased, a file gets 3 and three ids; undo and copies get 5 and all five,
  // keeping the erased ones.
  Adesk::UInt32 live = 0;
  for (AcDbObjectId id : entities_)
    if (!file || !id.isErased()) ++live;
  filer->writeUInt32(live);
  for (AcDbObjectId id : entities_)
    if (!file || !id.isErased()) filer->writeHardOwnershipId(id);
  // Only external references and blocks with an icon file their path (then the icon), so other
  // records read as before.
  const std::wstring& path = acdbXrefPathName(this);
  const AcDbPreviewIcon& icon = acdbBlockPreviewIcon(this);
  // An icon without a path still writes the empty path first, because the reader takes the first
  // item as the path.
  if (!path.empty() || !icon.empty()) filer->writeString(path);
  if (!icon.empty()) filer->writeBinaryChunk(icon.data(), icon.size());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk) return es;
  filer->readPoint3d(&origin_);
  filer->readString(&comments_);
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  entities_.clear();
  index_->clear();
  // The count is trusted only as far as the bytes left can hold its ids.
  if (auto* bytes = dynamic_cast<AcDbBufferFiler*>(filer))
    entities_.reserve(std::min<std::size_t>(count, bytes->remaining()));
  // Stops at the first filer error, so a count larger than the data does not keep the loop
  // running.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbHardOwnershipId id;
    if (filer->readHardOwnershipId(&id) == Acad::eOk && !id.isNull()) entities_.push_back(id);
  }
  std::wstring path;
  std::vector<unsigned char> icon;
  // Records without this tail end here and leave both values empty, as does reading from a filer
  // that is not a buffer.
  if (auto* bytes = dynamic_cast<AcDbBufferFiler*>(filer); bytes && !bytes->atEnd()) {
    filer->readString(&path);
    if (!bytes->atEnd()) filer->readBinaryChunk(&icon);
  }
  acdbFileXrefPath(this, path);
  acdbFileBlockPreviewIcon(this, std::move(icon));
  // A drawing being read indexes its blocks once all is read; undo and copies index at once.
  if (filer->filerType() != AcDb::kFileFiler) rebuildIndex();
  return filer->filerStatus();
}

// ---- iterator

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  // An empty list starts at 0 or at -1, and done() holds for both.
  pos_ = atBeginning ? 0 : static_cast<long>(ids_.size()) - 1;
  if (skipDeleted) skipErased(atBeginning);
}

bool AcDbBlockTableRecordIterator::done() const {
  return pos_ < 0 || pos_ >= static_cast<long>(ids_.size());
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  // Once past either end the iterator stays there, whichever way it is stepped; start or seek
  // brings it back.
  if (done()) return;
  pos_ += forward ? 1 : -1;
  if (skipDeleted) skipErased(forward);
}

void AcDbBlockTableRecordIterator::skipErased(bool forward) {
  while (!done() && ids_[pos_].isErased()) pos_ += forward ? 1 : -1;
}

AcDbObjectId AcDbBlockTableRecordIterator::objectId() const {
  return done() ? AcDbObjectId::kNull : ids_[pos_];
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
  // Leaves `id` untouched at the end, where objectId() returns the null id instead.
  if (done()) return Acad::eInvalidIndex;
  id = ids_[pos_];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErased) const {
  entity = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenAcDbEntity(entity, ids_[pos_], mode, openErased);
}

// Searches from the front and does not skip erased entities, so it can stop on one. An unknown id
// leaves the position as it was.
Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) {
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] == id) {
      pos_ = static_cast<long>(i);
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}
