// CPowerDlg (power and street-lamp lines) and CTelecDlg (telecom lines): the parameters of new
// lines; the power dialog's voltage list sets the corridor width when it closes up.
#pragma once

#include "host/win/controls_list.h"
#include "host/win/dialog.h"
#include "pipeline/lines/line_draw_parms.h"

namespace pipeline {

class CPowerDlg : public CDialog {
 public:
  enum : int {
    kName = 112,
    kCode = 113,
    kType = 114,
    kVoltage = 115,
    kCorridor = 116,
    kCircuits = 118,
    kLabel = 128,
    kTextLinetype = 190,
    kRemark = 130,
    kHeight = 136,
    kShowWay = 120,
    kCable = 122,
    kExisting = 123,
    kShowCode = 124,
    kShowText = 126,
  };
  static const DialogTemplate kTemplate;

  explicit CPowerDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  PoleLineParms m_parms;

 private:
  void OnVoltageChosen();
  CComboBox voltageBox_;
};

class CTelecDlg : public CDialog {
 public:
  enum : int {
    kName = 134,
    kCode = 139,
    kType = 151,
    kVoltage = 143,
    kChannel = 155,
    kHoles = 146,
    kLabel = 158,
    kTextLinetype = 190,
    kRemark = 149,
    kDepth = 171,
    kShowWay = 161,
    kCable = 163,
    kExisting = 165,
    kShowCode = 167,
    kShowText = 169,
  };
  static const DialogTemplate kTemplate;

  explicit CTelecDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  PoleLineParms m_parms;
};

}  // namespace pipeline
