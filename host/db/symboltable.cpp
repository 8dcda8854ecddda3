/*
 * Keeps named records in tables: a table holds the ids of its records in order, and each record
 * holds its own name. Name lookups ask SymbolNameIndex for candidates and then check each record's
 * current name, so adding, renaming and rereading must all report to that index. A record is named
 * first; add then checks the name, puts the record in the database, sets its owner and enters it
 * in the table. Iterators walk a copy of the id list, so records added later do not appear in
 * them.
 */
#include "host/db/symboltable.h"

#include <cwchar>
#include <cwctype>

#include "host/db/database.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/stub.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject, 0, 0, 0, nullptr, nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject, 0, 0, 0, nullptr, nullptr)

bool acdbNamesEqual(const wchar_t* a, const wchar_t* b) {
  // A null name equals only another null.
  if (!a || !b) return a == b;
  for (; *a && *b; ++a, ++b)
    if (std::towupper(*a) != std::towupper(*b)) return false;
  // The loop ends with the shorter name: WALL and Wall2 match for four letters and differ here,
  // terminator against 2.
  return *a == *b;
}

std::wstring acdbSymbolName(AcDbObjectId record) {
  auto* rec = AcDbSymbolTableRecord::cast(acdbObjectOf(record));
  return rec ? rec->nameRef() : std::wstring();
}

// Calls findNamed rather than getAt, because getAt demands a table open for read.
AcDbObjectId acdbSymbolLookup(AcDbObjectId table, const wchar_t* name) {
  auto* t = AcDbSymbolTable::cast(acdbObjectOf(table));
  if (!t || !name) return AcDbObjectId::kNull;
  AcDbObjectId id;
  return t->findNamed(name, false, id) ? id : AcDbObjectId::kNull;
}

// ---- table

AcRxClass* AcDbSymbolTable::recordClass() const { return AcDbSymbolTableRecord::desc(); }

// AcDbSymbolTableOf casts the result to its own iterator type, so an override must return that
// kind.
AcDbSymbolTableIterator* AcDbSymbolTable::makeIterator(std::vector<AcDbObjectId> ids) const {
  return new AcDbSymbolTableIterator(std::move(ids));
}

bool AcDbSymbolTable::findNamed(const wchar_t* name, bool getErased, AcDbObjectId& id) const {
  AcDbObjectId erasedMatch;
  for (AcDbObjectId rid : byName_.named(records_, name)) {
    auto* rec = AcDbSymbolTableRecord::cast(acdbObjectOf(rid));
    if (!rec || !acdbNamesEqual(rec->nameRef().c_str(), name)) continue;
    if (!rid.isErased()) {
      id = rid;
      return true;
    }
    // An erased match is only held in reserve, as a live record of the same name may still follow.
    if (getErased && erasedMatch.isNull()) erasedMatch = rid;
  }
  if (erasedMatch.isNull()) return false;
  id = erasedMatch;
  return true;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const wchar_t* name, AcDbObjectId& id,
                                         bool getErased) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!name) return Acad::eInvalidInput;
  return findNamed(name, getErased, id) ? Acad::eOk : Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const wchar_t* name, AcDbSymbolTableRecord*& record,
                                         AcDb::OpenMode mode, bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = getAt(name, id, openErased); es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}

// Also false when the name is null or the table is not open for read.
bool AcDbSymbolTable::has(const wchar_t* name) const {
  AcDbObjectId id;
  return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const {
  if (assertReadEnabled() != Acad::eOk || id.isErased()) return false;
  for (AcDbObjectId rid : records_)
    if (rid == id) return true;
  return false;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
  AcDbObjectId id;
  return add(id, record);
}

// The refusals come before addAcDbObject, so a refused record enters neither the database nor the
// table.
Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record) {
  if (!record) return Acad::eNullObjectPointer;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (!database()) return Acad::eNoDatabase;
  if (record->isDBRO()) return Acad::eAlreadyInDb;
  if (!record->isKindOf(recordClass())) return Acad::eWrongObjectType;
  if (record->nameRef().empty()) return Acad::eInvalidSymbolTableName;
  // Anonymous blocks are all named "*U": a name taken already gets the first free number.
  if (record->nameRef() == L"*U" && has(L"*U")) {
    // With *U and *U1 taken, n = 1 gives the taken *U1 and n = 2 gives *U2, which ends the loop.
    std::wstring numbered;
    for (int n = 1; numbered.empty() || has(numbered.c_str()); ++n)
      numbered = L"*U" + std::to_wstring(n);
    if (Acad::ErrorStatus es = record->setName(numbered.c_str()); es != Acad::eOk) return es;
  }
  // Erased records do not count, so the name of an erased one can be used again.
  if (has(record->nameRef().c_str())) return Acad::eDuplicateKey;
  if (Acad::ErrorStatus es = database()->addAcDbObject(id, record); es != Acad::eOk) return es;
  record->setOwnerId(objectId());
  records_.push_back(id);
  byName_.added(records_, id, record->nameRef());
  // Runs last, so an override finds the record with its id, owner and table entry in place.
  completeAddedRecord(record);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const {
  iterator = nullptr;
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  iterator = makeIterator(records_);
  iterator->start(atBeginning, skipDeleted);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  // Counts the ids to be written, not always just live ones: of 5 records with one erased, a file
  // gets 4 and any other filer all 5. Both loops need the same test, because dwgInFields reads as
  // many ids as the count says.
  Adesk::UInt32 live = 0;
  bool file = filer->filerType() == AcDb::kFileFiler;
  for (AcDbObjectId id : records_)
    if (!file || !id.isErased()) ++live;
  filer->writeUInt32(live);
  for (AcDbObjectId id : records_)
    if (!file || !id.isErased()) filer->writeHardOwnershipId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  records_.clear();
  byName_.forget();
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  // The status test ends the loop when the filer fails before the count is reached. Null ids are
  // dropped, so the list may be shorter than the count.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbHardOwnershipId id;
    if (filer->readHardOwnershipId(&id) == Acad::eOk && !id.isNull()) records_.push_back(id);
  }
  return filer->filerStatus();
}

// ---- record

namespace {
bool isValidName(const wchar_t* name) {
  if (!name || !*name) return false;
  for (const wchar_t* p = name; *p; ++p)
    if (std::wcschr(L"<>/\\\":;?*|,=`", *p) || *p < 0x20) return false;
  return true;
}
}  // namespace

Acad::ErrorStatus AcDbSymbolTableRecord::getName(wchar_t*& name) const {
  name = nullptr;
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  name = new wchar_t[name_.size() + 1];
  std::wmemcpy(name, name_.c_str(), name_.size() + 1);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const wchar_t*& name) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  name = name_.c_str();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(std::wstring& name) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  name = name_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const wchar_t* name) {
  // Anonymous block names (*U, *Model_Space) are the database's own and pass here.
  bool anonymous = name && name[0] == L'*' && isValidName(name + 1);
  // Only one leading * is let through: *Model_Space passes, a bare * or **U does not.
  if (!anonymous && !isValidName(name)) return Acad::eInvalidSymbolTableName;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // A record without an owner finds no table here, and its duplicate test is left to add. Finding
  // the record itself is fine, so a name can change in case only.
  AcDbObjectId other = acdbSymbolLookup(ownerId(), name);
  if (!other.isNull() && other != objectId()) return Acad::eDuplicateKey;
  name_ = name;
  // A record with no owner is in no table yet, so no index has to learn of the change.
  if (!ownerId().isNull()) SymbolNameIndex::recordRenamed();
  return Acad::eOk;
}

bool AcDbSymbolTableRecord::isDependent() const {
  // setName refuses the bar, so such names arrive through dwgInFields, which stores the name
  // without calling setName.
  return assertReadEnabled() == Acad::eOk && name_.find(L'|') != std::wstring::npos;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(name_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  // A record of a database whose name the fields change (restored, read again) leaves its
  // table's index behind; a fresh copy, as a clone reads, belongs to no table yet.
  const std::wstring before = name_;
  filer->readString(&name_);
  if (!objectId().isNull() && name_ != before) SymbolNameIndex::recordRenamed();
  return filer->filerStatus();
}

// ---- iterator

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  // An empty list gives 0 or -1, and done() reports both as the end; pos_ is signed for that -1.
  pos_ = atBeginning ? 0 : static_cast<long>(ids_.size()) - 1;
  if (skipDeleted) skipErased(atBeginning);
}

bool AcDbSymbolTableIterator::done() const {
  return pos_ < 0 || pos_ >= static_cast<long>(ids_.size());
}

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  // An iterator past either end stays there until start or seek sets it again.
  if (done()) return;
  pos_ += forward ? 1 : -1;
  if (skipDeleted) skipErased(forward);
}

void AcDbSymbolTableIterator::skipErased(bool forward) {
  while (!done() && ids_[pos_].isErased()) pos_ += forward ? 1 : -1;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = ids_[pos_];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record,
                                                     AcDb::OpenMode mode, bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = getRecordId(id); es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}

// Stops on an erased record too, and leaves the position alone when the id is not in the list.
Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id) {
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] == id) {
      pos_ = static_cast<long>(i);
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}
