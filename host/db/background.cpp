/*
 * Files a sky background, whose own data is a single reference to its sun, in binary form behind a
 * version number and in DXF under its subclass marker.
 */
#include "host/db/background.h"

#include "host/db/dxf_fields.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"

PXA_RX_DEFINE_MEMBERS(AcDbSkyBackground, AcDbObject, 0, 0, 0, L"SKYLIGHT_BACKGROUND", nullptr)

namespace {
constexpr Adesk::UInt16 kBackgroundVersion = 1;
}  // namespace

Acad::ErrorStatus AcDbSkyBackground::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kBackgroundVersion);
  // A soft pointer neither owns the sun nor keeps it from being purged.
  filer->writeSoftPointerId(sun_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSkyBackground::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // Leaving before the pointer is read keeps `sun_` as it was when the record comes from a newer
  // version.
  if (version > kBackgroundVersion) return Acad::eMakeMeProxy;
  filer->readSoftPointerId(&sun_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSkyBackground::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbSkyBackground");
  filer->writeObjectId(340, sun_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSkyBackground::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    // Other groups are passed over without an error, and if group 340 comes twice the later one
    // wins.
    if (group.restype == 340) sun_ = dxfObjectIdOf(filer, group);
    return Acad::eOk;
  });
}
