// CDelLayoutDlg (dialog 1165 "删除布局"): the drawing's layouts with check boxes; OK deletes the
// ticked ones.
#pragma once

#include "rgix/sheets/sheet_tools/dialogs/tick_rows.h"

namespace rgix {

class CDelLayoutDlg : public CTickListDialog {
 public:
  static const DialogTemplate kTemplate;

  explicit CDelLayoutDlg(CWnd* parent = nullptr) : CTickListDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
};

}  // namespace rgix
