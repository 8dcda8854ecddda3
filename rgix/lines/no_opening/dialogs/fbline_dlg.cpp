/*
 * Shows a four by four grid of distances and a choice of two arc modes, filled from the parameter
 * file and written back on OK. Opening reads the file into m_values and m_arcMode before the
 * controls are filled. The numbers then travel through DoDataExchange, while the radio buttons set
 * m_arcMode through their click handlers. OnOK collects the boxes, asks about a damaged file and
 * writes; the dialog ends with IDOK only after the write succeeded.
 */
#include "rgix/lines/no_opening/dialogs/fbline_dlg.h"

#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/failures.h"

namespace rgix {
namespace {

using FblineDlg = CFblineDlg;

// A row head and its four edit boxes.
std::vector<ControlTemplate> gridRow(const wchar_t* head, int row) {
  std::vector<ControlTemplate> controls;
  controls.emplace_back(IDC_STATIC, ControlKind::Static, head, 0, std::vector<CString>{},
                        LayoutHint{LayoutHint::kNewRow, 8});
  // The ids come from kCells and cannot be computed from the first one, as 262 is skipped: row 2,
  // column 1 is kCells[9], box 271.
  for (int column = 0; column < 4; ++column)
    controls.emplace_back(FblineDlg::kCells[row * 4 + column], ControlKind::Edit, L"", 0,
                          std::vector<CString>{}, LayoutHint{LayoutHint::kSameRow, 8});
  return controls;
}

std::vector<ControlTemplate> fblineControls() {
  std::vector<ControlTemplate> all;
  all.emplace_back(IDC_STATIC, ControlKind::GroupBox, L"机动车出入口距道路交叉口距离(m)");
  all.emplace_back(IDC_STATIC, ControlKind::Static, L"", 0, std::vector<CString>{},
                   LayoutHint{LayoutHint::kNewRow, 8});
  for (const wchar_t* head : {L"主干道", L"次干道", L"支路", L"其它道路"})
    all.emplace_back(IDC_STATIC, ControlKind::Static, head, 0, std::vector<CString>{},
                     LayoutHint{LayoutHint::kSameRow, 8});
  int row = 0;
  for (const wchar_t* head : {L"主干道", L"次干道", L"支路", L"其它道路"}) {
    auto cells = gridRow(head, row++);
    all.insert(all.end(), cells.begin(), cells.end());
  }
  all.emplace_back(FblineDlg::kToArcEnds, ControlKind::RadioButton, L"到弯道圆弧端点", WS_GROUP,
                   std::vector<CString>{}, LayoutHint{LayoutHint::kNewRow});
  all.emplace_back(FblineDlg::kToTangents, ControlKind::RadioButton, L"到弯道圆弧切线交点");
  all.emplace_back(IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, std::vector<CString>{},
                   LayoutHint{LayoutHint::kNewRow});
  all.emplace_back(IDCANCEL, ControlKind::Button, L"取消");
  return all;
}

}  // namespace

const DialogTemplate CFblineDlg::kTemplate{1172, L"禁止开口线参数设置", fblineControls()};

int CFblineDlg::ReadParams() {
  ExitLineParams params;
  m_read = readExitLine(m_fileName, params);
  plandb::tellDamage(m_read);
  // m_read keeps the outcome even when the read is incomplete, because OnOK passes it to
  // confirmReplacing.
  if (!m_read.complete()) return 0;
  m_values = params.values;
  m_arcMode = params.arcMode;
  return 1;
}

int CFblineDlg::WriteParams(std::wstring& why) {
  ExitLineParams params;
  params.values = m_values;
  params.arcMode = m_arcMode;
  return M_WriteExitLine(m_fileName, params, why);
}

BOOL CFblineDlg::OnInitDialog() {
  // Reading comes first because the base class fills the boxes from m_values; after a failed read
  // they show the values the members already had.
  ReadParams();
  CDialog::OnInitDialog();
  CheckRadioButton(kToArcEnds, kToTangents, m_arcMode == 1 ? kToArcEnds : kToTangents);
  return TRUE;
}

void CFblineDlg::DoDataExchange(CDataExchange* pDX) {
  for (int i = 0; i < kExitLineCells; ++i) {
    DDX_Text(pDX, kCells[i], m_values[i]);
    // Follows the exchange of the same box at once, so that a refused number points to that box; 0
    // and 1000 themselves pass.
    DDV_MinMaxDouble(pDX, m_values[i], 0, 1000);
  }
}

const MessageMap& CFblineDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kToArcEnds, &CFblineDlg::OnToArcEnds),
      onClicked(kToTangents, &CFblineDlg::OnToTangents),
  };
  return map;
}

// A file opened damaged is replaced only when the planner says so.
void CFblineDlg::OnOK() {
  if (!UpdateData(TRUE)) return;  // the range check said why
  if (!plandb::confirmReplacing(m_read, this)) return;
  std::wstring why;
  if (!WriteParams(why)) {
    // Stay open so that nothing typed here is lost.
    M_ReportFailureBox(L"无法保存 " + m_fileName + L": " + CString(why.c_str()), L"",
                       AfxGetAppName(), MB_ICONSTOP);
    return;
  }
  EndDialog(IDOK);
}

}  // namespace rgix
