// MakePxamark: the watermark dialog, then a lock or an unlock.
#include "pxa/checks/watermark/watermark_commands.h"
#include "pxa/checks/watermark/watermark_dialog.h"
#include "pxa/common/module_resources.h"

namespace pxa {

void MakePxamark() {
  CPxamarkDlg dialog;
  {
    ModuleResources resources;
    dialog.DoModal();
  }
  if (dialog.m_result == CPxamarkDlg::kLock) {
    dialog.remember();
    dialog.Lock();
  } else if (dialog.m_result == CPxamarkDlg::kUnlockChosen) {
    dialog.Unlock();
  }
}

}  // namespace pxa
