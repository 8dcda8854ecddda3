#include "host/db/unmodeled_entity.h"

#include "host/db/dxfgroups.h"
#include "host/db/extents.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/listing.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

// No DXF name: the reader makes one for any name that no class has.
PXA_RX_DEFINE_MEMBERS(AcDbUnmodeledEntity, AcDbEntity, 0, 0, 0, L"", nullptr)

namespace {
constexpr Adesk::Int16 kUnmodeledRecordVersion = 1;

bool isPointGroup(int code) { return code >= 10 && code <= 18; }
}  // namespace

AcDbUnmodeledEntity::~AcDbUnmodeledEntity() = default;

bool AcDbUnmodeledEntity::pointExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  bool any = false;
  for (const resbuf* rb = groups_.get(); rb; rb = rb->rbnext) {
    if (!isPointGroup(rb->restype)) continue;
    extents.addPoint(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]));
    any = true;
  }
  return any;
}

bool AcDbUnmodeledEntity::subWorldDraw(AcGiWorldDraw* mode) {
  AcDbExtents box;
  if (!pointExtents(box)) return true;
  AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
  AcGePoint3d corners[5] = {lo, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}, lo};
  mode->geometry().polyline(5, corners);
  return true;
}

Acad::ErrorStatus AcDbUnmodeledEntity::subGetGeomExtents(AcDbExtents& extents) const {
  return pointExtents(extents) ? Acad::eOk : Acad::eInvalidExtents;
}

Acad::ErrorStatus AcDbUnmodeledEntity::subTransformBy(const AcGeMatrix3d&) {
  return Acad::eNotApplicable;
}

void AcDbUnmodeledEntity::subList() const {
  AcDbEntity::subList();
  acdbListText(L"kept as read:", dxfName_);
  AcDbExtents box;
  if (pointExtents(box)) {
    acdbListPoint(L"lower corner", box.minPoint());
    acdbListPoint(L"upper corner", box.maxPoint());
  }
}

Acad::ErrorStatus AcDbUnmodeledEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kUnmodeledRecordVersion);
  filer->writeString(dxfName_);
  return groups_.dwgOut(filer);
}

Acad::ErrorStatus AcDbUnmodeledEntity::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int16 version = 0;
  filer->readInt16(&version);
  if (version > kUnmodeledRecordVersion) return Acad::eMakeMeProxy;
  filer->readString(&dxfName_);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return groups_.dwgIn(filer);
}

Acad::ErrorStatus AcDbUnmodeledEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  return groups_.write(filer);
}

// The entity's common groups are taken as any entity takes them; the rest are kept in order.
Acad::ErrorStatus AcDbUnmodeledEntity::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return groups_.read(filer, [&](const resbuf& group) {
    return group.restype == AcDb::kDxfSubclass
               ? std::wstring(group.resval.rstring ? group.resval.rstring : L"") == L"AcDbEntity"
               : dxfInEntityGroup(filer, group);
  });
}
