// The parcel's plain fields in the order of its drawing-file record (after the share ids, the
// outlines, the holes and the per-theme entries, which stay code): how each is filed, listed and
// given as a value text. No field of the parcel travels through DXF.
#pragma once

#include "plandb/entities/land/land.h"
#include "plandb/helpers/filing/field_table.h"

struct AcdbPxaLandFields {
  using L = AcdbPxaLand;
  using F = plandb::filing::Filer;
  using Field = plandb::filing::Field<AcdbPxaLand>;

  // clang-format off
  static constexpr Field all[] = {
      // member           filer         DXF  listing label            value text: name, unit, total
      {&L::m_landIndex,   F::kString,   0,   L"地块编号",              {L"地块编号"}},
      {&L::m_landCode,    F::kString,   0,   L"用地代码",              {L"用地主代码"}},
      {&L::m_secondCode,  F::kString,   0,   L"混合代码",              {L"混合代码"}},
      {&L::m_landName,    F::kString,   0,   L"用地名称",              {L"用地名称"}},
      {&L::m_unitName,    F::kString,   0,   L"单位名称",              {L"单位名称"}},
      {&L::m_unitType,    F::kString,   0,   L"单位类别",              {L"单位类别"}},
      {&L::m_unitSize,    F::kString,   0,   L"单位规模",              {L"单位规模"}},
      {&L::m_plex1,       F::kString,   0,   L"一类兼容",              {L"一类兼容"}},
      {&L::m_plex2,       F::kString,   0,   L"二类兼容",              {L"二类兼容"}},
      {&L::m_htchPatnm,   F::kString,   0,   L"图案名称"},
      {&L::m_contrlTxt,   F::kString,   0,   L"控制信息",              {L"控制信息"}},
      {&L::m_remark,      F::kString,   0,   L"备注",                  {L"备注"}},
      {&L::m_powerCode,   F::kString,   0,   L"开闭所号",              {L"开闭所号"}},
      {&L::m_landType,    F::kString,   0,   L"用地类型",              {L"用地类型"}},

      {&L::m_maxHeight,   F::kUInt16,   0,   L"建筑限高(m)",           {L"建筑限高", L"m"}},
      {&L::m_minHeight,   F::kUInt16,   0,   L"建筑限低(m)",           {L"建筑限低", L"m"}},
      {&L::m_viewType,    F::kUInt16,   0,   nullptr,                  {L"显示类型"}},
      {&L::m_regionType,  F::kUInt16,   0},
      {&L::m_classValue,  F::kUInt16,   0,   L"等级参数",              {L"等级参数", L"", true}},

      {&L::m_caseRate,    F::kDouble,   0,   L"容积率",                {L"容积率"}},
      {&L::m_buldRate,    F::kDouble,   0,   L"建筑密度(%)",           {L"建筑密度", L"%"}},
      {&L::m_greenRate,   F::kDouble,   0,   L"绿地率(%)",             {L"绿地率", L"%"}},
      {&L::m_perBike,     F::kDouble,   0,   L"自行车位指标(个/100㎡)", {L"自行车位指标", L"个/100㎡"}},
      {&L::m_perCar,      F::kDouble,   0,   L"机动车位指标(个/100㎡)", {L"机动车位指标", L"个/100㎡"}},
      {&L::m_perHome,     F::kDouble,   0,   L"户均面积(㎡/户)",        {L"户均面积", L"㎡/户"}},
      {&L::m_perPeop,     F::kDouble,   0,   L"户均人数(人/户)",        {L"户均人数", L"人/户"}},
      {&L::m_backDistE,   F::kDouble,   0,   L"东向后退(m)",           {L"东面退后", L"m"}},
      {&L::m_backDistN,   F::kDouble,   0,   L"北向后退(m)",           {L"北面退后", L"m"}},
      {&L::m_backDistS,   F::kDouble,   0,   L"南向后退(m)",           {L"南面退后", L"m"}},
      {&L::m_backDistW,   F::kDouble,   0,   L"西向后退(m)",           {L"西面退后", L"m"}},
      {&L::m_textHeight,  F::kDouble,   0,   L"字体高度"},
      {&L::m_blockScale,  F::kDouble,   0,   L"指标块比例"},
      {&L::m_patScale,    F::kDouble,   0,   L"图案比例"},
      {&L::m_patAngle,    F::kDouble,   0,   L"图案角度(°)"},
      {&L::m_zaxesScale,  F::kDouble,   0,   L"纵向比例"},
      {&L::m_roadArea,    F::kDouble,   0},
      {&L::m_greenArea,   F::kDouble,   0,   L"绿地面积(㎡)",          {L"绿地面积", L"㎡", true}},
      {&L::m_powerParm,   F::kDouble,   0,   L"用电指标(W/㎡)",         {L"用电指标", L"W/㎡"}},
      {&L::m_powerScale,  F::kDouble,   0,   L"用电系数",              {L"用电系数"}},
      {&L::m_telecParm,   F::kDouble,   0,   L"电信指标(㎡/线)",        {L"电信指标", L"㎡/线"}},
      {&L::m_waterParm,   F::kDouble,   0,   L"用水指标(万m³/k㎡.d)",   {L"用水指标", L"万m³/k㎡.d"}},
      {&L::m_gasfireParm, F::kDouble,   0,   L"用气指标(万m³/k㎡.a)",   {L"用气指标", L"万m³/k㎡.a"}},
      {&L::m_trafficParm, F::kDouble,   0,   L"交通量指标(pcu/h.万㎡)", {L"交通指标", L"pcu/h.万㎡"}},
      {&L::m_serverRad,   F::kDouble,   0,   L"范围参数",              {L"范围参数"}},
      {&L::m_landScale,   F::kDouble,   0,   L"混合比例",              {L"混合比例"}},
      {&L::m_price,       F::kDouble,   0,   L"地价参数(元/m²)",        {L"地价参数", L"元/㎡"}},
      {&L::m_landElev,    F::kDouble,   0,   L"地块标高(m)",           {L"地块标高", L"m"}},
      {&L::m_lineWidth,   F::kDouble,   0,   L"线条宽度"},

      {&L::m_mainWayE,    F::kBoolean,  0},
      {&L::m_mainWayN,    F::kBoolean,  0},
      {&L::m_mainWayS,    F::kBoolean,  0},
      {&L::m_mainWayW,    F::kBoolean,  0},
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
  static_assert(plandb::filing::isWellFormed<AcdbPxaLand>(all));

  // The field of a member.
  template <class T>
  static const Field& of(T L::*member) {
    return plandb::filing::fieldOf<AcdbPxaLand>(all, member);
  }
};
