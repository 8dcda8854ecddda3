// CMkPxaline ("绘景观分析线"): the modeless styled-line dialog. So far it opens and closes; its
// actions (MakePxaLine) come with the styled lines.
#pragma once

#include "host/win/dialog.h"

namespace building {

class CMkPxaline : public CAcUiDialog {
 public:
  static const DialogTemplate kTemplate;

  CMkPxaline();

  BOOL OnInitDialog() override;
  void OnCancel() override { close(); }
  void close() { DestroyWindow(); }
  LRESULT OnACADKeepFocus(WPARAM, LPARAM) { return TRUE; }
  const MessageMap& GetMessageMap() const override;
};

// Opens the dialog unless it is open.
void M_ShowMkPxalineDlg();
// The open dialog, or null.
CMkPxaline* styledLineDialog();
// Closes the dialog: 1 when there was none or its window was destroyed.
int M_DestroyMkPxalineDlg();

}  // namespace building
