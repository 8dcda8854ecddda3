// SetTzHideLay: one layer list, chosen in the layer dialog, for every picked plan-sheet block.
#include "host/db/opened.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "rgix/sheets/sheet_blocks/pxa_vport_maker.h"
#include "rgix/sheets/sheet_blocks/vport_selection.h"
#include "rgix/sheets/sheet_tools/dialogs/set_tz_layer_dlg.h"

namespace rgix {

// Merges the hidden layers of the picked blocks, lets the dialog edit the merged list and writes
// the result back to each block that opens. AddIds drops repeats, so {A, B} and {B, C} give {A, B,
// C}. The dialog starts with the show type of the last block read. Cancel returns before any block
// is opened for writing.
void CPxaVport::SetTzHideLay() {
  AcDbObjectIdArray blocks;
  if (pickPxaVports(false, blocks) != RTNORM) return;
  AcDbObjectIdArray layers;
  int showOnly = 0;
  for (AcDbObjectId id : blocks) {
    Opened<AcdbPxaVport> block(id, AcDb::kForRead);
    if (!block) continue;
    AcDbObjectIdArray own;
    block->hideLayIds(own);
    AddIds(layers, own);
    block->layShowType(showOnly);
  }
  CSetTzLayerDlg dialog;
  dialog.m_onlyShowSelected = showOnly;
  dialog.m_layerIds = layers;
  if (dialog.DoModal() != IDOK) return;
  for (AcDbObjectId id : blocks) {
    Opened<AcdbPxaVport> block(id, AcDb::kForWrite);
    if (!block) continue;
    block->setHideLayIds(dialog.m_layerIds);
    block->setLayerColors(dialog.m_layerIds, static_cast<unsigned short>(8));
    block->setLayShowType(dialog.m_onlyShowSelected);
  }
}

}  // namespace rgix
