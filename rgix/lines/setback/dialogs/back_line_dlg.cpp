/*
 * Turns clicks on one modeless panel into work done by a command. An action button stores its
 * number in m_action and sends BackLineParm, which finds the panel again and calls RunAction to
 * start the matching SetbackLines operation. A value button passes its caption to the command line
 * instead. The distance table and the option are members shared by the loading, the captions, the
 * settings dialog and the operations, so they have to be loaded before the captions are shown.
 */
#include "rgix/lines/setback/dialogs/back_line_dlg.h"

#include "host/win/message_box.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/kept_dialog.h"
#include "rgix/lines/roads/button_text.h"
#include "rgix/lines/setback/dialogs/set_back_line_dlg.h"
#include "rgix/lines/setback/dialogs/setback_layout.h"

namespace rgix {
namespace {

// Created on first use and shared by opening, showing and destroying, so that all three act on the
// same panel.
KeptDialog<CBackLineDlg>& keptDialog() {
  static KeptDialog<CBackLineDlg> kept;
  return kept;
}

std::vector<ControlTemplate> panelControls() {
  auto button = [](int id, const wchar_t* text, LayoutHint::Place place) {
    return ControlTemplate{id, ControlKind::Button, text, 0, {}, {place}};
  };
  std::vector<ControlTemplate> controls = {
      {IDC_STATIC, ControlKind::GroupBox, L"", 0, {}, {LayoutHint::kNewRow}},
      button(CBackLineDlg::kParams, L"参数", LayoutHint::kNewRow),
      button(CBackLineDlg::kManual, L"人工", LayoutHint::kSameRow),
      button(CBackLineDlg::kModify, L"修改", LayoutHint::kSameRow),
      button(CBackLineDlg::kBatch, L"批量", LayoutHint::kNewRow),
      button(CBackLineDlg::kAuto, L"自动", LayoutHint::kSameRow),
      button(CBackLineDlg::kGenerate, L"生成", LayoutHint::kSameRow),
  };
  // The value buttons take the ids 1163 to 1184, one per table entry, clear of the action buttons
  // at 357 to 362.
  for (ControlTemplate& c :
       setbackTableControls(ControlKind::Button, CBackLineDlg::kFirstValue,
                            L"居住建筑退让红线最小距离(m)", L"非居住建筑退让红线最小距离(m)"))
    controls.push_back(std::move(c));
  return controls;
}

// The number is a template argument, so each button has a handler of its own without a capture. It
// must agree with the cases in RunAction.
template <int Action>
void onAction(CDialog& dialog, Notification&) {
  static_cast<CBackLineDlg&>(dialog).SetAction(Action);
}

}  // namespace

const DialogTemplate CBackLineDlg::kTemplate{1174, L"生成建筑退后线", panelControls()};

const MessageMap& CBackLineDlg::GetMessageMap() const {
  static const MessageMap map = [] {
    MessageMap m = {
        {Event::Clicked, kParams, &onAction<0>}, {Event::Clicked, kAuto, &onAction<1>},
        {Event::Clicked, kManual, &onAction<2>}, {Event::Clicked, kModify, &onAction<3>},
        {Event::Clicked, kBatch, &onAction<4>},  {Event::Clicked, kGenerate, &onAction<5>},
    };
    for (int i = 0; i < kSetbackValues; ++i) {
      const int id = kFirstValue + setbackControlPlace(i);
      // The id is captured by value because the static map outlives the loop. The dialog comes in
      // as an argument, so the map holds no pointer to a panel that may be gone.
      m.push_back({Event::Clicked, id,
                   [id](CDialog& d, Notification&) { M_SendBtnTextToCmd(d.GetDlgItem(id)); }});
    }
    return m;
  }();
  return map;
}

BOOL CBackLineDlg::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  LoadParams();
  ShowValues();
  M_MoveWindow(this, 300, 360);
  return TRUE;
}

// A damaged file is told; the panel then shows the defaults.
int CBackLineDlg::LoadParams() {
  CString path;
  // Without a path the table and the option stay as they are.
  if (!M_GetDataFilePath(m_fileName, path)) return 0;
  m_read = readBacklineFile(path, m_autoGenerate, m_distances);
  plandb::tellDamage(m_read);
  return m_read.complete() ? 1 : 0;
}

// A file the panel opened damaged is replaced only when the planner says so.
int CBackLineDlg::SaveParams() {
  CString path;
  if (!M_GetDataFilePath(m_fileName, path) || m_distances.isEmpty()) return 0;
  if (!plandb::confirmReplacing(m_read, this)) return 0;
  std::wstring why;
  if (writeBacklineFile(path, m_autoGenerate, m_distances, why)) {
    m_read = plandb::ParameterFileRead{};  // the file is whole now
    return 1;
  }
  CString message;
  message.Format(L"%s 不能写入: %s", path.GetString(), why.c_str());
  M_ReportFailureBox(message, L"", AfxGetAppName(), MB_OK | MB_ICONERROR);
  return 0;
}

void CBackLineDlg::ShowValues() {
  if (m_distances.length() != kSetbackValues) return;
  // Table order is not control order: entry 0 has place 10 and so appears on button 1163 + 10 =
  // 1173.
  for (int i = 0; i < kSetbackValues; ++i)
    SetDlgItemText(kFirstValue + setbackControlPlace(i), M_DistanceCaption(m_distances[i]));
}

void CBackLineDlg::SetAction(int action) {
  // Stored before the command is sent, because RunAction reads it when the command runs.
  m_action = action;
  M_SetMsgToCmd(L"BackLineParm");
}

int CBackLineDlg::OnParams() {
  CSetBackLineDlg settings;
  settings.m_autoGenerate = m_autoGenerate;
  settings.m_distances = m_distances;
  // SaveParams writes the members, so the new values must go into them first. If the save fails,
  // the old table and option are put back, and the panel keeps working with what it had.
  settings.m_save = [this](const AcArray<double>& distances, int option) {
    const AcArray<double> keptDistances = m_distances;
    const int keptOption = m_autoGenerate;
    m_distances = distances;
    m_autoGenerate = option;
    if (SaveParams()) return true;
    m_distances = keptDistances;
    m_autoGenerate = keptOption;
    return false;
  };
  if (settings.DoModal() != IDOK) return 0;
  // The save callback has already put the accepted table into the members, so only the captions
  // remain to be updated.
  ShowValues();
  return 1;
}

void CBackLineDlg::RunAction() {
  // Layer and text height are fetched on each run, before the operation that may draw with them.
  m_layerName = M_GetLayerText(L"HX-BACK", 1);
  M_GetTextHgt(m_textHeight);
  switch (m_action) {
    case 0: OnParams(); break;
    case 1: AutoDistances(); break;
    // Mode 0 offers the distance remembered from the last entry for each edge; mode 1 offers the
    // distance the edge already has.
    case 2: EditEdgeDistances(0); break;
    case 3: EditEdgeDistances(1); break;
    case 4: BatchDistances(); break;
    case 5: GenerateSelected(); break;
    default: break;
  }
}

CBackLineDlg* backLineDialog() { return keptDialog().open(); }

void M_ShowBackLineDlg() { keptDialog().show(); }

int M_DestroyBackLineDlg() {
  keptDialog().destroy();
  return 1;
}

}  // namespace rgix
