// 排水纵断面: the drainage long-section table, nine empty columns that nothing fills.
#pragma once

#include "host/win/controls_report.h"
#include "host/win/dialog.h"

namespace object {

class water : public CDialog {
 public:
  enum : int { kList = 135 };
  static const DialogTemplate kTemplate;
  explicit water(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  CListCtrl m_list;
};

}  // namespace object
