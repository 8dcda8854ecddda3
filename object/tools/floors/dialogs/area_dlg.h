// The dialog areatj (建筑面积统计): every floor block of the drawing a row, the two totals, and a
// double click on a row pans the view to its block.
#pragma once

#include "host/win/controls_report.h"
#include "host/win/dialog.h"

namespace object {

// The dialog areatj; named apart from the command areatj that prints the tally.
class CAreaTj : public CDialog {
 public:
  enum : int { kList = 170, kTotalBase = 210, kTotalBuilding = 212 };
  static const DialogTemplate kTemplate;
  explicit CAreaTj(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnRowDoubleClick(Notification& n);
  void makeColumns();
  void fillRows();

  CListCtrl list_;
};

}  // namespace object
