/*
 * Sets out the dialog for a tree label's number and name, and carries both between the controls
 * and m_number and m_name.
 */
#include "text/landscape/trees/dialogs/zc_name.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"

namespace text {

const DialogTemplate CZcName::kTemplate{
    118,
    L"绘注稀名",
    {
        {IDC_STATIC, ControlKind::Static, L"编号："},
        {kNumber, ControlKind::Edit, L""},
        {IDC_STATIC, ControlKind::Static, L"名称："},
        {kName, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

void CZcName::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kNumber, m_number);
  // Must directly follow the exchange of kNumber, since a failed check returns the focus to the
  // control exchanged last.
  DDV_MinMaxInt(pDX, m_number, 1, 10000);
  DDX_CBString(pDX, kName, m_name);
}

BOOL CZcName::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  UpdateData(FALSE);
  return TRUE;
}

}  // namespace text
