// CChgTuzhiDlg: picks the display theme the parcels show in model space; OK also names the
// chosen theme in the status line.
#pragma once

#include "host/win/arrays.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace rgix {

class CChgTuzhiDlg : public CDialog {
 public:
  enum : int { kThemes = 1151 };
  static const DialogTemplate kTemplate;

  explicit CChgTuzhiDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;

  CStringArray m_names;  // filled by the caller
  int m_selected = 0;    // by position in m_names

 private:
  CComboBox themes_;
};

}  // namespace rgix
