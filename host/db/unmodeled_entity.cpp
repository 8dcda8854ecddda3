/*
 * Keeps entities and objects whose DXF name has no class of its own, by holding their groups as
 * read and writing them out again. The base class files its part first; the DXF name, an optional
 * class record and the groups follow. An entity is shown and measured from the proxy graphics
 * among its groups or, failing that, from the box around its point groups. The functions at the
 * end let other code ask either kind for its name, class record and owned ids.
 */
#include "host/db/unmodeled_entity.h"

#include "host/db/dxfgroups.h"
#include "host/db/extents.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/listing.h"
#include "host/db/proxy_graphics.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/proxy_graphics.h"
#include "host/rx/rxclass.h"

// No DXF name: the reader makes one for any name that no class has.
PXA_RX_DEFINE_MEMBERS(AcDbUnmodeledEntity, AcDbEntity, 0, 0, 0, L"", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbUnmodeledObject, AcDbObject, 0, 0, 0, L"", nullptr)

namespace {
// 2: the CLASSES record of the kind.
constexpr Adesk::Int16 kUnmodeledRecordVersion = 2;

// Direction groups such as 210 lie outside this range, so they do not stretch the box.
bool isPointGroup(int code) { return code >= 10 && code <= 18; }

// A flag comes first, so a missing record takes a single bool. The order of the fields must stay
// the same as in readClassRecord.
void writeClassRecord(AcDbDwgFiler* filer, const std::optional<AcDbDxfClassRecord>& record) {
  filer->writeBool(record.has_value());
  if (!record) return;
  filer->writeString(record->name);
  filer->writeString(record->appName);
  filer->writeInt32(record->proxyFlags);
  filer->writeInt16(record->wasAProxy);
  filer->writeInt16(record->isEntity);
}

void readClassRecord(AcDbDwgFiler* filer, std::optional<AcDbDxfClassRecord>& record) {
  bool present = false;
  record.reset();
  if (filer->readBool(&present) != Acad::eOk || !present) return;
  AcDbDxfClassRecord read;
  filer->readString(&read.name);
  filer->readString(&read.appName);
  filer->readInt32(&read.proxyFlags);
  filer->readInt16(&read.wasAProxy);
  filer->readInt16(&read.isEntity);
  // The fields are read into a local record and handed over only if the filer is still in order,
  // so a failed read leaves no record instead of half of one.
  if (filer->filerStatus() == Acad::eOk) record = std::move(read);
}

// The record after the host's part: version, DXF name, class record (from version 2), groups.
Acad::ErrorStatus writeKept(AcDbDwgFiler* filer, const std::wstring& dxfName,
                            const std::optional<AcDbDxfClassRecord>& record,
                            const DxfKeptGroups& groups) {
  // The version leads, so that a reader can turn down a newer layout before it reads anything that
  // depends on it.
  filer->writeInt16(kUnmodeledRecordVersion);
  filer->writeString(dxfName);
  writeClassRecord(filer, record);
  return groups.dwgOut(filer);
}

Acad::ErrorStatus readKept(AcDbDwgFiler* filer, std::wstring& dxfName,
                           std::optional<AcDbDxfClassRecord>& record, DxfKeptGroups& groups) {
  Adesk::Int16 version = 0;
  filer->readInt16(&version);
  // A record newer than this code knows is not read any further; the status asks for the object to
  // be held as a proxy. If reading the version fails, it stays 0 and the status check below
  // reports the failure.
  if (version > kUnmodeledRecordVersion) return Acad::eMakeMeProxy;
  filer->readString(&dxfName);
  // Version 1 has no class record. Reading one there would consume bytes of the groups, so any
  // record held is just cleared.
  if (version >= 2)
    readClassRecord(filer, record);
  else
    record.reset();
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return groups.dwgIn(filer);
}
}  // namespace

AcDbUnmodeledEntity::~AcDbUnmodeledEntity() = default;

// The box is emptied first, so false comes with an empty box. The coordinates are used just as the
// groups store them.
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
  // The stored graphics are preferred; the box is the fallback both when there are none and when
  // they could not be drawn.
  if (const std::vector<unsigned char> graphics = acdbProxyGraphicsOfGroups(groups_.get());
      !graphics.empty() && acgiDrawProxyGraphics(graphics, mode))
    return true;
  AcDbExtents box;
  // Without graphics or points there is nothing to show. True still reports the drawing as
  // complete, so no drawing per viewport is asked for.
  if (!pointExtents(box)) return true;
  AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
  // The rectangle lies at the lowest z: points (0,0,0) and (4,2,3) give one of 4 by 2 at z 0. The
  // first corner is repeated to close it.
  AcGePoint3d corners[5] = {lo, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}, lo};
  mode->geometry().polyline(5, corners);
  return true;
}

Acad::ErrorStatus AcDbUnmodeledEntity::subGetGeomExtents(AcDbExtents& extents) const {
  AcGePoint3d lo, hi;
  // Follows the same preference as subWorldDraw, so that the extents agree with what is drawn.
  // With neither graphics nor points the result is eInvalidExtents.
  if (acgiProxyGraphicsExtents(acdbProxyGraphicsOfGroups(groups_.get()), lo, hi)) {
    extents = AcDbExtents(lo, hi);
    return Acad::eOk;
  }
  return pointExtents(extents) ? Acad::eOk : Acad::eInvalidExtents;
}

// What the kept groups mean is unknown here, so a matrix cannot be applied to them; the call is
// refused and the groups stay as they were read.
Acad::ErrorStatus AcDbUnmodeledEntity::subTransformBy(const AcGeMatrix3d&) {
  return Acad::eNotApplicable;
}

void AcDbUnmodeledEntity::subList() const {
  AcDbEntity::subList();
  acdbListText(L"kept as read:", dxfName_);
  AcDbExtents box;
  // These corners come from the point groups alone, so they can differ from the extents when the
  // entity has proxy graphics.
  if (pointExtents(box)) {
    acdbListPoint(L"lower corner", box.minPoint());
    acdbListPoint(L"upper corner", box.maxPoint());
  }
}

Acad::ErrorStatus AcDbUnmodeledEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  // The base part must come first here and in dwgInFields, because the kept record starts where
  // the base stops reading.
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  return writeKept(filer, dxfName_, class_, groups_);
}

Acad::ErrorStatus AcDbUnmodeledEntity::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  return readKept(filer, dxfName_, class_, groups_);
}

Acad::ErrorStatus AcDbUnmodeledEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  return groups_.write(filer);
}

// The entity's common groups are taken as any entity takes them; the rest are kept in order.
Acad::ErrorStatus AcDbUnmodeledEntity::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // The callback answers true for a group the entity itself has taken, which is then not kept. Of
  // the subclass markers only AcDbEntity counts as taken; the others stay among the groups and
  // keep their place. A null string is compared as an empty one, since a std::wstring cannot be
  // built from null.
  return groups_.read(filer, [&](const resbuf& group) {
    return group.restype == AcDb::kDxfSubclass
               ? std::wstring(group.resval.rstring ? group.resval.rstring : L"") == L"AcDbEntity"
               : dxfInEntityGroup(filer, group);
  });
}

AcDbUnmodeledObject::~AcDbUnmodeledObject() = default;

Acad::ErrorStatus AcDbUnmodeledObject::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  return writeKept(filer, dxfName_, class_, groups_);
}

Acad::ErrorStatus AcDbUnmodeledObject::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  return readKept(filer, dxfName_, class_, groups_);
}

Acad::ErrorStatus AcDbUnmodeledObject::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  return groups_.write(filer);
}

// Every group after the object's handle and owner is its own.
Acad::ErrorStatus AcDbUnmodeledObject::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return groups_.read(filer, [](const resbuf&) { return false; });
}

// On true, the record pointer refers into the object and is valid only while the object lives; the
// optional it points to may be empty. On false, both outputs are left untouched.
bool acdbKeptClassOf(const AcDbObject* object, std::wstring& dxfName,
                     const std::optional<AcDbDxfClassRecord>*& record) {
  if (auto* kept = AcDbUnmodeledEntity::cast(object)) {
    dxfName = kept->dxfName();
    record = &kept->classRecord();
    return true;
  }
  if (auto* kept = AcDbUnmodeledObject::cast(object)) {
    dxfName = kept->dxfName();
    record = &kept->classRecord();
    return true;
  }
  return false;
}

namespace {
// A template because the two kept classes share no base that offers groups() and reference(). Null
// ids are left out, and an id named by two groups is listed twice.
template <class Kept>
void appendOwned(const Kept& kept, std::vector<AcDbObjectId>& owned) {
  for (const resbuf* rb = kept.groups(); rb; rb = rb->rbnext)
    if (rb->restype == AcDb::kDxfHardOwnershipId)
      if (AcDbObjectId id = kept.reference(*rb); !id.isNull()) owned.push_back(id);
}
}  // namespace

std::vector<AcDbObjectId> acdbKeptOwnedIds(const AcDbObject* object) {
  std::vector<AcDbObjectId> owned;
  // At most one of the casts succeeds, as the two classes sit on separate branches of the class
  // tree. An object of another kind gives an empty list.
  if (auto* kept = AcDbUnmodeledEntity::cast(object)) appendOwned(*kept, owned);
  if (auto* kept = AcDbUnmodeledObject::cast(object)) appendOwned(*kept, owned);
  return owned;
}
