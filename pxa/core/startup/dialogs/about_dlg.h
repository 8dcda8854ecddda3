// CAbout: the about box (template 105 "版本信息"): the program's picture, the lines of the
// version text and a close button.
#pragma once

#include <vector>

#include "host/win/controls_basic.h"
#include "host/win/dialog.h"

namespace pxa {

class CAbout : public CDialog {
 public:
  CAbout();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  CStatic m_picture;  // 137: bitmap 106
  CString m_text;     // 148

  // The lines of the text, joined by CR LF in the box.
  static const std::vector<CString>& textLines();
};

}  // namespace pxa
