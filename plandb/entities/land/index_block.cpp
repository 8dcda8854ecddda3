/*
 * Draws the entities of a block definition in place, or builds a block reference from it, with the
 * attribute fields showing texts that a callback supplies. For drawing, drawIndexBlock passes the
 * definition's entities one by one to drawIndexEntity, which shows fields through temporary texts
 * and other entities through transformed clones, so the definition itself stays unchanged. For an
 * explode, newIndexBlockReference creates the reference and addIndexAttributes then fills it,
 * reading the position the reference already has. Both routes ask the same kind of callback for a
 * field's text, and valueByName finds such a text in parallel arrays.
 */
#include "plandb/entities/land/index_block.h"

#include <cwchar>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "host/rx/nocase.h"

namespace plandb::land {

namespace {

constexpr int kMostDecimals = 6;
constexpr int kRealValue = 2;

// The entity as a new entity of its own, or null when the clone is none.
std::unique_ptr<AcDbEntity> entityClone(const AcDbEntity* entity) {
  std::unique_ptr<AcRxObject> copy(entity->clone());
  // The type is checked while `copy` still owns the object, so a clone that is no entity is freed
  // on return.
  if (!AcDbEntity::cast(copy.get())) return nullptr;
  return std::unique_ptr<AcDbEntity>(static_cast<AcDbEntity*>(copy.release()));
}

// The fixed index wins over everything, then `plain` for an entity by layer or by block, then the
// entity's own index. With kOwnColour and a plain colour given, an entity by layer takes the plain
// colour while one of index 1 stays red.
void setContextColour(AcGiWorldDraw* draw, const AcDbEntity& entity, const IndexColours& colour) {
  if (colour.fixed != kOwnColour)
    return draw->subEntityTraits().setColor(static_cast<std::uint16_t>(colour.fixed));
  const std::int16_t own = entity.colorIndex();
  const bool plain = own == AcCmEntityColor::kACIbyLayer || own == AcCmEntityColor::kACIbyBlock;
  if (plain && colour.hasPlain) return draw->subEntityTraits().setTrueColor(colour.plain);
  draw->subEntityTraits().setColor(static_cast<std::uint16_t>(own));
}

// True when the text of a field placed by a transform is the text of the field transformed
// (the text takes neither a normal nor a height or width factor the field may hold outside the
// text's own bounds), so that the field need not be cloned to be placed.
bool placesAsText(const AcDbAttributeDefinition& field) {
  const AcGeVector3d n = field.normal();
  // The normal is compared exactly, so one that is off by rounding alone takes the clone route in
  // drawIndexEntity.
  return n.x == 0 && n.y == 0 && n.z == 1 && field.height() >= 0 && field.widthFactor() > 0;
}

// The field as a text of its value, placed by `place` when given, drawn; 0 when invisible.
int drawFieldText(AcGiWorldDraw* draw, const AcDbAttributeDefinition* definition,
                  const AcGeMatrix3d* place, const AttributeValue& valueOf,
                  const IndexColours& colour);

// The attribute an exploded block shows for one definition, placed by the reference.
AcDbAttribute* newAttribute(const AcDbAttributeDefinition& definition, const CString& value,
                            const AcGePoint3d& at, double scale) {
  // The caller owns the new attribute until a reference accepts it.
  auto* attribute = new AcDbAttribute;
  attribute->setPropertiesFrom(&definition);
  attribute->setInvisible(definition.isInvisible());
  attribute->setFieldLength(definition.fieldLength());
  attribute->setThickness(definition.thickness());
  attribute->setOblique(definition.oblique());
  attribute->setRotation(definition.rotation());
  // The attribute gets no transform, so the scale is worked into its height and offsets by hand.
  // The rotation of the reference is not applied, which fits newIndexBlockReference, where it is
  // 0.
  attribute->setHeight(definition.height() * scale);
  attribute->setTextStyle(definition.textStyle());
  attribute->mirrorInX(definition.isMirroredInX());
  attribute->mirrorInY(definition.isMirroredInY());
  attribute->setHorizontalMode(definition.horizontalMode());
  attribute->setVerticalMode(definition.verticalMode());
  attribute->setTag(definition.tagConst());
  attribute->setTextString(value.GetString());
  const AcGeVector3d offset = at.asVector();
  // The definition's origin lands on `at`: a field at (2, 1) with scale 3 and `at` (10, 10) goes
  // to (16, 13). The alignment point must move the same way, or justified text would part from its
  // position.
  attribute->setPosition(AcGePoint3d::kOrigin + definition.position().asVector() * scale + offset);
  attribute->setAlignmentPoint(AcGePoint3d::kOrigin +
                               definition.alignmentPoint().asVector() * scale + offset);
  return attribute;
}

}  // namespace

AcCmEntityColor contrastingColour(const AcCmEntityColor& fill) {
  // Perceived lightness of the fill, 0 to 255.
  const double light = 0.299 * fill.red() + 0.587 * fill.green() + 0.114 * fill.blue();
  AcCmEntityColor readable;
  // Pure green gives 0.587 * 255 = 149.7 and gets black; pure red gives 76.2 and gets white.
  if (light >= 128)
    readable.setRGB(0, 0, 0);
  else
    readable.setRGB(255, 255, 255);
  return readable;
}

// A NaN scale also becomes 1, because the comparison is false for it.
double indexBlockScale(double blockScale) { return blockScale > 0 ? blockScale : 1.0; }

AcGeMatrix3d indexBlockTransform(const AcGePoint3d& at, double scale) {
  // The right-hand factor acts first. With scale 2 and `at` (10, 0, 0) the point (1, 0, 0) goes to
  // (12, 0, 0); in the other order the offset would be scaled as well, giving 22.
  return AcGeMatrix3d::translation(at.asVector()) * AcGeMatrix3d::scaling(scale);
}

int decimalsOf(const CString& defaultText) {
  const int dot = defaultText.ReverseFind(L'.');
  if (dot < 0) return 0;
  // Characters count whether or not they are digits: "0.00" gives 2, "0.0m" also 2, and "3." gives
  // 0.
  const int after = defaultText.GetLength() - dot - 1;
  return after < kMostDecimals ? after : kMostDecimals;
}

void valueByName(const CStringArray& names, const CStringArray& values, const CUIntArray* types,
                 const CString& tag, const CString& defaultText, CString& value) {
  const int n = names.GetSize();
  // One index reads all the arrays below, so their counts have to agree.
  if (n == 0 || values.GetSize() != n || (types && types->GetSize() != n)) return;
  for (int i = 0; i < n; ++i) {
    if (!rxEqualNoCase(names[i].GetString(), tag.GetString())) continue;
    value = values[i];
    if (types && (*types)[i] == kRealValue) {
      CString format;
      // The format is built in two steps: a default text of "0.00" gives "%.2f", which turns the
      // value "3.14159" into "3.14". A value that does not start with a number is read as 0 and
      // shows as "0.00".
      format.Format(L"%%.%df", decimalsOf(defaultText));
      value.Format(format.GetString(), std::wcstod(values[i].GetString(), nullptr));
    }
    return;
  }
  value.Empty();
}

bool drawIndexBlock(AcGiWorldDraw* draw, AcDbObjectId definition, const AcGePoint3d& at,
                    double scale, const AttributeValue& valueOf, const IndexColours& colour) {
  Opened<AcDbBlockTableRecord> block(definition, AcDb::kForRead);
  if (!block) return false;
  for (AcDbObjectId id : block->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // An entity that does not open is left out without changing the result.
    if (entity) drawIndexEntity(draw, entity.get(), at, scale, valueOf, colour);
  }
  return true;
}

int drawIndexEntity(AcGiWorldDraw* draw, const AcDbEntity* entity, const AcGePoint3d& at,
                    double scale, const AttributeValue& valueOf, const IndexColours& colour) {
  if (!draw || !entity) return 0;
  if (const auto* field = AcDbAttributeDefinition::cast(entity); field && placesAsText(*field)) {
    const AcGeMatrix3d place = indexBlockTransform(at, scale);
    // The comma drops the result of drawFieldText, so an invisible field still returns 1 here.
    return drawFieldText(draw, field, &place, valueOf, colour), 1;
  }
  std::unique_ptr<AcDbEntity> clone = entityClone(entity);
  // A failed clone also returns 1, since 0 stands for a null draw or entity only.
  if (!clone) return 1;
  // The clone is placed before it is tested for being a field, so drawIndexAttribute passes no
  // matrix and the placement is not applied twice.
  clone->transformBy(indexBlockTransform(at, scale));
  if (auto* field = AcDbAttributeDefinition::cast(clone.get()))
    return drawIndexAttribute(draw, field, valueOf, colour), 1;
  // Traits act on the geometry that follows them, so line type and colour must be set before the
  // clone draws.
  draw->subEntityTraits().setLineType(AcGiObjectId(clone->linetypeId().asOldId()));
  setContextColour(draw, *clone, colour);
  clone->worldDraw(draw);
  return 1;
}

int drawIndexAttribute(AcGiWorldDraw* draw, const AcDbAttributeDefinition* definition,
                       const AttributeValue& valueOf, const IndexColours& colour) {
  return drawFieldText(draw, definition, nullptr, valueOf, colour);
}

namespace {

int drawFieldText(AcGiWorldDraw* draw, const AcDbAttributeDefinition* definition,
                  const AcGeMatrix3d* place, const AttributeValue& valueOf,
                  const IndexColours& colour) {
  // Invisible fields leave before the callback is asked for a value.
  if (!draw || !definition || definition->isInvisible()) return 0;
  const CString value = valueOf(definition->tagConst(), definition->textStringConst());
  AcDbText text(definition->position(), value.GetString(), definition->textStyle(),
                definition->height(), definition->rotation());
  text.mirrorInX(definition->isMirroredInX());
  text.mirrorInY(definition->isMirroredInY());
  text.setOblique(definition->oblique());
  text.setWidthFactor(definition->widthFactor());
  text.setHorizontalMode(definition->horizontalMode());
  text.setVerticalMode(definition->verticalMode());
  text.setAlignmentPoint(definition->alignmentPoint());
  // The transform comes after the properties are set, so that height, position and alignment point
  // are placed together.
  if (place) text.transformBy(*place);
  text.setDatabaseDefaults();
  // The colour is taken from the definition, because the temporary text carries only database
  // defaults.
  setContextColour(draw, *definition, colour);
  text.worldDraw(draw);
  return 1;
}

}  // namespace

int addIndexAttributes(const AttributeValue& valueOf, AcDbBlockReference*& reference,
                       AcDbObjectId definition, double scale) {
  if (!reference) return 0;
  Opened<AcDbBlockTableRecord> block(definition, AcDb::kForRead);
  if (!block) return 0;
  int appended = 0;
  for (AcDbObjectId id : block->entityIds()) {
    Opened<AcDbAttributeDefinition> field(id, AcDb::kForRead);
    // Constant fields get no attribute, as their text belongs to the block definition itself.
    if (!field || field->isConstant()) continue;
    const CString value = valueOf(field->tagConst(), field->textStringConst());
    AcDbAttribute* attribute = newAttribute(*field.get(), value, reference->position(), scale);
    // A refused attribute still belongs to this function and is deleted; an accepted one belongs
    // to the reference and must not be.
    if (reference->appendAttribute(attribute) != Acad::eOk) {
      delete attribute;
      continue;
    }
    // This has to happen before the close below, while the attribute can still be written.
    attribute->setWidthFactor(field->widthFactor());
    // An attribute of a reference in a drawing is open there; one of a loose reference is not.
    if (!attribute->objectId().isNull()) attribute->close();
    ++appended;
  }
  // The count is reduced to a flag: three appended attributes give 1, just as one does.
  return appended > 0 ? 1 : 0;
}

AcDbBlockReference* newIndexBlockReference(AcDbObjectId definition, const AcGePoint3d& at,
                                           double scale, const CString& layer,
                                           const AttributeValue& valueOf) {
  auto* reference = new AcDbBlockReference(at, definition);
  reference->setRotation(0);
  reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
  reference->setDatabaseDefaults();
  reference->setLayer(layer.GetString());
  // The attributes do not follow the reference's scale factors, so the scale is passed again. The
  // result is ignored: a definition without fields still yields a reference.
  addIndexAttributes(valueOf, reference, definition, scale);
  return reference;
}

}  // namespace plandb::land
