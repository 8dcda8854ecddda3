// DXF filing of what every object has: its handle, reactors, extension dictionary and owner.
#include "host/db/dxf_fields.h"
#include "host/db/object.h"
#include "host/rx/rxclass.h"

// The groups before the first subclass marker are the reader's (handle and owner); an object
// read from DXF gets its own handle and owner from the database it is added to.
Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler*) { return assertWriteEnabled(); }

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  filer->writeItem(dxfHandleCode(), handle().text().c_str());
  if (std::vector<AcDbObjectId> reactors = getPersistentReactors(); !reactors.empty()) {
    filer->writeItem(102, L"{ACAD_REACTORS");
    for (AcDbObjectId reactor : reactors) filer->writeObjectId(AcDb::kDxfSoftPointerId, reactor);
    filer->writeItem(102, L"}");
  }
  if (AcDbObjectId dictionary = extensionDictionary(); !dictionary.isNull()) {
    filer->writeItem(102, L"{ACAD_XDICTIONARY");
    filer->writeObjectId(AcDb::kDxfHardOwnershipId, dictionary);
    filer->writeItem(102, L"}");
  }
  filer->writeObjectId(AcDb::kDxfSoftPointerId, ownerId());
  return filer->filerStatus();
}
