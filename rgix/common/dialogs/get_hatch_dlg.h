// CGetHatchDlg: a hatch pattern name chosen from "acad.pat" or typed.
#pragma once

#include "host/win/dialog.h"

namespace rgix {

class CGetHatchDlg : public CDialog {
 public:
  enum : int { kPattern = 412 };
  static const DialogTemplate kTemplate;

  explicit CGetHatchDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  CString m_pattern;  // in: shown first; out (OK): the combo's text

  BOOL OnInitDialog() override;
  void OnOK() override;
};

}  // namespace rgix
