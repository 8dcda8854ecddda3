// ChgLandrgix: every control index of one picked parcel in one dialog.
#include "rgix/indexes/dialogs/mk_rgix.h"
#include "rgix/indexes/indexes_commands.h"
#include "rgix/parcels/parcel_selection.h"

namespace rgix {

void ChgLandrgix() {
  AcDbObjectIdArray land;
  if (!M_SelectOneLand(land)) return;
  mk_rgix dialog;
  dialog.m_landId = land.first();
  dialog.DoModal();
}

}  // namespace rgix
