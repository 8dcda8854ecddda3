// CSetYdCodeDlg: the land-use code tree (template 134), "保存" closing it with OK, "关闭" with
// Cancel.
#pragma once

#include "host/win/dialog.h"

namespace text {

class CSetYdCodeDlg : public CDialog {
 public:
  enum : int { kTree = 1081, kDefaults = 3 };
  static const DialogTemplate kTemplate;

  explicit CSetYdCodeDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
};

}  // namespace text
