// CCmdEdit: the command-alias editor (template 116), "确认" closing it with OK, "取消" with
// Cancel.
#pragma once

#include "host/win/dialog.h"

namespace text {

class CCmdEdit : public CDialog {
 public:
  enum : int { kAliases = 1000, kAdd = 3, kDelete = 5 };
  static const DialogTemplate kTemplate;

  explicit CCmdEdit(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
};

}  // namespace text
