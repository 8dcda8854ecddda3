// CRainCal: the storm intensity of a city's formula, the rain-water flow of a catchment and the
// pipe that carries it.
#pragma once

#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"
#include "rgix/lines/rain/rain_memory.h"
#include "rgix/lines/rain/rain_table.h"

namespace rgix {

class CRainCal : public CAcUiDialog {
 public:
  enum : int {
    kFlow = 151,
    kProvince = 178,
    kCity = 180,
    kFormulaList = 184,
    kRunoff = 186,
    kPeriod = 188,
    kRoughness = 190,
    kTime = 194,
    kA = 198,
    kB = 202,
    kC = 204,
    kD = 206,
    kFilling = 208,
    kE = 210,
    kIntensity = 213,
    kFlowText = 216,
    kF = 218,
    kVelocity = 221,
    kDiameter = 223,
    kPicture = 238,
    kSlope = 243,
    kArea = 271,
    kEditTable = 357,
    kPickArea = 415,
  };
  static const DialogTemplate kTemplate;

  explicit CRainCal(CWnd* parent = nullptr) : CAcUiDialog(kTemplate, parent) {}

  // The inputs kept between runs, in (the area starts at 0) and out.
  void takeKept(const RainMemory& kept);
  void keep(RainMemory& kept) const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  // 水力计算: the dialog stays open.
  void OnOK() override { SizePipe(); }
  // Escape keeps what was typed for the next run.
  void OnCancel() override;

  void FillCities(const CString& province, int select);
  void OnProvinceChanged();
  void OnCityChanged();
  void OnFormulaChanged();
  void CalcFlow();
  void SizePipe();
  void PickArea();
  void OnEditTable();

  double m_catchmentArea = 0;
  CString m_city;
  double m_a = 0, m_b = 0, m_c = 0, m_d = 0, m_e = 0;
  double m_runoff = 0;
  CString m_province;
  double m_time = 0;
  double m_period = 0;
  double m_roughness = 0;
  CString m_intensityText;
  CString m_flowText;
  CString m_slopeText;
  int m_formula = 0;
  CString m_velocityText;
  CString m_diameterText;
  double m_filling = 0;

 private:
  void takeRow(int row);
  void showFormula();

  RainTable table_;
  CComboBox provinces_, cities_;
  CStatic picture_;
};

}  // namespace rgix
