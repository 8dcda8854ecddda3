/*
 * Offers the caller's theme names in a drop-down list, where the row index is the value exchanged
 * with m_selected. The rows must be in place before the base class loads the preset selection; OK
 * reads the index back and shows its name through MODEMACRO.
 */
#include "rgix/parcels/themes/dialogs/chg_tuzhi_dlg.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/command_input.h"

namespace rgix {

const DialogTemplate CChgTuzhiDlg::kTemplate{
    1164,
    L"图纸显示修改",
    {
        {IDC_STATIC, ControlKind::Static, L"选择图纸:"},
        {kThemes, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

void CChgTuzhiDlg::DoDataExchange(CDataExchange* pDX) { DDX_CBIndex(pDX, kThemes, m_selected); }

BOOL CChgTuzhiDlg::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  // Bound by hand here because rows are added before the base class runs its own data exchange; an
  // empty list could not take the preset index.
  DDX_Control(&bind, kThemes, themes_);
  for (int i = 0; i < m_names.GetSize(); ++i) themes_.AddString(m_names[i]);
  return CDialog::OnInitDialog();
}

void CChgTuzhiDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // With an empty list no index passes, so the status line is kept and the dialog still closes
  // with OK.
  if (m_selected >= 0 && m_selected < m_names.GetSize()) {
    CString status;
    status.Format(L"当前图纸显示:%s", m_names[m_selected].GetString());
    M_SetSysVar(L"MODEMACRO", status);
  }
  EndDialog(IDOK);
}

}  // namespace rgix
