// CChgDiaDlg: one of the run's nominal diameters for a segment. The row list is the caller's
// copy of the run's; OK takes the chosen row's stored number, or keeps the diameter when none.
#pragma once

#include "host/ge/point3d.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace pipeline {

class CChgDiaDlg : public CDialog {
 public:
  enum : int { kDiameters = 154 };
  static const DialogTemplate kTemplate;

  explicit CChgDiaDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  CComboBox m_diameterBox;
  int m_index = -1;
  AcGePoint3dArray m_rows;  // per row: nominal, outer diameter, wall thickness (mm)
  int m_kind = 0;           // 0 supply, 1 rain, 2 sewage, 3 combined sewer
  double m_diameter = 0;
};

}  // namespace pipeline
