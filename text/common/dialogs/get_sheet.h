// CGetSheet "Microsoft Excel表格输入": the worksheet of a workbook to read, chosen from its sheet
// names (the first preselected) or typed.
#pragma once

#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace text {

class CGetSheet : public CDialog {
 public:
  enum : int { kSheets = 1062 };
  static const DialogTemplate kTemplate;

  CGetSheet() : CDialog(kTemplate, nullptr) {}

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  CString m_workbook;  // set before the dialog is shown
  CString m_sheet;     // the chosen sheet after OK

 private:
  CComboBox sheets_;
};

}  // namespace text
