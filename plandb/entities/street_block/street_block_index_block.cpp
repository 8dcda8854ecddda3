// The street block's control-index block: its 21 value texts, the definition drawn entity by
// entity (red when a figure leaves its range), and the block reference an explode gives.
#include <cstdint>

#include "plandb/entities/land/index_block.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/layers.h"

namespace {

// Colour index 1 of the AutoCAD palette.
constexpr int kRed = 1;

// low～high (a full-width tilde) with the format of each end.
CString rangeOf(const wchar_t* format, double low, double high) {
  // The format needs two places for doubles, low before high: with one decimal each, 1.2 and 2.5
  // give 1.2～2.5.
  CString text;
  text.Format(format, low, high);
  return text;
}

}  // namespace

void AcdbPxaMLand::M_AddArray(const CString& value, CStringArray& values) { values.Add(value); }

// A separate overload for whole numbers. Callers cast to long, because a narrower integer would
// convert equally well to long and to double and the call would be ambiguous.
void AcdbPxaMLand::M_AddArray(long value, CStringArray& values) {
  CString text;
  text.Format(L"%ld", value);
  values.Add(text);
}

// Two decimals, where the range texts show one or none: a ratio of 1.2 reads 1.20 here.
void AcdbPxaMLand::M_AddArray(double value, CStringArray& values) {
  CString text;
  text.Format(L"%.2f", value);
  values.Add(text);
}

// Fills two parallel lists, in which a value is found by the position of its name, so each name
// added needs exactly one value. Both lists are emptied first. Eight texts, the colour, ten reals
// and two heights make the 21 entries.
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
  // The colour is written as a signed 32-bit number, so a high top byte gives a negative text:
  // 0xC2FF0000 becomes -1023475712.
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

// A name that is not in the list gives an empty value, but lists of different lengths leave the
// value as the caller passed it.
void AcdbPxaMLand::M_GetValubyStr(const CStringArray& names, const CStringArray& values,
                                  const CString& tag, CString& value) {
  plandb::land::valueByName(names, values, nullptr, tag, CString(), value);  // values as they are
}

namespace {

// The value of a field by its tag, from the street block's value texts.
plandb::land::AttributeValue valuesOf(const CStringArray& names, const CStringArray& values) {
  // The returned function keeps references to both lists, so they must live as long as it is in
  // use; the callers below use it up within a single call. Its second argument is ignored, and
  // value starts out empty, so a failed lookup gives an empty text.
  return [&names, &values](const CString& tag, const CString&) {
    CString value;
    AcdbPxaMLand::M_GetValubyStr(names, values, tag, value);
    return value;
  };
}

}  // namespace

// Works in two ways: with a draw context it draws the definition in place, and with a null one it
// appends a new block reference to entities. Answers 0 and does neither when the block definition
// is no longer live.
int AcdbPxaMLand::M_DrawRgixBlock(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  if (!plandb::filing::isLive(m_rgixBlockId)) return 0;
  const int inRange = M_CheckValu();
  CStringArray names, values;
  M_GetValuTxts(names, values);
  const double scale = plandb::land::indexBlockScale(m_blockScale);
  if (mode) {
    plandb::land::drawIndexBlock(mode, m_rgixBlockId, m_rgixpt, scale, valuesOf(names, values),
                                 inRange ? plandb::land::kOwnColour : kRed);
  } else {  // the exploded block is not coloured by the range check
    entities.append(plandb::land::newIndexBlockReference(m_rgixBlockId, m_rgixpt, scale,
                                                         M_GetLayerText(CString(L"KZ-KZB"), 1),
                                                         valuesOf(names, values)));
  }
  return 1;
}

// The range check is not repeated here: the caller passes its result, so that one check can serve
// all entities of a definition.
int AcdbPxaMLand::M_DrawRgixEnt(AcGiWorldDraw* mode, const AcDbEntity* entity,
                                const CStringArray& names, const CStringArray& values,
                                int inRange) const {
  return plandb::land::drawIndexEntity(
      mode, entity, m_rgixpt, plandb::land::indexBlockScale(m_blockScale), valuesOf(names, values),
      inRange ? plandb::land::kOwnColour : kRed);
}

// Unlike M_DrawRgixEnt, this hands on neither the index block point nor the scale.
int AcdbPxaMLand::M_DrawRgixAtt(AcGiWorldDraw* mode, const AcDbAttributeDefinition* definition,
                                const CStringArray& names, const CStringArray& values,
                                int inRange) const {
  return plandb::land::drawIndexAttribute(mode, definition, valuesOf(names, values),
                                          inRange ? plandb::land::kOwnColour : kRed);
}

// The attributes follow the definition that the reference itself points to, not m_rgixBlockId. A
// null reference answers 0.
int AcdbPxaMLand::M_AddBlkAttrib(const CStringArray& names, const CStringArray& values,
                                 AcDbBlockReference*& reference) const {
  if (!reference) return 0;
  return plandb::land::addIndexAttributes(valuesOf(names, values), reference,
                                          reference->blockTableRecord(),
                                          plandb::land::indexBlockScale(m_blockScale));
}
