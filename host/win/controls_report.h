// CListCtrl: report lists with columns, check boxes, selection, item data, sorting and cell
// colours; icon views of labels over pictures of the normal image list, arranged in rows, sorted
// by label as items go in, with a hot item and label edits.
#pragma once
#include <map>
#include <vector>

#include "host/win/window.h"

enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };
enum : UINT { LVIS_FOCUSED = 0x1, LVIS_SELECTED = 0x2, LVIS_STATEIMAGEMASK = 0xF000 };
// The list's own styles (the low word of its window style); LVS_SINGLESEL and LVS_EDITLABELS
// stand with the window styles. A list is a report list unless it asks for the icon view.
enum : DWORD {
  LVS_REPORT = 0x0000,
  LVS_ICON = 0x0001,
  LVS_TYPEMASK = 0x0003,
  LVS_SHOWSELALWAYS = 0x0008,
  LVS_SORTASCENDING = 0x0010,
  LVS_AUTOARRANGE = 0x0100,
  LVS_NOCOLUMNHEADER = 0x4000,
};
enum : UINT { LVA_DEFAULT = 0x0000 };
// Headless icon view: each item a cell of this size, in rows as wide as the list.
constexpr int kIconCellWidth = 76, kIconCellHeight = 64;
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
  int hotItem = -1;
  int labelEditItem = -1;  // the item whose label is being edited, -1 for none
  int rowHeight() const;
  bool iconView() const { return (style & LVS_TYPEMASK) == LVS_ICON; }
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
  // Answers the row, -1 on failure; a list sorted ascending puts it after the labels that do not
  // come after it (letter case aside), wherever asked.
  int InsertItem(int index, LPCTSTR text, int image = -1);
  int GetItemImage(int index) const;  // -1 for none or no such row
  // Icon view: places the items in rows of cells as wide as the list (always so, headless).
  BOOL Arrange(UINT code);
  int GetHotItem() const;
  int SetHotItem(int index);  // answers the hot item before
  // Starts editing an item's label in place (the list must have LVS_EDITLABELS); the edit ends
  // with the list's end-label-edit notification. Headless there is no edit box: null.
  CWnd* EditLabel(int index);
  int editedLabel() const;  // the item whose label is being edited, -1 for none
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
