// CvtOldHatch opens the conversion of old-version drawings, SetHtchAttDlgParm does its work and
// LandFromRgix copies old control-index blocks onto parcels.
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registry_folders.h"
#include "rgix/common/own_document.h"
#include "rgix/parcels/conversion/conversion_commands.h"
#include "rgix/parcels/conversion/conversion_memory.h"
#include "rgix/parcels/conversion/dialogs/set_htch_att_dlg.h"

namespace rgix {

// The old codes are mapped to one standard only, so code types 1 and 2 are turned away and any
// other value opens the dialog.
void CvtOldHatch() {
  switch (M_GetLandCodeType()) {
    case 1:
      acutPrintf(L"\n当前为90版用地分类标准，不支持转换!如需修改当前标准，请用“SETPARM”命令。");
      return;
    case 2:
      acutPrintf(L"\n当前为镇用地分类标准，不支持转换!如需修改当前标准，请用“SETPARM”命令。");
      return;
    default: M_ShowSetHtchAttDlg();
  }
}

// Runs as the command the dialog's button queues. By then the dialog may have closed or its
// drawing may not be available; either way nothing is done.
void SetHtchAttDlgParm() {
  CSetHtchAttDlg* dialog = conversionDialog();
  if (dialog && ActivateOwnDocument(dialog->m_fileName)) dialog->convertOldHatches();
}

void LandFromRgix() {
  // A reference into the module's memory, so the assignment below makes this answer the next
  // default. A cancelled prompt returns before it and keeps the old one.
  int& last = conversionMemory().landFromRgixChoice;
  int choice = last;
  if (!M_GetInt(kChooseOldCodes, last, choice, 0)) return;
  last = choice;
  // This dialog object is never shown; it only lends its tables, which assignOldBlocks reads
  // itself because OnInitDialog does not run.
  CSetHtchAttDlg assigner;
  assigner.assignOldBlocks(choice);
}

}  // namespace rgix
