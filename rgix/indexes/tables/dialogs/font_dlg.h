// Chooses one of the drawing's text styles by name.
#pragma once

#include <vector>

#include "host/win/controls_list.h"
#include "host/win/dialog.h"
#include "rgix/indexes/tables/text_style_list.h"

namespace rgix {

class CGetFontDlg : public CDialog {
 public:
  enum : int { kStyles = 1154 };
  static const DialogTemplate kTemplate;
  explicit CGetFontDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  // The chosen style; null until OK with a style selected.
  AcDbObjectId m_styleId;

  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CComboBox box_;
  std::vector<TextStyleEntry> styles_;
};

}  // namespace rgix
