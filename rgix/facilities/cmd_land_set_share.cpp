// Gives the selected parcels one set of facility symbols chosen from the library.
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registry_folders.h"
#include "rgix/facilities/dialogs/commer.h"
#include "rgix/facilities/facilities_commands.h"
#include "rgix/facilities/symbol_library.h"
#include "rgix/themes/parcel_picks.h"
#include "rgix/themes/system_drawings.h"

namespace rgix {
namespace {

// The names of the parcel's facility blocks.
CStringArray facilityNames(AcDbObjectId parcel) {
  AcDbObjectIdArray ids;
  {
    Opened<AcdbPxaLand> land(parcel, AcDb::kForRead);
    if (land) land->shareIds(ids);
  }
  CStringArray names;
  for (AcDbObjectId id : ids) {
    Opened<AcDbBlockTableRecord> block(id, AcDb::kForRead);
    if (block) names.Add(M_GetTableName(block.get()));
  }
  return names;
}

// The library's blocks of those names, brought into the drawing; names without one are left out.
AcDbObjectIdArray libraryBlocks(const CStringArray& names) {
  AcDbObjectIdArray ids;
  CString folder;
  M_GetPxaDataDir(folder);
  for (int i = 0; i < names.GetSize(); ++i) {
    AcDbObjectId id;
    if (libraryBlock(names[i], folder + kSymbolLibrary, id)) ids.append(id);
  }
  return ids;
}

}  // namespace

void LandSetShare() {
  AcDbObjectIdArray parcels;
  if (!pickParcels(parcels)) return;
  const int theme = M_GetCurViewType();
  commer dialog;
  dialog.m_selection = facilityNames(parcels.first());
  if (dialog.DoModal() != IDOK) return;
  const AcDbObjectIdArray blocks = libraryBlocks(dialog.m_selection);
  for (AcDbObjectId id : parcels) {
    Opened<AcdbPxaLand> parcel(id, AcDb::kForWrite);
    if (!parcel) continue;
    parcel->setShareIds(blocks);
    parcel->setViewshareflg(theme, 1);
  }
}

}  // namespace rgix
