/*
 * Reads and writes the view kept in the viewport record "*Active" and in the objects under its
 * extension dictionary. Direction, target, twist and lens stand in the record itself; perspective
 * and the names of the visual style and background stand in an AcDbViewLook, and the sun has an
 * entry of its own. Reading adds nothing and keeps a default for what is missing, while the
 * setters go through changeActive or changeLook, which add a missing record or look first. Style
 * and background are filed by name, so keyOf turns an id into its key on writing and namedEntry
 * turns it back on reading.
 */
#include "host/db/active_view.h"

#include "host/db/background.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/nameddictionary.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/view_look.h"
#include "host/db/visualstyle.h"

namespace {

constexpr const wchar_t* kActive = L"*Active";

// On success the record comes back open in the given mode and the caller has to see to its
// closing; the callers hand it to an Opened. The table itself is open only during the call.
Acad::ErrorStatus openActive(AcDbDatabase* database, AcDb::OpenMode mode,
                             AcDbViewportTableRecord*& record) {
  record = nullptr;
  if (!database) return Acad::eNullObjectPointer;
  Opened<AcDbViewportTable> table(database->viewportTableId(), AcDb::kForRead);
  if (!table) return table.status();
  return table->getAt(kActive, record, mode);
}

// A drawing read from a file that lacked the record gets one.
Acad::ErrorStatus openOrAddActive(AcDbDatabase* database, AcDbViewportTableRecord*& record) {
  const Acad::ErrorStatus es = openActive(database, AcDb::kForWrite, record);
  // Only a missing key leads on to adding. Success and other errors return here, among them the
  // one for a null database, so the lines below can use the pointer.
  if (es != Acad::eKeyNotFound) return es;
  Opened<AcDbViewportTable> table(database->viewportTableId(), AcDb::kForWrite);
  if (!table) return table.status();
  auto* added = new AcDbViewportTableRecord;
  added->setName(kActive);
  // Until add succeeds the record belongs to this function, which must delete it on failure.
  // Afterwards it is the table's, and it goes back to the caller still open.
  if (Acad::ErrorStatus addEs = table->add(added); addEs != Acad::eOk) {
    delete added;
    return addEs;
  }
  record = added;
  return Acad::eOk;
}

// The entry of a dictionary of the named-object dictionary; null when either is missing.
AcDbObjectId namedEntry(AcDbDatabase* database, const wchar_t* dictionaryName,
                        const std::wstring& key) {
  AcDbObjectId dictionaryId, id;
  if (key.empty() ||
      acdbNamedDictionary(database, dictionaryName, false, dictionaryId) != Acad::eOk)
    return id;
  Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
  if (dictionary) dictionary->getAt(key.c_str(), id);
  return id;
}

// The key an object stands under in its dictionary (empty for none).
std::wstring keyOf(AcDbObjectId id) {
  // The key is found through the owner: the object is opened for its ownerId, then that dictionary
  // is asked for the name. A null id and an object without such an owner both give an empty key,
  // so the setters test isNull to tell them apart.
  Opened<AcDbObject> object(id, AcDb::kForRead);
  if (!object) return {};
  Opened<AcDbDictionary> dictionary(object->ownerId(), AcDb::kForRead);
  std::wstring key;
  if (dictionary) dictionary->nameAt(id, key);
  return key;
}

// The record's extension dictionary, made when missing.
Acad::ErrorStatus lookDictionary(AcDbViewportTableRecord& record, AcDbObjectId& id) {
  // The id is read from the record again afterwards, as creating the dictionary answers only a
  // status.
  if (record.extensionDictionary().isNull())
    if (Acad::ErrorStatus es = record.createExtensionDictionary(); es != Acad::eOk) return es;
  id = record.extensionDictionary();
  return Acad::eOk;
}

// The look of the view, added to the record when it has none, for write.
Acad::ErrorStatus openLook(AcDbViewportTableRecord& record, AcDbViewLook*& look) {
  AcDbObjectId dictionaryId;
  if (Acad::ErrorStatus es = lookDictionary(record, dictionaryId); es != Acad::eOk) return es;
  Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
  if (!dictionary) return dictionary.status();
  AcDbObject* found = nullptr;
  if (dictionary->getAt(PXA_VIEW_LOOK_KEY, found, AcDb::kForWrite) == Acad::eOk) {
    look = AcDbViewLook::cast(found);
    if (look) return Acad::eOk;
    // An entry of another type was opened for write by getAt and has to be closed here; the cast
    // has already left look null.
    found->close();
    return Acad::eWrongObjectType;
  }
  look = new AcDbViewLook;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = dictionary->setAt(PXA_VIEW_LOOK_KEY, look, id); es != Acad::eOk) {
    // A look that the dictionary did not take is still owned here. It is deleted and the pointer
    // cleared, so the caller never holds a dead object.
    delete look;
    look = nullptr;
    return es;
  }
  return Acad::eOk;
}

// Opens (or adds) the record for write and hands it to change.
template <class Change>
Acad::ErrorStatus changeActive(AcDbDatabase* database, Change change) {
  AcDbViewportTableRecord* open = nullptr;
  if (Acad::ErrorStatus es = openOrAddActive(database, open); es != Acad::eOk) return es;
  Opened<AcDbViewportTableRecord> record(open);
  return change(*record.get());
}

// Opens the look of the record "*Active" for write and hands it to change.
template <class Change>
Acad::ErrorStatus changeLook(AcDbDatabase* database, Change change) {
  // The record stays open around the look, and change gets both. It must return an
  // Acad::ErrorStatus, since the two returns of this lambda have to agree in type.
  return changeActive(database, [&](AcDbViewportTableRecord& record) {
    AcDbViewLook* open = nullptr;
    if (Acad::ErrorStatus es = openLook(record, open); es != Acad::eOk) return es;
    Opened<AcDbViewLook> look(open);
    return change(*look.get(), record);
  });
}

}  // namespace

bool AcDbActiveView::isPlan() const {
  // A zero direction counts as plan. Otherwise only the sense matters, not the length: (0, 0, 5)
  // is plan, (0, 0, -1) looks from below and is not. Twist plays no part.
  return direction.isZeroLength() || direction.isCodirectionalTo(AcGeVector3d::kZAxis);
}

AcDbActiveView acdbActiveView(AcDbDatabase* database) {
  AcDbActiveView view;
  AcDbViewportTableRecord* open = nullptr;
  if (openActive(database, AcDb::kForRead, open) != Acad::eOk) return view;
  Opened<AcDbViewportTableRecord> record(open);
  // A zero direction or a lens that is not positive in the record leaves the default, the Z axis
  // or 50, so the result can be passed to acdbSetActiveView.
  if (!record->viewDirection().isZeroLength()) view.direction = record->viewDirection();
  view.target = record->target();
  view.twist = record->viewTwist();
  if (record->lensLength() > 0) view.lensLength = record->lensLength();
  Opened<AcDbDictionary> dictionary(record->extensionDictionary(), AcDb::kForRead);
  if (!dictionary) return view;
  dictionary->getAt(PXA_VIEW_SUN_KEY, view.sun);
  AcDbObjectId lookId;
  dictionary->getAt(PXA_VIEW_LOOK_KEY, lookId);
  if (Opened<AcDbViewLook> look(lookId, AcDb::kForRead); look) {
    view.perspective = look->perspective();
    // The look holds names, so a style or background that has since left its dictionary reads as
    // null.
    view.visualStyle = namedEntry(database, ACAD_VISUALSTYLE_DICTIONARY, look->visualStyle());
    view.background = namedEntry(database, ACAD_BACKGROUND_DICTIONARY, look->background());
  }
  return view;
}

Acad::ErrorStatus acdbSetActiveView(AcDbDatabase* database, const AcDbActiveView& view) {
  // Written as a negation, the lens test refuses NaN as well, which "<= 0" would let through.
  if (view.direction.isZeroLength() || !(view.lensLength > 0)) return Acad::eInvalidInput;
  if (!database) return Acad::eNullObjectPointer;
  Acad::ErrorStatus es = changeActive(database, [&](AcDbViewportTableRecord& record) {
    record.setViewDirection(view.direction);
    record.setTarget(view.target);
    record.setViewTwist(view.twist);
    return record.setLensLength(view.lensLength);
  });
  // The record is closed again by now, so the stored view can be read back. The look is touched
  // only when perspective differs: a parallel view set on a drawing without a look does not create
  // one. The style, sun and background in view are not stored here; they have their own setters.
  if (es != Acad::eOk || view.perspective == acdbActiveView(database).perspective) return es;
  return changeLook(database, [&](AcDbViewLook& look, AcDbViewportTableRecord&) {
    return look.setPerspective(view.perspective);
  });
}

Acad::ErrorStatus acdbSetActiveVisualStyle(AcDbDatabase* database, AcDbObjectId style) {
  const std::wstring name = keyOf(style);
  // A null id passes with an empty name, which clears the style. An id that is not null but has no
  // key cannot be filed by name and is refused before anything is changed.
  if (!style.isNull() && name.empty()) return Acad::eInvalidInput;
  return changeLook(database, [&](AcDbViewLook& look, AcDbViewportTableRecord&) {
    return look.setVisualStyle(name);
  });
}

Acad::ErrorStatus acdbSetActiveBackground(AcDbDatabase* database, AcDbObjectId background) {
  const std::wstring name = keyOf(background);
  if (!background.isNull() && name.empty()) return Acad::eInvalidInput;
  return changeLook(database, [&](AcDbViewLook& look, AcDbViewportTableRecord&) {
    return look.setBackground(name);
  });
}

// The sun goes straight into the record's extension dictionary, with no look needed, and id
// receives its new object id. Errors from opening the record or dictionary return before setAt,
// with the sun untouched.
Acad::ErrorStatus acdbSetActiveSun(AcDbDatabase* database, AcDbObject* sun, AcDbObjectId& id) {
  if (!sun) return Acad::eNullObjectPointer;
  return changeActive(database, [&](AcDbViewportTableRecord& record) {
    AcDbObjectId dictionaryId;
    if (Acad::ErrorStatus es = lookDictionary(record, dictionaryId); es != Acad::eOk) return es;
    Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
    if (!dictionary) return dictionary.status();
    return dictionary->setAt(PXA_VIEW_SUN_KEY, sun, id);  // the sun it had goes
  });
}
