// CEditData "记录修改" (dialog 127): the linked record in a grid of field name, value and type.
// Its OK writes nothing: the link is read only.
#pragma once

#include <memory>

#include "host/win/controls_grid.h"
#include "host/win/dialog.h"

namespace text {

class CEditData : public CAcUiDialog {
 public:
  enum : int { kGrid = 100, kTable = 1058, kFrame = 1064, kBrowse = 1069, kDatabase = 1070 };
  static const DialogTemplate kTemplate;

  CEditData();
  ~CEditData() override;

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  const CGridCtrl* grid() const { return grid_.get(); }

  CString m_password;
  CString m_key;
  CString m_database;
  CString m_table;

 private:
  void createGrid();
  void FillRecordGrid();
  void OnBrowse() {}

  std::unique_ptr<CGridCtrl> grid_;
};

}  // namespace text
