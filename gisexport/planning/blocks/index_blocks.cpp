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

// clang-format off
constexpr IndexCaption kIndexCaptions[kIndexSlotCount] = {
    {L"地块编码", L"RPPlotID"},   {L"用地性质", L"LandCode"},   {L"性质名称", L"LandName"},
    {L"容积率", L"Capable"},      {L"建筑密度", L"BudDenst"},   {L"绿地率", L"GreenRat"},
    {L"建筑限高", L"BudLmtHht"},  {L"总面积", L"TULandAra"},    {L"用地面积", L"NULandAra"},
    {L"道路面积", L"RoadArea"},   {L"绿地面积", L"GrenArea"},   {L"建筑面积", L"TBudArea"},
    {L"出入口", L"MainPass"},     {L"总户数", L"TotDoor"},      {L"总人数", L"TotPeople"},
    {L"东面退后", L"EastBack"},   {L"南面退后", L"SouthBck"},   {L"西面退后", L"WestBack"},
    {L"北面退后", L"NorthBack"},  {L"自行车位", L"BikePlace"},  {L"机动车位", L"MotorPlac"},
    {L"一类兼容", L"Compatbl1"},  {L"二类兼容", L"Compatbl2"},  {L"配套公建", L"ComEstabl"},
    {L"自行车位参数", nullptr},   {L"机动车位参数", nullptr},   {L"总户数参数", nullptr},
    {L"人口密度", L"PeoDense"},   {L"项目名称", L"RPName"},     {L"项目类型", L"RPType"},
    {L"项目规模", L"RPScale"},    {L"备注", L"Remark"},         {L"其它", L"ContrlDem"},
};
// clang-format on

bool isNumericField(GisFieldType type) {
  return type == esriFieldTypeDouble || type == esriFieldTypeSingle ||
         type == esriFieldTypeInteger || type == esriFieldTypeSmallInteger;
}

// The number the whole text spells, blanks around it allowed; none for any other text.
std::optional<double> indexNumber(const CString& text) {
  const wchar_t* begin = text.GetString();
  wchar_t* end = nullptr;
  const double number = std::wcstod(begin, &end);
  if (end == begin) return std::nullopt;
  while (*end == L' ' || *end == L'\t') ++end;
  if (*end != L'\0') return std::nullopt;
  return number;
}

void setIndexField(const GisFields& fields, GisFeatureBuffer& buffer, const wchar_t* name,
                   const CString& value) {
  const int index = findGisField(fields, name);
  if (index < 0 || !isNumericField(fields[std::size_t(index)].type)) {
    SetTextField(fields, buffer, name, value);
  } else if (const std::optional<double> number = indexNumber(value)) {
    SetDoubleField(fields, buffer, name, *number);
  }
}

// The slot of the first caption equal to the tag without regard to case; -1 for none.
int indexSlotOfTag(const CString& tag) {
  for (int slot = 0; slot < kIndexSlotCount; ++slot)
    if (tag.CompareNoCase(kIndexCaptions[slot].caption) == 0) return slot;
  return -1;
}

using PlacedDefinitions = std::vector<std::unique_ptr<AcDbAttributeDefinition>>;

// The attribute definitions of the reference's block, placed as the reference places the block,
// as its explode gives them; false when the block does not open or a definition cannot be placed.
bool placeIndexDefinitions(const AcDbBlockReference* reference, PlacedDefinitions& placed) {
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
  if (!block) return false;
  AcDbBlockTableRecordIterator* raw = nullptr;
  if (block->newIterator(raw) != Acad::eOk) return false;
  std::unique_ptr<AcDbBlockTableRecordIterator> entities(raw);
  const AcGeMatrix3d xform = reference->blockTransform();
  for (; !entities->done(); entities->step()) {
    AcDbEntity* open = nullptr;
    if (entities->getEntity(open, AcDb::kForRead) != Acad::eOk) continue;
    Opened<AcDbEntity> inBlock(open);
    if (!AcDbAttributeDefinition::cast(inBlock.get())) continue;
    AcDbEntity* copy = nullptr;
    if (inBlock->getTransformedCopy(xform, copy) != Acad::eOk) return false;
    std::unique_ptr<AcDbEntity> owned(copy);
    if (!AcDbAttributeDefinition::cast(copy)) return false;
    placed.emplace_back(static_cast<AcDbAttributeDefinition*>(owned.release()));
  }
  return true;
}

// The block reference of a control-index block with its index values; null for another entity.
const AcDbBlockReference* readIndexBlock(const Opened<AcDbEntity>& opened, IndexValues& values,
                                         double& textHeight) {
  const auto* reference = AcDbBlockReference::cast(opened.get());
  if (reference) GetIndexValues(reference, values, textHeight);
  return reference;
}

}  // namespace

std::span<const IndexCaption, kIndexSlotCount> IndexCaptions() { return kIndexCaptions; }

int GetIndexValues(const AcDbBlockReference* reference, IndexValues& values, double& textHeight) {
  double firstHeight = 0;
  int matched = 0;
  std::unique_ptr<AcDbObjectIterator> attributes(reference->attributeIterator());
  for (; attributes && !attributes->done(); attributes->step()) {
    Opened<AcDbAttribute> attribute(attributes->objectId(), AcDb::kForRead);
    if (!attribute) continue;
    const CString tag = M_GetEntAttStr(attribute.get());
    for (int slot = 0; slot < kIndexSlotCount; ++slot) {
      if (tag != kIndexCaptions[slot].caption) continue;
      values[std::size_t(slot)] = M_GetEntTextStr(attribute.get());
      if (firstHeight == 0) firstHeight = attribute->height();
      matched = 1;
    }
  }
  textHeight = 2 * firstHeight;
  return matched;
}

void SetIndexFields(const GisFields& fields, GisFeatureBuffer& buffer, const IndexValues& values,
                    double textHeight) {
  for (int slot = 0; slot < kIndexSlotCount; ++slot)
    if (const wchar_t* field = kIndexCaptions[slot].field)
      setIndexField(fields, buffer, field, values[std::size_t(slot)]);
  SetDoubleField(fields, buffer, L"TextHgt", textHeight);
}

int OutIndexLines(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  IndexValues values;
  double textHeight = 0;
  const AcDbBlockReference* reference = readIndexBlock(opened, values, textHeight);
  if (!reference) return 0;
  GisGeometry polyline{esriGeometryPolyline, {}};
  DimText unusedText;
  CollectDimPaths(reference, polyline, unusedText);
  return InsertKindFeature(target, reference, std::move(polyline),
                           [&](const GisFields& fields, GisFeatureBuffer& buffer) {
                             SetIndexFields(fields, buffer, values, textHeight);
                           });
}

int OutIndexTexts(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  IndexValues values;
  double textHeight = 0;
  const AcDbBlockReference* reference = readIndexBlock(opened, values, textHeight);
  if (!reference) return 0;
  PlacedDefinitions definitions;
  if (!placeIndexDefinitions(reference, definitions)) return 0;
  int written = 0;
  for (const auto& definition : definitions) {
    if (definition->isInvisible()) continue;
    const int slot = indexSlotOfTag(M_GetEntAttdefStr(definition.get()));
    if (slot >= 0) written |= OutAttdefText(target, definition.get(), values[std::size_t(slot)]);
  }
  return written;
}

int OutAttdefText(const KindTarget& target, const AcDbAttributeDefinition* definition,
                  const CString& value) {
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
