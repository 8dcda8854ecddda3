/*
 * Lays out the street-block palette and moves values between its controls and m_values. A button
 * stores its mode and posts MakeMLandDlg; that command calls takeValues to read and check the
 * controls, works with m_values, and has showValues display what the work changed. The colour
 * travels apart from the other fields, through m_colorBox instead of the data exchange. The
 * functions at the end open, find and destroy one shared dialog held by keptDialog.
 */
#include "rgix/parcels/street_blocks/dialogs/add_mland_dlg.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/command_input.h"
#include "rgix/common/kept_dialog.h"

namespace rgix {
namespace {

KeptDialog<CAddMlandDlg>& keptDialog() {
  static KeptDialog<CAddMlandDlg> kept;
  return kept;
}

ControlTemplate label(const wchar_t* text) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {LayoutHint::kNewRow}};
}
ControlTemplate edit(int id) {
  return {id, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}};
}
ControlTemplate button(int id, const wchar_t* text, LayoutHint::Place place) {
  return {id, ControlKind::Button, text, 0, {}, {place}};
}

// Ranges: the minimum's and maximum's edits and the limits of both.
struct RangeControls {
  int minimum, maximum;
  double limit;
};
// The ids serve both the template and the exchange, so an edit is renumbered here alone. One limit
// holds for minimum and maximum alike: a building density of 101 fails against 100.
constexpr RangeControls kCaseRate{1156, 176, 10000}, kBudRate{1157, 178, 100},
    kGrenRate{1158, 179, 100}, kHeight{272, 175, 10000}, kZBudArea{273, 180, 1e9},
    kRBudArea{274, 181, 1e9};

// Each check comes right after the exchange of its own edit, because in MFC a failed check returns
// the focus to the control exchanged last.
void exchangeRange(CDataExchange* pDX, const RangeControls& c, double (&range)[2]) {
  DDX_Text(pDX, c.minimum, range[0]);
  DDV_MinMaxDouble(pDX, range[0], 0, c.limit);
  DDX_Text(pDX, c.maximum, range[1]);
  DDV_MinMaxDouble(pDX, range[1], 0, c.limit);
}

// Overload resolution picks this one for the heights, the one range held as int; their limit of
// 10000 converts exactly.
void exchangeRange(CDataExchange* pDX, const RangeControls& c, int (&range)[2]) {
  DDX_Text(pDX, c.minimum, range[0]);
  DDV_MinMaxInt(pDX, range[0], 0, int(c.limit));
  DDX_Text(pDX, c.maximum, range[1]);
  DDV_MinMaxInt(pDX, range[1], 0, int(c.limit));
}

// Turns an index colour into its RGB value, so that the packed number needs no palette: index 1
// becomes 255, 0, 0 and packs as 0xC2FF0000.
AcCmColor trueColor(const AcCmColor& picked) {
  if (picked.isByColor()) return picked;
  return AcCmColor(picked.red(), picked.green(), picked.blue());
}

}  // namespace

const DialogTemplate CAddMlandDlg::kTemplate{
    1171,
    L"绘制街区地块",
    {
        label(L"地块编号："),
        edit(kNumber),
        label(L"主导性质："),
        {kCode, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT, {}, {LayoutHint::kSameRow, 8}},
        label(L"容 积 率："),
        edit(kCaseRate.minimum),
        edit(kCaseRate.maximum),
        label(L"建筑密度："),
        edit(kBudRate.minimum),
        edit(kBudRate.maximum),
        label(L"绿 地 率："),
        edit(kGrenRate.minimum),
        edit(kGrenRate.maximum),
        label(L"建筑限高："),
        edit(kHeight.minimum),
        edit(kHeight.maximum),
        label(L"总 建 面："),
        edit(kZBudArea.minimum),
        edit(kZBudArea.maximum),
        label(L"居住建面："),
        edit(kRBudArea.minimum),
        edit(kRBudArea.maximum),
        label(L"地块颜色："),
        {kColor, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow, 12}},
        button(kPick, L"点选", LayoutHint::kNewRow),
        button(kObject, L"选物", LayoutHint::kSameRow),
        button(kTrace, L"描边", LayoutHint::kSameRow),
        button(kGet, L"获取", LayoutHint::kNewRow),
        button(kModify, L"修改", LayoutHint::kSameRow),
        button(kChain, L"按次", LayoutHint::kSameRow),
    }};

const MessageMap& CAddMlandDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kPick, &CAddMlandDlg::OnPickMode<0>),
      onClicked(kObject, &CAddMlandDlg::OnPickMode<1>),
      onClicked(kTrace, &CAddMlandDlg::OnPickMode<2>),
      onClicked(kGet, &CAddMlandDlg::OnPickMode<3>),
      onClicked(kModify, &CAddMlandDlg::OnPickMode<4>),
      onClicked(kChain, &CAddMlandDlg::OnPickMode<5>),
  };
  return map;
}

BOOL CAddMlandDlg::OnInitDialog() {
  // Loaded before the base call, whose initial exchange in MFC already copies the members into the
  // controls.
  m_values = moduleStreetBlockValues();
  CAcUiDialog::OnInitDialog();
  showValues();
  M_MoveWindow(this, 260, 330);
  return TRUE;
}

void CAddMlandDlg::DoDataExchange(CDataExchange* pDX) {
  // Attaches the combo before its first use; takeValues and showValues both run UpdateData before
  // they touch m_colorBox.
  DDX_Control(pDX, kColor, m_colorBox);
  DDX_Text(pDX, kNumber, m_values.number);
  DDX_CBString(pDX, kCode, m_values.code);
  exchangeRange(pDX, kCaseRate, m_values.caseRate);
  exchangeRange(pDX, kBudRate, m_values.budRate);
  exchangeRange(pDX, kGrenRate, m_values.grenRate);
  exchangeRange(pDX, kHeight, m_values.height);
  exchangeRange(pDX, kZBudArea, m_values.zBudArea);
  exchangeRange(pDX, kRBudArea, m_values.rBudArea);
}

bool CAddMlandDlg::takeValues() {
  if (!UpdateData(TRUE)) return false;
  // Reached when the edits have passed their checks; otherwise the previous colour stays.
  m_values.color = trueColor(m_colorBox.getColor()).color();
  return true;
}

void CAddMlandDlg::showValues() {
  UpdateData(FALSE);
  AcCmColor color;
  color.setColor(m_values.color);
  m_colorBox.setColor(color);
}

// Relies on OnPickMode having stored the mode first, since the command reads m_pickMode when it
// runs later.
void CAddMlandDlg::postWork() { M_SetMsgToCmd(L"MakeMLandDlg"); }

CAddMlandDlg* streetBlockDialog() { return keptDialog().open(); }

void M_ShowAddMlandDlg() { keptDialog().show(); }

void M_DestroyAddMlandDlg() { keptDialog().destroy(); }

}  // namespace rgix
