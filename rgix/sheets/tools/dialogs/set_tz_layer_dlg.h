// CSetTzLayerDlg (dialog 160 "设置需要隐藏的图层"): the drawing's layers with check boxes; the
// caller hands in the layers to tick and the show-only flag and reads both back after OK.
#pragma once

#include "host/db/objectid.h"
#include "host/win/controls_report.h"
#include "host/win/data_exchange.h"
#include "host/win/dialog.h"

namespace rgix {

class CSetTzLayerDlg : public CDialog {
 public:
  enum : int { kList = 367, kOnlyShowSelected = 409 };
  static const DialogTemplate kTemplate;

  explicit CSetTzLayerDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  AcDbObjectIdArray m_layerIds;
  int m_onlyShowSelected = 0;

 private:
  void OnContextMenu();
  void OnTickAll();
  void OnUntickAll();
  void OnTickSelected();
  void OnUntickSelected();

  CListCtrl list_;
};

}  // namespace rgix
