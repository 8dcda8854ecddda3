// The two row dialogs of the catalogue editor: a material's name, coefficients and label
// (CAddPipeMatDlg), and one diameter row (CAddDiaDlg). The caller sets the title and the fields;
// OK takes the fields over, a field that is not a number (or a diameter outside 0 to 1000000)
// keeps the dialog open with the framework's message.
#pragma once

#include "host/win/dialog.h"

namespace pipeline {

class CAddPipeMatDlg : public CDialog {
 public:
  enum : int { kName = 197, kHazen = 199, kColebrook = 201, kManning = 205, kLabel = 210 };
  static const DialogTemplate kTemplate;

  explicit CAddPipeMatDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  CString m_name;
  double m_hazen = 0, m_colebrook = 0, m_manning = 0;
  CString m_label;
  CString m_title;
};

class CAddDiaDlg : public CDialog {
 public:
  enum : int { kNominal = 154, kOuter = 202, kWall = 207 };
  static const DialogTemplate kTemplate;

  explicit CAddDiaDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  double m_nominal = 0, m_outer = 0, m_wall = 0;
  CString m_title;
};

}  // namespace pipeline
