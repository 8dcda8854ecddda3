// CRizhao: the modeless sunlight-analysis panel (dialog 112 with its menu 113), made once and kept
// until the module unloads. Its operations come with the sunlight analysis; here it is the panel
// the main module opens and closes.
#pragma once

#include "host/win/dialog.h"

namespace pxa {

class CRizhao : public CAcUiDialog {
 public:
  CRizhao();
  void OnOK() override {}  // Enter does nothing
  void OnCancel() override { close(); }
  void close() { DestroyWindow(); }
};

// The open panel, or null.
CRizhao* rizhaoDialog();
// Creates and shows the panel unless it is open, then hands the focus back to the command line.
void ShowRizhaoDlg();
// Destroys the panel when it is open and forgets it.
void CloseRizhaoDlg();

}  // namespace pxa
