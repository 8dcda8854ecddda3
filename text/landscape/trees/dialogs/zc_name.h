// CZcName "绘注稀名": the number and name of a tree-number label; the number must lie in
// 1 to 10000.
#pragma once

#include "host/win/dialog.h"

namespace text {

class CZcName : public CDialog {
 public:
  enum : int { kNumber = 1054, kName = 1055 };
  static const DialogTemplate kTemplate;

  CZcName() : CDialog(kTemplate, nullptr) {}

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  int m_number = 1;
  CString m_name;
};

}  // namespace text
