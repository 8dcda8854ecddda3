// CSheet: the table editor. One grid cell per table cell below a row of column letters and
// beside a column of row numbers; rows and columns added, the size reset, tables imported from
// and exported to Excel workbooks and Word documents. The caller fills the table's record,
// runs the dialog and on OK reads the record back.
#pragma once

#include <memory>

#include "host/win/arrays.h"
#include "host/win/controls_grid.h"
#include "host/win/dialog.h"
#include "host/win/menu.h"

namespace rgix {

class CSheet : public CDialog {
 public:
  enum : int {
    kTitle = 263,
    kFrame = 238,
    kStatus = 235,
    kGrid = 100,
    kSetSize = 421,
    kImport = 428,
    kExport = 153,
    kExit = 420,
    kInsertRow = 418,
    kInsertColumn = 419,
  };
  static const MenuTemplate kMenu;
  static const DialogTemplate kTemplate;

  explicit CSheet(CWnd* parent = nullptr);
  ~CSheet() override;

  int rowCount = 0;
  int colCount = 0;
  CStringArray cellTexts;
  CUIntArray cellFlags;
  CString tableTitle;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  // A grid column's label: "  A  " for 1, "  AA  " for 27; after "ZZ" they start again.
  static CString columnLabel(int column);

 private:
  void OnSetSize();
  void OnInsertRow();
  void OnInsertColumn();
  void OnImport();
  void OnExport();
  void OnExit() { EndDialog(IDCANCEL); }

  void setCell(int row, int column, const CString& text, UINT flag);
  void refreshGrid();
  // Fills the grid with the head row and the rows of cells; false when they are not whole rows.
  bool fillGrid(const CStringArray& heads, const CStringArray& cells);
  // The texts of grid row 1 and of the rows below.
  void gridTable(CStringArray& heads, CStringArray& cells) const;

  // Each says in `why` why it failed; a choice cancelled leaves it empty.
  bool importExcel(const CString& path, CString& why);
  bool importWord(const CString& path, CString& why);
  bool importTableFile(const CString& path, CString& why);
  bool exportExcel(const CString& path, CString& why) const;
  bool exportWord(const CString& path, CString& why) const;
  bool exportTableFile(const CString& path, CString& why) const;
  // Lets the user pick a sheet of the names; false on Cancel.
  static bool chooseSheet(const CStringArray& names, CString& name);

  std::unique_ptr<CGridCtrl> grid_;
};

}  // namespace rgix
