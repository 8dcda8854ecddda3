/*
 * Holds the rows, columns, selection, check marks and colours of a list control in a ReportState,
 * which the CListCtrl calls reach through REPORT_OR. Rows are known by their index, so inserting,
 * deleting and sorting must also mend the marks that store one. A row may hold fewer cells than
 * there are columns; cells are added when a text is set, and a missing one reads as empty. The
 * icon view uses the same rows and differs here in its item rectangles.
 */
#include "host/win/controls_report.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "host/win/controls_icon_view.h"
#include "host/win/image_list.h"

CString ReportState::cell(int row, int column) const {
  if (!valid(row) || column < 0 || column >= int(rows[row].cells.size())) return CString();
  return rows[row].cells[column];
}

namespace {

ReportState* report(WindowState* s) { return dynamic_cast<ReportState*>(s); }

// Reorders the rows by a comparison of row indexes; item data and states move with the rows.
void sortRows(ReportState* s, const std::function<int(int, int)>& compare) {
  // Indexes are sorted first and the rows moved afterwards, because the comparison reads s->rows
  // by index and needs every row in its old place until the order is settled.
  std::vector<int> order(s->rows.size());
  std::iota(order.begin(), order.end(), 0);
  // Rows that compare equal keep their earlier order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
  std::vector<ReportRow> sorted;
  sorted.reserve(order.size());
  for (int i : order) sorted.push_back(std::move(s->rows[i]));
  s->rows = std::move(sorted);
  // The mark is an index and would point at whichever row has landed there.
  s->selectionMark = -1;
}

}  // namespace

// Declares s for the rest of the method, or returns fail when the window is null or isn't a list
// control's state.
#define REPORT_OR(fail)            \
  ReportState* s = report(m_hWnd); \
  if (!s) return fail

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int) {
  REPORT_OR(-1);
  if (column < 0) return -1;
  // A position past the end appends, so callers should use the answered index.
  column = std::min(column, int(s->columns.size()));
  s->columns.insert(s->columns.begin() + column,
                    ReportColumn{heading, format, width < 0 ? 0 : width});
  // Shifts the later texts along with their columns. Rows too short to reach the new column need
  // no cell, since a missing one already reads as empty.
  for (ReportRow& row : s->rows)
    if (column < int(row.cells.size())) row.cells.insert(row.cells.begin() + column, CString());
  return column;
}

BOOL CListCtrl::DeleteColumn(int column) {
  REPORT_OR(FALSE);
  if (column < 0 || column >= int(s->columns.size())) return FALSE;
  s->columns.erase(s->columns.begin() + column);
  for (ReportRow& row : s->rows) {
    if (column < int(row.cells.size())) row.cells.erase(row.cells.begin() + column);
    row.background.erase(column);
  }
  return TRUE;
}

int CListCtrl::GetColumnCount() const {
  REPORT_OR(0);
  return int(s->columns.size());
}

int CListCtrl::GetColumnWidth(int column) const {
  REPORT_OR(0);
  return column >= 0 && column < int(s->columns.size()) ? s->columns[column].width : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
  REPORT_OR(FALSE);
  if (column < 0 || column >= int(s->columns.size())) return FALSE;
  s->columns[column].width = width;
  return TRUE;
}

// Counts six pixels for each character, whatever the font: "abc" gives 18.
int CListCtrl::GetStringWidth(LPCTSTR text) const { return 6 * CString(text).GetLength(); }

// Small images taller than a text row stretch the rows; smaller ones leave the text height in
// force.
int ReportState::rowHeight() const {
  int cx = 0, cy = 0;
  if (smallImages && smallImages->GetIconSize(cx, cy)) return std::max(cy, kReportTextRowHeight);
  return kReportTextRowHeight;
}

CImageList* CListCtrl::SetImageList(CImageList* images, int kind) {
  REPORT_OR(nullptr);
  // A reference to the slot, so the assignment below changes the state itself. Any kind but
  // LVSIL_SMALL goes to the normal images.
  CImageList*& slot = kind == LVSIL_SMALL ? s->smallImages : s->normalImages;
  CImageList* before = slot;
  slot = images;
  return before;
}

CImageList* CListCtrl::GetImageList(int kind) const {
  REPORT_OR(nullptr);
  return kind == LVSIL_SMALL ? s->smallImages : s->normalImages;
}

BOOL CListCtrl::GetItemRect(int row, CRect* rect, UINT) const {
  REPORT_OR(FALSE);
  if (!rect || !s->valid(row)) return FALSE;
  if (s->iconView()) {
    *rect = pxaIconCell(*s, row);
    return TRUE;
  }
  // In a report an item spans all columns: widths of 50 and 70 make it 120 wide. Rows share one
  // height, so the top is simply the row number times that height.
  int width = 0;
  for (const ReportColumn& c : s->columns) width += c.width;
  *rect = CRect{0, row * s->rowHeight(), width, (row + 1) * s->rowHeight()};
  return TRUE;
}

int CListCtrl::InsertItem(int index, LPCTSTR text, int image) {
  REPORT_OR(-1);
  if (index < 0) return -1;
  index = std::min(index, int(s->rows.size()));
  // A sorted list overrides the place asked for, so the row may land elsewhere than index; the
  // answer tells where.
  if (s->style & LVS_SORTASCENDING) index = pxaSortedLabelIndex(*s, text);
  ReportRow row;
  row.cells.push_back(text);
  row.image = image;
  s->rows.insert(s->rows.begin() + index, std::move(row));
  // Marks at or behind the new row move along with their rows: a mark of 2 becomes 3 after an
  // insert at 2. A mark of -1 stays, as index is never negative here.
  for (int* item : {&s->selectionMark, &s->hotItem, &s->labelEditItem})
    if (*item >= index) ++*item;
  return index;
}

BOOL CListCtrl::DeleteItem(int index) {
  REPORT_OR(FALSE);
  if (!s->valid(index)) return FALSE;
  s->rows.erase(s->rows.begin() + index);
  // A mark on the deleted row is cleared and those behind it move up by one, so each remaining
  // mark keeps its row.
  for (int* item : {&s->selectionMark, &s->hotItem, &s->labelEditItem}) {
    if (*item == index)
      *item = -1;
    else if (*item > index)
      --*item;
  }
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  REPORT_OR(FALSE);
  s->rows.clear();
  s->selectionMark = s->hotItem = s->labelEditItem = -1;
  return TRUE;
}

int CListCtrl::GetItemCount() const {
  REPORT_OR(0);
  return int(s->rows.size());
}

BOOL CListCtrl::SetItemText(int index, int subItem, LPCTSTR text) {
  REPORT_OR(FALSE);
  // Column 0 is accepted even when no columns exist, since it holds the item's own label.
  if (!s->valid(index) || subItem < 0 || (subItem > 0 && subItem >= int(s->columns.size())))
    return FALSE;
  std::vector<CString>& cells = s->rows[index].cells;
  // Setting column 3 of a row with one cell adds three, leaving columns 1 and 2 empty.
  if (int(cells.size()) <= subItem) cells.resize(subItem + 1);
  cells[subItem] = text;
  return TRUE;
}

CString CListCtrl::GetItemText(int index, int subItem) const {
  REPORT_OR(CString());
  return s->cell(index, subItem);
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
  REPORT_OR(FALSE);
  if (!s->valid(index)) return FALSE;
  s->rows[index].data = data;
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
  REPORT_OR(0);
  return s->valid(index) ? s->rows[index].data : 0;
}

// Changes just the bits named in mask, for one row or, with index -1, for all of them.
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
  REPORT_OR(FALSE);
  if (index != -1 && !s->valid(index)) return FALSE;
  for (int i = 0; i < int(s->rows.size()); ++i) {
    if (index != -1 && i != index) continue;
    ReportRow& row = s->rows[i];
    // The check mark travels as a state image, 2 for checked, but is kept in row.checked; the
    // lines below keep those bits out of row.state.
    if (mask & LVIS_STATEIMAGEMASK)
      row.checked = (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
    // Clears the masked bits, then sets those also given in state: state 2 with mask 2 turns a
    // row's 1 into 3.
    row.state =
        (row.state & ~(mask & ~LVIS_STATEIMAGEMASK)) | (state & mask & ~LVIS_STATEIMAGEMASK);
    // With index -1 each row selected takes the mark in turn, so the last row keeps it.
    if ((mask & LVIS_SELECTED) && (state & LVIS_SELECTED)) s->selectionMark = i;
  }
  return TRUE;
}

UINT CListCtrl::GetItemState(int index, UINT mask) const {
  REPORT_OR(0);
  if (!s->valid(index)) return 0;
  const ReportRow& row = s->rows[index];
  // Rebuilds the state image from the check mark, so a row reports image 1 or 2 even if no state
  // was ever set.
  UINT state = row.state | INDEXTOSTATEIMAGEMASK(row.checked ? 2 : 1);
  return state & mask;
}

// Looks strictly after start, so -1 begins at the first row. A row must have all the flags; they
// are compared directly with row.state, so the LVNI values passed need the same bits as the LVIS
// ones.
int CListCtrl::GetNextItem(int start, UINT flags) const {
  REPORT_OR(-1);
  for (int i = start + 1; i < int(s->rows.size()); ++i)
    if ((s->rows[i].state & flags) == flags) return i;
  return -1;
}

UINT CListCtrl::GetSelectedCount() const {
  REPORT_OR(0);
  return UINT(std::count_if(s->rows.begin(), s->rows.end(),
                            [](const ReportRow& r) { return r.state & LVIS_SELECTED; }));
}

int CListCtrl::GetSelectionMark() const {
  REPORT_OR(-1);
  return s->selectionMark;
}

int CListCtrl::SetSelectionMark(int index) {
  REPORT_OR(-1);
  int old = s->selectionMark;
  s->selectionMark = index;
  return old;
}

// A position is the selected row's index plus one; null ends the walk.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  int i = GetNextItem(-1, LVNI_SELECTED);
  // Adding one keeps row 0 from turning into a null position, which would end the walk at once.
  return i < 0 ? nullptr : reinterpret_cast<POSITION>(std::intptr_t(i + 1));
}

// Answers the row pos stands for and moves pos on to the next selected one. Since pos holds an
// index, inserting or deleting rows during the walk changes which row it means.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
  int i = int(reinterpret_cast<std::intptr_t>(pos)) - 1;
  int next = GetNextItem(i, LVNI_SELECTED);
  pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(std::intptr_t(next + 1));
  return i;
}

BOOL CListCtrl::SetCheck(int index, BOOL check) {
  REPORT_OR(FALSE);
  if (!s->valid(index)) return FALSE;
  // The same flag that SetItemState sets through the state image bits, so both ways agree.
  s->rows[index].checked = check != FALSE;
  return TRUE;
}

BOOL CListCtrl::GetCheck(int index) const {
  REPORT_OR(FALSE);
  return s->valid(index) && s->rows[index].checked;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  REPORT_OR(0);
  DWORD old = s->extendedStyle;
  // Replaces the whole style; to add a flag, combine it with GetExtendedStyle() first.
  s->extendedStyle = style;
  return old;
}

DWORD CListCtrl::GetExtendedStyle() const {
  REPORT_OR(0);
  return s->extendedStyle;
}
BOOL CListCtrl::SetBkColor(COLORREF c) {
  REPORT_OR(FALSE);
  s->backColor = c;
  return TRUE;
}
BOOL CListCtrl::SetTextBkColor(COLORREF c) {
  REPORT_OR(FALSE);
  s->textBackColor = c;
  return TRUE;
}
BOOL CListCtrl::SetTextColor(COLORREF c) {
  REPORT_OR(FALSE);
  s->textColor = c;
  return TRUE;
}

// Hands the callback the data of the two items, so each item needs data that the callback can tell
// apart.
BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
  REPORT_OR(FALSE);
  sortRows(s, [&](int a, int b) {
    return compare(LPARAM(s->rows[a].data), LPARAM(s->rows[b].data), LPARAM(data));
  });
  return TRUE;
}

BOOL CListCtrl::SortItemsEx(PFNLVCOMPARE compare, DWORD_PTR data) {
  REPORT_OR(FALSE);
  // Hands over row indexes instead of item data. They stay valid throughout the sort, since no row
  // moves until it is done, so the callback can look up cell texts by them.
  sortRows(s, [&](int a, int b) { return compare(LPARAM(a), LPARAM(b), LPARAM(data)); });
  return TRUE;
}

BOOL CListCtrl::SetCellColor(int index, int subItem, COLORREF color) {
  REPORT_OR(FALSE);
  // Taking at least one column lets the label be coloured in a list that has no columns.
  if (!s->valid(index) || subItem < 0 || subItem >= std::max(1, int(s->columns.size())))
    return FALSE;
  s->rows[index].background[subItem] = color;
  return TRUE;
}

BOOL CListCtrl::GetCellColor(int index, int subItem, COLORREF& color) const {
  REPORT_OR(FALSE);
  if (!s->valid(index)) return FALSE;
  auto it = s->rows[index].background.find(subItem);
  // No colour was set for this cell; the caller's color is left as it was.
  if (it == s->rows[index].background.end()) return FALSE;
  color = it->second;
  return TRUE;
}
