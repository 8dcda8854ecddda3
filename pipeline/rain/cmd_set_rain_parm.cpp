#include "pipeline/rain/dialogs/rain_parm_dlg.h"
#include "pipeline/rain/rain_commands.h"

namespace pipeline {

void SetRainParm() {
  CRainParmDlg dialog;
  dialog.m_values = rainParmSet();
  if (dialog.DoModal() == IDOK) rainParmSet() = dialog.m_values;
}

}  // namespace pipeline
