// CSetEntData: the modeless entity-data panel (dialog 117 "数据信息设置"), made once and kept until
// the module unloads. Its operations come with the data checks; here it is the panel the main
// module opens and closes.
#pragma once

#include "host/win/dialog.h"

namespace pxa {

class CSetEntData : public CAcUiDialog {
 public:
  CSetEntData();
  void OnOK() override {}  // Enter does nothing
  void OnCancel() override { close(); }
  void close() { DestroyWindow(); }
};

// The open panel, or null.
CSetEntData* setEntDataDialog();
// Creates and shows the panel unless it is open, then hands the focus back to the command line.
void ShowSetEntDataDlg();
// Destroys the panel when it is open and forgets it.
void CloseSetEntDataDlg();

}  // namespace pxa
