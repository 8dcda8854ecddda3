// CRainParmDlg: "暴雨计算参数设置", the storm formula and its parameters chosen by province and
// city from rainparm.dat or typed, with the picture of the formula; "参数修改" opens the table
// editor. The caller fills the values before it opens and reads them after OK.
#pragma once

#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"
#include "pipeline/rain/rain_parm_set.h"
#include "plandb/helpers/rain/rain_table.h"

namespace pipeline {

class CRainParmDlg : public CDialog {
 public:
  enum : int {
    kProvince = 178,
    kCity = 180,
    kFormula = 184,
    kRunoff = 186,
    kPeriod = 188,
    kTime = 194,
    kA = 198,
    kB = 202,
    kC = 204,
    kD = 206,
    kE = 210,
    kF = 218,
    kPicture = 238,
    kEditTable = 357,
  };
  static const DialogTemplate kTemplate;

  explicit CRainParmDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  RainParmSet m_values;

 private:
  void OnProvinceChosen();
  void OnCityChosen();
  void OnFormulaChosen();
  void OnEditTable();
  // mode 0 lists the province's cities; mode 1 also loads its first city and that row.
  void FillCities(int mode);
  void takeRow(int row);
  void showFormula();

  plandb::rain::RainTable table_;
  CComboBox provinces_, cities_;
  CStatic picture_;
};

}  // namespace pipeline
