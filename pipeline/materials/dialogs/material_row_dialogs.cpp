/*
 * Lays out and runs the two small forms in which a catalogue row is typed. Each form's template is
 * built from shared helpers for labels, edits and buttons, and its DoDataExchange ties the edits
 * to the public fields. The caller fills those fields before DoModal and reads them back after OK,
 * so the forms know nothing of the table being edited.
 */
#include "pipeline/materials/dialogs/material_row_dialogs.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"

namespace pipeline {
namespace {

ControlTemplate rowDlgLabel(const wchar_t* text) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {LayoutHint::kNewRow}};
}
// Placed on the row of the label before it, so a label and its edit must follow each other in the
// template.
ControlTemplate rowDlgEdit(int id) {
  return {id, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 16}};
}
ControlTemplate rowDlgOkButton() {
  return {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}};
}
ControlTemplate rowDlgCancelButton() {
  return {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}};
}

constexpr double kMostDiameter = 1000000;

}  // namespace

const DialogTemplate CAddPipeMatDlg::kTemplate{
    235,
    L"添加管材",
    {rowDlgLabel(L"管材名称:"), rowDlgEdit(kName), rowDlgLabel(L"海曾威廉系数:"),
     rowDlgEdit(kHazen), rowDlgLabel(L"克尔勃洛克系数:"), rowDlgEdit(kColebrook),
     rowDlgLabel(L"曼宁系数:"), rowDlgEdit(kManning), rowDlgLabel(L"标注字串:"), rowDlgEdit(kLabel),
     rowDlgOkButton(), rowDlgCancelButton()}};

BOOL CAddPipeMatDlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  // Replaces the template's caption, so one form can serve both adding and changing.
  SetWindowText(m_title);
  return CDialog::OnInitDialog();
}

// Runs in both directions: fields to controls on opening, controls to fields on OK. The
// coefficients only have to be numbers; no range is checked.
void CAddPipeMatDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kName, m_name);
  DDX_Text(pDX, kHazen, m_hazen);
  DDX_Text(pDX, kColebrook, m_colebrook);
  DDX_Text(pDX, kManning, m_manning);
  DDX_Text(pDX, kLabel, m_label);
}

const DialogTemplate CAddDiaDlg::kTemplate{
    236,
    L"添加管径",
    {rowDlgLabel(L"公称直径："), rowDlgEdit(kNominal), rowDlgLabel(L"外径："), rowDlgEdit(kOuter),
     rowDlgLabel(L"壁厚："), rowDlgEdit(kWall), rowDlgOkButton(), rowDlgCancelButton()}};

BOOL CAddDiaDlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  SetWindowText(m_title);
  return CDialog::OnInitDialog();
}

void CAddDiaDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kNominal, m_nominal);
  // A range check has to follow the transfer of its own field directly, since a failure returns
  // the user to the control handled last.
  DDV_MinMaxDouble(pDX, m_nominal, 0, kMostDiameter);
  DDX_Text(pDX, kOuter, m_outer);
  DDV_MinMaxDouble(pDX, m_outer, 0, kMostDiameter);
  DDX_Text(pDX, kWall, m_wall);
  DDV_MinMaxDouble(pDX, m_wall, 0, kMostDiameter);
}

}  // namespace pipeline
