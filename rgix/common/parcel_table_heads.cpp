/*
 * Builds the heads of a parcel table from the names, units and sum kinds that a
 * default-constructed parcel reports.
 */
#include "rgix/common/parcel_table_heads.h"

#include "plandb/entities/land/land.h"

namespace rgix {

void M_GetLandFieldHeads(CStringArray& heads, CUIntArray& sumKinds) {
  heads.RemoveAll();
  sumKinds.RemoveAll();
  CStringArray names, values, units;
  CUIntArray kinds, types;
  AcdbPxaLand().M_GetValuTxts(2, names, values, units, kinds, types);
  // Both lists stay empty when the reported lists do not match.
  if (names.GetSize() != values.GetSize() || names.GetSize() != units.GetSize() || kinds.IsEmpty())
    return;
  // The number column has no field behind it.
  heads.Add(L"序号");
  sumKinds.Add(0);
  for (int i = 0; i < names.GetSize(); ++i) {
    heads.Add(units[i].IsEmpty() ? names[i] : names[i] + L"(" + units[i] + L")");
    sumKinds.Add(kinds[i]);
  }
}

}  // namespace rgix
