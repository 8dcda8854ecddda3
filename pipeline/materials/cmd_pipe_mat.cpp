/*
 * Opens the pipe material editor as a modal dialog; its result is not used.
 */
#include "pipeline/materials/dialogs/pipe_mat_dlg.h"
#include "pipeline/materials/materials_commands.h"

namespace pipeline {

void ChgPipeMat() {
  CPipeMatDlg dialog;
  dialog.DoModal();
}

}  // namespace pipeline
