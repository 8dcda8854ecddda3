// The road's plain fields in the order of its drawing-file record, where they follow the lists
// and the junction-arc points: how each is filed and its listing label (none for the fields the
// listing does not name). No field of a road travels through DXF.
#pragma once

#include "plandb/entities/road/road.h"
#include "plandb/helpers/filing/field_table.h"

namespace plandb {

struct RoadFields {
  using D = road::RoadData;
  using F = filing::Filer;

  // clang-format off
  static constexpr filing::Field<D> all[] = {
      // member          filer              DXF  listing label
      {&D::roadzxId,      F::kHardPointer,  0,   L"车道材质"},
      {&D::roadbxId,      F::kHardPointer,  0,   L"人道材质"},
      {&D::roadhxId,      F::kHardPointer,  0,   L"侧面材质"},
      {&D::textstyle,     F::kHardPointer,  0,   L"标注字型"},
      {&D::layerzxId,     F::kHardPointer,  0,   L"中线层"},
      {&D::layerbxId,     F::kHardPointer,  0,   L"侧石线层"},
      {&D::layerhxId,     F::kHardPointer,  0,   L"红线层"},
      {&D::hxwidth,       F::kDouble,       0,   L"红线宽度"},
      {&D::cdwidth,       F::kDouble,       0,   L"车道宽度"},
      {&D::roaddir,       F::kUInt16,       0,   L"道路走向"},
      {&D::podusty,       F::kUInt16,       0,   L"坡度类型"},
      {&D::arcshow,       F::kUInt16,       0,   nullptr},
      {&D::roadtype,      F::kUInt16,       0,   L"道路类型"},
      {&D::textpt,        F::kPoint3d,      0,   nullptr},
      {&D::podupt,        F::kPoint3d,      0,   nullptr},
      {&D::colorzx,       F::kUInt32,       0,   L"车道填充色"},
      {&D::colorbx,       F::kUInt32,       0,   L"人道填充色"},
      {&D::gnwidth,       F::kDouble,       0,   L"绿线宽度"},
      {&D::texthgt,       F::kDouble,       0,   L"文字高度"},
      {&D::patang,        F::kDouble,       0,   L"图案角度"},
      {&D::patscale,      F::kDouble,       0,   L"图案比例"},
      {&D::cost,          F::kDouble,       0,   L"每平米造价(元)"},
      {&D::pillarDist,    F::kDouble,       0,   L"柱子距离"},
      {&D::pillarWid,     F::kDouble,       0,   L"柱子宽度"},
      {&D::borderwid,     F::kDouble,       0,   L"挡边宽度"},
      {&D::borderhgt,     F::kDouble,       0,   L"挡边高度"},
      {&D::pillarElv,     F::kDouble,       0,   nullptr},
      {&D::sidehgt,       F::kDouble,       0,   L"侧石高度"},
      {&D::outerflg,      F::kBoolean,      0,   L"是否外围道路"},
      {&D::viewnameflg,   F::kBoolean,      0,   L"显示路名"},
      {&D::viewpoduflg,   F::kBoolean,      0,   L"显示坡度"},
      {&D::viewcenflg,    F::kBoolean,      0,   L"显示中线"},
      {&D::viewsectflg,   F::kBoolean,      0,   nullptr},
      {&D::viewhatchflg,  F::kBoolean,      0,   L"显示图案"},
      {&D::viewsoildflg,  F::kBoolean,      0,   L"显示填充"},
      {&D::viewbordflg,   F::kBoolean,      0,   L"显示挡边"},
      {&D::viewpillarflg, F::kBoolean,      0,   L"显示柱子"},
      {&D::name,          F::kString,       0,   L"道路名称"},
      {&D::patnm,         F::kString,       0,   L"图案名称"},
      {&D::roadpm,        F::kString,       0,   L"横断面形式"},
      {&D::endtxt,        F::kString,       0,   L"起讫点"},
      {&D::remark,        F::kString,       0,   L"备注"},
  };
  // clang-format on
  static_assert(filing::isWellFormed<D>(all));
};

}  // namespace plandb
