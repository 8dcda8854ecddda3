// CDxHatch "植被填充": the kind of land cover to fill with, chosen from the kinds in their order.
#pragma once

#include "host/win/arrays.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace text {

class CDxHatch : public CDialog {
 public:
  enum : int { kKinds = 1059 };
  static const DialogTemplate kTemplate;

  CDxHatch() : CDialog(kTemplate, nullptr) {}

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  CString m_kind;  // the selection: in before the dialog, the choice after OK
  CStringArray m_names;

 private:
  CComboBox kinds_;
};

}  // namespace text
