// CDelLayoutDlg (dialog 1165 "删除布局"): the drawing's layouts with check boxes; OK deletes the
// ticked ones.
#pragma once

#include "host/win/controls_report.h"
#include "host/win/data_exchange.h"
#include "host/win/dialog.h"

namespace rgix {

class CDelLayoutDlg : public CDialog {
 public:
  enum : int { kList = 367 };
  static const DialogTemplate kTemplate;

  explicit CDelLayoutDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnContextMenu();
  void OnTickAll();
  void OnUntickAll();
  void OnTickSelected();
  void OnUntickSelected();

  CListCtrl list_;
};

}  // namespace rgix
