// CMkGreenReg: the modeless green-region window (template 132); Escape and the title bar's close
// button close it, Enter does nothing.
#pragma once

#include "host/win/dialog.h"

namespace text {

class CMkGreenReg : public CDialog {
 public:
  static const DialogTemplate kTemplate;

  CMkGreenReg() : CDialog(kTemplate) {}
  void OnOK() override {}
  void OnCancel() override;
};

}  // namespace text
