// CMakeLayDlg: the rows of the standard layer table as layers with their colour and linetype;
// the ticked ones are made in the current drawing on OK (existing layers are left as they are).
#pragma once

#include "host/win/arrays.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"

namespace layer {

class CMakeLayDlg : public CDialog {
 public:
  enum : int {
    kList = 1012,
    kTickAll = 40013,
    kClearAll = 40014,
    kTickSelected = 40015,
    kClearSelected = 40016,
  };
  static const DialogTemplate kTemplate;
  static const MenuTemplate kMenu;

  explicit CMakeLayDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  void LoadTableRows();

 private:
  void OnRightClick();
  void tickAll(BOOL tick);
  void tickSelected(BOOL tick);
  void OnTickAll() { tickAll(TRUE); }
  void OnClearAll() { tickAll(FALSE); }
  void OnTickSelected() { tickSelected(TRUE); }
  void OnClearSelected() { tickSelected(FALSE); }

  CListCtrl list_;
  CDWordArray colours_;  // as read, by the row number each list row keeps as its data
};

}  // namespace layer
