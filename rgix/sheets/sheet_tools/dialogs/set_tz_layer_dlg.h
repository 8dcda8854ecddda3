// CSetTzLayerDlg (dialog 160 "设置需要隐藏的图层"): the drawing's layers with check boxes; the
// caller hands in the layers to tick and the show-only flag and reads both back after OK.
#pragma once

#include "host/db/objectid.h"
#include "rgix/sheets/sheet_tools/dialogs/tick_rows.h"

namespace rgix {

class CSetTzLayerDlg : public CTickListDialog {
 public:
  enum : int { kOnlyShowSelected = 409 };
  static const DialogTemplate kTemplate;

  explicit CSetTzLayerDlg(CWnd* parent = nullptr) : CTickListDialog(kTemplate, parent) {}

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  AcDbObjectIdArray m_layerIds;
  int m_onlyShowSelected = 0;
};

}  // namespace rgix
