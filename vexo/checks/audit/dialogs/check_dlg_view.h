// The result view (dialog 123, "检查结果"): the numbered findings of one drawing-kind run as a
// block of text. Both buttons close it; edits are not read back.
#pragma once

#include "host/win/dialog.h"

namespace vexo::dialogs {

class CCheckDlgView : public CDialog {
 public:
  enum : int { kText = 1069 };
  static const DialogTemplate kTemplate;

  explicit CCheckDlgView(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  CString m_text;  // set before the view is shown

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace vexo::dialogs
