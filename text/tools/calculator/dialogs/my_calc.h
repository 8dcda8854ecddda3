// CMyCalc: the modeless calculator window (template 113). Enter and "计算" calculate and keep it
// open; Escape and the title bar's close button close it.
#pragma once

#include "host/win/dialog.h"

namespace text {

class CMyCalc : public CDialog {
 public:
  enum : int { kExpression = 1037, kResult = 1038, kCalculate = 1039, kClear = 3, kHelp = 1040 };
  static const DialogTemplate kTemplate;

  CMyCalc() : CDialog(kTemplate) {}
  const MessageMap& GetMessageMap() const override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override { OnCalculate(); }
  void OnCancel() override;

 private:
  void OnCalculate();
  void OnClear();
  void OnHelp();
  LRESULT OnACADKeepFocus(WPARAM, LPARAM) { return TRUE; }

  CString expression_;
};

}  // namespace text
