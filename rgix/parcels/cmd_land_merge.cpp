// LandMerge joins the selected parcels; LandDivide cuts one parcel along a picked curve.
#include "rgix/parcels/land_merge_commands.h"
#include "rgix/parcels/land_merge_divide.h"
#include "rgix/parcels/parcel_selection.h"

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
