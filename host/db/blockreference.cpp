/*
 * Places one block definition in a drawing: position, scale, rotation and normal make a matrix
 * from the block's coordinates to those the reference lies in. Drawing, extents, exploding and
 * object snaps walk the block's entities and apply that matrix, while attributes already lie in
 * the outer coordinates and are handled apart. Attributes in a database are held by id; those not
 * there yet wait in a pending list that owns them, until subClose adds them. Transforming or
 * erasing the reference takes the attributes held by id along.
 */
#include "host/db/blockreference.h"

#include <cmath>
#include <unordered_set>

#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "host/db/blockwalk.h"
#include "host/db/database.h"
#include "host/db/index_filter.h"
#include "host/db/listing.h"
#include "host/db/ocs.h"
#include "host/db/opened.h"
#include "host/db/sortentstable.h"
#include "host/db/spatialfilter.h"
#include "host/db/xref.h"
#include "host/gi/capture.h"
#include "host/gi/clipboundary.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, 0, 0, 0, L"INSERT", nullptr)

AcDbBlockReference::AcDbBlockReference() = default;
AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : block_(blockTableRecord), position_(position) {}
AcDbBlockReference::~AcDbBlockReference() = default;

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale) {
  // A zero factor would flatten the block and leave blockTransform() without the inverse that
  // object snaps need. Negative factors are allowed and mirror the block.
  if (scale.sx == 0 || scale.sy == 0 || scale.sz == 0) return Acad::eInvalidInput;
  return writeField(scale_, scale);
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
  AcGePoint3d origin;
  // When the block does not open, `origin` stays at zero and the matrix still places by position,
  // scale and rotation.
  if (Opened<AcDbBlockTableRecord> block(block_, AcDb::kForRead); block) origin = block->origin();
  return blockTransformAbout(origin);
}

AcGeMatrix3d AcDbBlockReference::blockTransformAbout(const AcGePoint3d& origin) const {
  // Move to the position, turn into the normal's plane, rotate about its Z, scale, move the
  // block origin to zero: the product worked out entry by entry, rounded as the product is.
  static const AcDbOcsFrame kWorldPlane(AcGeVector3d::kZAxis);
  const AcGeVector3d normal = storedNormal();
  const bool inWorldPlane = normal.x == 0 && normal.y == 0 && normal.z == 1;  // most references
  // The comparison above is exact, so a normal even slightly off (0, 0, 1) gets a frame of its
  // own; the shared one spares building it each time.
  const AcDbOcsFrame frame = inWorldPlane ? kWorldPlane : AcDbOcsFrame(normal);
  const double c = std::cos(rotation_), s = std::sin(rotation_);
  const double alongZ = c + (1 - c);  // a turn about Z keeps Z within rounding
  const double scale[3] = {scale_.sx, scale_.sy, scale_.sz};
  AcGeMatrix3d m;
  for (int r = 0; r < 3; ++r) {
    // Entry r of the turned X, Y and Z axes, which makes one row of the matrix per pass.
    const double axis[3] = {frame.x[r] * c + frame.y[r] * s, frame.x[r] * -s + frame.y[r] * c,
                            frame.z[r] * alongZ};
    for (int k = 0; k < 3; ++k) m(r, k) = axis[k] * scale[k] + 0.0;  // + 0.0: no negative zero
    // Makes the block's origin land on the position. With origin (1, 0, 0), scale 2, a quarter
    // turn and position (10, 0, 0), block point (3, 0, 0) goes to (10, 4, 0): 2 units from the
    // origin, doubled and turned onto Y.
    m(r, 3) = m(r, 0) * -origin.x + m(r, 1) * -origin.y + m(r, 2) * -origin.z + position_[r] + 0.0;
  }
  return m;
}

namespace {
// Calls `visit` with each live entity of the ids, open for read.
template <class Ids, class Visit>
void forEachEntityOf(const Ids& ids, Visit visit) {
  for (AcDbObjectId id : ids) {
    if (id.isErased()) continue;
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // An entity that does not open is left out silently. The pointer is meant for this call only,
    // so a visitor must not keep it.
    if (entity) visit(entity.get());
  }
}

// Calls `visit` with each live entity of the block, open for read.
template <class Visit>
void forEachEntity(AcDbObjectId blockId, Visit visit) {
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
  if (block) forEachEntityOf(block->entityIds(), visit);
}
}  // namespace

// A definition that is not constant is a template: the reference's own attribute stands in its
// place. A constant one gets its text from the block, so it must be shown from there.
bool acdbDrawnByReferences(const AcDbEntity* entity) {
  auto* definition = AcDbAttributeDefinition::cast(entity);
  return !definition || definition->isConstant();
}

template <class Visit>
void AcDbBlockReference::forEachAttribute(Visit visit) const {
  // Visits the live attributes held by id first and then the pending ones, which need no opening
  // because the reference owns them. The member stays null until a first attribute arrives.
  if (!attributes_) return;
  for (AcDbObjectId id : attributes_->ids) {
    if (id.isErased()) continue;
    Opened<AcDbAttribute> attribute(id, AcDb::kForRead);
    if (attribute) visit(attribute.get());
  }
  for (const auto& attribute : attributes_->pending) visit(attribute.get());
}

namespace {

// Blocks of fewer entities draw them all: looking them up costs more than it saves.
constexpr int kLeastLookedUp = 64;

// Keeps, in their order, the entities of a big block that its index finds where the output
// shows the block (in the block's coordinates, under the transform in force).
void keepVisible(AcGiWorldDraw* mode, AcDbObjectId blockId, AcDbObjectIdArray& ordered) {
  AcGePoint2d lo, hi;
  // Returning early leaves the list untouched, so the whole block is drawn. The same happens below
  // when the block does not open or its lookup fails.
  if (ordered.length() < kLeastLookedUp || !acgiVisibleModelBox(mode, lo, hi)) return;
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
  AcDbObjectIdArray inWindow;
  if (!block || block->entitiesInWindow(lo, hi, inWindow) != Acad::eOk) return;
  const std::unordered_set<AcDbObjectId> visible(inWindow.begin(), inWindow.end());
  AcDbObjectIdArray kept;
  // The lookup result serves only as a filter. Walking `ordered` keeps the draw order: from 7, 3,
  // 9 with 9 and 7 visible, 7 and 9 remain in that order.
  for (AcDbObjectId id : ordered)
    if (visible.contains(id)) kept.append(id);
  ordered = std::move(kept);
}

}  // namespace

bool AcDbBlockReference::subWorldDraw(AcGiWorldDraw* mode) {
  const AcDbObjectId shown = acdbShownBlock(block_);
  // The step lives to the end of the function, so a reference to the same block met while its
  // content is drawn finds it already entered and the recursion ends.
  AcDbBlockWalkStep step(shown);
  if (!step.entered()) return true;  // inside itself the block draws nothing more
  mode->geometry().pushModelTransform(blockTransform());
  // A clip cuts the block's content; attributes stay whole.
  AcGiClipBoundary clip;
  bool clipped = false;
  if (AcDbSpatialFilter* filter = acdbOpenSpatialFilter(this)) {
    clip.drawBoundary = acdbXclipFrame() != 0;
    // `clipped` is true only if the filter gave a boundary and the push took it, which is what
    // decides the pop below.
    clipped = filter->clipBoundary(clip) && mode->geometry().pushClipBoundary(&clip);
    filter->close();
  }
  auto draw = [&](AcDbEntity* entity) {
    if (!acdbDrawnByReferences(entity)) return;
    // Past the check above, a definition can only be a constant one.
    if (auto* definition = AcDbAttributeDefinition::cast(entity)) {
      // A constant field shows its text, not its tag.
      if (AcDbText* text = definition->constantText()) mode->geometry().draw(text);
    } else {
      mode->geometry().draw(entity);
    }
  };
  // The reference's filters give the block's entities in their own order, else the block's
  // draw order does.
  AcDbObjectIdArray ordered;
  if (!AcDbIndexFilterManager::filteredBlockIds(this, ordered)) {
    Opened<AcDbBlockTableRecord> block(shown, AcDb::kForRead);
    pxaDrawOrderOf(block.get(), ordered);
  }
  // Must run after the model transform is pushed, because the visible box is asked for in the
  // block's coordinates.
  keepVisible(mode, shown, ordered);
  forEachEntityOf(ordered, draw);
  // Popping reverses the order of pushing. The transform has to be gone before the attributes are
  // drawn, or they would be placed a second time.
  if (clipped) mode->geometry().popClipBoundary();
  mode->geometry().popModelTransform();
  forEachAttribute([&](AcDbAttribute* attribute) { mode->geometry().draw(attribute); });
  return true;
}

// The reference's placement, then each attribute's own listing.
void AcDbBlockReference::subList() const {
  AcDbEntity::subList();
  acdbListName(L"Block Name:", block_);
  acdbListPoint(L"at point,", position_);
  acdbListReal(L"X scale factor:", scale_.sx);
  acdbListReal(L"Y scale factor:", scale_.sy);
  acdbListReal(L"Z scale factor:", scale_.sz);
  acdbListAngle(L"rotation angle:", rotation_);
  acdbListThicknessAndNormal(0, storedNormal());
  forEachAttribute([](AcDbAttribute* attribute) { attribute->list(); });
}

Acad::ErrorStatus AcDbBlockReference::subGetGeomExtents(AcDbExtents& extents) const {
  AcGeMatrix3d xform = blockTransform();
  // Clears whatever box the caller passed in, so that the result holds this reference alone.
  extents = AcDbExtents();
  const AcDbObjectId shown = acdbShownBlock(block_);
  AcDbBlockWalkStep step(shown);
  // The nested call returns eOk with an empty box, which the walk of the outer call leaves out by
  // its isEmpty test.
  if (!step.entered()) return Acad::eOk;  // inside itself the block adds nothing
  forEachEntity(shown, [&](AcDbEntity* entity) {
    AcDbExtents part;
    if (!acdbDrawnByReferences(entity)) return;  // the attribute stands there
    if (entity->getGeomExtents(part) != Acad::eOk || part.isEmpty()) return;
    // It is the box that is transformed, not the geometry, so a turn can make it larger than
    // needed: a circle of diameter 1 under a 45 degree turn gets a box about 1.41 wide.
    part.transformBy(xform);
    extents.addExt(part);
  });
  addAttributeExtents(extents);
  return Acad::eOk;
}

AcDbExtents AcDbBlockReference::extentsAroundBlockBox(const AcDbExtents& blockBox) const {
  return extentsAroundBlockBox(blockBox, blockTransform());
}

AcDbExtents AcDbBlockReference::extentsAroundBlockBox(const AcDbExtents& blockBox,
                                                      const AcGeMatrix3d& xform) const {
  // Transforms one ready box of the whole block in place of walking its entities. Under a rotation
  // the result can be larger than that of subGetGeomExtents, which boxes entity by entity.
  AcDbExtents extents = blockBox;
  extents.transformBy(xform);
  addAttributeExtents(extents);
  return extents;
}

void AcDbBlockReference::addAttributeExtents(AcDbExtents& extents) const {
  forEachAttribute([&](AcDbAttribute* attribute) {
    AcDbExtents part;
    // These boxes are added as they are, since attributes already lie in the outer coordinates.
    if (!attribute->isInvisible() && attribute->getGeomExtents(part) == Acad::eOk)
      extents.addExt(part);
  });
  // A reference that shows nothing still gets a place: its insertion point.
  if (extents.isEmpty()) extents.addPoint(position_);
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& xform) {
  AcDbOcsFrame frame(storedNormal());
  // Unit directions of the turned block's X and Y, without the scale factors, so that their
  // lengths after the transform are the factors the transform itself adds.
  AcGeVector3d along = frame.x * std::cos(rotation_) + frame.y * std::sin(rotation_);
  AcGeVector3d up = frame.z.crossProduct(along);
  AcGeVector3d n = storedNormal();
  along.transformBy(xform);
  up.transformBy(xform);
  n.transformBy(xform);
  // A transform that flattens one of the directions is refused before anything has changed.
  if (along.isZeroLength() || up.isZeroLength() || n.isZeroLength())
    return Acad::eDegenerateGeometry;
  // Lengths are compared with a tolerance that grows with their size. Stretching an unrotated
  // reference by 2 along X alone gives 2 against 1 and is refused.
  if (std::fabs(along.length() - up.length()) > 1e-9 * std::max(1.0, along.length()))
    return Acad::eNotApplicable;  // a reference scales its block uniformly in its plane
  // Attributes go first, so the reference's own fields are still unchanged if one of them refuses.
  if (Acad::ErrorStatus es = transformAttributes(xform); es != Acad::eOk) return es;
  bool mirrored = along.crossProduct(up).dotProduct(n) < 0;
  double factor = along.length();
  position_.transformBy(xform);
  // The normal is stored before the angle is worked out, because the frame the angle is measured
  // in is built from it.
  storeNormal(n.normal());
  AcDbOcsFrame after(storedNormal());
  rotation_ = std::atan2(along.dotProduct(after.y), along.dotProduct(after.x));
  scale_ =
      AcGeScale3d(scale_.sx * factor * (mirrored ? -1 : 1), scale_.sy * factor, scale_.sz * factor);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subExplode(AcDbVoidPtrArray& entities) const {
  // The entities of an external reference belong to another drawing: it is bound, not exploded.
  if (acdbShownBlock(block_) != block_) return Acad::eNotApplicable;
  AcGeMatrix3d xform = blockTransform();
  AcDbVoidPtrArray made;
  Acad::ErrorStatus status = Acad::eOk;
  forEachEntity(block_, [&](AcDbEntity* entity) {
    // The walk cannot be broken off, so after a first failure the remaining entities are passed
    // over here.
    if (status != Acad::eOk || !acdbDrawnByReferences(entity)) return;
    AcDbEntity* copy = nullptr;
    if (auto* definition = AcDbAttributeDefinition::cast(entity)) {
      // Uses the definition's text, not the tag it shows when it stands alone.
      copy = acdbNewTextLike(definition, definition->textStringConst());
      status = copy ? copy->transformBy(xform) : Acad::eNotApplicable;
      if (status != Acad::eOk) delete copy;
    } else {
      status = entity->getTransformedCopy(xform, copy);
    }
    if (status == Acad::eOk) made.append(copy);
  });
  forEachAttribute([&](AcDbAttribute* attribute) {
    if (status != Acad::eOk || attribute->isInvisible()) return;
    // No transform here: the attribute already lies where the reference shows it.
    AcDbText* text = acdbNewTextLike(attribute, attribute->textStringConst());
    if (text)
      made.append(text);
    else
      status = Acad::eNotApplicable;
  });
  // All or nothing: the copies have no other owner yet, so a failure deletes them and the caller's
  // array stays as it was.
  if (status != Acad::eOk) {
    for (int i = 0; i < made.length(); ++i) delete static_cast<AcDbEntity*>(made[i]);
    return status;
  }
  entities.append(made);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                       AcDbIntArray&) const {
  points.append(position_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                          const AcGeVector3d& offset) {
  // Only one grip is offered, so an index of any value means the insertion point.
  if (!indices.isEmpty()) position_ += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t marker, const AcGePoint3d& pick, const AcGePoint3d& last,
    const AcGeMatrix3d& view, AcGePoint3dArray& points, AcDbIntArray& geomIds) const {
  if (mode == AcDb::kOsModeIns) {
    points.append(position_);
    return Acad::eOk;
  }
  // The other modes snap to what the block holds, placed as the reference places it.
  const AcGeMatrix3d toWorld = blockTransform(), toBlock = toWorld.inverse();
  const AcGePoint3d pickInBlock = AcGePoint3d(pick).transformBy(toBlock);
  const AcGePoint3d lastInBlock = AcGePoint3d(last).transformBy(toBlock);
  forEachEntity(acdbShownBlock(block_), [&](AcDbEntity* entity) {
    AcGePoint3dArray inBlock;
    entity->getOsnapPoints(mode, marker, pickInBlock, lastInBlock, view, inBlock, geomIds);
    for (int i = 0; i < inBlock.length(); ++i) points.append(inBlock[i].transformBy(toWorld));
  });
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeHardPointerId(block_.id());
  filer->writePoint3d(position_);
  filer->writeScale3d(scale_);
  filer->writeDouble(rotation_);
  filer->writeVector3d(storedNormal());
  // This filer gets whole attributes because a copy needs objects of its own; other filers get the
  // ids. dwgInFields makes the same choice by filer type, so the two must change together.
  if (filer->filerType() == AcDb::kCopyFiler) {
    // A copy gets copies of the attributes, filed here whole.
    Adesk::UInt32 count = 0;
    forEachAttribute([&](AcDbAttribute*) { ++count; });
    filer->writeUInt32(count);
    forEachAttribute([&](AcDbAttribute* attribute) {
      if (count-- > 0) attribute->dwgOutFields(filer);
    });
    // The count falls by one per attribute visited. If the second walk meets fewer, some of it is
    // left; if more, the unsigned value wraps past zero. Either way it is not 0 and the copy is
    // marked as failed.
    if (count != 0)
      filer->setFilerStatus(Acad::eWasOpenForWrite);  // an attribute did not open again
  } else {
    const std::vector<AcDbObjectId> none;
    const std::vector<AcDbObjectId>& ids = attributes_ ? attributes_->ids : none;
    filer->writeUInt32(static_cast<Adesk::UInt32>(ids.size()));
    for (AcDbObjectId id : ids) filer->writeHardOwnershipId(id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  AcDbHardPointerId block;
  Adesk::UInt32 count = 0;
  filer->readHardPointerId(&block);
  filer->readPoint3d(&position_);
  filer->readScale3d(&scale_);
  filer->readDouble(&rotation_);
  AcGeVector3d normal = storedNormal();
  filer->readVector3d(&normal);
  storeNormal(normal);
  filer->readUInt32(&count);
  // Checked before the count is used, and before the block and the attributes held so far are
  // replaced.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  block_ = block;
  attributes_.reset();
  // The status test ends the loop when the data runs out, however large the count read.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    if (filer->filerType() == AcDb::kCopyFiler) {
      auto attribute = std::make_unique<AcDbAttribute>();
      if (Acad::ErrorStatus es = attribute->dwgInFields(filer); es != Acad::eOk) return es;
      // The copied attributes have no id yet, so they wait here until the copy closes in a
      // database.
      attributes().pending.push_back(std::move(attribute));
    } else {
      AcDbHardOwnershipId id;
      if (filer->readHardOwnershipId(&id) == Acad::eOk && !id.isNull())
        attributes().ids.push_back(id);
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbAttribute* attribute) {
  AcDbObjectId id;
  return appendAttribute(id, attribute);
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbObjectId& id, AcDbAttribute* attribute) {
  // The id stays null whenever the attribute is not added to a database now, also when it is only
  // put in the pending list.
  id.setNull();
  if (!attribute) return Acad::eNullEntityPointer;
  if (attribute->isDBRO()) return Acad::eAlreadyInDb;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (!database()) {
    // From here the reference owns the attribute, and the caller must not delete it. On the error
    // returns above, it remains the caller's.
    attributes().pending.emplace_back(attribute);
    return Acad::eOk;
  }
  return adoptAttribute(id, attribute);
}

Acad::ErrorStatus AcDbBlockReference::adoptAttribute(AcDbObjectId& id, AcDbAttribute* attribute) {
  AcDbDatabase* db = database();
  // Layer and linetype still unset come from the database's current ones before the attribute is
  // added.
  if (attribute->layerId().isNull()) attribute->setLayer(db->clayer());
  if (attribute->linetypeId().isNull()) attribute->setLinetype(db->celtype());
  if (Acad::ErrorStatus es = db->addAcDbObject(id, attribute); es != Acad::eOk) return es;
  attribute->setOwnerId(objectId());
  // Listed only after the database has accepted it, so a failed add leaves no id behind.
  attributes().ids.push_back(id);
  return Acad::eOk;
}

AcDbBlockReference::Attributes& AcDbBlockReference::attributes() {
  if (!attributes_) attributes_ = std::make_unique<Attributes>();
  return *attributes_;
}

void AcDbBlockReference::addPendingAttributes() {
  // The list is moved out first, so an attribute is not offered again. A moved-from vector has no
  // promised content, hence the clear.
  std::vector<std::unique_ptr<AcDbAttribute>> pending = std::move(attributes().pending);
  attributes_->pending.clear();
  for (auto& attribute : pending) {
    AcDbObjectId id;
    if (adoptAttribute(id, attribute.get()) != Acad::eOk) continue;  // dropped with `pending`
    // The database holds the object now, so the pointer is let go of, not deleted, and the
    // attribute is closed.
    attribute.release()->close();
  }
}

AcDbObjectIterator* AcDbBlockReference::attributeIterator() const {
  if (assertReadEnabled() != Acad::eOk) return nullptr;
  // The caller must delete the iterator. It is built from the ids alone, so pending attributes are
  // not in it.
  return new AcDbObjectIterator(attributes_ ? attributes_->ids : std::vector<AcDbObjectId>());
}

Acad::ErrorStatus AcDbBlockReference::transformAttributes(const AcGeMatrix3d& xform) {
  if (!attributes_) return Acad::eOk;
  for (AcDbObjectId id : attributes_->ids) {
    if (id.isErased()) continue;
    Opened<AcDbAttribute> attribute(id, AcDb::kForWrite);
    // An attribute that does not open for write stops the transform, which subTransformBy passes
    // on to its caller.
    if (!attribute) return attribute.status();
    if (Acad::ErrorStatus es = attribute->transformBy(xform); es != Acad::eOk) return es;
  }
  for (auto& attribute : attributes_->pending)
    if (Acad::ErrorStatus es = attribute->transformBy(xform); es != Acad::eOk) return es;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subErase(bool erasing) {
  for (AcDbObjectId id : attributes_ ? attributes_->ids : std::vector<AcDbObjectId>()) {
    // Opens erased attributes as well, which unerasing the reference depends on.
    Opened<AcDbAttribute> attribute(id, AcDb::kForWrite, true);
    if (!attribute) return attribute.status();
    if (Acad::ErrorStatus es = attribute->erase(erasing); es != Acad::eOk) return es;
  }
  // The reference's own turn comes last, so an attribute that fails keeps its state from changing.
  return AcDbEntity::subErase(erasing);
}

void AcDbBlockReference::subClose() {
  // Attributes appended before the reference had a database, or read from a copy, get their ids
  // here. It must happen before the base class closes, and only with a database to add them to.
  if (attributes_ && !attributes_->pending.empty() && isDBRO()) addPendingAttributes();
  AcDbEntity::subClose();
}
