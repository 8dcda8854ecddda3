// The building's plain fields in the order of its drawing-file record, after the lists and the
// face blocks: how each is filed and listed, and from which version of the site-plan record it
// is there. No field of a building travels through DXF.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "plandb/entities/building/building.h"
#include "plandb/helpers/filing/field_table.h"

namespace plandb::building {

// How a field's value reads in the listing, beyond what its kind says.
enum class Shown {
  kPlain,     // text quoted, count, "%.2f", 是/否, a point as X= Y= Z=
  kDegrees,   // radians shown as "%.2f°"
  kColour,    // a packed colour as "R:%d G:%d B:%d"
  kMaterial,  // the material's name, quoted
  kStyle,     // the text style's name, quoted
  kTypeName,  // the building type's name, quoted
};

// One row: the plain field, its listing form and the first site-plan version that files it.
struct FieldRow : filing::Field<BuildingEntity> {
  constexpr FieldRow(filing::Member<BuildingEntity> member, filing::Filer filer,
                     const wchar_t* label, Shown shown = Shown::kPlain, int siteSince = 1)
      : Field(member, filer, 0, label), shown(shown), siteSince(siteSince) {}
  Shown shown;
  int siteSince;
};

// The rows as plain fields.
template <std::size_t N, std::size_t... I>
constexpr std::array<filing::Field<BuildingEntity>, N> plainFields(const FieldRow (&rows)[N],
                                                                   std::index_sequence<I...>) {
  return {rows[I]...};
}
template <std::size_t N>
constexpr std::array<filing::Field<BuildingEntity>, N> plainFields(const FieldRow (&rows)[N]) {
  return plainFields(rows, std::make_index_sequence<N>{});
}

}  // namespace plandb::building

namespace plandb {

struct BuildingFields {
  using B = BuildingEntity;
  using F = filing::Filer;
  using Row = building::FieldRow;
  using S = building::Shown;

  // clang-format off
  static constexpr Row all[] = {
      // member               filer            listing label      shown        site-plan version
      {&B::m_remark,          F::kString,      L"备注"},
      {&B::m_floortext,       F::kString,      L"层数标注替换"},
      {&B::m_budName,         F::kString,      L"建筑名称"},
      {&B::m_materialId,      F::kHardPointer, L"墙面材质",        S::kMaterial},
      {&B::m_roofMatId,       F::kHardPointer, L"平屋顶材质",      S::kMaterial},
      {&B::m_slopeMatId,      F::kHardPointer, L"坡屋顶材质",      S::kMaterial},
      {&B::m_eaveMatId,       F::kHardPointer, L"坡屋檐材质",      S::kMaterial},
      {&B::m_winMatId,        F::kHardPointer, L"窗户材质",        S::kMaterial},
      {&B::m_balMatId,        F::kHardPointer, L"阳台材质",        S::kMaterial},
      {&B::m_txtstyId,        F::kHardPointer, L"字体样式",        S::kStyle,    3},
      {&B::m_txtpt,           F::kPoint3d,     L"标注位置"},
      {&B::m_showSoildFlg,    F::kBoolean,     L"显示填充"},
      {&B::m_showFloorFlg,    F::kBoolean,     L"显示层数"},
      {&B::m_showShadowFlg,   F::kBoolean,     L"显示阴影"},
      {&B::m_showInnerFlg,    F::kBoolean,     L"显示内线"},
      {&B::m_showBalconyFlg,  F::kBoolean,     L"显示阳台"},
      {&B::m_showPillarFlg,   F::kBoolean,     L"显示柱子"},
      {&B::m_showXtlineFlg,   F::kBoolean,     L"显示详图"},
      {&B::m_showHideLnFlg,   F::kBoolean,     L"显示虚线"},
      {&B::m_winTextureFlg,   F::kBoolean,     L"单窗贴图"},
      {&B::m_isOldBuildFlg,   F::kBoolean,     L"是否现状建筑"},
      {&B::m_winFrameFlg,     F::kBoolean,     L"显示窗框"},
      {&B::m_gradientnm,      F::kUInt16,      L"渐变类型"},
      {&B::m_hatchColor1,     F::kUInt32,      L"起始颜色",        S::kColour},
      {&B::m_hatchColor2,     F::kUInt32,      L"终止颜色",        S::kColour},
      {&B::m_shdwcolor,       F::kUInt32,      L"阴影颜色",        S::kColour},
      {&B::m_elev,            F::kDouble,      L"建筑标高"},
      {&B::m_colorang,        F::kDouble,      L"色变角度",        S::kDegrees},
      {&B::m_shdwang,         F::kDouble,      L"阴影角度",        S::kDegrees},
      {&B::m_shdwdist,        F::kDouble,      L"阴影长度参数"},
      {&B::m_topwallhgt,      F::kDouble,      L"女儿墙高"},
      {&B::m_offdist,         F::kDouble,      L"内线偏移"},
      {&B::m_txthgt,          F::kDouble,      L"文字高度"},
      {&B::m_linewidth,       F::kDouble,      L"粗线宽度"},
      {&B::m_blankfloors,     F::kUInt16,      L"群楼层数"},
      {&B::m_underfloors,     F::kUInt16,      L"地下层数"},
      {&B::m_totalHomes,      F::kUInt16,      L"总户数"},
      {&B::m_budtype,         F::kUInt16,      L"建筑类型",        S::kTypeName},
      {&B::m_parkhgt,         F::kDouble,      L"底层架空高"},
      {&B::m_cost,            F::kDouble,      L"每平米造价(元)",  S::kPlain,    2},
      {&B::m_totalParks,      F::kUInt16,      L"车位数",          S::kPlain,    2},
  };
  // clang-format on

  // The rows as plain fields, for the filers.
  static constexpr auto fields = building::plainFields(all);
  static_assert(filing::isWellFormed<B>(fields));

  // The rows a site-plan record of the version files (every row for 0, the planning record).
  static std::vector<filing::Field<B>> filedIn(int siteVersion) {
    std::vector<filing::Field<B>> rows;
    for (const Row& row : all)
      if (siteVersion == 0 || row.siteSince <= siteVersion) rows.push_back(row);
    return rows;
  }

  // The row of a member; a member missing from the table is a fault of the class.
  template <class T>
  static const Row& of(T B::*member) {
    for (const Row& row : all)
      if (auto* m = std::get_if<T B::*>(&row.member); m && *m == member) return row;
    std::abort();
  }
};

}  // namespace plandb
