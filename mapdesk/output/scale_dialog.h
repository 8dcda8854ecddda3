// CSetMapScaleDlg (dialog 1147 "设置地图比例"): the scale denominator typed as a number.
#pragma once

#include "host/win/dialog.h"

class CSetMapScaleDlg : public CDialog {
 public:
  enum : int { kScaleField = 215 };
  static const DialogTemplate kTemplate;

  explicit CSetMapScaleDlg(CWnd* parent = nullptr);
  void DoDataExchange(CDataExchange* pDX) override;

  double m_dScale = 0;
};
