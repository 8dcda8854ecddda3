/*
 * Holds the properties that drawable objects share and guards access to them. Public methods such
 * as transformBy and getGeomExtents check that the object is open for reading or writing and then
 * pass to a sub* method, so an override may use the fields directly. Layer, linetype, colour,
 * lineweight and visibility sit in the object itself. Linetype scale, normal, thickness and
 * material live in a separately allocated Aside, made on first need and dropped once it holds
 * nothing but defaults. Filing uses one fixed order and leaves normal and thickness out.
 */
#include "host/db/entity.h"

#include <cstring>
#include <cwchar>

#include "host/db/database.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/highlight.h"
#include "host/db/hostappservices.h"
#include "host/db/mapper_filing.h"
#include "host/db/symboltable.h"
#include "host/gi/draw.h"
#include "host/gi/traits.h"

// A new member makes this fail to compile. Properties that few entities set belong in Aside, which
// costs an entity one pointer until it is needed.
static_assert(sizeof(AcDbEntity) == 72, "every entity pays for each byte here");

PXA_RX_DEFINE_MEMBERS(AcDbEntity, AcDbObject, 0, 0, 0, nullptr, nullptr)

namespace {
// The terminator is copied too, hence the + 1. The array comes from new[], so whoever receives it
// has to release it with delete[].
wchar_t* newCopy(const std::wstring& text) {
  auto* copy = new wchar_t[text.size() + 1];
  std::wmemcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// The database whose tables name the entity's layer and linetype.
AcDbDatabase* tablesOf(const AcDbEntity* entity) {
  // An entity not yet in a database falls back to the working one, which may itself be null; the
  // setters that take a name test for that.
  AcDbDatabase* db = entity->database();
  return db ? db : acdbHostApplicationServices()->workingDatabase();
}
}  // namespace

namespace {
// The top bit of the byte, so visibility values have to stay below 0x80.
constexpr std::uint8_t kRenderFollows = 0x80;  // in the filed visibility byte

// Bit for bit, so that a negative zero or a value a rounding away from the default is kept.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool isFlatNormal(const AcGeVector3d& n) {
  return sameBits(n.x, 0.0) && sameBits(n.y, 0.0) && sameBits(n.z, 1.0);
}

}  // namespace

AcDbEntity::AcDbEntity() = default;
AcDbEntity::~AcDbEntity() = default;

// True when dropping the Aside would lose nothing. A field added to Aside needs its default tested
// here too, or releaseFlatAside would throw its value away.
bool AcDbEntity::Aside::isFlat() const {
  return sameBits(linetypeScale, 1.0) && isFlatNormal(normal) && sameBits(thickness, 0.0) &&
         !render;
}

// Allocates on first use, so code that only reads should not come through here. The reference dies
// when releaseFlatAside drops the Aside.
AcDbEntity::Aside& AcDbEntity::aside() {
  if (!aside_) aside_ = std::make_unique<Aside>();
  return *aside_;
}

void AcDbEntity::releaseFlatAside() {
  if (aside_ && aside_->isFlat()) aside_.reset();
}

// A default value with no Aside needs no storage, so the early return saves an allocation.
// Otherwise the value is stored and the Aside dropped if that made it flat. Write access is the
// caller's duty, here and in the two methods below.
void AcDbEntity::storeLinetypeScale(double scale) {
  if (!aside_ && sameBits(scale, 1.0)) return;
  aside().linetypeScale = scale;
  releaseFlatAside();
}

void AcDbEntity::storeNormal(const AcGeVector3d& normal) {
  if (!aside_ && isFlatNormal(normal)) return;
  aside().normal = normal;
  releaseFlatAside();
}

// For example, storing 2.0 creates an Aside, and storing 0.0 later writes it and frees the Aside
// again if nothing else is set. A thickness of -0.0 differs in its bits and is kept.
void AcDbEntity::storeThickness(double thickness) {
  if (!aside_ && sameBits(thickness, 0.0)) return;
  aside().thickness = thickness;
  releaseFlatAside();
}

// For derived classes: the write check and the store in one step. The vector is stored as given,
// with no scaling to unit length.
Acad::ErrorStatus AcDbEntity::writeNormal(const AcGeVector3d& normal) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) storeNormal(normal);
  return es;
}

Acad::ErrorStatus AcDbEntity::writeThickness(double thickness) {
  Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) storeThickness(thickness);
  return es;
}

AcDbObjectId AcDbEntity::layerId() const {
  // An object not open for reading answers a default, here a null id, since the return type has no
  // room for a status; the other getters that return a value do the same.
  return assertReadEnabled() == Acad::eOk ? layer_.id() : AcDbObjectId::kNull;
}

std::wstring AcDbEntity::layerName() const { return acdbSymbolName(layerId()); }
// The caller owns the returned string, unlike the one from layerName, which frees itself.
wchar_t* AcDbEntity::layer() const { return newCopy(layerName()); }

Acad::ErrorStatus AcDbEntity::setLayer(const wchar_t* name, bool doSubents, bool allowHidden) {
  // The name is looked up in the entity's own database if it has one, since an id from another
  // database's table would not fit it.
  AcDbDatabase* db = tablesOf(this);
  if (!db) return Acad::eNoDatabase;
  AcDbObjectId id = acdbSymbolLookup(db->layerTableId(), name);
  if (id.isNull()) return Acad::eKeyNotFound;
  return setLayer(id, doSubents, allowHidden);
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layer, bool, bool) {
  // The id is judged before the write check, so a null or erased layer is reported as such even
  // when the object is not open for writing. The two flags are ignored here.
  if (layer.isNull()) return Acad::eNullObjectId;
  if (layer.isErased()) return Acad::eWasErased;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  layer_ = layer;
  return Acad::eOk;
}

AcCmColor AcDbEntity::color() const {
  return assertReadEnabled() == Acad::eOk ? color_ : AcCmColor();
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  color_ = color;
  return Acad::eOk;
}

Adesk::UInt16 AcDbEntity::colorIndex() const {
  return static_cast<Adesk::UInt16>(color().colorIndex());
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 index, bool doSubents) {
  // The type is unsigned, so only the upper end needs a test, and after it the cast to a signed
  // 16-bit value cannot overflow.
  if (index > 256) return Acad::eInvalidInput;
  AcCmColor color;
  color.setColorIndex(static_cast<std::int16_t>(index));
  return setColor(color, doSubents);
}

AcDbObjectId AcDbEntity::linetypeId() const {
  return assertReadEnabled() == Acad::eOk ? linetype_.id() : AcDbObjectId::kNull;
}

std::wstring AcDbEntity::linetypeName() const { return acdbSymbolName(linetypeId()); }
wchar_t* AcDbEntity::linetype() const { return newCopy(linetypeName()); }

Acad::ErrorStatus AcDbEntity::setLinetype(const wchar_t* name, bool doSubents) {
  AcDbDatabase* db = tablesOf(this);
  if (!db) return Acad::eNoDatabase;
  AcDbObjectId id = acdbSymbolLookup(db->linetypeTableId(), name);
  if (id.isNull()) return Acad::eKeyNotFound;
  return setLinetype(id, doSubents);
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId linetype, bool) {
  // The same checks in the same order as for setLayer.
  if (linetype.isNull()) return Acad::eNullObjectId;
  if (linetype.isErased()) return Acad::eWasErased;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  linetype_ = linetype;
  return Acad::eOk;
}

double AcDbEntity::linetypeScale() const {
  return assertReadEnabled() == Acad::eOk ? linetypeScaleField() : 1.0;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, bool) {
  // Refuses zero, negative values and NaN, which fails the comparison.
  if (!(scale > 0)) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  storeLinetypeScale(scale);
  return Acad::eOk;
}

AcDb::LineWeight AcDbEntity::lineWeight() const {
  return assertReadEnabled() == Acad::eOk ? lineWeight_ : AcDb::kLnWtByLayer;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight weight, bool) {
  // Tests the two ends of the enumeration's range; a value between them passes as it is.
  if (weight < AcDb::kLnWtByLwDefault || weight > AcDb::kLnWt211) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  lineWeight_ = weight;
  return Acad::eOk;
}

AcDb::Visibility AcDbEntity::visibility() const {
  // The field is a single byte to keep the object small, hence the cast back to the enumeration.
  return assertReadEnabled() == Acad::eOk ? static_cast<AcDb::Visibility>(visibility_)
                                          : AcDb::kVisible;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility, bool) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  visibility_ = static_cast<std::uint8_t>(visibility);
  return Acad::eOk;
}

AcDbObjectId AcDbEntity::materialId() const {
  // An entity that was given neither a material nor a mapper has no Render, and answers a null id.
  if (assertReadEnabled() != Acad::eOk || !render()) return AcDbObjectId::kNull;
  return render()->material;
}

Acad::ErrorStatus AcDbEntity::setMaterial(AcDbObjectId material, bool) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // A reference to the pointer inside the Aside, so that the Render made below is stored there.
  // While it exists the Aside does not count as flat and stays allocated.
  std::unique_ptr<Render>& render = aside().render;
  if (!render) render = std::make_unique<Render>();
  render->material = material;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::materialMapper(AcGiMapper& mapper) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // With no mapper set the caller's object is left as it was. The flag is needed because a Render
  // may exist for its material alone.
  if (!render() || !render()->hasMapper) return Acad::eNotApplicable;
  mapper = render()->mapper;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setMaterialMapper(const AcGiMapper& mapper, bool) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  std::unique_ptr<Render>& render = aside().render;
  if (!render) render = std::make_unique<Render>();
  // The flag goes with the value: materialMapper and the filing code look at the mapper only when
  // it is set.
  render->hasMapper = true;
  render->mapper = mapper;
  return Acad::eOk;
}

void AcDbEntity::setDatabaseDefaults(AcDbDatabase* db) {
  // The entity's own database wins over the argument, because the layer and linetype ids taken
  // below have to belong to the database the entity lives in. The working database is the last
  // resort.
  if (database()) db = database();
  if (!db) db = acdbHostApplicationServices()->workingDatabase();
  // There is no status to return, so without a database or write access the entity keeps its
  // properties.
  if (!db || assertWriteEnabled() != Acad::eOk) return;
  layer_ = db->clayer();
  linetype_ = db->celtype();
  color_ = db->cecolor();
  storeLinetypeScale(db->celtscale());
  lineWeight_ = db->celweight();
}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* other, bool) {
  if (!other) return Acad::eNullEntityPointer;
  // Both objects are checked before anything is copied, so a refusal leaves this one unchanged.
  if (Acad::ErrorStatus es = other->assertReadEnabled(); es != Acad::eOk) return es;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  layer_ = other->layer_;
  linetype_ = other->linetype_;
  color_ = other->color_;
  // Goes through the store method and not through the other's Aside, so the two entities share no
  // storage. Normal, thickness and material are not copied.
  storeLinetypeScale(other->linetypeScaleField());
  lineWeight_ = other->lineWeight_;
  visibility_ = other->visibility_;
  return Acad::eOk;
}

std::uint32_t AcDbEntity::setAttributes(AcGiDrawableTraits* traits) {
  if (!traits) return kDrawableIsAnEntity;
  traits->setTrueColor(color_);
  // On layer 0 inside a block the entity takes the layer of the reference that draws it.
  const AcDbDatabase* db = layer_.id().database();
  // The layer may belong to no database, so db is tested before its layer zero is asked for.
  const bool onLayerZero = db && layer_.id() == db->layerZero();
  // An entity on layer 0 keeps a layer the traits already carry, the one set by the reference
  // drawing it. Drawn on its own, with no layer there yet, it sets layer 0 like any other.
  if (!onLayerZero || traits->layerId().isNull()) traits->setLayer(AcGiObjectId(layer_.id().asOldId()));
  traits->setLineType(AcGiObjectId(linetype_.id().asOldId()));
  traits->setLineTypeScale(linetypeScaleField());
  traits->setLineWeight(static_cast<AcGiLineWeight>(lineWeight_));
  return kDrawableIsAnEntity;
}

// An invisible entity draws nothing.
bool AcDbEntity::worldDraw(AcGiWorldDraw* mode) {
  // Answers true for an object that is unreadable or invisible, the same as subWorldDraw does when
  // there is nothing to draw.
  if (assertReadEnabled() != Acad::eOk || visibility_ == AcDb::kInvisible) return true;
  return subWorldDraw(mode);
}

void AcDbEntity::viewportDraw(AcGiViewportDraw* mode) {
  if (assertReadEnabled() == Acad::eOk && visibility_ != AcDb::kInvisible) subViewportDraw(mode);
}

bool AcDbEntity::subWorldDraw(AcGiWorldDraw*) { return true; }
void AcDbEntity::subViewportDraw(AcGiViewportDraw*) {}
// By default an entity is saved in the form it is drawn in, whatever the save type.
void AcDbEntity::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) { worldDraw(mode); }

void AcDbEntity::list() const {
  if (assertReadEnabled() == Acad::eOk) subList();
}

Acad::ErrorStatus AcDbEntity::highlight(const AcDbFullSubentPath& subId, bool highlightAll) const {
  // Unlike the methods around it, this leaves the access check out and passes straight on.
  return subHighlight(subId, highlightAll);
}
Acad::ErrorStatus AcDbEntity::unhighlight(const AcDbFullSubentPath& subId,
                                          bool highlightAll) const {
  return subUnhighlight(subId, highlightAll);
}
// The default hands the entity and path to the highlight module; the flag for highlighting all is
// not used.
Acad::ErrorStatus AcDbEntity::subHighlight(const AcDbFullSubentPath& subId, bool) const {
  return pxaHighlightPath(*this, subId);
}
Acad::ErrorStatus AcDbEntity::subUnhighlight(const AcDbFullSubentPath& subId, bool) const {
  return pxaUnhighlightPath(*this, subId);
}

void AcDbEntity::recordGraphicsModified(bool setModified) {
  // The call is made for its effect as a write access, not for its answer. The test before it
  // keeps an object that is not open for writing from being asked.
  if (setModified && isWriteEnabled()) (void)assertWriteEnabled();
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& extents) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return subGetGeomExtents(extents);
}

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& xform) {
  // The write check made here is what lets an override such as the ellipse's assign its fields
  // without one of its own.
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return subTransformBy(xform);
}

Acad::ErrorStatus AcDbEntity::getTransformedCopy(const AcGeMatrix3d& xform,
                                                 AcDbEntity*& copy) const {
  // Cleared first, so that a caller whose call fails holds a null pointer and not a stale one.
  copy = nullptr;
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return subGetTransformedCopy(xform, copy);
}

Acad::ErrorStatus AcDbEntity::explode(AcDbVoidPtrArray& entities) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return subExplode(entities);
}

Acad::ErrorStatus AcDbEntity::getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                            AcDbIntArray& geomIds) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return subGetGripPoints(points, osnapModes, geomIds);
}

Acad::ErrorStatus AcDbEntity::moveGripPointsAt(const AcDbIntArray& indices,
                                               const AcGeVector3d& offset) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return subMoveGripPointsAt(indices, offset);
}

// This form returns grip objects that carry application data, where the one above returns bare
// points. Their moves differ likewise: this pair passes the data back, the other pair passes
// indices.
Acad::ErrorStatus AcDbEntity::getGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize,
                                            int gripSize, const AcGeVector3d& curViewDir,
                                            int bitflags) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
}

Acad::ErrorStatus AcDbEntity::moveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                               const AcGeVector3d& offset, int bitflags) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return subMoveGripPointsAt(gripAppData, offset, bitflags);
}

Acad::ErrorStatus AcDbEntity::getStretchPoints(AcGePoint3dArray& points) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return subGetStretchPoints(points);
}

Acad::ErrorStatus AcDbEntity::moveStretchPointsAt(const AcDbIntArray& indices,
                                                  const AcGeVector3d& offset) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return subMoveStretchPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbEntity::getOsnapPoints(AcDb::OsnapMode mode, std::intptr_t marker,
                                             const AcGePoint3d& pick, const AcGePoint3d& last,
                                             const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                             AcDbIntArray& geomIds) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return subGetOsnapPoints(mode, marker, pick, last, view, points, geomIds);
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                            AcGePoint3dArray& points, std::intptr_t thisMarker,
                                            std::intptr_t otherMarker) const {
  // The other entity is tested for null only; its open mode is not checked here.
  if (!other) return Acad::eNullEntityPointer;
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return subIntersectWith(other, type, points, thisMarker, otherMarker);
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                            const AcGePlane& plane, AcGePoint3dArray& points,
                                            std::intptr_t thisMarker,
                                            std::intptr_t otherMarker) const {
  if (!other) return Acad::eNullEntityPointer;
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  return subIntersectWith(other, type, plane, points, thisMarker, otherMarker);
}

// An entity that does not override this reports that it has no extents, and the caller's box is
// left alone.
Acad::ErrorStatus AcDbEntity::subGetGeomExtents(AcDbExtents&) const {
  return Acad::eInvalidExtents;
}
// The default grip move and the transformed copy both come through here, so without an override
// they fail with the same status.
Acad::ErrorStatus AcDbEntity::subTransformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::subGetTransformedCopy(const AcGeMatrix3d& xform,
                                                    AcDbEntity*& copy) const {
  // Works on a clone, so this entity stays as it is and needs read access only.
  auto* entity = AcDbEntity::cast(clone());
  if (!entity) return Acad::eNotApplicable;
  // The public transformBy is used, so the clone passes its own write check. A clone that cannot
  // be transformed is deleted here; after success it is the caller's.
  if (Acad::ErrorStatus es = entity->transformBy(xform); es != Acad::eOk) {
    delete entity;
    return es;
  }
  copy = entity;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subExplode(AcDbVoidPtrArray&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&,
                                               AcDbIntArray&) const {
  return Acad::eOk;
}
Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                  const AcGeVector3d& offset) {
  // Without knowledge of the shape, moving a grip moves the whole entity. The offset is applied
  // once however many indices are given, and an empty list changes nothing.
  return indices.isEmpty() ? Acad::eOk : subTransformBy(AcGeMatrix3d::translation(offset));
}
Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int,
                                               const AcGeVector3d&, int) const {
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  if (Acad::ErrorStatus es = subGetGripPoints(points, modes, ids); es != Acad::eOk) return es;
  // The grip's index is stored in its application data pointer: grip 3 carries the value 3, not an
  // address.
  for (int i = 0; i < points.length(); ++i)
    grips.append(new AcDbGripData(points[i], reinterpret_cast<void*>(std::intptr_t{i})));
  return Acad::eOk;
}
Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                  const AcGeVector3d& offset, int) {
  AcDbIntArray indices;
  // Undoes that packing, so a class that overrides only the two index forms gets the other two for
  // nothing. A class that stores real pointers in its grips has to override this method as well.
  for (void* data : gripAppData)
    indices.append(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
  return subMoveGripPointsAt(indices, offset);
}
// Stretch points are the grip points unless a class says otherwise. Moving them uses the same
// indices, so an override of one should keep in step with the other.
Acad::ErrorStatus AcDbEntity::subGetStretchPoints(AcGePoint3dArray& points) const {
  AcDbIntArray modes, ids;
  return subGetGripPoints(points, modes, ids);
}
Acad::ErrorStatus AcDbEntity::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}
Acad::ErrorStatus AcDbEntity::subGetOsnapPoints(AcDb::OsnapMode, std::intptr_t, const AcGePoint3d&,
                                                const AcGePoint3d&, const AcGeMatrix3d&,
                                                AcGePoint3dArray&, AcDbIntArray&) const {
  // No snap points is a valid answer, not an error; the intersection defaults below take the same
  // view.
  return Acad::eOk;
}
Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity*, AcDb::Intersect,
                                               AcGePoint3dArray&, std::intptr_t,
                                               std::intptr_t) const {
  return Acad::eOk;
}
Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                               AcGePoint3dArray&, std::intptr_t,
                                               std::intptr_t) const {
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  // The order from here on is the record's layout, and dwgInFields has to follow it value by
  // value.
  filer->writeHardPointerId(layer_.id());
  filer->writeHardPointerId(linetype_.id());
  filer->writeUInt32(color_.color());
  filer->writeDouble(linetypeScaleField());
  filer->writeInt16(lineWeight_);
  // The visibility byte says whether a material and a mapper follow.
  const Render* render = this->render();
  // Sets the top bit only when a Render exists, so a plain entity spends no bytes on materials. A
  // visibility of 1 is filed as 0x81 when material data follows.
  filer->writeUInt8(render ? visibility_ | kRenderFollows : visibility_);
  if (render) {
    filer->writeHardPointerId(render->material);
    filer->writeBool(render->hasMapper);
    if (render->hasMapper) dwgOutMapper(filer, render->mapper);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  // These values are read into locals and reach the fields only if the filer reports no error.
  AcDbHardPointerId layer, linetype;
  Adesk::UInt32 color = 0;
  Adesk::Int16 weight = 0;
  filer->readHardPointerId(&layer);
  filer->readHardPointerId(&linetype);
  filer->readUInt32(&color);
  double linetypeScale = 1.0;
  filer->readDouble(&linetypeScale);
  filer->readInt16(&weight);
  filer->readUInt8(&visibility_);
  // The object may hold a material from before, as when it is read over. It is cleared here so
  // that a record without one leaves none behind.
  if (aside_) aside_->render.reset();
  if (visibility_ & kRenderFollows) {
    // The flag belongs to the file, not to the property: 0x81 must become 1 again, or comparisons
    // with kInvisible and the next filing would go wrong.
    visibility_ &= ~kRenderFollows;
    auto render = std::make_unique<Render>();
    AcDbHardPointerId material;
    filer->readHardPointerId(&material);
    filer->readBool(&render->hasMapper);
    // A mapper that cannot be read is noted in the filer's status, and the test after this block
    // turns that into the return value.
    if (render->hasMapper && !dwgInMapper(filer, render->mapper))
      filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
    render->material = material;
    aside().render = std::move(render);
  }
  // Comes after the material, so that an Aside left with nothing but defaults by the reset above
  // is released here.
  storeLinetypeScale(linetypeScale);
  // One test covers the reads above. On failure layer, linetype, colour and lineweight keep their
  // former values.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  layer_ = layer;
  linetype_ = linetype;
  color_.setColor(color);
  lineWeight_ = static_cast<AcDb::LineWeight>(weight);
  return Acad::eOk;
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased) {
  // The object opener does the work, with its type argument taken from the entity pointer.
  return acdbOpenObject(entity, id, mode, openErased);
}
