// The text of an editable drop-down list as the check dialogs load it: a text that begins an
// entry picks the first such entry; any other, the empty one too, stands as typed.
#pragma once

#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace vexo::dialogs {

inline void LoadComboText(CDialog& dialog, int id, const CString& text) {
  auto* box = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
  if (!box) return;
  const int entry = text.IsEmpty() ? -1 : box->FindString(-1, text);
  box->SetCurSel(entry);
  if (entry < 0) box->SetWindowText(text);
}

}  // namespace vexo::dialogs
