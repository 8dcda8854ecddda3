// CMemView: the modeless memory monitor (template 128); Escape and the title bar's close button
// close it.
#pragma once

#include "host/win/dialog.h"

namespace text {

class CMemView : public CDialog {
 public:
  enum : int { kAddress = 1057 };
  static const DialogTemplate kTemplate;

  CMemView() : CDialog(kTemplate) {}
  void OnOK() override {}
  void OnCancel() override;
};

}  // namespace text
