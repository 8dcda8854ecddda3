// The table's drawing-file record in its order: the table's fields, then the cells, each cell's
// fields in their own order. The table files nothing of its own in DXF.
#pragma once

#include "plandb/entities/drafting/sheet.h"
#include "plandb/helpers/filing/field_table.h"

struct AcdbPxaSheetFields {
  using S = AcdbPxaSheet;
  using C = GridCell;
  using F = plandb::filing::Filer;

  // clang-format off
  static constexpr plandb::filing::Field<AcdbPxaSheet> table[] = {
      {&S::m_tile,        F::kString},
      {&S::m_tileStyle,   F::kString},
      {&S::m_rows,        F::kUInt16},
      {&S::m_cols,        F::kUInt16},
      {&S::m_basept,      F::kPoint3d},
      {&S::m_sheetFlag,   F::kUInt8},
      {&S::m_txthgt,      F::kDouble},
  };
  static constexpr plandb::filing::Field<GridCell> cell[] = {
      {&C::gridStyle,     F::kString},
      {&C::gridText,      F::kString},
      {&C::gridTxthgt,    F::kDouble},
      {&C::gridHeight,    F::kDouble},
      {&C::gridWidth,     F::kDouble},
      {&C::gridColor,     F::kUInt32},
      {&C::gridAlign,     F::kUInt8},
      {&C::gridShowrline, F::kBoolean},
      {&C::gridShowbline, F::kBoolean},
      {&C::gridVisible,   F::kBoolean},
      {&C::mergRows,      F::kUInt8},
      {&C::mergCols,      F::kUInt8},
  };
  // clang-format on
  static_assert(plandb::filing::isWellFormed<AcdbPxaSheet>(table));
  static_assert(plandb::filing::isWellFormed<GridCell>(cell));
};
