/*
 * Keeps an ordered list of entity ids with a description and two flags, and files them in DWG and
 * DXF form. Erased entities stay in the list and are filtered out when ids are handed out or
 * written. Both readers collect values in locals and assign the members at the end, so a failed
 * read does not leave them half changed. The group's name is not a member: it is the key under
 * which the owning dictionary holds the group. The free functions at the end reach that dictionary
 * from a database.
 */
#include "host/db/group.h"

#include <algorithm>
#include <memory>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_fields.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/nameddictionary.h"
#include "host/db/opened.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbGroup, AcDbObject, 0, 0, 0, L"GROUP", nullptr)

namespace {
constexpr Adesk::UInt16 kGroupVersion = 1;
}  // namespace

// A null description becomes empty text, since a std::wstring must not be built from a null
// pointer.
AcDbGroup::AcDbGroup(const wchar_t* description, bool selectable)
    : description_(description ? description : L""), selectable_(selectable) {}

// Looks up the group's own id in its owner. When the owner does not open as a dictionary, the key
// stays empty.
std::wstring AcDbGroup::name() const {
  std::wstring key;
  Opened<AcDbDictionary> owner(ownerId(), AcDb::kForRead);
  if (owner) owner->nameAt(objectId(), key);
  return key;
}

// The pointer refers to the member's own text, so it must not be used after the description
// changes or the group is gone.
const wchar_t* AcDbGroup::description() const {
  return assertReadEnabled() == Acad::eOk ? description_.c_str() : L"";
}

Acad::ErrorStatus AcDbGroup::setDescription(const wchar_t* description) {
  return writeField(description_, std::wstring(description ? description : L""));
}

Acad::ErrorStatus AcDbGroup::append(AcDbObjectId entity) {
  if (entity.isNull()) return Acad::eNullObjectId;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // A linear search keeps ids unique while the vector keeps the order of appending; a set would
  // lose that order.
  if (std::find(entities_.begin(), entities_.end(), entity) != entities_.end())
    return Acad::eDuplicateKey;
  entities_.push_back(entity);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::remove(AcDbObjectId entity) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  auto it = std::find(entities_.begin(), entities_.end(), entity);
  if (it == entities_.end()) return Acad::eNotInGroup;
  entities_.erase(it);
  return Acad::eOk;
}

// Searches the stored list unfiltered, so an erased entity still counts as held here although
// allEntityIds leaves it out.
bool AcDbGroup::has(AcDbObjectId entity) const {
  return assertReadEnabled() == Acad::eOk &&
         std::find(entities_.begin(), entities_.end(), entity) != entities_.end();
}

Adesk::UInt32 AcDbGroup::numEntities() const {
  AcDbObjectIdArray ids;
  return allEntityIds(ids);
}

Adesk::UInt32 AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const {
  ids.removeAll();
  if (assertReadEnabled() != Acad::eOk) return 0;
  // Erased ids are skipped, not removed from entities_, so an entity that is unerased shows up
  // again at its old place.
  for (AcDbObjectId id : entities_)
    if (!id.isErased()) ids.append(id);
  return static_cast<Adesk::UInt32>(ids.length());
}

Acad::ErrorStatus AcDbGroup::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kGroupVersion);
  filer->writeString(description_.c_str());
  filer->writeBool(selectable_);
  filer->writeBool(anonymous_);
  // The count has to match the ids that follow it, so the list is filtered first: three entities
  // with one erased write a 2 and then two ids.
  AcDbObjectIdArray live;
  allEntityIds(live);
  filer->writeUInt32(static_cast<Adesk::UInt32>(live.length()));
  for (AcDbObjectId id : live) filer->writeHardPointerId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // A record of a later version is turned away before its fields are read, because their layout is
  // unknown here.
  if (version > kGroupVersion) return Acad::eMakeMeProxy;
  std::wstring description;
  bool selectable = true, anonymous = false;
  Adesk::UInt32 count = 0;
  filer->readString(&description);
  filer->readBool(&selectable);
  filer->readBool(&anonymous);
  filer->readUInt32(&count);
  std::vector<AcDbObjectId> entities;
  // Each id is read before it is kept, so a count larger than the record stops at its end.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbHardPointerId id;
    // Null ids are dropped, so the group may end up with fewer entities than the count says.
    if (filer->readHardPointerId(&id) == Acad::eOk && !id.isNull()) entities.push_back(id);
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  description_ = std::move(description);
  selectable_ = selectable;
  anonymous_ = anonymous;
  entities_ = std::move(entities);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbGroup");
  filer->writeItem(300, description_.c_str());
  filer->writeItem(70, static_cast<Adesk::Int16>(anonymous_ ? 1 : 0));
  filer->writeItem(71, static_cast<Adesk::Int16>(selectable_ ? 1 : 0));
  for (AcDbObjectId id : entities_)
    if (!id.isErased()) filer->writeObjectId(340, id);
  return filer->filerStatus();
}

// Entities are named by handle: only those the drawing already has are taken.
Acad::ErrorStatus AcDbGroup::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  // Passes over the groups before this class's subclass marker, releasing the value of each one
  // read. Without a marker the loop stops at the end of the object.
  while (!filer->atEndOfObject() && !filer->atSubclassData(L"AcDbGroup")) {
    resbuf skipped{};
    if (Acad::ErrorStatus es = filer->readResBuf(&skipped); es != Acad::eOk) return es;
    AcDbDxfFiler::releaseValue(skipped);
  }
  std::wstring description;
  bool selectable = true, anonymous = false;
  std::vector<AcDbObjectId> entities;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 300:
        description = group.resval.rstring ? group.resval.rstring : L"";
        break;
      case 70: anonymous = group.resval.rint != 0; break;
      case 71: selectable = group.resval.rint != 0; break;
      case 340:
        if (AcDbObjectId id = dxfIdOfHandle(filer->database(), group.resval.rstring); !id.isNull())
          entities.push_back(id);
        break;
      default: break;
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  description_ = std::move(description);
  selectable_ = selectable;
  anonymous_ = anonymous;
  entities_ = std::move(entities);
  return Acad::eOk;
}

Acad::ErrorStatus acdbGetGroupDictionary(AcDbDatabase* db, AcDbDictionary*& dict,
                                         AcDb::OpenMode mode) {
  // Cleared first, so the caller holds null and not an old pointer when a return below comes
  // before the open.
  dict = nullptr;
  if (!db) return Acad::eNoDatabase;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = acdbNamedDictionary(db, ACAD_GROUP_DICTIONARY, true, id);
      es != Acad::eOk)
    return es;
  return acdbOpenObject(dict, id, mode);
}

AcDbObjectIdArray acdbGroupsOf(AcDbDatabase* db, AcDbObjectId entity) {
  AcDbObjectIdArray groups;
  AcDbObjectId dictId;
  // Passing false asks for the dictionary without making it, so a mere query leaves the drawing
  // unchanged; a drawing without groups gives an empty array.
  if (!db || acdbNamedDictionary(db, ACAD_GROUP_DICTIONARY, false, dictId) != Acad::eOk)
    return groups;
  Opened<AcDbDictionary> dict(dictId, AcDb::kForRead);
  if (!dict) return groups;
  std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator());
  for (; !it->done(); it->next()) {
    // An entry that does not open as a group is passed over and the search goes on.
    Opened<AcDbGroup> group(it->objectId(), AcDb::kForRead);
    if (group && group->has(entity)) groups.append(it->objectId());
  }
  return groups;
}
