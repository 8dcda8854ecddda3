// CDelLayoutDlg: the drawing's layouts with check boxes; OK deletes the ticked ones.
#include "rgix/sheets/sheet_tools/dialogs/del_layout_dlg.h"

#include <vector>

#include "host/db/layoutmanager.h"

namespace rgix {

const DialogTemplate CDelLayoutDlg::kTemplate{
    1165,
    L"删除布局",
    {
        {kList, ControlKind::ListCtrl, L"", 0, {}, {LayoutHint::kAuto, 43, 10}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CDelLayoutDlg::OnInitDialog() {
  // The dialog has no DoDataExchange of its own, so the list is bound by hand, ahead of the first
  // call on it.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kList, list_);
  list_.DeleteAllItems();
  // The remaining columns move down after each removal, so index 0 is deleted until the call
  // fails.
  while (list_.DeleteColumn(0)) {}
  const int unit = list_.GetStringWidth(L"1");
  // Widths follow the font: with a digit 7 pixels wide, the two columns get 25 * 7 + 15 = 190 and
  // 10 * 7 + 15 = 85 pixels.
  list_.InsertColumn(0, L"布局名称", LVCFMT_LEFT, 25 * unit + 15);
  list_.InsertColumn(1, L"备注", LVCFMT_LEFT, 10 * unit + 15);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP |
                         LVS_EX_CHECKBOXES);
  for (const std::wstring& name : acdbLayoutManager()->layoutNames()) {
    const int row = list_.InsertItem(list_.GetItemCount(), name.c_str());
    list_.SetItemText(row, 1, L"");
  }
  return CDialog::OnInitDialog();
}

void CDelLayoutDlg::OnOK() {
  // The ticked names are collected before the first deletion, so the scan of the rows is finished
  // when layouts start to go. With nothing ticked the dialog just closes.
  std::vector<CString> names;
  for (int row = 0; row < list_.GetItemCount(); ++row)
    if (list_.GetCheck(row)) names.push_back(list_.GetItemText(row, 0));
  // The model layout, for one, is refused; the others still go.
  for (const CString& name : names) acdbLayoutManager()->deleteLayout(name);
  CDialog::OnOK();
}

}  // namespace rgix
