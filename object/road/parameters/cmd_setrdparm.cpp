// setrdparm and SetRdCutPm: each opens its table's dialog, which writes the file on OK.
#include "object/road/parameters/dialogs/road_table_dlg.h"
#include "object/road/parameters/parameters_commands.h"

namespace object {

void setrdparm() {
  CSetRoadParm dialog;
  dialog.DoModal();
}

void SetRdCutPm() {
  CSetRdCutDlg dialog;
  dialog.DoModal();
}

}  // namespace object
