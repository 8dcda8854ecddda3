// CSetWindow (dialog 122 "布置窗户"): the floors and sizes of the windows to place, as texts.
#pragma once

#include "host/base/cstring.h"
#include "host/win/dialog.h"

namespace pxa {

class CSetWindow : public CDialog {
 public:
  static const DialogTemplate kTemplate;
  explicit CSetWindow(CWnd* parent = nullptr);

  CString m_strFloorHgt;
  CString m_strFloors;
  CString m_strSill;
  CString m_strWinHgt;
  CString m_strWinWidth;
  CString m_strBaseLevel;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace pxa
