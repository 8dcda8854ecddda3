// ctabledel: the purge of unused table entries (template 108); its menu's "退出" closes it.
#pragma once

#include "host/win/dialog.h"

namespace text {

class ctabledel : public CDialog {
 public:
  enum : int { kRows = 1000, kDelete = 1024, kOpenDrawing = 40002, kExit = 40005 };
  static const DialogTemplate kTemplate;

  explicit ctabledel(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  const MessageMap& GetMessageMap() const override;
};

}  // namespace text
