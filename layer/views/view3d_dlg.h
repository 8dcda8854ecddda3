// CView3dDlg "轴侧观察": the modeless dialog whose buttons choose a viewpoint, a visual style, the
// sun and sky or perspective; each button keeps its code and sends M_View3dParm, which does the
// work in command context.
#pragma once

#include "host/win/dialog.h"

namespace layer {

class CView3dDlg : public CDialog {
 public:
  enum : int { kOrbit = 1242 };
  static const DialogTemplate kTemplate;

  explicit CView3dDlg(CWnd* parent = nullptr);

  int View3dOp = 0;  // the code of the last button pressed

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void OnOrbit();
};

// Opens the dialog when none is open.
void ShowView3dDlg();
// Destroys the open dialog and forgets it; true when there was none.
bool CloseView3dDlg();
// The open dialog, or null.
CView3dDlg* openView3dDlg();

}  // namespace layer
