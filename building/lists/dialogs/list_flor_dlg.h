// CListFlorDlg ("层高列表修改"): the floor heights of one building, top floor first, edited in a
// grid and written back on OK; exchanged with office files or drawn as a table like the list.
#pragma once

#include <memory>

#include "host/db/objectid.h"
#include "host/win/controls_grid.h"
#include "host/win/dialog.h"

namespace building {

class CListFlorDlg : public CAcUiDialog {
 public:
  enum : int { kFileOut = 101, kFileIn = 103, kDrawTable = 105 };
  static const DialogTemplate kTemplate;

  explicit CListFlorDlg(CWnd* parent = nullptr);
  ~CListFlorDlg() override;

  AcDbObjectId m_building;  // set by the caller before the dialog runs

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;  // writes the heights back, then closes
  CGridCtrl* grid() const { return grid_.get(); }

 private:
  void OnFileIn();
  void OnFileOut();
  void OnDrawTable();

  std::unique_ptr<CGridCtrl> grid_;
};

}  // namespace building
