// CAddCodeDlg: one land-use category, added or modified; on OK m_columns holds its 19 columns.
#pragma once

#include <vector>

#include "host/win/dialog.h"

namespace rgix {

class CAddCodeDlg : public CDialog {
 public:
  enum : int {
    kCode = 268,
    kName = 287,
    kScope = 292,
    kPattern = 412,
    kScale = 329,
    kAngle = 331,
    kPlotRatio = 413,
    kDensity = 242,
    kGreenRatio = 301,
    kHeightLimit = 175,
    kBicycles = 311,
    kCars = 315,
    kAreaPerHousehold = 317,
    kPersonsPerHousehold = 322,
    kCategory = 414,
    kWater = 323,
    kPower = 324,
    kTelecom = 325,
  };
  static const DialogTemplate kTemplate;

  explicit CAddCodeDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  bool m_modify = false;            // modify mode: the fields start from m_columns
  std::vector<CString> m_patterns;  // offered by the pattern combo
  std::vector<CString> m_columns;   // in (modify): the node's columns; out (OK): the result

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  void takeColumns();
  std::vector<CString> columns() const;

  CString m_code, m_name, m_scope, m_pattern, m_parent;
  double m_numbers[13] = {};  // columns 4-13, then 16-18
  int m_category = 0;
};

}  // namespace rgix
