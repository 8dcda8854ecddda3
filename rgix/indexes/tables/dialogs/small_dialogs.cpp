/*
 * Asks the table editor's small questions, each in a modal dialog that exchanges its fields with
 * public members the caller reads after OK. The sheet name and table number dialogs fill their
 * drop-downs on opening, from a list or count the caller must set beforehand.
 */
#include "rgix/indexes/tables/dialogs/small_dialogs.h"

#include <cwchar>

#include "host/win/data_exchange.h"

namespace rgix {

const DialogTemplate CSheetGrid::kTemplate{
    120,
    L"设置表格行数及列数",
    {
        {IDC_STATIC, ControlKind::Static, L"输入行数："},
        {kRows, ControlKind::Edit},
        {IDC_STATIC, ControlKind::Static, L"输入列数："},
        {kColumns, ControlKind::Edit},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

void CSheetGrid::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kRows, m_nRows);
  // The lower bound of 1 means CSheet::OnSetSize leaves at least one cell beside the labels.
  DDV_MinMaxInt(pDX, m_nRows, 1, 1000);
  DDX_Text(pDX, kColumns, m_nCols);
  DDV_MinMaxInt(pDX, m_nCols, 1, 1000);
}

const DialogTemplate CMyGetStr::kTemplate{
    117,
    L"参数输入",
    {
        {IDC_STATIC, ControlKind::Static, L"输入Excel中的页表名称:"},
        {kBox, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CMyGetStr::OnInitDialog() {
  // The box is bound and filled before the base call, because that call passes m_strResult to the
  // box through DoDataExchange.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kBox, box_);
  box_.ResetContent();
  // The first sheet given is preselected; the box sorts its entries, so it need not be the top
  // one.
  if (!m_strList.IsEmpty()) m_strResult = m_strList[0];
  for (int i = 0; i < m_strList.GetSize(); ++i) box_.AddString(m_strList[i]);
  return CDialog::OnInitDialog();
}

void CMyGetStr::DoDataExchange(CDataExchange* pDX) { DDX_CBString(pDX, kBox, m_strResult); }

const DialogTemplate CGetWordTableDlg::kTemplate{
    148,
    L"WORD表格导入",
    {
        {IDC_STATIC, ControlKind::Static, L"选择需要导入的WORD表格的序号："},
        {kNumber, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CGetWordTableDlg::OnInitDialog() {
  BOOL shown = CDialog::OnInitDialog();
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kNumber, box_);
  box_.ResetContent();
  for (int i = 1; i <= m_nCount; ++i) {
    CString number;
    number.Format(L"%d", i);
    box_.AddString(number);
  }
  return shown;
}

void CGetWordTableDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_CBString(pDX, kNumber, m_strChosen);
}

void CGetWordTableDlg::OnOK() {
  UpdateData(TRUE);
  // With nothing chosen the string is empty and wcstol gives 0, the value importWord refuses.
  m_nChosen = int(std::wcstol(m_strChosen, nullptr, 10));
  EndDialog(IDOK);
}

}  // namespace rgix
