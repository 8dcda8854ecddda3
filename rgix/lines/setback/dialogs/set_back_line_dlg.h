// CSetBackLineDlg: the modal settings of the setback distance table (dialog 1168) with the option
// "每次命令都生成退后红线".
#pragma once

#include <functional>

#include "host/ge/acarray.h"
#include "host/win/dialog.h"
#include "rgix/lines/setback/setback_table.h"

namespace rgix {

class CSetBackLineDlg : public CAcUiDialog {
 public:
  enum : int { kFirstEdit = 261, kOption = 1155 };
  static const DialogTemplate kTemplate;

  CSetBackLineDlg() : CAcUiDialog(kTemplate) {}

  AcArray<double> m_distances;  // handed in, and back on OK
  int m_autoGenerate = 0;
  double m_values[kSetbackValues] = {};
  // Keeps the new table and option (the caller's file); false keeps the dialog open.
  std::function<bool(const AcArray<double>&, int)> m_save;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
};

}  // namespace rgix
