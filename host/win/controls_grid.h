// CGridCtrl: a grid of text cells with fixed head rows and columns, in-place editing and colours.
#pragma once
#include <vector>

#include "host/win/window.h"

enum : UINT { GVIS_FOCUSED = 0x1, GVIS_SELECTED = 0x2, GVIS_READONLY = 0x8, GVIS_FIXED = 0x10 };
enum : UINT {
  GVIF_TEXT = 0x1,
  GVIF_FORMAT = 0x4,
  GVIF_STATE = 0x8,
  GVIF_PARAM = 0x10,
  GVIF_BKCLR = 0x20,
  GVIF_FGCLR = 0x40
};
// Text formats of cells.
enum : UINT {
  DT_LEFT = 0x0,
  DT_CENTER = 0x1,
  DT_RIGHT = 0x2,
  DT_VCENTER = 0x4,
  DT_SINGLELINE = 0x20,
  DT_END_ELLIPSIS = 0x8000
};
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

struct CCellID {
  int row = -1, col = -1;
  bool IsValid() const { return row >= 0 && col >= 0; }
};

// One cell as the grid's item calls take and give it.
struct GV_ITEM {
  int row = 0, col = 0;
  UINT mask = 0;
  UINT nState = 0;
  UINT nFormat = 0;
  CString strText;
  LPARAM lParam = 0;
  COLORREF crBkClr = CLR_DEFAULT, crFgClr = CLR_DEFAULT;
};

struct GridControlCell {
  CString text;
  UINT format = 0, state = 0;
  LPARAM data = 0;
  COLORREF back = CLR_DEFAULT, fore = CLR_DEFAULT;
};

struct GridState : WindowState {
  std::vector<std::vector<GridControlCell>> cells;  // rows of columns
  int columns = 0;
  std::vector<int> columnWidths, rowHeights;  // pixels; fewer than the columns or rows when
                                              // some were never sized
  int fixedRows = 0, fixedColumns = 0;
  bool editable = true, dragAndDrop = false, listMode = false;
  bool fixedColumnsEditable = false;  // cells of the fixed columns below the fixed rows
  CCellID focus;
  int rows() const { return int(cells.size()); }
  bool valid(int row, int col) const {
    return row >= 0 && row < rows() && col >= 0 && col < columns;
  }
  // Editable, below the fixed rows, right of the fixed columns unless those may be edited, and not
  // read-only.
  bool canEdit(int row, int col) const;
};

class CGridCtrl : public CWnd {
 public:
  CGridCtrl() = default;
  ~CGridCtrl() override;
  // Makes the grid a child window of the dialog under the given number.
  BOOL Create(const CRect& rect, CWnd* parent, UINT id, DWORD style = 0);

  BOOL SetRowCount(int rows);
  BOOL SetColumnCount(int columns);
  int GetRowCount() const;
  int GetColumnCount() const;
  BOOL SetFixedRowCount(int rows);
  BOOL SetFixedColumnCount(int columns);
  int GetFixedRowCount() const;
  int GetFixedColumnCount() const;
  void SetEditable(BOOL editable = TRUE);
  BOOL IsEditable() const;
  // Lets the cells of the fixed columns below the fixed rows be edited; off by default.
  void SetFixedColumnsEditable(BOOL editable = TRUE);
  BOOL IsFixedColumnsEditable() const;
  void EnableDragAndDrop(BOOL enable = TRUE);
  void SetListMode(BOOL list = TRUE);

  BOOL SetItemText(int row, int col, LPCTSTR text);
  CString GetItemText(int row, int col) const;
  BOOL SetItemFormat(int row, int col, UINT format);
  UINT GetItemFormat(int row, int col) const;
  BOOL SetItemState(int row, int col, UINT state);
  UINT GetItemState(int row, int col) const;
  BOOL SetItemData(int row, int col, LPARAM data);
  LPARAM GetItemData(int row, int col) const;
  BOOL SetItemBkColour(int row, int col, COLORREF color = CLR_DEFAULT);
  COLORREF GetItemBkColour(int row, int col) const;
  BOOL SetItemFgColour(int row, int col, COLORREF color = CLR_DEFAULT);
  COLORREF GetItemFgColour(int row, int col) const;
  BOOL SetItem(const GV_ITEM* item);  // the fields named by item->mask
  BOOL GetItem(GV_ITEM* item) const;

  CCellID GetFocusCell() const;
  void SetFocusCell(int row, int col);
  int InsertRow(LPCTSTR heading, int before = -1);  // answers the new row, -1 on failure
  int InsertColumn(LPCTSTR heading, UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                   int before = -1);
  BOOL DeleteRow(int row);
  BOOL DeleteColumn(int col);
  BOOL DeleteNonFixedRows();
  BOOL DeleteAllItems();
  // Fits the columns' widths and the rows' heights to their texts in the grid's font, each
  // with the cell margin on both sides.
  BOOL AutoSize();
  BOOL AutoSizeColumns();
  BOOL AutoSizeRows();
  BOOL AutoSizeColumn(int col);
  // Pixels; a column or row never sized has the default size.
  int GetColumnWidth(int col) const;
  BOOL SetColumnWidth(int col, int width);
  int GetRowHeight(int row) const;
  BOOL SetRowHeight(int row, int height);
  // The space between a cell's border and its text, in pixels.
  int GetDefCellMargin() const { return kCellMargin; }
  // The grid's font: the dialogs' 宋体 at 9 points.
  CString GetFontFace() const { return L"宋体"; }
  int GetFontPointSize() const { return 9; }
  // Width of a text in the grid's font at the weight, in pixels.
  int GetTextExtent(const CString& text, int weight = 400) const;
  void Refresh() {}
  BOOL RedrawCell(int, int) { return TRUE; }

 private:
  static constexpr int kCellMargin = 3;
  static constexpr int kDefaultColumnWidth = 60;

  bool created_ = false;
};
