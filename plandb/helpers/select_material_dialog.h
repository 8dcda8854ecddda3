// CSelectMatDlg: the material picker. The caller gives the current material and the part it
// belongs to ("墙面", "平屋顶", ...); the planner picks a material of the drawing by name.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/win/dialog.h"
#include "plandb/helpers/export.h"

class PLANDB_API CSelectMatDlg : public CDialog {
 public:
  enum : int { kNewName = 1203, kCurrentName = 1204 };
  static const DialogTemplate kTemplate;

  explicit CSelectMatDlg(CWnd* parent = nullptr);

  CString m_label;           // the part, shown in the title "%s材质修改"
  AcDbObjectId m_currentId;  // the material the part has now (may be null)
  AcDbObjectId m_chosenId;   // on OK: the material named in the combo, null when none is

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  CString m_currentName, m_newName;
};
