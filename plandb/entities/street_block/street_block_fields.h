// The street block's plain fields in the order of its drawing-file record, after the member ids
// and the outline. No field of the street block travels through DXF.
#pragma once

#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/filing/field_table.h"

struct AcdbPxaMLandFields {
  using M = AcdbPxaMLand;
  using F = plandb::filing::Filer;
  using Field = plandb::filing::Field<AcdbPxaMLand>;

  // clang-format off
  static constexpr Field all[] = {
      {&M::m_rgixBlockId,    F::kHardPointer},
      {&M::m_landIndex,      F::kString},
      {&M::m_landCode,       F::kString},
      {&M::m_htchPatnm,      F::kString},
      {&M::m_landColor,      F::kUInt32},
      {&M::m_minCaseRate,    F::kDouble},
      {&M::m_maxCaseRate,    F::kDouble},
      {&M::m_minBudRate,     F::kDouble},
      {&M::m_maxBudRate,     F::kDouble},
      {&M::m_minGrenRate,    F::kDouble},
      {&M::m_maxGrenRate,    F::kDouble},
      {&M::m_minZBudArea,    F::kDouble},
      {&M::m_maxZBudArea,    F::kDouble},
      {&M::m_minRBudArea,    F::kDouble},
      {&M::m_maxRBudArea,    F::kDouble},
      {&M::m_minBudHeight,   F::kUInt16},
      {&M::m_maxBudHeight,   F::kUInt16},
      {&M::m_patScale,       F::kDouble},
      {&M::m_patAngle,       F::kDouble},
      {&M::m_blockScale,     F::kDouble},
      {&M::m_viewpatflg,     F::kBoolean},
      {&M::m_viewsolidflg,   F::kBoolean},
      {&M::m_viewoutlineflg, F::kBoolean},
      {&M::m_viewrgixflg,    F::kBoolean},
      {&M::m_rgixpt,         F::kPoint3d},
  };
  // clang-format on
  static_assert(plandb::filing::isWellFormed<AcdbPxaMLand>(all));
};
