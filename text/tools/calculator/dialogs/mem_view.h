// CMemView: the modeless memory monitor (template 128): once a second the address of a small
// block of the C heap; Escape and the title bar's close button close it.
#pragma once

#include "host/win/dialog.h"

namespace text {

class CMemView : public CDialog {
 public:
  enum : int { kAddress = 1057 };
  enum : UINT_PTR { kTimer = 10001 };
  static const DialogTemplate kTemplate;

  CMemView() : CDialog(kTemplate) {}
  const MessageMap& GetMessageMap() const override;
  BOOL DestroyWindow() override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override;

 private:
  void OnTimer(UINT_PTR id);
};

// What the address box shows for a block at `address` (null: none could be had).
CString memoryViewText(const void* address);

}  // namespace text
