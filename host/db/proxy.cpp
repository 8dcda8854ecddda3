/*
 * Holds a proxy's original class description and its record as raw bytes, and files both without
 * interpreting the record. The object and entity proxies share one pair of helpers, so their filed
 * form is the same. Callers that need the original data of either kind get it through a single
 * lookup.
 */
#include "host/db/proxy.h"

#include "host/db/filer/dwgfiler.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, 0, 0, 0, L"ACAD_PROXY_OBJECT", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbProxyEnt, AcDbEntity, 0, 0, 0, L"ACAD_PROXY_ENTITY", nullptr)

namespace {
// Other filers (copies, undo) carry the class and the record as one chunk each.
Acad::ErrorStatus writeOriginal(AcDbDwgFiler* filer, const AcDbFiledClass& cls,
                                const std::vector<unsigned char>& record) {
  // The values carry no tags here, so readOriginal must read them in exactly this order and with
  // the same types; a field added to one side has to be added to the other.
  filer->writeString(cls.name);
  filer->writeString(cls.dxfName);
  filer->writeString(cls.appName);
  filer->writeUInt32(cls.dwgVersion);
  filer->writeUInt32(cls.maintenanceVersion);
  filer->writeUInt32(cls.proxyFlags);
  filer->writeBoolean(cls.isEntity);
  filer->writeBinaryChunk(record.data(), record.size());
  return filer->filerStatus();
}

Acad::ErrorStatus readOriginal(AcDbDwgFiler* filer, AcDbFiledClass& cls,
                               std::vector<unsigned char>& record) {
  filer->readString(&cls.name);
  filer->readString(&cls.dxfName);
  filer->readString(&cls.appName);
  filer->readUInt32(&cls.dwgVersion);
  filer->readUInt32(&cls.maintenanceVersion);
  filer->readUInt32(&cls.proxyFlags);
  filer->readBoolean(&cls.isEntity);
  filer->readBinaryChunk(&record);
  // The status is looked at only after the last read, so on an error the class and record may
  // already be partly replaced.
  return filer->filerStatus();
}
}  // namespace

// Both arguments come by value and are moved on, so a caller that moves its record in avoids
// copying the bytes.
void AcDbProxyObject::setOriginal(AcDbFiledClass cls, std::vector<unsigned char> record) {
  class_ = std::move(cls);
  record_ = std::move(record);
}

Acad::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return writeOriginal(filer, class_, record_);
}

Acad::ErrorStatus AcDbProxyObject::dwgInFields(AcDbDwgFiler* filer) {
  // Checked before any read, so a refused call leaves the stored class and record as they were.
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return readOriginal(filer, class_, record_);
}

void AcDbProxyEnt::setOriginal(AcDbFiledClass cls, std::vector<unsigned char> record) {
  class_ = std::move(cls);
  record_ = std::move(record);
}

Acad::ErrorStatus AcDbProxyEnt::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return writeOriginal(filer, class_, record_);
}

Acad::ErrorStatus AcDbProxyEnt::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return readOriginal(filer, class_, record_);
}

// Tries the object proxy first, then the entity proxy. The results point at what the proxy's
// accessors refer to, not at new copies, so the caller has nothing to free. For any other object
// it returns false and leaves both outputs untouched.
bool acdbProxyOriginal(const AcDbObject* object, const AcDbFiledClass*& cls,
                       const std::vector<unsigned char>*& record) {
  if (auto* p = AcDbProxyObject::cast(object)) {
    cls = &p->originalClass();
    record = &p->record();
    return true;
  }
  if (auto* p = AcDbProxyEnt::cast(object)) {
    cls = &p->originalClass();
    record = &p->record();
    return true;
  }
  return false;
}
