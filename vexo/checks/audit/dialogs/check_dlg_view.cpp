/*
 * Lays out a multi-line edit above two buttons and links the edit to m_text by data exchange,
 * which carries the string in when the dialog initialises, so a later assignment alone leaves the
 * display unchanged.
 */
#include "vexo/checks/audit/dialogs/check_dlg_view.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"

namespace vexo::dialogs {

const DialogTemplate CCheckDlgView::kTemplate{
    123,
    L"检查结果",
    {
        {kText, ControlKind::Edit, L"", ES_MULTILINE, {}, {LayoutHint::kAuto, 70, 16}},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

BOOL CCheckDlgView::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  return TRUE;
}

void CCheckDlgView::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kText, m_text); }

}  // namespace vexo::dialogs
