// The path's plain fields in the order of its drawing-file record, where they follow the centre
// line, the bulges, the bend points and the trim distances. Version 1 lacks `viewsectflg`. No
// field of a path travels through DXF; the listing names them by code.
#pragma once

#include <span>

#include "plandb/entities/site/path/path_data.h"
#include "plandb/helpers/filing/field_table.h"

namespace plandb::path {

struct PathFields {
  using D = PathData;
  using F = filing::Filer;

  // clang-format off
  static constexpr filing::Field<D> all[] = {
      {&D::width,         F::kDouble},
      {&D::borderwid,     F::kDouble},
      {&D::borderhgt,     F::kDouble},
      {&D::pillarDist,    F::kDouble},
      {&D::pillarWid,     F::kDouble},
      {&D::viewcentlnflg, F::kBoolean},
      {&D::viewBordflg,   F::kBoolean},
      {&D::viewsoildflg,  F::kBoolean},
      {&D::viewhatchflg,  F::kBoolean},
      {&D::viewpillarflg, F::kBoolean},
      {&D::viewarcflg,    F::kBoolean},
      {&D::viewsectflg,   F::kBoolean},
      {&D::hatchColor,    F::kUInt32},
      {&D::patang,        F::kDouble},
      {&D::patscale,      F::kDouble},
      {&D::cost,          F::kDouble},
      {&D::materialId,    F::kHardPointer},
      {&D::borderId,      F::kHardPointer},
      {&D::patnm,         F::kString},
      {&D::name,          F::kString},
      {&D::remark,        F::kString},
  };
  // clang-format on
  static_assert(filing::isWellFormed<D>(all));

  // Where the record of version 1 leaves out `viewsectflg`.
  static constexpr std::size_t kSectionSwitch = 11;

  // The fields of a record of the version: before and after the switch, which version 1 lacks.
  static std::span<const filing::Field<D>> before() { return std::span(all).first(kSectionSwitch); }
  static std::span<const filing::Field<D>> sectionSwitch() {
    return std::span(all).subspan(kSectionSwitch, 1);
  }
  static std::span<const filing::Field<D>> after() {
    return std::span(all).subspan(kSectionSwitch + 1);
  }
};

}  // namespace plandb::path
