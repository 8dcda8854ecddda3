/*
 * Shows the parcels in a two-column list and keeps the number of the last changed row in m_number.
 * The caller fills m_pairs and m_number before the dialog opens; OnInitDialog turns each pair into
 * a row and selects the preset one. OnItemChanged then overwrites m_number as the selection moves,
 * and the caller reads it after OK.
 */
#include "rgix/sheets/layouts/dialogs/link_rgix_dlg.h"

#include "host/win/data_exchange.h"

namespace rgix {

const DialogTemplate CLinkRgixDlg::kTemplate{
    159,
    L"指标关联",
    {
        {kList, ControlKind::ListCtrl, L"", LVS_SINGLESEL, {}, {LayoutHint::kAuto, 34, 12}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CLinkRgixDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kList, list_);
  if (!rowHeight_.made()) rowHeight_.Create(1, 20, ILC_COLOR8 | ILC_MASK, 1, 1);
  list_.SetImageList(&rowHeight_, LVSIL_SMALL);
  list_.DeleteAllItems();
  while (list_.GetColumnCount() > 0) list_.DeleteColumn(0);
  // The widths follow the dialog font: with a letter 6 pixels wide, 18 letters plus 15 give 123.
  const int letter = list_.GetStringWidth(L"a");
  list_.InsertColumn(0, L"地块编号", LVCFMT_LEFT, 18 * letter + 15);
  list_.InsertColumn(1, L"用地性质", LVCFMT_LEFT, 8 * letter + 15);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                         LVS_EX_HEADERDRAGDROP);
  // Filling and selecting rows can raise item changes that overwrite m_number through
  // OnItemChanged, so the caller's text is kept here and put back at the end, even when no row
  // matches it.
  const CString preset = m_number;
  for (int row = 0; row < m_pairs.GetSize() / 2; ++row) {
    list_.InsertItem(row, m_pairs[2 * row]);
    list_.SetItemText(row, 1, m_pairs[2 * row + 1]);
  }
  for (int row = 0; row < list_.GetItemCount(); ++row)
    if (list_.GetItemText(row, 0).CompareNoCase(preset) == 0) {
      list_.EnsureVisible(row, FALSE);
      list_.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      list_.SetSelectionMark(row);
      break;
    }
  m_number = preset;
  return TRUE;
}

const MessageMap& CLinkRgixDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::ItemChanged, kList, &CLinkRgixDlg::OnItemChanged),
  };
  return map;
}

void CLinkRgixDlg::OnItemChanged(Notification& n) {
  if (n.item >= 0 && n.item < list_.GetItemCount()) m_number = list_.GetItemText(n.item, 0);
}

}  // namespace rgix
