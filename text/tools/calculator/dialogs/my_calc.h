// CMyCalc: the modeless calculator window (template 113); Escape and the title bar's close button
// close it.
#pragma once

#include "host/win/dialog.h"

namespace text {

class CMyCalc : public CDialog {
 public:
  enum : int { kExpression = 1037, kResult = 1038, kCalculate = 1039, kHelp = 1040 };
  static const DialogTemplate kTemplate;

  CMyCalc() : CDialog(kTemplate) {}
  void OnOK() override {}
  void OnCancel() override;
};

}  // namespace text
