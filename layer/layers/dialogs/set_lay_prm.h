// CSetLayPrm: the standard layer table editor. The rows of layerParm.dat sorted by key in a
// list; rows added, changed and deleted through the context menu, exchanged with workbooks, and
// written back on OK.
#pragma once

#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "layer/layers/layer_table.h"

namespace layer {

class CSetLayPrm : public CDialog {
 public:
  enum : int {
    kList = 1012,
    kExcelInput = 40008,
    kExcelOutput = 40009,
    kHelp = 40013,
    kAddRow = 40014,
    kModifyRow = 40016,
    kDeleteRow = 40020,
  };
  static const DialogTemplate kTemplate;
  static const MenuTemplate kMenu;

  explicit CSetLayPrm(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  void LoadLayerTable();
  void AddLandUseRows() { addLandUseRows(table_); }
  void SortRows() { sortRows(table_); }
  void FillList();

  const LayerTable& table() const { return table_; }

 private:
  void OnAddRow();
  void OnModifyRow();
  void OnDeleteRow();
  void OnExcelInput();
  void OnExcelOutput();
  void OnRightClick();
  void OnItemChanged(Notification& n);

  // Writes the row's four cells and its colour cell.
  void showRow(int row);

  CListCtrl list_;
  LayerTable table_;
  plandb::ParameterFileRead read_;  // how the file read when the editor opened
  int current_ = 0;
};

}  // namespace layer
