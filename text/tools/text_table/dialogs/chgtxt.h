// chgtxt "修改所有文字": every single-line text of model space in a list, edited in place or through
// the fields below it, sorted by any column; another drawing file listed instead, saved under a
// new name; the list exported to a text file.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "host/db/database.h"
#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "text/tools/text_table/text_rows.h"

namespace text {

class chgtxt : public CDialog {
 public:
  enum : int {
    kCounter = 1001,
    kRows = 1002,
    kString = 1012,
    kChange = 1013,
    kHeight = 1014,
    kRotation = 1015,
    kWidthFactor = 1016,
    kOblique = 1017,
    kStyle = 1018,
    kSaveDrawing = 40001,
    kOpenDrawing = 40002,
    kExport = 40004,
    kExit = 40005,
  };
  static const DialogTemplate kTemplate;

  explicit chgtxt(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnEndLabelEdit(Notification& n);
  void OnColumnClick(Notification& n);
  void OnItemChanged(Notification& n);
  void OnChange();
  void OnOpenDrawing();
  void OnSaveDrawing();
  void OnExport();
  void OnExit() { OnOK(); }

  // The database the rows belong to: the opened drawing, else the working one.
  AcDbDatabase* shownDatabase() const;
  // Rows and styles from the database, with no current row.
  void listDatabase(AcDbDatabase* db);
  void showRows();
  void addStyleNames(AcDbDatabase* db);
  // The opened drawing closed; the list back on the working drawing.
  void backToWorkingDrawing();

  int current_ = -1;  // the current row, -1 for none
  std::array<bool, 10> ascending_{};
  std::vector<TextRow> rows_;
  std::unique_ptr<AcDbDatabase> opened_;
  CComboBox styles_;
  CStatic counter_;
  CEdit widthFactor_, string_, height_, oblique_, rotation_;
  CListCtrl list_;
};

}  // namespace text
