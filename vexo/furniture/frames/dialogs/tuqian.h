// The title-block editor (dialog 104, "图签编辑"): the fifteen fields of a title block, read from
// its attributes when it opens and written back, and kept as drawing settings, on OK.
#pragma once

#include "host/rx/resbuf.h"
#include "host/win/dialog.h"
#include "vexo/furniture/frames/title_fields.h"

namespace vexo::dialogs {

class tuqian : public CAcUiDialog {
 public:
  static const DialogTemplate kTemplate;
  // The control of each field, in the order of the title tags.
  static const int kFieldControls[kTitleFieldCount];

  explicit tuqian(CWnd* parent = nullptr) : CAcUiDialog(kTemplate, parent) {}

  ads_name m_block = {0, 0};  // the title block, set before the dialog is shown
  TitleFields m_fields;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
};

}  // namespace vexo::dialogs
