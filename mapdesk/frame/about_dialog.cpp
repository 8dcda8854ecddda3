/*
 * Builds the about box from a fixed template of two text lines and an OK button, and sets its icon
 * after the base class has initialised the dialog.
 */
#include "mapdesk/frame/about_dialog.h"

#include "mapdesk/frame/program_icon.h"

const DialogTemplate CAboutDlg::kTemplate{
    101,
    L"ArcGIS浏览工具",
    {
        {IDC_STATIC, ControlKind::Static, L"《澄岳控制性详细规划CAD系统》"},
        {IDC_STATIC, ControlKind::Static, L"ArcGIS浏览工具1.0", 0, {}, {LayoutHint::kNewRow}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
    }};

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(MapdeskIcon(), FALSE);
  return TRUE;
}
