// SetGisPrm: the mapping editor over the mapping database of the current code standard.
#include "gisexport/mapping_editor/dialogs/set_prm_dlg.h"
#include "gisexport/mapping_editor/mapping_editor_commands.h"

namespace gisexport {

void SetGisPrm() {
  CSetPrmDlg dialog;
  dialog.DoModal();
}

}  // namespace gisexport
