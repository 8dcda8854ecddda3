/*
 * Lets the user choose a worksheet by filling a combo box from the workbook named in m_workbook,
 * which must be set before the dialog starts. The choice travels through m_sheet, which
 * DoDataExchange ties to the box's text.
 */
#include "text/common/dialogs/get_sheet.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/registration.h"

namespace text {

const DialogTemplate CGetSheet::kTemplate{
    131,
    L"Microsoft Excel表格输入",
    {
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
        {IDC_STATIC, ControlKind::GroupBox, L""},
        {IDC_STATIC, ControlKind::Static, L"选择页表名称:"},
        {kSheets, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT},
    }};

void CGetSheet::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kSheets, sheets_);
  DDX_CBString(pDX, kSheets, m_sheet);
}

BOOL CGetSheet::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  CStringArray names;
  if (M_GetExcelSheetName(m_workbook, names) && names.GetSize() > 0) {
    // Preselects by workbook order, not list order, since CBS_SORT rearranges the box: sheets B, A
    // are listed as A, B with B chosen.
    m_sheet = names[0];
    for (int i = 0; i < names.GetSize(); ++i) sheets_.AddString(names[i]);
  }
  UpdateData(FALSE);
  return TRUE;
}

}  // namespace text
