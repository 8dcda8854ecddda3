// CListCtrl: report lists with columns, check boxes, selection, item data, sorting and cell
// colours.
#pragma once
#include <map>
#include <vector>

#include "host/win/window.h"

enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };
enum : UINT { LVIS_FOCUSED = 0x1, LVIS_SELECTED = 0x2, LVIS_STATEIMAGEMASK = 0xF000 };
enum : UINT { LVNI_ALL = 0x0, LVNI_FOCUSED = 0x1, LVNI_SELECTED = 0x2 };
enum : DWORD {
  LVS_EX_GRIDLINES = 0x1,
  LVS_EX_CHECKBOXES = 0x4,
  LVS_EX_HEADERDRAGDROP = 0x10,
  LVS_EX_FULLROWSELECT = 0x20,
};
// State image of a row's check box in LVIS_STATEIMAGEMASK: 1 unchecked, 2 checked.
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i) { return i << 12; }

using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);

enum : int { LVSIL_NORMAL = 0, LVSIL_SMALL = 1, LVSIL_STATE = 2 };
enum : UINT { LVIR_BOUNDS = 0 };

class CImageList;

// Headless layout: a row is as high as a line of text or, when taller, the small images.
constexpr int kReportTextRowHeight = 14;

struct ReportColumn {
  CString heading;
  int format = LVCFMT_LEFT;
  int width = 0;
};

struct ReportRow {
  std::vector<CString> cells;  // one per column; missing cells are empty
  DWORD_PTR data = 0;
  UINT state = 0;  // LVIS_ flags
  bool checked = false;
  int image = -1;
  std::map<int, COLORREF> background;  // cell colours by column
};

struct ReportState : WindowState {
  std::vector<ReportColumn> columns;
  std::vector<ReportRow> rows;
  DWORD extendedStyle = 0;
  int selectionMark = -1;
  COLORREF backColor = 0xFFFFFF, textBackColor = 0xFFFFFF, textColor = 0;
  CImageList* smallImages = nullptr;
  CImageList* normalImages = nullptr;
  int rowHeight() const;
  bool valid(int row) const { return row >= 0 && row < int(rows.size()); }
  CString cell(int row, int column) const;
};

class CListCtrl : public CWnd {
 public:
  int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1,
                   int subItem = -1);
  BOOL DeleteColumn(int column);
  int GetColumnCount() const;
  int GetColumnWidth(int column) const;
  BOOL SetColumnWidth(int column, int width);
  int GetStringWidth(LPCTSTR text) const;  // headless: 6 pixels a character

  CImageList* SetImageList(CImageList* images, int kind);  // answers the list set before
  CImageList* GetImageList(int kind) const;
  BOOL GetItemRect(int row, CRect* rect, UINT code) const;  // FALSE for no such row
  int InsertItem(int index, LPCTSTR text, int image = -1);  // answers the row, -1 on failure
  BOOL DeleteItem(int index);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  BOOL SetItemText(int index, int subItem, LPCTSTR text);
  CString GetItemText(int index, int subItem) const;
  BOOL SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  BOOL SetItemState(int index, UINT state, UINT mask);  // -1 sets every row
  UINT GetItemState(int index, UINT mask) const;
  int GetNextItem(int start, UINT flags) const;
  UINT GetSelectedCount() const;
  int GetSelectionMark() const;
  int SetSelectionMark(int index);
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& pos) const;
  BOOL SetCheck(int index, BOOL check = TRUE);
  BOOL GetCheck(int index) const;
  DWORD SetExtendedStyle(DWORD style);  // answers the old style
  DWORD GetExtendedStyle() const;
  BOOL EnsureVisible(int, BOOL) { return TRUE; }
  BOOL SetBkColor(COLORREF color);
  BOOL SetTextBkColor(COLORREF color);
  BOOL SetTextColor(COLORREF color);
  BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);       // compares the rows' item data
  BOOL SortItemsEx(PFNLVCOMPARE compare, DWORD_PTR data);     // compares the rows' indexes
  BOOL SetCellColor(int index, int subItem, COLORREF color);  // background of one cell
  BOOL GetCellColor(int index, int subItem, COLORREF& color) const;
};
