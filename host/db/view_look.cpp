/*
 * Files a view's perspective flag and the names of its visual style and background, as a versioned
 * sequence for drawing filers and as groups 290, 1 and 2 for DXF.
 */
#include "host/db/view_look.h"

#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"

PXA_RX_DEFINE_MEMBERS(AcDbViewLook, AcDbObject, 0, 0, 0, L"PXA_VIEWLOOK", nullptr)

namespace {
// An item added to the drawing filing needs a higher number here, so that readers knowing only the
// old layout refuse it.
constexpr Adesk::UInt16 kViewLookVersion = 1;
}  // namespace

Acad::ErrorStatus AcDbViewLook::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kViewLookVersion);
  filer->writeBoolean(perspective_);
  filer->writeString(visualStyle_);
  filer->writeString(background_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewLook::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // A newer layout is refused before any field is changed.
  if (version > kViewLookVersion) return Acad::eMakeMeProxy;
  // The reads must keep the order of dwgOutFields, as the items carry no tags.
  filer->readBoolean(&perspective_);
  filer->readString(&visualStyle_);
  filer->readString(&background_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewLook::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbViewLook");
  filer->writeBool(290, perspective_);
  filer->writeItem(1, visualStyle_.c_str());
  filer->writeItem(2, background_.c_str());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewLook::dxfInFields(AcDbDxfFiler* filer) {
  // The groups are assigned straight to the fields, so the write check is made once here.
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    const wchar_t* text = group.resval.rstring ? group.resval.rstring : L"";
    // A group that is absent leaves its field unchanged, and an unknown one is passed over.
    switch (group.restype) {
      case 290: perspective_ = group.resval.rint != 0; break;
      case 1: visualStyle_ = text; break;
      case 2: background_ = text; break;
      default: break;
    }
    return Acad::eOk;
  });
}
