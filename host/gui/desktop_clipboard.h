// The desktop's clipboard behind the host's clipboard calls while the window runs.
#pragma once

#include "host/win/clipboard.h"

class PxaQtClipboard : public PxaDesktopClipboard {
 public:
  PxaQtClipboard() : previous_(pxaSetDesktopClipboard(this)) {}
  ~PxaQtClipboard() override { pxaSetDesktopClipboard(previous_); }
  PxaQtClipboard(const PxaQtClipboard&) = delete;
  PxaQtClipboard& operator=(const PxaQtClipboard&) = delete;

  void setText(const CString& text) override;
  bool text(CString& text) override;

 private:
  PxaDesktopClipboard* previous_;
};
