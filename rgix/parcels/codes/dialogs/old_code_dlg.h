// COldCodeDlg: the old land-use codes beside the current ones they map to; the caller takes the
// new code of the row chosen last.
#pragma once

#include "host/win/controls_report.h"
#include "host/win/dialog.h"

namespace rgix {

class COldCodeDlg : public CDialog {
 public:
  enum : int { kList = 367 };
  static const DialogTemplate kTemplate;

  explicit COldCodeDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  // The new code of the row chosen last; empty until a row is chosen.
  CString m_code;

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnItemChanged(Notification& n);

  CListCtrl list_;
};

}  // namespace rgix
