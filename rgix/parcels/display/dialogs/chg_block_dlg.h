// CChgBlockDlg: chooses a text style by name from the drawing's text styles (anonymous records
// left out); a name that no style has keeps the present one.
#pragma once

#include "host/db/objectid.h"
#include "host/win/arrays.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace rgix {

class CChgBlockDlg : public CDialog {
 public:
  enum : int { kStyles = 1150 };
  static const DialogTemplate kTemplate;

  explicit CChgBlockDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;

  AcDbObjectId m_recordId;  // the present record, set by the caller; the choice after OK
  CString m_text;
  CStringArray m_names;
  AcDbObjectIdArray m_ids;

 private:
  CComboBox styles_;
};

}  // namespace rgix
