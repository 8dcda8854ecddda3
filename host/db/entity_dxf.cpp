// DXF filing of standard entities: the common groups of every entity and the geometry of
// lines, points, circles and arcs.
#include <cwchar>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/dxf_fields.h"
#include "host/db/line.h"
#include "host/db/point.h"
#include "host/db/proxy_graphics.h"
#include "host/db/symbolrecords.h"

// The groups are taken as read: the entity's own setters, which a class may override to refuse
// edits, are not asked.
bool AcDbEntity::dxfInEntityGroup(AcDbDxfFiler* filer, const resbuf& group) {
  // A true answer means the group was recognised, not that a value was stored. The statuses of the
  // setters are dropped here, so a value that one of them refuses does not stop the reading.
  switch (group.restype) {
    case 8:
      // When the lookup gives a null id, the layer the entity already has is kept and the group
      // still counts as taken.
      if (AcDbObjectId id = dxfRecordNamed<AcDbLayerTable>(filer->database(), group.resval.rstring);
          !id.isNull())
        AcDbEntity::setLayer(id);
      return true;
    case 6:
      if (AcDbObjectId id =
              dxfRecordNamed<AcDbLinetypeTable>(filer->database(), group.resval.rstring);
          !id.isNull())
        AcDbEntity::setLinetype(id);
      return true;
    case 62: {
      // A negative colour marks a layer that is off; the entity keeps the index.
      AcCmColor color;
      // The sign is dropped before the index is narrowed to 16 bits: -5 is stored as 5, while 0
      // (by block) and 256 (by layer) pass unchanged.
      color.setColorIndex(static_cast<std::int16_t>(std::abs(group.resval.rint)));
      AcDbEntity::setColor(color);
      return true;
    }
    case 420: {
      AcCmColor color;
      // This replaces whatever an earlier group 62 set. dxfOutFields writes 62 before 420, so the
      // exact colour is the one that stays.
      dxfSetTrueColor(color, group.resval.rlong);
      AcDbEntity::setColor(color);
      return true;
    }
    case 370:
      // The group holds the enum's own number, which dxfOutFields writes with the reverse cast.
      AcDbEntity::setLineWeight(static_cast<AcDb::LineWeight>(group.resval.rint));
      return true;
    case 48: AcDbEntity::setLinetypeScale(group.resval.rreal); return true;
    case 60:
      // Any non-zero value hides the entity, though dxfOutFields writes only 1.
      AcDbEntity::setVisibility(group.resval.rint ? AcDb::kInvisible : AcDb::kVisible);
      return true;
    case 347: return true;  // the material: the drawing's reader sets it once the objects are read
    default: return false;
  }
}

// Stops before the subclass marker of a derived class, which reads on from there. Without a
// group 6 the linetype is by layer.
Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  // The default has to be set before the loop, so that a group 6 read later replaces it.
  if (AcDbDatabase* db = filer->database(); db && !db->byLayerLinetype().isNull())
    AcDbEntity::setLinetype(db->byLayerLinetype());
  for (;;) {
    resbuf group{};
    Acad::ErrorStatus es = filer->readResBuf(&group);
    // Running out of groups is the normal end for an object with no further subclass, so it
    // becomes eOk. Other failures go back to the caller as they are.
    if (es == Acad::eEndOfObject) return Acad::eOk;
    if (es != Acad::eOk) return es;
    // L"AcDbLine" gives true and ends the loop. The entity's own marker gives false and goes to
    // dxfInEntityGroup, which ignores it.
    bool derivedMarker = group.restype == AcDb::kDxfSubclass && group.resval.rstring &&
                         std::wcscmp(group.resval.rstring, L"AcDbEntity") != 0;
    if (!derivedMarker) dxfInEntityGroup(filer, group);
    // The test above is kept in a flag because the group's string must not be read once it is
    // released. Releasing before the return also frees the marker's string on the way out.
    AcDbDxfFiler::releaseValue(group);
    // The marker goes back to the filer so that the next read, made by the derived class, meets it
    // again.
    if (derivedMarker) return filer->pushBackItem();
  }
}

// Groups that hold their default are left out, as other programs write them.
Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbEntity");
  AcDbDatabase* db = database();
  // Model space is the default and gets no flag. Neither does an entity inside an ordinary block
  // definition, whose record is not a layout.
  if (db && !ownerId().isNull() && ownerId() != db->modelSpaceId()) {
    auto* space = AcDbBlockTableRecord::cast(acdbObjectOf(ownerId()));
    if (space && space->isLayout()) filer->writeInt16(67, 1);  // any paper layout's space
  }
  std::wstring layer = layerName();
  // An entity without a layer name is filed on layer 0, so the group is present in every case.
  filer->writeItem(AcDb::kDxfLayerName, layer.empty() ? L"0" : layer.c_str());
  // Leaving the group out is read back as by layer. Without a database there is no by-layer record
  // to compare with, so a linetype that is set is written by name.
  if (!linetype_.isNull() && (!db || linetype_.id() != db->byLayerLinetype()))
    filer->writeItem(AcDb::kDxfLinetypeName, linetypeName().c_str());
  if (!color_.isByLayer()) {
    // No colour is filed as 257. A true colour is filed twice: as an index here, then exactly in
    // group 420.
    filer->writeInt16(AcDb::kDxfColor, color_.isNone() ? 257 : color_.colorIndex());
    if (color_.isByColor()) filer->writeInt32(420, dxfTrueColorOf(color_));
  }
  if (lineWeight_ != AcDb::kLnWtByLayer)
    filer->writeInt16(370, static_cast<Adesk::Int16>(lineWeight_));
  if (linetypeScaleField() != 1.0) filer->writeDouble(48, linetypeScaleField());
  if (visibility_ == AcDb::kInvisible) filer->writeInt16(60, 1);
  // render() is null for an entity that has no side block or no material data, so it is tested
  // before the material is.
  if (render() && !render()->material.isNull()) filer->writeObjectId(347, render()->material);
  // Other programs draw an entity of a module's class by its proxy graphics.
  if (filer->writesProxyGraphics() && *isA()->appName())
    acdbDxfOutProxyGraphics(filer, acdbProxyGraphicsOf(*this));
  // The single writes are not checked one by one; the filer's status is asked once at the end.
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer) {
  // The check comes before any read, so an object not open for writing leaves the filer where it
  // was.
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: return setStartPoint(acdbDxfPoint(group));
      case 11: return setEndPoint(acdbDxfPoint(group));
      case 39: return setThickness(group.resval.rreal);
      case 210: return setNormal(acdbDxfVector(group));
      // Groups that dxfInEntityGroup does not know are skipped as well: its answer is ignored and
      // eOk returned.
      default: dxfInEntityGroup(filer, group); return Acad::eOk;
    }
  });
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  // The common groups come first, so this marker is the point where AcDbEntity::dxfInFields stops.
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbLine");
  if (thickness() != 0) filer->writeDouble(39, thickness());
  filer->writePoint3d(10, startPoint());
  filer->writePoint3d(11, endPoint());
  if (dxfIsTilted(normal())) filer->writeVector3d(210, normal());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: return setPosition(acdbDxfPoint(group));
      case 39: return setThickness(group.resval.rreal);
      // The file holds degrees and the entity radians: 90 is stored as about 1.5708.
      case 50: return setEcsRotation(acdbDxfRadians(group.resval.rreal));
      case 210: return setNormal(acdbDxfVector(group));
      default: dxfInEntityGroup(filer, group); return Acad::eOk;
    }
  });
}

Acad::ErrorStatus AcDbPoint::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbPoint");
  filer->writePoint3d(10, position());
  if (thickness() != 0) filer->writeDouble(39, thickness());
  if (dxfIsTilted(normal())) filer->writeVector3d(210, normal());
  if (ecsRotation() != 0) filer->writeDouble(50, acdbDxfDegrees(ecsRotation()));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: return setCenter(acdbDxfPoint(group));
      case 40: return setRadius(group.resval.rreal);
      case 39: return setThickness(group.resval.rreal);
      case 210: return setNormal(acdbDxfVector(group));
      default: dxfInEntityGroup(filer, group); return Acad::eOk;
    }
  });
}

namespace {
// The circle part that circles and arcs share: marker, thickness, centre, radius, normal.
void writeCircleGroups(AcDbDxfFiler* filer, double thickness, const AcGePoint3d& center,
                       double radius, const AcGeVector3d& normal) {
  // The marker is written here rather than by the callers, so an arc also carries the circle's
  // marker ahead of its own.
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbCircle");
  if (thickness != 0) filer->writeDouble(39, thickness);
  filer->writePoint3d(10, center);
  filer->writeDouble(40, radius);
  if (dxfIsTilted(normal)) filer->writeVector3d(210, normal);
}
}  // namespace

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  writeCircleGroups(filer, thickness(), center(), radius(), normal());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: return setCenter(acdbDxfPoint(group));
      case 40: return setRadius(group.resval.rreal);
      // Group 50 is the start angle here, while in a point it is the rotation; each class gives
      // its own meaning to such codes.
      case 50: return setStartAngle(acdbDxfRadians(group.resval.rreal));
      case 51: return setEndAngle(acdbDxfRadians(group.resval.rreal));
      case 39: return setThickness(group.resval.rreal);
      case 210: return setNormal(acdbDxfVector(group));
      default: dxfInEntityGroup(filer, group); return Acad::eOk;
    }
  });
}

Acad::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  writeCircleGroups(filer, thickness(), center(), radius(), normal());
  // The second marker separates the angles from the circle part and must follow writeCircleGroups.
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbArc");
  // Both angles are written even when zero, unlike a point's rotation: a quarter arc from 0 files
  // 50 as 0 and 51 as 90.
  filer->writeDouble(50, acdbDxfDegrees(startAngle()));
  filer->writeDouble(51, acdbDxfDegrees(endAngle()));
  return filer->filerStatus();
}
