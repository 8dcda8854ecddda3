/*
 * Lets the user edit the display defaults kept in LandView.dat. Opening the dialog reads the file
 * into m_flags and m_width, data exchange moves them to and from the controls, and OK writes them
 * back. The result of the first read stays in m_read, because OK needs it to decide whether
 * replacing the file must be confirmed.
 */
#include "rgix/parcels/parcel_tools/dialogs/set_land_view_dlg.h"

#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/failures.h"

namespace rgix {
namespace {

using D = CSetLandViewDlg;

// The check boxes in file order.
constexpr int kBoxes[kLandViewFlags] = {
    D::kUnitName,   D::kColourFill,  D::kPattern, D::kOutline,    D::kFacilities,
    D::kIndexBlock, D::kIndexLeader, D::kCode,    D::kCodeCircle, D::kHollowCircle};
// The position of kOutline in kBoxes, counted from 0; it must change if the file order does.
constexpr int kOutlineFlag = 3;

}  // namespace

const DialogTemplate CSetLandViewDlg::kTemplate{
    1166,
    L"地块缺省值设置",
    {
        {kUnitName, ControlKind::CheckBox, L"显示单位名称"},
        {kColourFill, ControlKind::CheckBox, L"显示色块"},
        {kPattern, ControlKind::CheckBox, L"显示图案"},
        {kOutline, ControlKind::CheckBox, L"显示边界线"},
        {kFacilities, ControlKind::CheckBox, L"显示公共设施"},
        {kIndexBlock, ControlKind::CheckBox, L"显示指标块"},
        {kIndexLeader, ControlKind::CheckBox, L"显示指标引线"},
        {kCode, ControlKind::CheckBox, L"显示代码"},
        {kCodeCircle, ControlKind::CheckBox, L"显示代码圆圈"},
        {kHollowCircle, ControlKind::CheckBox, L"显示空心圆圈"},
        {IDC_STATIC, ControlKind::Static, L"边界线宽度:", 0, {}, {LayoutHint::kNewRow}},
        {kWidth, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 10}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CSetLandViewDlg::OnInitDialog() {
  AcArray<Adesk::UInt8> flags;
  double width = 0;
  m_read = readLandView(flags, width);
  plandb::tellDamage(m_read);
  // After an incomplete read the members keep their zeros, so the dialog opens with all boxes
  // clear and width 0.
  if (m_read.complete()) {
    for (int i = 0; i < kLandViewFlags; ++i) m_flags[i] = flags[i];
    m_width = width;
  }
  // The base call comes last because it copies the members into the controls; values set after it
  // would not show.
  return CDialog::OnInitDialog();
}

void CSetLandViewDlg::DoDataExchange(CDataExchange* pDX) {
  for (int i = 0; i < kLandViewFlags; ++i) DDX_Check(pDX, kBoxes[i], m_flags[i]);
  DDX_Text(pDX, kWidth, m_width);
  // A width outside 0 to 100000 makes UpdateData fail, which stops OnOK before anything is
  // written.
  DDV_MinMaxDouble(pDX, m_width, 0, 100000);
}

// A file opened damaged is replaced only when the planner says so.
void CSetLandViewDlg::OnOK() {
  if (!UpdateData(TRUE)) return;  // the range check said why
  if (!plandb::confirmReplacing(m_read, this)) return;
  // A parcel that would show nothing shows its outline.
  bool showsAny = false;
  // Only the flags listed in kLandViewShowing count here; if all of them are 0, the outline flag
  // is switched on before saving.
  for (int flag : kLandViewShowing) showsAny = showsAny || m_flags[flag] != 0;
  if (!showsAny) m_flags[kOutlineFlag] = 1;
  std::wstring why;
  if (!M_WriteLandView(m_flags, m_width, why)) {
    // Stay open so that nothing set here is lost.
    UpdateData(FALSE);
    M_ReportFailureBox(CString(L"无法保存 LandView.dat: ") + CString(why.c_str()), L"",
                       AfxGetAppName(), MB_ICONSTOP);
    // Returning without EndDialog keeps the dialog open, so the user can try again or cancel.
    return;
  }
  EndDialog(IDOK);
}

}  // namespace rgix
