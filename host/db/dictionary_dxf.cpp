// DXF filing of dictionaries (their entries by name and handle) and xrecords (their groups).
#include <cwchar>

#include "host/db/dictionary.h"
#include "host/db/dxf_fields.h"
#include "host/db/filer/resbuf_filing.h"
#include "host/db/xrecord.h"

Acad::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbDictionary");
  filer->writeInt16(281, 1);  // duplicate names keep the existing entry
  for (const Entry& entry : entries_) {
    if (entry.id.isNull() || entry.id.isErased()) continue;
    filer->writeItem(AcDb::kDxfXTextString, entry.name.c_str());
    filer->writeObjectId(350, entry.id);
  }
  return filer->filerStatus();
}

// The groups after the marker and the cloning flag are the record's data. Groups that name
// objects by handle are left out: the handles of the file are not this database's.
Acad::ErrorStatus AcDbXrecord::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  while (!filer->atEndOfObject() && !filer->atSubclassData(L"AcDbXrecord")) {
    resbuf skipped{};
    if (Acad::ErrorStatus es = filer->readResBuf(&skipped); es != Acad::eOk) return es;
    AcDbDxfFiler::releaseValue(skipped);
  }
  bool first = true;
  resbuf* head = nullptr;
  resbuf** tail = &head;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    bool cloningFlag = first && group.restype == 280;
    first = false;
    ResbufValueKind kind = acutResbufValueKind(group.restype);
    if (cloningFlag || kind == ResbufValueKind::None || kind == ResbufValueKind::Name)
      return Acad::eOk;
    resbuf* copy = acdbCopyResbufChain(&group);
    if (!copy) return Acad::eOutOfMemory;
    *tail = copy;
    tail = &copy->rbnext;
    return Acad::eOk;
  });
  if (es == Acad::eOk) {
    acutRelRb(data_);
    data_ = head;
  } else {
    acutRelRb(head);
  }
  return es;
}

Acad::ErrorStatus AcDbXrecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbXrecord");
  filer->writeInt16(280, 1);
  for (const resbuf* rb = data_; rb; rb = rb->rbnext) {
    // Only DXF group codes can be written; object names go out as the handles they name.
    if (rb->restype < 1 || rb->restype > 1071 || rb->restype == 100) return Acad::eInvalidResBuf;
    if (acutResbufValueKind(rb->restype) == ResbufValueKind::Name) {
      AcDbObjectId id;
      acdbGetObjectId(id, rb->resval.rlname);
      filer->writeObjectId(rb->restype, id);
    } else {
      filer->writeResBuf(*rb);
    }
  }
  return filer->filerStatus();
}
