/*
 * Lays out a list control's items left to right in rows of equal cells and finds where a label
 * belongs in an ascending list. The CListCtrl calls here work on the ReportState behind the
 * window, whose hot item and label-edit item are row indexes, -1 for none.
 */
#include "host/win/controls_icon_view.h"

#include <algorithm>

CRect pxaIconCell(const ReportState& list, int item) {
  const int perRow = std::max(1, list.placement.Width() / kIconCellWidth);
  // With three cells to a row, item 5 falls in column 5 % 3 = 2 of row 5 / 3 = 1.
  const int left = item % perRow * kIconCellWidth, top = item / perRow * kIconCellHeight;
  return CRect{left, top, left + kIconCellWidth, top + kIconCellHeight};
}

int pxaSortedLabelIndex(const ReportState& list, const CString& label) {
  const auto after = std::find_if(list.rows.begin(), list.rows.end(), [&](const ReportRow& row) {
    return !row.cells.empty() && row.cells[0].CompareNoCase(label) > 0;
  });
  return int(after - list.rows.begin());
}

#define ICON_VIEW_OR(fail)                          \
  auto* s = dynamic_cast<ReportState*>(m_hWnd); \
  if (!s) return fail

int CListCtrl::GetItemImage(int index) const {
  ICON_VIEW_OR(-1);
  return s->valid(index) ? s->rows[index].image : -1;
}

BOOL CListCtrl::Arrange(UINT) {
  ICON_VIEW_OR(FALSE);
  return s->iconView();
}

int CListCtrl::GetHotItem() const {
  ICON_VIEW_OR(-1);
  return s->hotItem;
}

int CListCtrl::SetHotItem(int index) {
  ICON_VIEW_OR(-1);
  const int before = s->hotItem;
  s->hotItem = s->valid(index) ? index : -1;
  return before;
}

CWnd* CListCtrl::EditLabel(int index) {
  ICON_VIEW_OR(nullptr);
  // Only marks the item; the result is null either way, so ask editedLabel().
  if ((s->style & LVS_EDITLABELS) && s->valid(index)) s->labelEditItem = index;
  return nullptr;
}

int CListCtrl::editedLabel() const {
  ICON_VIEW_OR(-1);
  return s->labelEditItem;
}
