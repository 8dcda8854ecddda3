/*
 * Keeps named objects in a plain vector in filing order, and searches it linearly on each lookup.
 * Erasing an object does not take its entry out: lookups by name, counts and iteration test the id
 * and pass over erased ones, while undo and copy filing still carry them. Filing an object makes
 * the dictionary its owner and erases whatever live object held the name; removing an entry clears
 * the owner but leaves the object alive. The iterator works on its own copy of the entries.
 */
#include "host/db/dictionary.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/db/database.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/group.h"
#include "host/db/stub.h"
#include "host/db/symboltable.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, 0, 0, 0, L"DICTIONARY", nullptr)

namespace {

// The number n of a live entry named "*An" (any case, no leading zero), or 0.
std::size_t anonymousNumber(const AcDbDictionary::Entry& e, std::size_t limit) {
  const std::wstring& name = e.name;
  // The shortest name that counts is "*A1"; "*A" alone and "*A01" give 0.
  if (name.size() < 3 || name[0] != L'*' || (name[1] != L'A' && name[1] != L'a') || name[2] == L'0')
    return 0;
  std::size_t n = 0;
  for (std::size_t i = 2; i < name.size(); ++i) {
    if (name[i] < L'0' || name[i] > L'9') return 0;
    n = n * 10 + static_cast<std::size_t>(name[i] - L'0');
    // Stopping at the limit also keeps n from overflowing on a long run of digits; a number that
    // high cannot change which one is free first.
    if (n > limit) return 0;
  }
  return e.id.isErased() ? 0 : n;
}

// The first of "*A1", "*A2", ... that no live entry holds, in one pass over the entries.
std::wstring firstFreeAnonymousName(const std::vector<AcDbDictionary::Entry>& entries) {
  // With k entries at most k numbers are held, so one of 1 to k + 1 is free and the search below
  // must end inside the vector. Slot 0 collects the entries that have no such number. For "*A1",
  // "*A3" and "X" the vector has 5 slots and the result is "*A2".
  std::vector<bool> taken(entries.size() + 2, false);
  for (const AcDbDictionary::Entry& e : entries)
    taken[anonymousNumber(e, entries.size() + 1)] = true;
  std::size_t n = 1;
  while (taken[n]) ++n;
  return L"*A" + std::to_wstring(n);
}

}  // namespace

const AcDbDictionary::Entry* AcDbDictionary::find(const wchar_t* name) const {
  if (!name) return nullptr;
  // Erasure is asked of the id at each lookup, so a name frees itself as soon as its object is
  // erased, with the entry still in place.
  for (const Entry& e : entries_)
    if (!e.id.isErased() && acdbNamesEqual(e.name.c_str(), name)) return &e;
  return nullptr;
}

Acad::ErrorStatus AcDbDictionary::getAt(const wchar_t* name, AcDbObjectId& id) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  const Entry* e = find(name);
  if (!e) return Acad::eKeyNotFound;
  id = e->id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const wchar_t* name, AcDbObject*& object,
                                        AcDb::OpenMode mode) const {
  object = nullptr;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = getAt(name, id); es != Acad::eOk) return es;
  return acdbOpenAcDbObject(object, id, mode);
}

bool AcDbDictionary::has(const wchar_t* name) const {
  return assertReadEnabled() == Acad::eOk && find(name) != nullptr;
}

bool AcDbDictionary::has(AcDbObjectId id) const {
  std::wstring name;
  // nameAt also finds erased entries, so erasure has to be tested here.
  return !id.isErased() && nameAt(id, name) == Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, std::wstring& name) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  for (const Entry& e : entries_)
    if (e.id == id) {
      name = e.name;
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

int AcDbDictionary::numEntries() const {
  if (assertReadEnabled() != Acad::eOk) return 0;
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [](const Entry& e) { return !e.id.isErased(); }));
}

Acad::ErrorStatus AcDbDictionary::setAt(const wchar_t* name, AcDbObject* object, AcDbObjectId& id) {
  if (!object) return Acad::eNullObjectPointer;
  // An empty name is refused before anything is changed.
  if (!name || !*name) return Acad::eInvalidKey;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // A group filed under "*" is anonymous: it takes the first free name "*A1", "*A2", ...
  std::wstring anonymousName;
  if (std::wstring_view(name) == L"*" && AcDbGroup::cast(object)) {
    anonymousName = firstFreeAnonymousName(entries_);
    // The group is marked anonymous before it is filed, and a failure here leaves the entries
    // untouched.
    if (Acad::ErrorStatus es = AcDbGroup::cast(object)->setAnonymous(); es != Acad::eOk) return es;
    name = anonymousName.c_str();
  }
  AcDbDatabase* db = database();
  if (!db) return Acad::eNoDatabase;
  // An object that already lives in a database can only be filed in a dictionary of that same
  // database.
  if (object->isDBRO() && object->database() != db) return Acad::eWrongDatabase;
  if (object->objectId() == objectId()) return Acad::eSelfReference;
  AcDbObjectId replaced;
  if (const Entry* e = find(name)) {
    // Filing an object again under its own name does nothing. Without this exit the replacing
    // steps below would erase the object being filed.
    if (e->id == object->objectId()) {
      id = e->id;
      return Acad::eOk;
    }
    replaced = e->id;
  }
  // Only a new object is added to the database, which yields its id; a resident one keeps the id
  // it has.
  if (!object->isDBRO()) {
    if (Acad::ErrorStatus es = db->addAcDbObject(id, object); es != Acad::eOk) return es;
  } else {
    id = object->objectId();
  }
  object->ownerId_ = objectId();
  if (!replaced.isNull()) {
    AcDbObject* old = nullptr;
    if (acdbOpenAcDbObject(old, replaced, AcDb::kForWrite) == Acad::eOk) {
      old->erase();
      old->close();
    }
    // The replaced entry's slot is reused, so the order of the entries stays. The name is written
    // too, since the new spelling may differ in case.
    for (Entry& e : entries_)
      if (e.id == replaced) {
        e.id = id;
        e.name = name;
        return Acad::eOk;
      }
  }
  entries_.push_back({name, id});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const wchar_t* name) {
  AcDbObjectId id;
  return remove(name, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const wchar_t* name, AcDbObjectId& id) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  const Entry* e = find(name);
  if (!e) return Acad::eKeyNotFound;
  // The id is copied out before the removal, because e points into entries_ and does not survive
  // the erase.
  id = e->id;
  return remove(id);
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
  if (it == entries_.end()) return Acad::eKeyNotFound;
  entries_.erase(it);
  // The owner is cleared directly on the object, without opening it; an id that yields no object
  // is passed over.
  if (AcDbObject* obj = acdbObjectOf(id)) obj->ownerId_ = AcDbObjectId::kNull;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::setName(const wchar_t* oldName, const wchar_t* newName) {
  if (!newName || !*newName) return Acad::eInvalidKey;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  const Entry* e = find(oldName);
  if (!e) return Acad::eKeyNotFound;
  const Entry* clash = find(newName);
  // A clash with the entry itself is allowed, so "walls" can be renamed to "Walls".
  if (clash && clash != e) return Acad::eDuplicateKey;
  const_cast<Entry*>(e)->name = newName;
  return Acad::eOk;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const {
  if (assertReadEnabled() != Acad::eOk) return nullptr;
  // The iterator takes a copy of the entries, so filing or removing during a walk does not disturb
  // it. Objects erased meanwhile are still skipped, as their ids are asked at each step.
  return new AcDbDictionaryIterator(entries_);
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  // Only a drawing file leaves erased entries out; other filers, such as undo, get them all. The
  // count must follow the same test as the loop that writes, or the reader would lose its place.
  bool file = filer->filerType() == AcDb::kFileFiler;
  Adesk::UInt32 live = 0;
  for (const Entry& e : entries_)
    if (!file || !e.id.isErased()) ++live;
  filer->writeUInt32(live);
  for (const Entry& e : entries_) {
    if (file && e.id.isErased()) continue;
    filer->writeString(e.name);
    filer->writeHardOwnershipId(e.id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  entries_.clear();
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    Entry e;
    AcDbHardOwnershipId id;
    filer->readString(&e.name);
    // An entry whose id reads as null is dropped, so fewer entries than the stored count may
    // result.
    if (filer->readHardOwnershipId(&id) == Acad::eOk && !id.isNull()) {
      e.id = id;
      entries_.push_back(std::move(e));
    }
  }
  return filer->filerStatus();
}

AcDbDictionaryIterator::AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries)
    : entries_(std::move(entries)) {
  // The iterator stands on the first live entry from the start, so a loop tests done() first and
  // calls next() at its end.
  skipErased();
}

bool AcDbDictionaryIterator::next() {
  if (!done()) ++pos_;
  skipErased();
  return !done();
}

void AcDbDictionaryIterator::skipErased() {
  while (!done() && entries_[pos_].id.isErased()) ++pos_;
}

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& object,
                                                    AcDb::OpenMode mode) const {
  object = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenAcDbObject(object, entries_[pos_].id, mode);
}
