/*
 * Lets the user edit a working copy of the distance table and the generate option. The table goes
 * into m_values before the base class fills the controls, and the data exchange moves the values
 * between array and edits in both directions. OK passes the result to the caller's callback first
 * and closes the dialog only when that accepts it.
 */
#include "rgix/lines/setback/dialogs/set_back_line_dlg.h"

#include "host/win/data_exchange.h"
#include "rgix/lines/setback/dialogs/setback_layout.h"

namespace rgix {
namespace {

std::vector<ControlTemplate> settingsControls() {
  std::vector<ControlTemplate> controls = setbackTableControls(
      ControlKind::Edit, CSetBackLineDlg::kFirstEdit, L"居住建筑退让用地红线最小距离(m)",
      L"非居住建筑退让用地红线最小距离(m)");
  controls.push_back({CSetBackLineDlg::kOption,
                      ControlKind::CheckBox,
                      L"每次命令都生成退后红线",
                      0,
                      {},
                      {LayoutHint::kNewRow}});
  controls.push_back(
      {IDOK, ControlKind::Button, L"保存", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}});
  controls.push_back({IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}});
  return controls;
}

}  // namespace

const DialogTemplate CSetBackLineDlg::kTemplate{1168, L"建筑物退让距离设置", settingsControls()};

BOOL CSetBackLineDlg::OnInitDialog() {
  // Must come before the base call, which shows m_values in the edits. A table of another length
  // is ignored and the edits show zeros.
  if (m_distances.length() == kSetbackValues)
    for (int i = 0; i < kSetbackValues; ++i) m_values[i] = m_distances[i];
  CAcUiDialog::OnInitDialog();
  return TRUE;
}

void CSetBackLineDlg::DoDataExchange(CDataExchange* pDX) {
  for (int i = 0; i < kSetbackValues; ++i) {
    DDX_Text(pDX, kFirstEdit + setbackControlPlace(i), m_values[i]);
    // A value outside 0 to 10000 makes UpdateData fail, and OnOK then returns with the dialog
    // still open.
    DDV_MinMaxDouble(pDX, m_values[i], 0, 10000);
  }
  DDX_Check(pDX, kOption, m_autoGenerate);
}

void CSetBackLineDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  AcArray<double> distances;
  for (double v : m_values) distances.append(v);
  // On a refusal m_distances still holds the old table. Without a callback the values are simply
  // accepted.
  if (m_save && !m_save(distances, m_autoGenerate)) return;
  m_distances = distances;
  EndDialog(IDOK);
}

}  // namespace rgix
