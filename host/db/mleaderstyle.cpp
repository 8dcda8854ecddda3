/*
 * Files a multileader style as a kept list of DXF groups and looks single values up in it on
 * demand. The DWG and DXF methods call the base class first and then pass the list through whole,
 * so groups without an accessor are carried along.
 */
#include "host/db/mleaderstyle.h"

#include "host/db/filer/dwgfiler.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbMLeaderStyle, AcDbObject, 0, 0, 0, L"MLEADERSTYLE", nullptr)

namespace {
constexpr Adesk::Int16 kMLeaderStyleRecordVersion = 1;

// The first match wins when a code repeats, and an empty list gives null.
const resbuf* firstOf(const resbuf* groups, int code) {
  for (const resbuf* rb = groups; rb; rb = rb->rbnext)
    if (rb->restype == code) return rb;
  return nullptr;
}
}  // namespace

AcDbMLeaderStyle::~AcDbMLeaderStyle() = default;

std::wstring AcDbMLeaderStyle::description() const {
  if (assertReadEnabled() != Acad::eOk) return {};
  const resbuf* group = firstOf(groups_.get(), 3);
  // A missing group and one without a string both give an empty text.
  return group && group->resval.rstring ? group->resval.rstring : L"";
}

double AcDbMLeaderStyle::realOf(int code, double otherwise) const {
  if (assertReadEnabled() != Acad::eOk) return otherwise;
  const resbuf* group = firstOf(groups_.get(), code);
  // The value is taken as a real without a check of its type, so pass only codes that hold reals.
  return group ? group->resval.rreal : otherwise;
}

Acad::ErrorStatus AcDbMLeaderStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kMLeaderStyleRecordVersion);
  return groups_.dwgOut(filer);
}

Acad::ErrorStatus AcDbMLeaderStyle::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int16 version = 0;
  filer->readInt16(&version);
  // A record from a newer version is refused before its groups are read, as their layout is not
  // known here.
  if (version > kMLeaderStyleRecordVersion) return Acad::eMakeMeProxy;
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return groups_.dwgIn(filer);
}

Acad::ErrorStatus AcDbMLeaderStyle::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  return groups_.write(filer);
}

Acad::ErrorStatus AcDbMLeaderStyle::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  return groups_.read(filer, [](const resbuf&) { return false; });
}
