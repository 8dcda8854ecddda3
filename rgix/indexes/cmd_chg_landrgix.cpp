// ChgLandrgix: every control index of one picked parcel in one dialog.
#include "rgix/indexes/dialogs/mk_rgix.h"
#include "rgix/indexes/indexes_commands.h"
#include "rgix/indexes/land_pick.h"

namespace rgix {

void ChgLandrgix() {
  AcDbObjectId land;
  if (!pickOneLand(land)) return;
  mk_rgix dialog;
  dialog.m_landId = land;
  dialog.DoModal();
}

}  // namespace rgix
