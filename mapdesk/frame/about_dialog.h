// CAboutDlg (dialog 101 "ArcGIS浏览工具"): the about box.
#pragma once

#include "host/win/dialog.h"

class CAboutDlg : public CDialog {
 public:
  static const DialogTemplate kTemplate;
  explicit CAboutDlg(CWnd* parent = nullptr);
  // Takes the map desk's icon as its small icon.
  BOOL OnInitDialog() override;
};
