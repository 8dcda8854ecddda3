// The street block's control-index block: its 21 value texts, the definition drawn entity by
// entity (red when a figure leaves its range), and the block reference an explode gives.
#include <cstdint>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "host/rx/nocase.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/layers.h"

namespace {

constexpr Adesk::UInt16 kRed = 1;

// low～high (a full-width tilde) with the format of each end.
CString rangeOf(const wchar_t* format, double low, double high) {
  CString text;
  text.Format(format, low, high);
  return text;
}

}  // namespace

void AcdbPxaMLand::M_AddArray(const CString& value, CStringArray& values) { values.Add(value); }

void AcdbPxaMLand::M_AddArray(long value, CStringArray& values) {
  CString text;
  text.Format(L"%ld", value);
  values.Add(text);
}

void AcdbPxaMLand::M_AddArray(double value, CStringArray& values) {
  CString text;
  text.Format(L"%.2f", value);
  values.Add(text);
}

void AcdbPxaMLand::M_GetValuTxts(CStringArray& names, CStringArray& values) const {
  assertReadEnabled();
  names.RemoveAll();
  values.RemoveAll();
  CString heights;
  heights.Format(L"%d～%d", m_minBudHeight, m_maxBudHeight);
  struct Row {
    const wchar_t* name;
    CString value;
  };
  const Row texts[] = {
      {L"地块编号", m_landIndex},
      {L"主导性质", m_landCode},
      {L"容积率", rangeOf(L"%.1f～%.1f", m_minCaseRate, m_maxCaseRate)},
      {L"建筑密度", rangeOf(L"%.0f～%.0f", m_minBudRate, m_maxBudRate)},
      {L"绿地率", rangeOf(L"%.0f～%.0f", m_minGrenRate, m_maxGrenRate)},
      {L"总建面", rangeOf(L"%.1f～%.1f", m_minZBudArea, m_maxZBudArea)},
      {L"居住建面", rangeOf(L"%.1f～%.1f", m_minRBudArea, m_maxRBudArea)},
      {L"建筑限高", heights},
  };
  for (const Row& row : texts) {
    names.Add(CString(row.name));
    M_AddArray(row.value, values);
  }
  names.Add(CString(L"地块颜色"));
  M_AddArray(static_cast<long>(static_cast<std::int32_t>(m_landColor)), values);
  const std::pair<const wchar_t*, double> reals[] = {
      {L"最小容积率", m_minCaseRate},       {L"最大容积率", m_maxCaseRate},
      {L"最小建筑密度", m_minBudRate},      {L"最大建筑密度", m_maxBudRate},
      {L"最小绿地率", m_minGrenRate},       {L"最大绿地率", m_maxGrenRate},
      {L"最小建筑面积", m_minZBudArea},     {L"最大建筑面积", m_maxZBudArea},
      {L"最小居住建筑面积", m_minRBudArea}, {L"最大居住建筑面积", m_maxRBudArea},
  };
  for (const auto& [name, value] : reals) {
    names.Add(CString(name));
    M_AddArray(value, values);
  }
  names.Add(CString(L"最小建筑限高"));
  M_AddArray(static_cast<long>(m_minBudHeight), values);
  names.Add(CString(L"最大建筑限高"));
  M_AddArray(static_cast<long>(m_maxBudHeight), values);
}

void AcdbPxaMLand::M_GetValubyStr(const CStringArray& names, const CStringArray& values,
                                  const CString& tag, CString& value) {
  if (names.GetSize() <= 0 || names.GetSize() != values.GetSize()) return;
  value.Empty();
  for (int i = 0; i < names.GetSize(); ++i)
    if (rxEqualNoCase(names[i].GetString(), tag.GetString())) {
      value = values[i];
      return;
    }
}

int AcdbPxaMLand::M_DrawRgixBlock(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  const int inRange = M_CheckValu();
  CStringArray names, values;
  M_GetValuTxts(names, values);
  if (!plandb::filing::isLive(m_rgixBlockId)) return 0;
  if (mode) {
    Opened<AcDbBlockTableRecord> definition(m_rgixBlockId, AcDb::kForRead);
    if (!definition) return 1;
    for (AcDbObjectId id : definition->entityIds()) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      if (entity) M_DrawRgixEnt(mode, entity.get(), names, values, inRange);
    }
    return 1;
  }
  const double s = m_blockScale > 0 ? m_blockScale : 1.0;
  auto* reference = new AcDbBlockReference(m_rgixpt, m_rgixBlockId);
  reference->setRotation(0);
  reference->setScaleFactors(AcGeScale3d(s, s, s));
  reference->setDatabaseDefaults();
  reference->setLayer(M_GetLayerText(CString(L"KZ-KZB"), 1).GetString());
  M_AddBlkAttrib(names, values, reference);
  entities.append(reference);
  return 1;
}

int AcdbPxaMLand::M_DrawRgixEnt(AcGiWorldDraw* mode, const AcDbEntity* entity,
                                const CStringArray& names, const CStringArray& values,
                                int inRange) const {
  if (!mode || !entity) return 0;
  const double s = m_blockScale > 0 ? m_blockScale : 1.0;
  std::unique_ptr<AcDbEntity> clone(dynamic_cast<AcDbEntity*>(entity->clone()));
  if (!clone) return 1;
  clone->transformBy(AcGeMatrix3d::translation(m_rgixpt - AcGePoint3d::kOrigin) *
                     AcGeMatrix3d::scaling(s));
  if (auto* attribute = dynamic_cast<AcDbAttributeDefinition*>(clone.get()))
    return M_DrawRgixAtt(mode, attribute, names, values, inRange);
  const Adesk::UInt16 colour = inRange ? clone->colorIndex() : kRed;
  // The clone draws with its own properties, so it carries the colour the context is given.
  clone->setColorIndex(colour);
  mode->subEntityTraits().setLineType(AcGiObjectId(clone->linetypeId().asOldId()));
  mode->subEntityTraits().setColor(colour);
  mode->geometry().draw(clone.get());
  return 1;
}

int AcdbPxaMLand::M_DrawRgixAtt(AcGiWorldDraw* mode, const AcDbAttributeDefinition* definition,
                                const CStringArray& names, const CStringArray& values,
                                int inRange) const {
  if (!mode || !definition || definition->isInvisible()) return 0;
  CString value;
  M_GetValubyStr(names, values, CString(definition->tagConst()), value);
  AcDbText text;
  text.setPosition(definition->position());
  text.setRotation(definition->rotation());
  text.setTextStyle(definition->textStyle());
  text.setTextString(value.GetString());
  text.setHeight(definition->height());
  text.mirrorInX(definition->isMirroredInX());
  text.mirrorInY(definition->isMirroredInY());
  text.setOblique(definition->oblique());
  text.setWidthFactor(definition->widthFactor());
  text.setHorizontalMode(definition->horizontalMode());
  text.setVerticalMode(definition->verticalMode());
  text.setAlignmentPoint(definition->alignmentPoint());
  text.setDatabaseDefaults();
  const Adesk::UInt16 colour = inRange ? definition->colorIndex() : kRed;
  text.setColorIndex(colour);
  mode->subEntityTraits().setColor(colour);
  mode->geometry().draw(&text);
  return 1;
}

// One attribute per non-constant attribute definition, placed by the reference's scale and
// position, with its value by tag.
int AcdbPxaMLand::M_AddBlkAttrib(const CStringArray& names, const CStringArray& values,
                                 AcDbBlockReference*& reference) const {
  if (!reference) return 0;
  Opened<AcDbBlockTableRecord> definition(reference->blockTableRecord(), AcDb::kForRead);
  if (!definition) return 0;
  const double s = m_blockScale > 0 ? m_blockScale : 1.0;
  const AcGeVector3d at = reference->position() - AcGePoint3d::kOrigin;
  int added = 0;
  for (AcDbObjectId id : definition->entityIds()) {
    Opened<AcDbAttributeDefinition> field(id, AcDb::kForRead);
    if (!field || field->isConstant()) continue;
    CString value;
    M_GetValubyStr(names, values, CString(field->tagConst()), value);
    auto* attribute = new AcDbAttribute;
    attribute->setPropertiesFrom(field.get());
    attribute->setInvisible(field->isInvisible());
    attribute->setFieldLength(field->fieldLength());
    attribute->setThickness(field->thickness());
    attribute->setOblique(field->oblique());
    attribute->setRotation(field->rotation());
    attribute->setHeight(field->height() * s);
    attribute->setTextStyle(field->textStyle());
    attribute->mirrorInX(field->isMirroredInX());
    attribute->mirrorInY(field->isMirroredInY());
    attribute->setHorizontalMode(field->horizontalMode());
    attribute->setVerticalMode(field->verticalMode());
    attribute->setTag(field->tagConst());
    attribute->setTextString(value.GetString());
    attribute->setPosition(AcGePoint3d::kOrigin + (field->position() - AcGePoint3d::kOrigin) * s +
                           at);
    attribute->setAlignmentPoint(AcGePoint3d::kOrigin +
                                 (field->alignmentPoint() - AcGePoint3d::kOrigin) * s + at);
    if (reference->appendAttribute(attribute) != Acad::eOk) {
      delete attribute;
      continue;
    }
    attribute->setWidthFactor(field->widthFactor());
    ++added;
  }
  return added > 0 ? 1 : 0;
}
