// CListAllBudDlg ("建筑情况一览表"): the selected buildings as an editable grid with a total row,
// written to office files or drawn as a table. Its edits never change the buildings.
#pragma once

#include <memory>

#include "host/db/objectid.h"
#include "host/win/controls_grid.h"
#include "host/win/dialog.h"

namespace building {

class CListAllBudDlg : public CAcUiDialog {
 public:
  enum : int {
    kFileOut = 101,
    kFileIn = 103,
    kDrawTable = 105,
    kInsertRecord = 1205,
    kDeleteRecord = 1206,
  };
  static const DialogTemplate kTemplate;

  explicit CListAllBudDlg(CWnd* parent = nullptr);
  ~CListAllBudDlg() override;

  AcDbObjectIdArray m_buildings;  // filled by the caller before the dialog runs

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  const MessageMap& GetMessageMap() const override;
  CGridCtrl* grid() const { return grid_.get(); }

 private:
  void OnInsertRecord();
  void OnDeleteRecord();
  void OnFileIn();
  void OnFileOut();
  void OnDrawTable();

  std::unique_ptr<CGridCtrl> grid_;
};

}  // namespace building
