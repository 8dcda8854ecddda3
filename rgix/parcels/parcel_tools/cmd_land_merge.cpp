// LandMerge joins the selected parcels; LandDivide cuts one parcel along a picked curve.
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/parcel_tools/land_merge_commands.h"
#include "rgix/parcels/parcel_tools/land_merge_divide.h"

namespace rgix {

void LandMerge() {
  AcDbObjectIdArray ids;
  if (!M_SelectLands(ids)) return;
  M_MergeLands(ids);
}

void LandDivide() {
  AcDbObjectIdArray land, curve;
  if (!M_SelectOneLand(land)) return;
  if (!M_SelectDivideCurve(curve)) return;
  M_DivideLand(land.first(), curve.first());
}

}  // namespace rgix
