/*
 * Shows one table of the review in a list window whose columns and rows are chosen by m_mode.
 * OnInitDialog binds and clears the list, adds the mode's columns, and then fill takes finished
 * text rows from the review functions and puts them in through AddRow. The list control itself
 * keeps the data until closing: OnOK reads the cells back and makes the findings from what is
 * shown. The caller has to set the mode, caption and population before the dialog starts, because
 * the set-up already uses them.
 */
#include "vexo/checks/review/dialogs/view_rgix.h"

#include <algorithm>

#include "host/win/data_exchange.h"
#include "host/win/window_size.h"
#include "plandb/helpers/registration.h"
#include "vexo/checks/review/balance_review.h"
#include "vexo/checks/review/parcel_limits.h"
#include "vexo/checks/review/review_columns.h"
#include "vexo/checks/review/table_reviews.h"

namespace vexo::dialogs {
namespace {

void place(CWnd* control, int left, int top, int width, int height) {
  if (control) control->MoveWindow(CRect{left, top, left + width, top + height});
}

}  // namespace

// WS_THICKFRAME lets the user resize the window, which is why WM_SIZE is handled and the controls
// are placed anew in OnSize.
const DialogTemplate CViewRgix::kTemplate{
    214,
    L"指标审查",
    {
        {kList, ControlKind::ListCtrl, L"", LVS_SINGLESEL, {}, {LayoutHint::kAuto, 90, 14}},
        {kStatus, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewRow, 60}},
        {IDOK, ControlKind::Button, L"确认", 0, {}, {LayoutHint::kSameRow}},
        {IDCANCEL, ControlKind::Button, L"关闭", 0, {}, {LayoutHint::kSameRow}},
    },
    nullptr,
    WS_THICKFRAME};

const MessageMap& CViewRgix::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::ItemChanged, kList, &CViewRgix::OnItemChanged),
      onMessage(WM_SIZE, &CViewRgix::OnSize),
  };
  return map;
}

BOOL CViewRgix::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kList, m_list);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                          LVS_EX_HEADERDRAGDROP);
  m_list.DeleteAllItems();
  // Deleting column 0 moves the others down, so the loop runs until no column is left and the call
  // fails.
  while (m_list.DeleteColumn(0)) {}
  const int widthOfOne = m_list.GetStringWidth(L"1");
  for (const ReviewColumn& column : ReviewColumnsOf(m_mode))
    AddColumn(column.heading, ReviewColumnWidth(column, widthOfOne));
  // The columns must exist by now: AddRow writes into them, and shownRows later reads as many
  // cells as there are columns.
  fill();
  SetWindowText(m_caption);
  return TRUE;
}

void CViewRgix::fill() {
  if (m_mode == kBalanceMode) {
    std::vector<LandUseGroup> groups;
    std::vector<BalanceRow> rows;
    // Level 2 keeps the whole codes, so the balance rows can show a class such as R21 and also sum
    // it into R2 and R.
    CollectLandUseGroups(2, groups);
    BuildBalanceRows(groups, rows);
    for (const ReviewRow& row : FillBalanceList(rows, m_population)) AddRow(row);
    return;
  }
  std::vector<ReviewRow> rows;
  // Mode 3 is taken here, ahead of the facility range 2 to 15 that also contains it. A mode that
  // fits no branch leaves the list empty.
  if (m_mode == kRoadMode)
    rows = FillRoadList();
  else if (m_mode == kIndexMode || m_mode == kLimitMode)
    rows = m_mode == kIndexMode ? FillIndexTable() : FillLimitList();
  else if (m_mode >= 2 && m_mode <= 15)
    rows = FillFacilityList(m_mode);
  // The index and limit tables by parcel code, case ignored.
  if (m_mode == kIndexMode || m_mode == kLimitMode)
    std::stable_sort(rows.begin(), rows.end(), [](const ReviewRow& a, const ReviewRow& b) {
      // Both tables put the parcel code in cell 0. The stable sort keeps parcels of equal code in
      // selection order.
      return a[0].CompareNoCase(b[0]) < 0;
    });
  for (const ReviewRow& row : rows) AddRow(row);
}

void CViewRgix::AddColumn(const wchar_t* heading, int width) {
  m_list.InsertColumn(m_list.GetColumnCount(), heading, LVCFMT_LEFT, width);
}

void CViewRgix::AddRow(const ReviewRow& texts) {
  const int row = m_list.GetItemCount();
  m_list.InsertItem(row, texts.empty() ? L"" : texts[0].GetString());
  m_list.SetItemData(row, static_cast<DWORD_PTR>(row));
  for (size_t column = 1; column < texts.size(); ++column)
    SetCell(row, static_cast<int>(column), texts[column]);
}

void CViewRgix::SetCell(int row, int column, const CString& text) {
  m_list.SetItemText(row, column, text);
}

std::vector<ReviewRow> CViewRgix::shownRows() const {
  std::vector<ReviewRow> rows(m_list.GetItemCount());
  for (size_t row = 0; row < rows.size(); ++row)
    for (int column = 0; column < m_list.GetColumnCount(); ++column)
      rows[row].push_back(m_list.GetItemText(static_cast<int>(row), column));
  return rows;
}

void CViewRgix::OnItemChanged(Notification& n) {
  CString status;
  status.Format(L"%d/%d", n.item, m_list.GetItemCount());
  SetDlgItemText(kStatus, status);
  m_item = n.item;
}

LRESULT CViewRgix::OnSize(WPARAM, LPARAM size) {
  // WM_SIZE can arrive before OnInitDialog has bound the list; there is nothing to lay out then.
  if (!m_list.GetSafeHwnd()) return 0;
  const int cx = LOWORD(size), cy = HIWORD(size);
  CRect list;
  m_list.GetWindowRect(&list);
  place(&m_list, 4, list.top, cx - 8, cy - list.top - 29);
  // Status line and buttons keep their distance from the right and bottom edges. With cx = 400 the
  // status line ends at 273, the confirm button spans 277 to 328 and the close button 345 to 396.
  place(GetDlgItem(kStatus), 4, cy - 22, cx - 131, 15);
  place(GetDlgItem(IDCANCEL), cx - 55, cy - 25, 51, 21);
  place(GetDlgItem(IDOK), cx - 123, cy - 25, 51, 21);
  return 0;
}

void CViewRgix::OnOK() {
  // Modes other than these two leave m_result as it was.
  if (m_mode == kBalanceMode) m_result = BalanceFindings(shownRows());
  if (m_mode == kLimitMode) m_result = LimitFindings(shownRows());
  EndDialog(IDOK);
}

}  // namespace vexo::dialogs
