// CKindDlg: the index-block drawings of one kind in a folder, with a preview of the one chosen.
#pragma once

#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace rgix {

class CKindDlg : public CDialog {
 public:
  enum : int { kFiles = 236, kPreview = 238, kFirstPick = 275 };
  static const DialogTemplate kTemplate;

  explicit CKindDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;

  CString m_folder;  // set by the caller, ending in a separator
  int m_kind = 0;    // the display theme whose kind is listed
  CString m_path;    // the chosen drawing, empty until one is chosen

 private:
  void OnSelChange();
  void OnTimer(UINT_PTR id);

  CListBox files_;
  CStatic preview_;
};

// Lets the user choose an index-block drawing of the theme's kind in the data folder; 1 with its
// path when confirmed.
int M_ChooseIndexBlockFile(int kind, CString& path);

}  // namespace rgix
