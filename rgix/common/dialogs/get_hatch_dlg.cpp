/*
 * Offers the known pattern names in a sorted combo box that also accepts typing, so the resulting
 * name need not be one of the list.
 */
#include "rgix/common/dialogs/get_hatch_dlg.h"

#include <vector>

#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/pattern_names.h"

namespace rgix {

const DialogTemplate CGetHatchDlg::kTemplate{
    1151,
    L"选择图案",
    {
        {IDC_STATIC, ControlKind::Static, L"填充图案:"},
        {kPattern,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWN | CBS_SORT,
         {},
         {LayoutHint::kSameRow, 16}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CGetHatchDlg::OnInitDialog() {
  CComboBox combo;
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kPattern, combo);
  std::vector<CString> names;
  plandb::ReadAcadPatNames(names);
  for (const CString& name : names) combo.AddString(name);
  // Set as window text rather than by selecting an entry, so a starting name missing from the list
  // still shows.
  combo.SetWindowText(m_pattern);
  // Unbinds the local wrapper before it goes out of scope; the control itself stays.
  combo.detach();
  return TRUE;
}

void CGetHatchDlg::OnOK() {
  GetDlgItemText(kPattern, m_pattern);
  EndDialog(IDOK);
}

}  // namespace rgix
