// CFindLandDlg: finds a parcel by its number among the given parcels, zooms to it and selects it.
#pragma once

#include "host/db/objectid.h"
#include "host/win/dialog.h"

namespace rgix {

class CFindLandDlg : public CAcUiDialog {
 public:
  enum : int { kNumber = 1172 };
  static const DialogTemplate kTemplate;

  explicit CFindLandDlg(CWnd* parent = nullptr) : CAcUiDialog(kTemplate, parent) {}

  CString m_number;           // the starting text, and the text last searched for
  AcDbObjectIdArray m_lands;  // the parcels searched
  int m_searched = 0;         // 1 once 查找 was pressed

  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
};

}  // namespace rgix
