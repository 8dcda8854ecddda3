/*
 * Breaks a block reference into loose copies of its block's entities, or lays single references
 * over the places of a multiple insert. explodeOrSplit picks the path from the reference's class.
 * Both paths build each new entity outside the database, hand it to appendMade and count those
 * that went in. Exploding ends by erasing the reference, so its data is copied out and the
 * reference closed first; a split only reads the multiple insert.
 */
#include "object/tools/attributes/explode_attributes.h"

#include <memory>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/minsert_block.h"
#include "host/db/opened.h"
#include "object/tools/attributes/text_copies.h"
#include "plandb/helpers/entity_creation.h"

namespace object {
namespace {

// Appends the entity to the current space: true when it went in (it is closed then).
bool appendMade(std::unique_ptr<AcDbEntity> entity) {
  AcDbObjectId id;
  if (!M_Append(entity.get(), id)) return false;
  // The database owns the entity from here, so it is closed and not deleted; after a refusal the
  // unique_ptr deletes it.
  entity.release()->close();
  return true;
}

int placeBlockEntities(AcDbObjectId block, const AcGeMatrix3d& xform) {
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (!record) return 0;
  int made = 0;
  for (AcDbObjectId id : record->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity || AcDbAttributeDefinition::cast(entity.get())) continue;
    // The clone passes from one unique_ptr to the other once the cast has succeeded, so a clone
    // that is not an entity is still deleted.
    std::unique_ptr<AcRxObject> copy(entity->clone());
    auto* placed = AcDbEntity::cast(copy.get());
    if (!placed) continue;
    copy.release();
    std::unique_ptr<AcDbEntity> owned(placed);
    owned->transformBy(xform);
    if (appendMade(std::move(owned))) ++made;
  }
  return made;
}

bool keeps(const AcDbAttribute& attribute, int choice) {
  return choice == 1 || (choice == 0 && !attribute.isInvisible());
}

// The single reference of the multiple insert's place, with its attributes moved there; null
// when one of them does not copy.
std::unique_ptr<AcDbBlockReference> referenceAt(const AcDbMInsertBlock& multiple,
                                                const std::vector<AcDbObjectId>& attributes,
                                                const AcGeVector3d& offset) {
  auto single = std::make_unique<AcDbBlockReference>(multiple.position() + offset,
                                                     multiple.blockTableRecord());
  // Defaults come first, as they would overwrite the layer copied below.
  single->setDatabaseDefaults();
  single->setScaleFactors(multiple.scaleFactors());
  single->setRotation(multiple.rotation());
  single->setNormal(multiple.normal());
  single->setLayer(multiple.layerName().c_str());
  for (AcDbObjectId id : attributes) {
    Opened<AcDbAttribute> attribute(id, AcDb::kForRead);
    // A constant attribute belongs to the block definition and shows through the reference itself,
    // without a copy.
    if (!attribute || attribute->isConstant()) continue;
    std::unique_ptr<AcRxObject> copy(attribute->clone());
    auto* moved = AcDbAttribute::cast(copy.get());
    if (!moved) return nullptr;
    copy.release();
    // Attributes hold their own place in the drawing and do not follow the reference: with the
    // offset (10, 5, 0) one at (1, 1, 0) goes to (11, 6, 0).
    moved->transformBy(AcGeMatrix3d::translation(offset));
    // Only a successful append gives the attribute to the reference.
    if (single->appendAttribute(moved) != Acad::eOk) {
      delete moved;
      return nullptr;
    }
  }
  return single;
}

}  // namespace

int splitMultipleInsert(AcDbObjectId multipleId) {
  Opened<AcDbMInsertBlock> multiple(multipleId, AcDb::kForRead);
  if (!multiple) return 0;
  std::vector<AcDbObjectId> attributes;
  std::unique_ptr<AcDbObjectIterator> it(multiple->attributeIterator());
  for (; !it->done(); it->step()) attributes.push_back(it->objectId());
  int made = 0;
  for (int row = 0; row < multiple->rows(); ++row)
    for (int column = 0; column < multiple->columns(); ++column) {
      std::unique_ptr<AcDbBlockReference> single =
          referenceAt(*multiple.get(), attributes, multiple->placeOffset(row, column));
      // A place whose reference could not be built is left out of the count, and the others still
      // follow.
      if (single && appendMade(std::move(single))) ++made;
    }
  return made;
}

int explodeKeepingAttributes(AcDbObjectId referenceId, int choice) {
  AcDbObjectId block;
  AcGeMatrix3d xform;
  std::vector<AcDbObjectId> attributes;
  {
    Opened<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
    if (!reference) return 0;
    block = reference->blockTableRecord();
    xform = reference->blockTransform();
    std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
    for (; !it->done(); it->step()) attributes.push_back(it->objectId());
  }
  int made = placeBlockEntities(block, xform);
  for (AcDbObjectId id : attributes) {
    Opened<AcDbAttribute> attribute(id, AcDb::kForRead);
    if (!attribute || !keeps(*attribute.get(), choice)) continue;
    // No transform is needed: an attribute's placement is already that of the drawing, unlike that
    // of the block's entities.
    std::unique_ptr<AcDbText> text = textCopyOf(*attribute.get());
    attribute.close();
    if (appendMade(std::move(text))) ++made;
  }
  // With nothing made the reference stays: a block of attribute definitions alone, exploded with
  // choice 2, gives 0.
  if (made > 0)
    if (Opened<AcDbEntity> reference{referenceId, AcDb::kForWrite}) reference->erase();
  return made;
}

int explodeOrSplit(AcDbObjectId reference, int choice) {
  bool multiple = false;
  if (Opened<AcDbBlockReference> open{reference, AcDb::kForRead})
    multiple = AcDbMInsertBlock::cast(open.get()) != nullptr;
  return multiple ? splitMultipleInsert(reference) : explodeKeepingAttributes(reference, choice);
}

}  // namespace object
