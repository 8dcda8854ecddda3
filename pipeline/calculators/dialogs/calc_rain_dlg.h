// CCalcRainDlg: storm intensity and rain flow of a catchment by the module's storm formula, and
// velocity and gradient of a partly filled pipe carrying it. "计算" calculates and stays open;
// ".." measures the area in the drawing.
#pragma once

#include "host/win/dialog.h"
#include "pipeline/rain/rain_parm_set.h"

namespace pipeline {

class CCalcRainDlg : public CAcUiDialog {
 public:
  enum : int {
    kRoughness = 201,
    kFilling = 202,
    kDiameter = 203,
    kArea = 204,
    kPick = 205,
    kIntensity = 206,
    kFlow = 207,
    kVelocity = 208,
    kGradient = 209,
  };
  static const DialogTemplate kTemplate;

  explicit CCalcRainDlg(CWnd* parent = nullptr) : CAcUiDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;

  double m_roughness = 0.014;
  double m_filling = 1.0;
  CString m_diameter = L"300";
  double m_area = 0;
  double m_intensity = 0, m_flow = 0, m_velocity = 0, m_gradient = 0;
  // The storm formula and its parameters, copied from the module's set.
  int m_formula = 0;
  double m_a = 0, m_b = 0, m_c = 0, m_d = 0, m_e = 0, m_f = 0, m_t = 0, m_P = 0, m_w = 0;

  void takeStormParameters(const RainParmSet& set);

 private:
  void OnPickArea();
  void calculateRain();
};

}  // namespace pipeline
