/*
 * Keeps the ordered vertices of a polyline in slots, each of which names a database object by id
 * or, while the owner has no database, holds the vertex itself. Inserting fills a slot one way or
 * the other, and settle later moves what is held into the owner's database. Filing writes ids or
 * whole vertices depending on the filer. The list's own closes run with gSettling set, because
 * AcDbVertex::subClose would otherwise open the owning polyline for write.
 */
#include "host/db/vertexlist.h"

#include "host/db/database.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/stub.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbVertex, AcDbEntity, 0, 0, 0, nullptr, nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbSequenceEnd, AcDbEntity, 0, 0, 0, L"SEQEND", nullptr)

namespace {
// Set while a list closes the vertices it settles, so they do not reopen their busy polyline.
bool gSettling = false;

// The drawing file and the undo record name the vertices by id: each vertex is an object filed
// and recorded on its own. Other filers (copies) carry the vertices themselves.
bool byIds(const AcDbDwgFiler* filer) {
  return filer->filerType() == AcDb::kFileFiler || filer->filerType() == AcDb::kUndoFiler;
}
}  // namespace

// ---- vertex

Acad::ErrorStatus AcDbVertex::outVertexData(AcDbDwgFiler* filer) const {
  return filer->filerStatus();
}
Acad::ErrorStatus AcDbVertex::inVertexData(AcDbDwgFiler* filer) { return filer->filerStatus(); }

Acad::ErrorStatus AcDbVertex::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  return outVertexData(filer);
}

Acad::ErrorStatus AcDbVertex::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  return inVertexData(filer);
}

void AcDbVertex::subClose() {
  // A vertex without an owner has no polyline whose graphics need to follow.
  if (gSettling || ownerId().isNull()) return;
  AcDbEntity* owner = nullptr;
  // When the polyline is open elsewhere its own close brings its graphics up to date.
  if (acdbOpenAcDbEntity(owner, ownerId(), AcDb::kForWrite) != Acad::eOk) return;
  owner->recordGraphicsModified();
  owner->close();
}

// ---- list

AcDbVertexList::~AcDbVertexList() = default;

// The index is not checked here, so callers keep it from 0 to size() - 1. A held vertex is looked
// for first, since its slot may have no id yet.
AcDbVertex* AcDbVertexList::at(int index) const {
  const Slot& slot = slots_[index];
  if (slot.held) return slot.held.get();
  if (slot.id.isNull() || slot.id.isErased()) return nullptr;
  return AcDbVertex::cast(acdbObjectOf(slot.id));
}

std::vector<AcDbVertex*> AcDbVertexList::live() const {
  std::vector<AcDbVertex*> vertices;
  vertices.reserve(slots_.size());
  for (int i = 0; i < size(); ++i)
    if (AcDbVertex* v = at(i)) vertices.push_back(v);
  return vertices;
}

// Slots of held vertices have null ids, so without the null test a null id would match the first
// of them. An erased vertex is still found by its id.
int AcDbVertexList::indexOf(AcDbObjectId id) const {
  if (id.isNull()) return -1;
  for (int i = 0; i < size(); ++i)
    if (slots_[i].id == id) return i;
  return -1;
}

// This compares through at(), so an erased vertex is not found by pointer even though its place
// remains in the list.
int AcDbVertexList::indexOf(const AcDbVertex* vertex) const {
  for (int i = 0; i < size(); ++i)
    if (vertex && at(i) == vertex) return i;
  return -1;
}

// On success the vertex belongs to the database or to the list. On an error nothing has been put
// in the list and the vertex stays with the caller, which is why insertGenerated deletes it then.
Acad::ErrorStatus AcDbVertexList::insert(AcDbEntity* owner, int index, AcDbVertex* vertex,
                                         AcDbObjectId& id) {
  id.setNull();
  if (!vertex) return Acad::eNullEntityPointer;
  if (vertex->isDBRO()) return Acad::eAlreadyInDb;
  if (index < 0 || index > size()) return Acad::eInvalidIndex;
  // In a database a listed vertex is resident already; only a list of an owner outside one holds
  // its vertices itself, so only there can a vertex be given twice.
  if (!owner->database() && indexOf(vertex) >= 0) return Acad::eAlreadyInDb;
  // A null layer marks a vertex whose properties were not set; one that has a layer keeps its own.
  if (vertex->layerId().isNull()) vertex->setPropertiesFrom(owner);
  Slot slot;
  if (AcDbDatabase* db = owner->database()) {
    if (Acad::ErrorStatus es = db->addAcDbObject(id, vertex); es != Acad::eOk) return es;
    // subClose finds the polyline through this id when the caller closes the vertex.
    vertex->setOwnerId(owner->objectId());
    slot.id = id;
  } else {
    slot.held.reset(vertex);
  }
  slots_.insert(slots_.begin() + index, std::move(slot));
  makeSequenceEnd(owner);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbVertexList::insertAfter(AcDbEntity* owner, AcDbObjectId indexVertexId,
                                              AcDbVertex* vertex, AcDbObjectId& id) {
  // A null id gives -1, so the vertex goes to place 0; an id found at place 2 puts it at 3. An
  // unknown id gives -1 as well, so the next test must tell the two apart.
  int after = indexOf(indexVertexId);
  if (!indexVertexId.isNull() && after < 0) return Acad::eInvalidInput;
  return insert(owner, after + 1, vertex, id);
}

Acad::ErrorStatus AcDbVertexList::insertAfter(AcDbEntity* owner, const AcDbVertex* indexVertex,
                                              AcDbVertex* vertex, AcDbObjectId& id) {
  int after = indexOf(indexVertex);
  if (indexVertex && after < 0) return Acad::eInvalidInput;
  return insert(owner, after + 1, vertex, id);
}

// Takes the vertex over whatever the outcome: the caller must not use or delete it after a
// failure.
Acad::ErrorStatus AcDbVertexList::insertGenerated(AcDbEntity* owner, int index,
                                                  AcDbVertex* vertex) {
  AcDbObjectId id;
  Acad::ErrorStatus es = insert(owner, index, vertex, id);
  if (es != Acad::eOk) {
    delete vertex;
    return es;
  }
  // Only a vertex added to the database gets an id and is open for write; a held one has nothing
  // to close.
  if (!id.isNull()) {
    gSettling = true;
    vertex->close();
    gSettling = false;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbVertexList::remove(int index) {
  if (index < 0 || index >= size()) return Acad::eInvalidIndex;
  Slot& slot = slots_[index];
  // A held vertex is deleted along with its slot, and an erased one only loses its place. If a
  // live one cannot be opened, the list stays unchanged.
  if (!slot.held && !slot.id.isErased()) {
    AcDbObject* vertex = nullptr;
    if (Acad::ErrorStatus es = acdbOpenAcDbObject(vertex, slot.id, AcDb::kForWrite);
        es != Acad::eOk)
      return es;
    gSettling = true;
    vertex->erase();
    vertex->close();
    gSettling = false;
  }
  slots_.erase(slots_.begin() + index);
  return Acad::eOk;
}

void AcDbVertexList::makeSequenceEnd(const AcDbEntity* owner) {
  if (!seqEnd_.isNull() || heldEnd_) return;
  auto end = std::make_unique<AcDbSequenceEnd>();
  end->setPropertiesFrom(owner);
  AcDbDatabase* db = owner->database();
  if (!db) {
    heldEnd_ = std::move(end);
    return;
  }
  // The end is released only once the database has taken it; after a failure the unique_ptr still
  // deletes it.
  if (db->addAcDbObject(seqEnd_, end.get()) != Acad::eOk) return;
  AcDbSequenceEnd* added = end.release();
  added->setOwnerId(owner->objectId());
  added->close();
}

// Slots that hold nothing are skipped, so a further call only retries vertices that could not be
// added before.
void AcDbVertexList::settle(AcDbEntity* owner) {
  AcDbDatabase* db = owner->database();
  if (!db) return;
  gSettling = true;
  for (Slot& slot : slots_) {
    if (!slot.held) continue;
    AcDbVertex* vertex = slot.held.release();
    if (db->addAcDbObject(slot.id, vertex) != Acad::eOk) {
      // The database did not take the vertex, so the slot owns it again and at() still finds it.
      slot.held.reset(vertex);
      continue;
    }
    vertex->setOwnerId(owner->objectId());
    vertex->close();
  }
  if (heldEnd_ && db->addAcDbObject(seqEnd_, heldEnd_.get()) == Acad::eOk) {
    AcDbSequenceEnd* end = heldEnd_.release();
    end->setOwnerId(owner->objectId());
    end->close();
  }
  gSettling = false;
}

Acad::ErrorStatus AcDbVertexList::eraseAll(bool erasing) {
  // Held vertices are left out, as they are no database objects that could be erased.
  std::vector<AcDbObjectId> ids;
  for (const Slot& slot : slots_)
    if (!slot.held && !slot.id.isNull()) ids.push_back(slot.id);
  if (!seqEnd_.isNull()) ids.push_back(seqEnd_);
  gSettling = true;
  Acad::ErrorStatus result = Acad::eOk;
  for (AcDbObjectId id : ids) {
    AcDbObject* object = nullptr;
    // The last argument lets erased objects be opened, without which they could not be unerased.
    Acad::ErrorStatus es = acdbOpenAcDbObject(object, id, AcDb::kForWrite, true);
    if (es == Acad::eOk) {
      es = object->erase(erasing);
      object->close();
    }
    // The first error is reported, but the remaining objects are still processed.
    if (es != Acad::eOk && result == Acad::eOk) result = es;
  }
  gSettling = false;
  return result;
}

AcDbObjectIterator* AcDbVertexList::newIterator() const {
  std::vector<AcDbObjectId> ids;
  for (const Slot& slot : slots_)
    if (!slot.id.isNull()) ids.push_back(slot.id);
  return new AcDbObjectIterator(std::move(ids));
}

Acad::ErrorStatus AcDbVertexList::append(AcDbEntity* owner, AcDbVertex* vertex, AcDbObjectId& id) {
  if (Acad::ErrorStatus es = owner->assertWriteEnabled(); es != Acad::eOk) return es;
  return insert(owner, size(), vertex, id);
}

Acad::ErrorStatus AcDbVertexList::insertAfterOf(AcDbEntity* owner, AcDbObjectId indexVertexId,
                                                AcDbVertex* vertex, AcDbObjectId& id) {
  if (Acad::ErrorStatus es = owner->assertWriteEnabled(); es != Acad::eOk) return es;
  return insertAfter(owner, indexVertexId, vertex, id);
}

Acad::ErrorStatus AcDbVertexList::insertAfterOf(AcDbEntity* owner, const AcDbVertex* indexVertex,
                                                AcDbVertex* vertex) {
  if (Acad::ErrorStatus es = owner->assertWriteEnabled(); es != Acad::eOk) return es;
  AcDbObjectId id;
  return insertAfter(owner, indexVertex, vertex, id);
}

Acad::ErrorStatus AcDbVertexList::openSequenceEndOf(const AcDbEntity* owner, AcDbSequenceEnd*& end,
                                                    AcDb::OpenMode mode) const {
  end = nullptr;
  if (Acad::ErrorStatus es = owner->assertReadEnabled(); es != Acad::eOk) return es;
  return openSequenceEnd(end, mode);
}

AcDbObjectIterator* AcDbVertexList::newIteratorOf(const AcDbEntity* owner) const {
  if (owner->assertReadEnabled() != Acad::eOk) return new AcDbObjectIterator({});
  return newIterator();
}

// Held vertices are deleted with their slots; those in the database are untouched, as only their
// ids are dropped.
void AcDbVertexList::clear() {
  slots_.clear();
  seqEnd_.setNull();
  heldEnd_.reset();
}

Acad::ErrorStatus AcDbVertexList::dwgOut(AcDbDwgFiler* filer) const {
  if (byIds(filer)) {
    // The drawing file leaves the erased vertices out; the undo record keeps every place.
    const bool all = filer->filerType() == AcDb::kUndoFiler;
    // Counting and writing share this test, so the count matches the ids that follow. With five
    // filed vertices, one of them erased, the undo record gets 5 ids and the drawing file 4.
    auto listed = [&](int i) { return !slots_[i].id.isNull() && (all || at(i)); };
    Adesk::UInt32 count = 0;
    for (int i = 0; i < size(); ++i)
      if (listed(i)) ++count;
    filer->writeUInt32(count);
    for (int i = 0; i < size(); ++i)
      if (listed(i)) filer->writeHardOwnershipId(slots_[i].id);
    // Written even when null, because dwgIn reads one id after the vertices in any case.
    filer->writeHardOwnershipId(seqEnd_);
    return filer->filerStatus();
  }
  std::vector<AcDbVertex*> vertices = live();
  filer->writeUInt32(static_cast<Adesk::UInt32>(vertices.size()));
  for (AcDbVertex* vertex : vertices) {
    // dwgIn needs the class name to create a vertex of the same kind before it reads the data.
    filer->writeString(vertex->isA()->name());
    vertex->outVertexData(filer);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbVertexList::dwgIn(AcDbDwgFiler* filer, const AcDbEntity* owner) {
  clear();
  Adesk::UInt32 count = 0;
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  const bool file = byIds(filer);
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    Slot slot;
    if (file) {
      AcDbHardOwnershipId id;
      // A null id takes no place in the list; a failed read ends the loop through its status test.
      if (filer->readHardOwnershipId(&id) != Acad::eOk || id.isNull()) continue;
      slot.id = id;
    } else {
      std::wstring name;
      if (filer->readString(&name) != Acad::eOk) break;
      const AcRxClass* cls = acrxFindClass(name.c_str());
      // Only classes derived from AcDbVertex are created, which the static_cast below relies on.
      AcRxObject* made = cls && cls->isDerivedFrom(AcDbVertex::desc()) ? cls->create() : nullptr;
      if (!made) return Acad::eWrongObjectType;
      slot.held.reset(static_cast<AcDbVertex*>(made));
      // The slot is not in the list yet, so a partly read vertex is deleted with it.
      if (slot.held->inVertexData(filer) != Acad::eOk) break;
      // The copied data leaves out the entity's common items, so layer and the like come from the
      // polyline.
      slot.held->setPropertiesFrom(owner);
    }
    slots_.push_back(std::move(slot));
  }
  if (file) {
    AcDbHardOwnershipId end;
    if (filer->readHardOwnershipId(&end) == Acad::eOk) seqEnd_ = end;
  } else if (!slots_.empty()) {
    // Copies carry no sequence end, so a new one is made, but only when there are vertices to
    // close.
    makeSequenceEnd(owner);
  }
  return filer->filerStatus();
}
