/*
 * Lays out the scale dialog as a template of controls and ties its one edit field to m_dScale.
 */
#include "mapdesk/output/scale_dialog.h"

#include "host/win/data_exchange.h"

const DialogTemplate CSetMapScaleDlg::kTemplate{
    1147,
    L"设置地图比例",
    {
        {IDC_STATIC, ControlKind::GroupBox, L""},
        {IDC_STATIC, ControlKind::Static, L"输入比例值：", 0, {}, {LayoutHint::kNewRow}},
        {IDC_STATIC, ControlKind::Static, L"1：", 0, {}, {LayoutHint::kNewRow}},
        {kScaleField, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 16}},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

CSetMapScaleDlg::CSetMapScaleDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

// Serves both directions: pDX decides whether the field is filled from m_dScale or read back into
// it. The number is passed on as typed, with no range applied here.
void CSetMapScaleDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kScaleField, m_dScale);
}
