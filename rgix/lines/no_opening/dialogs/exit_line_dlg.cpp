/*
 * Shows a panel of four action buttons above a 4 by 4 grid of distances and carries out the chosen
 * action later, from a command. SetAction stores the action and sends ExitLineParm to the command
 * line; that command calls RunAction, which branches to the parameter dialog or to NoOpeningLines.
 * LoadParams fills the distances and arc mode that ShowValues and styleOf use.
 */
#include "rgix/lines/no_opening/dialogs/exit_line_dlg.h"

#include "plandb/helpers/command_input.h"
#include "rgix/lines/no_opening/dialogs/fbline_dlg.h"
#include "rgix/lines/no_opening/no_opening_lines.h"
#include "rgix/lines/no_opening/no_opening_memory.h"
#include "rgix/lines/roads/button_text.h"

namespace rgix {
namespace {

using D = CExitLineDlg;

std::vector<ControlTemplate> templateControls() {
  std::vector<ControlTemplate> all;
  all.emplace_back(IDC_STATIC, ControlKind::GroupBox, L"");
  all.emplace_back(D::kParams, ControlKind::Button, L"参数", 0, std::vector<CString>{},
                   LayoutHint{LayoutHint::kNewRow});
  all.emplace_back(D::kManual, ControlKind::Button, L"人工");
  all.emplace_back(D::kAuto, ControlKind::Button, L"自动");
  all.emplace_back(D::kCheck, ControlKind::Button, L"检查");
  all.emplace_back(IDC_STATIC, ControlKind::GroupBox, L"机动车出入口距道路交叉口距离(m)", 0,
                   std::vector<CString>{}, LayoutHint{LayoutHint::kNewRow});
  all.emplace_back(IDC_STATIC, ControlKind::Static, L"", 0, std::vector<CString>{},
                   LayoutHint{LayoutHint::kNewRow, 6});
  const wchar_t* heads[] = {L"主干道", L"次干道", L"支路", L"其它路"};
  for (const wchar_t* head : heads)
    all.emplace_back(IDC_STATIC, ControlKind::Static, head, 0, std::vector<CString>{},
                     LayoutHint{LayoutHint::kSameRow, 6});
  // The same four road classes head the columns and the rows. Buttons are numbered row by row, so
  // row 2, column 1 is button 9.
  for (int row = 0; row < 4; ++row) {
    all.emplace_back(IDC_STATIC, ControlKind::Static, heads[row], 0, std::vector<CString>{},
                     LayoutHint{LayoutHint::kNewRow, 6});
    for (int column = 0; column < 4; ++column)
      all.emplace_back(D::kValueButtons[row * 4 + column], ControlKind::Button, L"", 0,
                       std::vector<CString>{}, LayoutHint{LayoutHint::kSameRow, 6});
  }
  return all;
}

}  // namespace

const DialogTemplate CExitLineDlg::kTemplate{1173, L"绘制禁止开口线", templateControls()};

BOOL CExitLineDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LoadParams();
  ShowValues();
  return TRUE;
}

const MessageMap& CExitLineDlg::GetMessageMap() const {
  static const MessageMap map = [] {
    MessageMap rows = {
        onClicked(kParams, &CExitLineDlg::OnParamsButton),
        onClicked(kManual, &CExitLineDlg::OnManual),
        onClicked(kAuto, &CExitLineDlg::OnAuto),
        onClicked(kCheck, &CExitLineDlg::OnCheck),
    };
    // The value buttons share one handler, which tells them apart by the id in the notification.
    for (int id : kValueButtons)
      rows.push_back(onEvent(Event::Clicked, id, &CExitLineDlg::OnValue));
    return rows;
  }();
  return map;
}

int CExitLineDlg::LoadParams() {
  ExitLineParams params;
  // Cleared before the read, so a failed read leaves no distances behind, and ShowValues then
  // leaves the captions alone because the count is wrong.
  m_distances.setLogicalLength(0);
  if (!M_ReadExitLine(m_fileName, params)) return 0;
  for (double value : params.values) m_distances.append(value);
  m_arcMode = params.arcMode;
  return 1;
}

void CExitLineDlg::ShowValues() {
  if (m_distances.length() != kExitLineCells) return;
  for (int i = 0; i < kExitLineCells; ++i)
    SetDlgItemText(kValueButtons[i], M_DistanceCaption(m_distances[i]).GetString());
}

void CExitLineDlg::SetAction(int action) {
  // Stored before the command is sent, because RunAction decides by this field alone.
  m_action = action;
  M_SetMsgToCmd(L"ExitLineParm");
}

// Sends the button's caption itself and leaves m_action unchanged, so a click here starts no
// action.
void CExitLineDlg::OnValue(Notification& n) { M_SendBtnTextToCmd(GetDlgItem(n.id)); }

void CExitLineDlg::RunAction() {
  switch (m_action) {
    case kParamsAction: OnParams(); break;
    case kManualAction: GenerateManual(); break;
    case kAutoAction: GenerateAuto(); break;
    case kCheckAction: CheckNoOpeningLines(); break;
    default: break;
  }
}

void CExitLineDlg::OnParams() {
  CFblineDlg params;
  if (params.DoModal() != IDOK) return;
  // The new values are taken from the parameter file, not from the closed dialog; after a cancel
  // the grid stays as it was.
  LoadParams();
  ShowValues();
}

namespace {
NoOpeningStyle styleOf(const CExitLineDlg& d) {
  // The values are matched by position, so their order must follow the members of NoOpeningStyle.
  return {d.m_distances, d.m_arcMode, d.m_layerName, d.m_textHeight, d.m_lineWidth};
}
}  // namespace

void CExitLineDlg::GenerateManual() {
  NoOpeningLines(styleOf(*this)).GenerateManual(noOpeningMemory().noOpeningDistance);
}
void CExitLineDlg::GenerateAuto() { NoOpeningLines(styleOf(*this)).GenerateAuto(); }
void CExitLineDlg::CheckNoOpeningLines() { NoOpeningLines(styleOf(*this)).CheckNoOpeningLines(); }

}  // namespace rgix
