// CCalcPipeDlg: velocity and head loss of a full circular pipe. "计算" calculates and stays open.
#pragma once

#include "host/win/dialog.h"
#include "pipeline/calculators/pipe_calc_input.h"

namespace pipeline {

class CCalcPipeDlg : public CDialog {
 public:
  // Control numbers shared by the template, the data exchange and the message map.
  enum : int {
    kDiameter = 154,
    kFormula = 216,
    kCoefficient = 218,
    kFlow = 219,
    kVelocity = 220,
    kLength = 222,
    kCoefficientLabel = 223,
    kGradient = 224,
    kLossPerKm = 226,
    kLoss = 228,
  };
  static const DialogTemplate kTemplate;

  explicit CCalcPipeDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;

  // Filled by the caller before DoModal and read back afterwards.
  PipeCalcInput m_input;
  // Result texts, empty until a calculation succeeds; a refused one leaves the previous texts
  // standing.
  CString m_velocity, m_lossPerKm, m_gradient, m_loss;
  // Set by the first successful calculation and not cleared again while the dialog object lives.
  bool m_calculated = false;

 private:
  void OnFormulaChosen();
  void showCoefficientLabel();
  double& rememberedCoefficient();
};

}  // namespace pipeline
