// AcdbPxaInfo: the object between a watermark and its hidden block record.
#include "host/db/filer/dwgfiler.h"
#include "host/db/opened.h"
#include "plandb/entities/drafting/watermark.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaInfo)

AcdbPxaInfo::AcdbPxaInfo() = default;
AcdbPxaInfo::~AcdbPxaInfo() = default;

AcDbHardOwnershipId AcdbPxaInfo::subEntId() const {
  assertReadEnabled();
  return m_subEntId;
}

Acad::ErrorStatus AcdbPxaInfo::setSubEntId(const AcDbHardOwnershipId& id) {
  return plandb::drafting::takeOwned(*this, m_subEntId, id);
}

// The owner of a wblock clone, then the owned block record; no version.
Acad::ErrorStatus AcdbPxaInfo::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  if (filer->filerType() == AcDb::kWblockCloneFiler)
    filer->writeHardPointerId(AcDbHardPointerId(ownerId()));
  filer->writeHardOwnershipId(m_subEntId);
  return filer->filerStatus();
}

Acad::ErrorStatus AcdbPxaInfo::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  if (filer->filerType() == AcDb::kWblockCloneFiler) {
    AcDbHardPointerId owner;
    filer->readHardPointerId(&owner);
  }
  AcDbHardOwnershipId block;
  if (filer->readHardOwnershipId(&block) == Acad::eOk) m_subEntId = block;
  return filer->filerStatus();
}

// Nothing of its own travels in DXF.
Acad::ErrorStatus AcdbPxaInfo::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  return AcDbObject::dxfOutFields(filer);
}

Acad::ErrorStatus AcdbPxaInfo::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  AcDbObject::dxfInFields(filer);
  return Acad::eOk;
}
