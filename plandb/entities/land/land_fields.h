// The parcel's plain fields in the order of its drawing-file record (after the share ids, the
// outlines, the holes and the per-theme entries, which stay code): how each is filed, listed and
// given as a value text, and where the record of the parcel's values (plandb::LandValues) keeps
// it. No field of the parcel travels through DXF.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <variant>

#include "plandb/entities/land/land.h"
#include "plandb/entities/land/land_values_record.h"
#include "plandb/helpers/filing/field_table.h"

namespace plandb::land {

// A value of the values record: its member there, and the parcel's setter that stores it (the
// setter takes the type of the parcel's own member).
template <class Held, class Stored>
struct RecordSlot {
  using Parcel = Stored;
  // Names a place in LandValues, not a value, so it needs a record object to read or write
  // through. Held may differ from Stored: m_viewType is an int in the record, while its setter
  // takes Adesk::UInt16.
  Held LandValues::*member;
  // Storing goes through the parcel's setter instead of writing the member, so whatever the setter
  // does besides storing also happens for values that come from the record, and its status is
  // there for the caller to check.
  Acad::ErrorStatus (AcdbPxaLand::*set)(Stored);
};

// Nothing for a field outside the record; else its slot, in the order of the member kinds.
using RecordValue =
    std::variant<std::monostate, RecordSlot<CString, CString>, RecordSlot<int, Adesk::UInt16>,
                 RecordSlot<double, double>, RecordSlot<int, int>>;

// One row of the parcel's table: a plain field and its place in the values record.
struct FieldRow : filing::Field<AcdbPxaLand> {
  // For rows without a place in the values record. recordValue keeps its default, the empty
  // alternative with index 0, which recordFitsFields lets pass. The defaults allow short rows:
  // m_rgixpt gives just a member, a filer and a group, so it has neither a listing label nor a
  // value text.
  constexpr FieldRow(filing::Member<AcdbPxaLand> member, filing::Filer filer, int dxfGroup = 0,
                     const wchar_t* label = nullptr, filing::ValueText value = {})
      : Field(member, filer, dxfGroup, label, value) {}
  // Held and Stored are deduced from the two pointers, so a row never spells them out. The pair
  // must be one of the alternatives of RecordValue: an int member with an Adesk::UInt16 setter is
  // accepted, while a double member with an int setter does not compile. The record's member and
  // the setter come together, so a row cannot name one without the other.
  template <class Held, class Stored>
  constexpr FieldRow(filing::Member<AcdbPxaLand> member, filing::Filer filer, int dxfGroup,
                     const wchar_t* label, filing::ValueText value, Held LandValues::*held,
                     Acad::ErrorStatus (AcdbPxaLand::*set)(Stored))
      : Field(member, filer, dxfGroup, label, value),
        recordValue(RecordSlot<Held, Stored>{held, set}) {}
  // Belongs to the row and not to the Field base, so code that works on plain fields does not see
  // it. Whatever copies values between parcel and record has to go through `all`.
  RecordValue recordValue;
};

// True when each record slot holds the kind of its parcel member.
constexpr bool recordFitsFields(std::span<const FieldRow> rows) {
  // The added 1 makes up for the empty alternative at the front of RecordValue. A double slot has
  // index 3 and matches a double member at index 2; a CString slot has index 1 and matches index
  // 0. The order of both variants is therefore tied together. Kinds alone are compared: a row
  // pairing m_backDistE with setBackDistN would pass, since both are doubles, so the names in a
  // new row need checking by eye.
  return std::all_of(rows.begin(), rows.end(), [](const FieldRow& r) {
    return r.recordValue.index() == 0 || r.recordValue.index() == r.member.index() + 1;
  });
}

// The rows as plain fields.
template <std::size_t N, std::size_t... I>
constexpr std::array<filing::Field<AcdbPxaLand>, N> plainFields(const FieldRow (&rows)[N],
                                                                std::index_sequence<I...>) {
  // Each row is copied into its Field base, which leaves recordValue behind; the order and number
  // of rows stay the same. Expanding the indices builds the elements in place, so Field needs no
  // default constructor.
  return {rows[I]...};
}
// Deduces the number of rows from the table itself, so adding a row needs no count to be updated.
template <std::size_t N>
constexpr std::array<filing::Field<AcdbPxaLand>, N> plainFields(const FieldRow (&rows)[N]) {
  // Makes the indices 0 to N - 1 and passes them to the overload above; for three rows that
  // expands to rows[0], rows[1], rows[2].
  return plainFields(rows, std::make_index_sequence<N>{});
}

}  // namespace plandb::land

// One table serves the filing, the listing, the value texts and the values record, so a plain
// field is added in one place. Its position matters: the rows follow the drawing-file record, and
// moving, inserting or removing one shifts what is read after it from drawings already saved. The
// other columns are independent: m_viewType has a value text and a record slot but no label, and
// m_textHeight has a label alone. Label and value name are separate strings and can differ, as
// they do for m_landCode and m_backDistE, so changing one does not change the other.
struct AcdbPxaLandFields {
  using L = AcdbPxaLand;
  using V = plandb::LandValues;
  using F = plandb::filing::Filer;
  using Field = plandb::filing::Field<AcdbPxaLand>;
  using Row = plandb::land::FieldRow;

  // clang-format off
  static constexpr Row all[] = {
      // member           filer         DXF  listing label             value text: name, unit, total      values record and its setter
      {&L::m_landIndex,   F::kString,   0,   L"地块编号",              {L"地块编号"},                     &V::landIndex, &L::setLandIndex},
      {&L::m_landCode,    F::kString,   0,   L"用地代码",              {L"用地主代码"},                   &V::landCode, &L::setLandCode},
      {&L::m_secondCode,  F::kString,   0,   L"混合代码",              {L"混合代码"},                     &V::secondCode, &L::setSecondCode},
      {&L::m_landName,    F::kString,   0,   L"用地名称",              {L"用地名称"},                     &V::landName, &L::setLandName},
      {&L::m_unitName,    F::kString,   0,   L"单位名称",              {L"单位名称"},                     &V::unitName, &L::setUnitName},
      {&L::m_unitType,    F::kString,   0,   L"单位类别",              {L"单位类别"},                     &V::unitType, &L::setUnitType},
      {&L::m_unitSize,    F::kString,   0,   L"单位规模",              {L"单位规模"},                     &V::unitSize, &L::setUnitSize},
      {&L::m_plex1,       F::kString,   0,   L"一类兼容",              {L"一类兼容"},                     &V::plex1, &L::setPlex1},
      {&L::m_plex2,       F::kString,   0,   L"二类兼容",              {L"二类兼容"},                     &V::plex2, &L::setPlex2},
      {&L::m_htchPatnm,   F::kString,   0,   L"图案名称",              {},                                &V::htchPatnm, &L::setHtchPatnm},
      {&L::m_contrlTxt,   F::kString,   0,   L"控制信息",              {L"控制信息"},                     &V::contrlTxt, &L::setContrlTxt},
      {&L::m_remark,      F::kString,   0,   L"备注",                  {L"备注"},                         &V::remark, &L::setRemark},
      {&L::m_powerCode,   F::kString,   0,   L"开闭所号",              {L"开闭所号"},                     &V::powerCode, &L::setPowerCode},
      {&L::m_landType,    F::kString,   0,   L"用地类型",              {L"用地类型"},                     &V::landType, &L::setLandType},

      {&L::m_maxHeight,   F::kUInt16,   0,   L"建筑限高(m)",           {L"建筑限高", L"m"},               &V::maxHeight, &L::setMaxHeight},
      {&L::m_minHeight,   F::kUInt16,   0,   L"建筑限低(m)",           {L"建筑限低", L"m"},               &V::minHeight, &L::setMinHeight},
      {&L::m_viewType,    F::kUInt16,   0,   nullptr,                  {L"显示类型"},                     &V::viewType, &L::setViewType},
      {&L::m_regionType,  F::kUInt16,   0,   nullptr,                  {},                                &V::regionType, &L::setRegionType},
      {&L::m_classValue,  F::kUInt16,   0,   L"等级参数",              {L"等级参数", L"", true},          &V::classValue, &L::setClassValue},

      {&L::m_caseRate,    F::kDouble,   0,   L"容积率",                {L"容积率"},                       &V::caseRate, &L::setCaseRate},
      {&L::m_buldRate,    F::kDouble,   0,   L"建筑密度(%)",           {L"建筑密度", L"%"},               &V::buldRate, &L::setBuldRate},
      {&L::m_greenRate,   F::kDouble,   0,   L"绿地率(%)",             {L"绿地率", L"%"},                 &V::greenRate, &L::setGreenRate},
      {&L::m_perBike,     F::kDouble,   0,   L"自行车位指标(个/100㎡)", {L"自行车位指标", L"个/100㎡"},    &V::perBike, &L::setPerBike},
      {&L::m_perCar,      F::kDouble,   0,   L"机动车位指标(个/100㎡)", {L"机动车位指标", L"个/100㎡"},    &V::perCar, &L::setPerCar},
      {&L::m_perHome,     F::kDouble,   0,   L"户均面积(㎡/户)",       {L"户均面积", L"㎡/户"},           &V::perHome, &L::setPerHome},
      {&L::m_perPeop,     F::kDouble,   0,   L"户均人数(人/户)",       {L"户均人数", L"人/户"},           &V::perPeop, &L::setPerPeop},
      {&L::m_backDistE,   F::kDouble,   0,   L"东向后退(m)",           {L"东面退后", L"m"},               &V::backDistE, &L::setBackDistE},
      {&L::m_backDistN,   F::kDouble,   0,   L"北向后退(m)",           {L"北面退后", L"m"},               &V::backDistN, &L::setBackDistN},
      {&L::m_backDistS,   F::kDouble,   0,   L"南向后退(m)",           {L"南面退后", L"m"},               &V::backDistS, &L::setBackDistS},
      {&L::m_backDistW,   F::kDouble,   0,   L"西向后退(m)",           {L"西面退后", L"m"},               &V::backDistW, &L::setBackDistW},
      {&L::m_textHeight,  F::kDouble,   0,   L"字体高度"},
      {&L::m_blockScale,  F::kDouble,   0,   L"指标块比例"},
      {&L::m_patScale,    F::kDouble,   0,   L"图案比例",              {},                                &V::patScale, &L::setPatScale},
      {&L::m_patAngle,    F::kDouble,   0,   L"图案角度(°)",           {},                                &V::patAngle, &L::setPatAngle},
      {&L::m_zaxesScale,  F::kDouble,   0,   L"纵向比例",              {},                                &V::zaxesScale, &L::setZaxesScale},
      {&L::m_roadArea,    F::kDouble,   0,   nullptr,                  {},                                &V::roadArea, &L::setRoadArea},
      {&L::m_greenArea,   F::kDouble,   0,   L"绿地面积(㎡)",          {L"绿地面积", L"㎡", true},        &V::greenArea, &L::setGreenArea},
      {&L::m_powerParm,   F::kDouble,   0,   L"用电指标(W/㎡)",        {L"用电指标", L"W/㎡"},            &V::powerParm, &L::setPowerParm},
      {&L::m_powerScale,  F::kDouble,   0,   L"用电系数",              {L"用电系数"},                     &V::powerScale, &L::setPowerScale},
      {&L::m_telecParm,   F::kDouble,   0,   L"电信指标(㎡/线)",       {L"电信指标", L"㎡/线"},           &V::telecParm, &L::setTelecParm},
      {&L::m_waterParm,   F::kDouble,   0,   L"用水指标(万m³/k㎡.d)",  {L"用水指标", L"万m³/k㎡.d"},      &V::waterParm, &L::setWaterParm},
      {&L::m_gasfireParm, F::kDouble,   0,   L"用气指标(万m³/k㎡.a)",  {L"用气指标", L"万m³/k㎡.a"},      &V::gasfireParm, &L::setGasfireParm},
      {&L::m_trafficParm, F::kDouble,   0,   L"交通量指标(pcu/h.万㎡)", {L"交通指标", L"pcu/h.万㎡"},      &V::trafficParm, &L::setTrafficParm},
      {&L::m_serverRad,   F::kDouble,   0,   L"范围参数",              {L"范围参数"},                     &V::serverRad, &L::setServerRad},
      {&L::m_landScale,   F::kDouble,   0,   L"混合比例",              {L"混合比例"},                     &V::landScale, &L::setLandScale},
      {&L::m_price,       F::kDouble,   0,   L"地价参数(元/m²)",       {L"地价参数", L"元/㎡"},           &V::price, &L::setPrice},
      {&L::m_landElev,    F::kDouble,   0,   L"地块标高(m)",           {L"地块标高", L"m"},               &V::landElev, &L::setLandElev},
      {&L::m_lineWidth,   F::kDouble,   0,   L"线条宽度"},

      {&L::m_mainWayE,    F::kBoolean,  0,   nullptr,                  {},                                &V::mainWayE, &L::setMainWayE},
      {&L::m_mainWayN,    F::kBoolean,  0,   nullptr,                  {},                                &V::mainWayN, &L::setMainWayN},
      {&L::m_mainWayS,    F::kBoolean,  0,   nullptr,                  {},                                &V::mainWayS, &L::setMainWayS},
      {&L::m_mainWayW,    F::kBoolean,  0,   nullptr,                  {},                                &V::mainWayW, &L::setMainWayW},
      {&L::m_oldflg,      F::kBoolean,  0,   L"现状用地"},
      {&L::m_viewpatflg,  F::kBoolean,  0,   L"显示图案填充"},
      {&L::m_viewholeflg, F::kBoolean,  0,   L"是否挖空"},
      {&L::m_viewlinklnflg, F::kBoolean, 0,  L"显示指标连线"},
      {&L::m_viewcirflg,  F::kBoolean,  0,   L"显示代码圆圈"},

      {&L::m_basept,      F::kPoint3d,  0,   L"代码位置点"},
      {&L::m_rgixpt,      F::kPoint3d,  0},
      {&L::m_waterpt,     F::kPoint3d,  0},
      {&L::m_powerpt,     F::kPoint3d,  0},
      {&L::m_telecpt,     F::kPoint3d,  0},
      {&L::m_gasfirept,   F::kPoint3d,  0},
      {&L::m_namept,      F::kPoint3d,  0},
      {&L::m_sharept,     F::kPoint3d,  0,   L"设施插入点"},
      {&L::m_rgixminpt,   F::kPoint3d,  0},
      {&L::m_rgixmaxpt,   F::kPoint3d,  0},

      {&L::m_textStyId,   F::kHardPointer, 0},
      {&L::m_rgixBlockId, F::kHardPointer, 0},
      {&L::m_waterBlkId,  F::kHardPointer, 0},
      {&L::m_powerBlkId,  F::kHardPointer, 0},
      {&L::m_telecBlkId,  F::kHardPointer, 0},
      {&L::m_gasBlockId,  F::kHardPointer, 0},
  };
  // clang-format on

  // The rows as plain fields, for the filers, the listing and the value texts.
  static constexpr auto fields = plandb::land::plainFields(all);
  // Checked while compiling, so a row that breaks the rules of the field table stops the build and
  // never reaches a drawing.
  static_assert(plandb::filing::isWellFormed<AcdbPxaLand>(fields));
  // Has to look at `all`, because `fields` no longer holds the record slots. It guards against a
  // row whose setter or record member is of another kind than the parcel's member, for example
  // after a member changes from int to double.
  static_assert(plandb::land::recordFitsFields(all));

  // The field of a member.
  template <class T>
  static const Field& of(T L::*member) {
    // Finds the row by its member pointer, as in of(&L::m_textHeight), so callers do not depend on
    // row numbers and keep working when the table grows. The share ids, outlines, holes and
    // per-theme entries have no row here and cannot be looked up this way.
    return plandb::filing::fieldOf<AcdbPxaLand>(fields, member);
  }
};
