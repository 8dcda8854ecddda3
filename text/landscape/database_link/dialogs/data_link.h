// CDataLink "数据库链接" (dialog 124): a database file chosen, one of its tables and one of its
// rows, then entities picked on the screen get the link to that row. The database is only read.
#pragma once

#include <memory>
#include <vector>

#include "host/win/controls_list.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"

class TableFile;

namespace text {

class CDataLink : public CAcUiDialog {
 public:
  enum : int { kRows = 1002, kChoose = 1011, kTables = 1062, kLink = 1067, kView = 1068 };
  static const DialogTemplate kTemplate;
  // The rows a table shows at most.
  static constexpr int kShownRows = 25;
  // The characters of a value the list shows at most.
  static constexpr int kShownCharacters = 39;

  CDataLink();
  ~CDataLink() override;

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;

  CString m_password;  // the remembered one before the dialog opens, read back after it closes
  CString m_database;
  CString m_table;
  CString m_key;

 private:
  void OnChooseDatabase();
  void OnTableChosen();
  void OnRowChanged(Notification& n);
  void OnLink();
  void OnView();
  void loadRows(const CString& table);
  void closeConnection();

  std::unique_ptr<TableFile> connection_;
  std::vector<CString> keys_;  // the whole first-column text of each listed row
  CComboBox tables_;
  CListCtrl rows_;
};

}  // namespace text
