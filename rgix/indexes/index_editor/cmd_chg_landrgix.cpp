// ChgLandrgix: every control index of one picked parcel in one dialog.
#include "rgix/common/parcel_selection.h"
#include "rgix/indexes/index_editor/dialogs/mk_rgix.h"
#include "rgix/indexes/index_editor/index_editor_commands.h"

namespace rgix {

void ChgLandrgix() {
  AcDbObjectIdArray land;
  if (!M_SelectOneLand(land)) return;
  mk_rgix dialog;
  dialog.m_landId = land.first();
  dialog.DoModal();
}

}  // namespace rgix
