/*
 * Exports control-index blocks as an outline feature and as separate texts. readIndexBlock brings
 * two sources into one IndexBlock: a block reference in the drawing, with values from its
 * attributes, or a parcel or street block, with a drawn reference and values from its record. It
 * also claims the parcel number, so OutIndexLines and OutIndexTexts go on only for a parcel that
 * is new to the target. Values travel in arrays indexed by slot, whose order is that of
 * kIndexCaptions; that table also gives each slot's field, and its first entry must stay the
 * parcel number.
 */
#include "gisexport/planning/blocks/index_blocks.h"

#include <cwchar>
#include <memory>
#include <optional>
#include <vector>

#include "gisexport/common/feature_fields.h"
#include "gisexport/planning/classes/kind_feature.h"
#include "gisexport/planning/dimensions/dimension_writers.h"
#include "gisexport/planning/texts/text_writers.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "plandb/helpers/text_styles.h"

namespace gisexport::planning {
namespace {

// The slot of the parcel's number.
constexpr std::size_t kNumberSlot = 0;

// clang-format off
constexpr IndexCaption kIndexCaptions[kIndexSlotCount] = {
    {L"地块编码", L"RPPlotID", L"地块编号"},
    {L"用地性质", L"LandCode", L"用地代码"},
    {L"性质名称", L"LandName", L"用地名称"},
    {L"容积率", L"Capable"},      {L"建筑密度", L"BudDenst"},   {L"绿地率", L"GreenRat"},
    {L"建筑限高", L"BudLmtHht"},  {L"总面积", L"TULandAra"},    {L"用地面积", L"NULandAra"},
    {L"道路面积", L"RoadArea"},   {L"绿地面积", L"GrenArea"},   {L"建筑面积", L"TBudArea"},
    {L"出入口", L"MainPass", L"主出入口"},
    {L"总户数", L"TotDoor"},      {L"总人数", L"TotPeople"},
    {L"东面退后", L"EastBack"},   {L"南面退后", L"SouthBck"},   {L"西面退后", L"WestBack"},
    {L"北面退后", L"NorthBack"},  {L"自行车位", L"BikePlace"},  {L"机动车位", L"MotorPlac"},
    {L"一类兼容", L"Compatbl1"},  {L"二类兼容", L"Compatbl2"},  {L"配套公建", L"ComEstabl"},
    {L"自行车位参数", nullptr},   {L"机动车位参数", nullptr},   {L"总户数参数", nullptr},
    {L"人口密度", L"PeoDense"},   {L"项目名称", L"RPName"},     {L"项目类型", L"RPType"},
    {L"项目规模", L"RPScale"},    {L"备注", L"Remark"},         {L"其它", L"ContrlDem"},
};
// clang-format on

bool isNumericField(GisFieldType type) {
  // Decides whether SetIndexField must parse the text; a field of another type receives it
  // unchanged.
  return type == esriFieldTypeDouble || type == esriFieldTypeSingle ||
         type == esriFieldTypeInteger || type == esriFieldTypeSmallInteger;
}

// The number the whole text spells, blanks around it allowed; none for any other text.
std::optional<double> indexNumber(const CString& text) {
  const wchar_t* begin = text.GetString();
  wchar_t* end = nullptr;
  const double number = std::wcstod(begin, &end);
  // wcstod leaves `end` at the start when it reads no number, which covers empty and blank text.
  if (end == begin) return std::nullopt;
  while (*end == L' ' || *end == L'\t') ++end;
  // Anything after the trailing blanks rejects the text: " 2.5 " gives 2.5, but "2.5%" gives none
  // rather than 2.5.
  if (*end != L'\0') return std::nullopt;
  return number;
}

// The tag names the slot by its caption or, for the system's own index blocks, its alternate.
bool tagOfSlot(const CString& tag, int slot) {
  const IndexCaption& caption = kIndexCaptions[slot];
  // An exact comparison, unlike IndexSlotOfTag, which ignores case.
  return tag == caption.caption || (caption.alternate && tag == caption.alternate);
}

using PlacedDefinitions = std::vector<std::unique_ptr<AcDbAttributeDefinition>>;

// The attribute definitions of the reference's block, placed as the reference places the block,
// as its explode gives them; false when the block does not open or a definition cannot be placed.
bool placeIndexDefinitions(const AcDbBlockReference* reference, PlacedDefinitions& placed) {
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
  if (!block) return false;
  AcDbBlockTableRecordIterator* raw = nullptr;
  if (block->newIterator(raw) != Acad::eOk) return false;
  // The caller owns the iterator that newIterator hands out, so it is held here to be freed on
  // every return.
  std::unique_ptr<AcDbBlockTableRecordIterator> entities(raw);
  const AcGeMatrix3d xform = reference->blockTransform();
  for (; !entities->done(); entities->step()) {
    AcDbEntity* open = nullptr;
    // An entity that does not open is passed over, whereas a definition that cannot be transformed
    // fails the whole call.
    if (entities->getEntity(open, AcDb::kForRead) != Acad::eOk) continue;
    Opened<AcDbEntity> inBlock(open);
    if (!AcDbAttributeDefinition::cast(inBlock.get())) continue;
    AcDbEntity* copy = nullptr;
    // The copy carries the reference's position, scale and rotation; the definition in the block,
    // open for read, is not changed.
    if (inBlock->getTransformedCopy(xform, copy) != Acad::eOk) return false;
    std::unique_ptr<AcDbEntity> owned(copy);
    if (!AcDbAttributeDefinition::cast(copy)) return false;
    // The static_cast relies on the class test just above. release() gives the copy to `placed`,
    // which then frees it.
    placed.emplace_back(static_cast<AcDbAttributeDefinition*>(owned.release()));
  }
  return true;
}

// A control-index block with its values: a block reference of the drawing, its values from its
// attributes; or the one a parcel or street block shows, its values from the record.
struct IndexBlock {
  // Points into `drawn` for a parcel, otherwise at the caller's opened entity, so it is valid only
  // as long as that owner.
  const AcDbBlockReference* reference = nullptr;
  std::unique_ptr<AcDbBlockReference> drawn;
  std::optional<ParcelIndexTexts> shown;  // what a drawn block's fields show
  IndexValues values;
  // Stays 0 for a parcel; for a block reference it is set by GetIndexValues.
  double textHeight = 0;

  CString textOf(const AcDbAttributeDefinition* definition, int slot) const {
    // A parcel's block passes the definition's tag and default text to Shown; a block of the
    // drawing uses the attribute value stored in the slot.
    if (shown) return shown->Shown(M_GetEntAttdefStr(definition), M_GetEntTextStr(definition));
    return values[std::size_t(slot)];
  }
};

// False for another entity, a parcel that shows no index block, and a block of a parcel the
// kind has written already (known by its number).
bool readIndexBlock(const KindTarget& target, const AcDbEntity* entity, IndexBlock& block) {
  if (IsParcelEntity(entity)) {
    block.drawn = DrawnIndexBlock(entity);
    // Null when the parcel shows no index block, which makes the final test fail.
    block.reference = block.drawn.get();
    block.shown.emplace(entity);
    block.values = IndexValuesOf(ParcelValues(entity));
  } else if ((block.reference = AcDbBlockReference::cast(entity))) {
    GetIndexValues(block.reference, block.values, block.textHeight);
  }
  // The reference is tested first, so an entity without an index block does not claim a number.
  return block.reference && target.ClaimParcel(block.values[kNumberSlot]);
}

}  // namespace

std::span<const IndexCaption, kIndexSlotCount> IndexCaptions() { return kIndexCaptions; }

int IndexSlotOfTag(const CString& tag) {
  // The first match wins, and a tag outside the table gives -1, which OutIndexTexts uses to skip
  // the definition.
  for (int slot = 0; slot < kIndexSlotCount; ++slot) {
    const IndexCaption& caption = kIndexCaptions[slot];
    if (tag.CompareNoCase(caption.caption) == 0 ||
        (caption.alternate && tag.CompareNoCase(caption.alternate) == 0))
      return slot;
  }
  return -1;
}

void SetIndexField(const GisFields& fields, GisFeatureBuffer& buffer, const wchar_t* name,
                   const CString& value) {
  // A name that is not among the fields gives a negative index and takes the text path, so
  // `fields` is not indexed with it.
  const int index = findGisField(fields, name);
  if (index < 0 || !isNumericField(fields[std::size_t(index)].type)) {
    SetTextField(fields, buffer, name, value);
  } else if (const std::optional<double> number = indexNumber(value)) {
    // Text that is no number, such as "2.5%" or an empty value, leaves a numeric field unset
    // instead of writing 0.
    SetDoubleField(fields, buffer, name, *number);
  }
}

IndexValues IndexValuesOf(const NamedValues& values) {
  // Names without a slot are dropped. A caption and its alternate share a slot, so 地块编码 and 地块编号
  // both fill slot 0 and the later one in the list stays.
  IndexValues slots;
  for (const NamedValue& value : values)
    for (int slot = 0; slot < kIndexSlotCount; ++slot)
      if (tagOfSlot(value.name, slot)) slots[std::size_t(slot)] = value.value;
  return slots;
}

int GetIndexValues(const AcDbBlockReference* reference, IndexValues& values, double& textHeight) {
  double firstHeight = 0;
  int matched = 0;
  std::unique_ptr<AcDbObjectIterator> attributes(reference->attributeIterator());
  for (; attributes && !attributes->done(); attributes->step()) {
    Opened<AcDbAttribute> attribute(attributes->objectId(), AcDb::kForRead);
    // An attribute that does not open is skipped and the others are still read.
    if (!attribute) continue;
    const CString tag = M_GetEntAttStr(attribute.get());
    for (int slot = 0; slot < kIndexSlotCount; ++slot) {
      if (!tagOfSlot(tag, slot)) continue;
      // With two attributes for one slot the later text replaces the earlier.
      values[std::size_t(slot)] = M_GetEntTextStr(attribute.get());
      // Keeps the first nonzero height among the matching attributes; later ones do not change it.
      if (firstHeight == 0) firstHeight = attribute->height();
      matched = 1;
    }
  }
  // A first height of 3.5 gives 7, and 0 means that no matching attribute had a height.
  textHeight = 2 * firstHeight;
  return matched;
}

void SetIndexFields(const GisFields& fields, GisFeatureBuffer& buffer, const IndexValues& values,
                    double textHeight) {
  // Slots with a null field, such as 总户数参数, have no column of their own and are skipped.
  for (int slot = 0; slot < kIndexSlotCount; ++slot)
    if (const wchar_t* field = kIndexCaptions[slot].field)
      SetIndexField(fields, buffer, field, values[std::size_t(slot)]);
  // Written on each call, so a caller without a height must pass 0.
  SetDoubleField(fields, buffer, L"TextHgt", textHeight);
}

int OutIndexLines(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  // Declared after `opened`, so the entity that block.reference may point at stays open for as
  // long as the block is in use.
  IndexBlock block;
  if (!opened || !readIndexBlock(target, opened.get(), block)) return 0;
  GisGeometry polyline{esriGeometryPolyline, {}};
  // CollectDimPaths also returns a text, which the outline feature does not need.
  DimText unusedText;
  CollectDimPaths(block.reference, polyline, unusedText);
  // The feature is made from the reference, which for a parcel is the drawn block and not the
  // parcel entity.
  return InsertKindFeature(target, block.reference, std::move(polyline),
                           [&](const GisFields& fields, GisFeatureBuffer& buffer) {
                             SetIndexFields(fields, buffer, block.values, block.textHeight);
                           });
}

int OutIndexTexts(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  IndexBlock block;
  if (!opened || !readIndexBlock(target, opened.get(), block)) return 0;
  PlacedDefinitions definitions;
  // All definitions are placed before any text is written, so a failure here leaves no partial set
  // of texts.
  if (!placeIndexDefinitions(block.reference, definitions)) return 0;
  int written = 0;
  for (const auto& definition : definitions) {
    // Invisible definitions are left out of the texts.
    if (definition->isInvisible()) continue;
    // The slot is looked up by the definition's tag, since the definitions come in block order and
    // not in slot order.
    const int slot = IndexSlotOfTag(M_GetEntAttdefStr(definition.get()));
    if (slot >= 0)
      written |= OutAttdefText(target, definition.get(), block.textOf(definition.get(), slot));
  }
  // 1 as soon as one text was written, even if others were not.
  return written;
}

int OutAttdefText(const KindTarget& target, const AcDbAttributeDefinition* definition,
                  const CString& value) {
  // A temporary text on the stack, not added to the drawing, takes over the definition's placement
  // and style so that OutText can write it like an ordinary text.
  AcDbText text;
  text.setPosition(definition->position());
  text.setTextStyle(definition->textStyle());
  text.setHeight(definition->height());
  text.setRotation(definition->rotation());
  text.setWidthFactor(definition->widthFactor());
  text.setOblique(definition->oblique());
  text.setHorizontalMode(definition->horizontalMode());
  text.setVerticalMode(definition->verticalMode());
  text.setAlignmentPoint(definition->alignmentPoint());
  text.setTextString(value);
  text.setDatabaseDefaults();
  // After the defaults, which would put the text on the current layer.
  text.setLayer(definition->layerId());
  return OutText(target, &text);
}

}  // namespace gisexport::planning
