/*
 * Offers a list of diameters for one segment. The caller sets the rows, kind and current diameter
 * before DoModal; OnInitDialog fills the box and finds the current row, the data exchange carries
 * the index, and OnOK turns it back into a diameter.
 */
#include "pipeline/diameters/dialogs/chg_dia_dlg.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"

namespace pipeline {
namespace {

// By kind code.
const wchar_t* const kTitles[] = {L"修改给水管径", L"修改雨水管径", L"修改污水管径",
                                  L"修改雨污合流管径"};

// Rounds to a whole number, so a row of 300.2 shows as 300 and matches a current diameter of 300.
CString noDecimals(double value) {
  CString text;
  text.Format(L"%.f", value);
  return text;
}

}  // namespace

const DialogTemplate CChgDiaDlg::kTemplate{
    241,
    L"修改管径",
    {
        {IDC_STATIC, ControlKind::Static, L"选择管径:", 0, {}, {LayoutHint::kNewRow}},
        {kDiameters, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow, 12}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

void CChgDiaDlg::DoDataExchange(CDataExchange* pDX) { DDX_CBIndex(pDX, kDiameters, m_index); }

// The texts are compared: the search runs from the second item round to the first.
BOOL CChgDiaDlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kDiameters, m_diameterBox);
  for (const AcGePoint3d& row : m_rows) m_diameterBox.AddString(noDecimals(row.x));
  m_index = m_diameterBox.FindStringExact(0, noDecimals(m_diameter));
  if (m_index < 0) m_index = -1;
  if (m_kind >= 0 && m_kind < int(std::size(kTitles))) SetWindowText(kTitles[m_kind]);
  // Comes last because the base class starts the exchange that selects m_index, which needs the
  // items already in the box.
  return CDialog::OnInitDialog();
}

void CChgDiaDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Box index and row index agree because the rows are added in order and the box has no CBS_SORT
  // style.
  if (m_index >= 0 && m_index < m_rows.length()) m_diameter = m_rows[m_index].x;
  EndDialog(IDOK);
}

}  // namespace pipeline
