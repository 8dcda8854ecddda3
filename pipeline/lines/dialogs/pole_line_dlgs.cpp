/*
 * Lays out the power and telecom line dialogs and moves their values between the controls and a
 * PoleLineParms. Small helpers build the template rows, and DoDataExchange carries each value both
 * ways, into the controls on opening and back on OK. Both dialogs fill the same struct, though
 * some fields mean different things in each. The power dialog also reacts to its voltage list by
 * replacing the corridor width.
 */
#include "pipeline/lines/dialogs/pole_line_dlgs.h"

#include <vector>

#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"

namespace pipeline {
namespace {

constexpr double kMostLineValue = 1000000;

// All labels share IDC_STATIC, so they cannot be told apart by id and take no part in the data
// exchange.
ControlTemplate lineLabel(const wchar_t* text, LayoutHint::Place place) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {place}};
}
// The edit stays on the row of the control before it, so its label has to come directly before it
// in the template.
ControlTemplate lineEdit(int id) {
  return {id, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 12}};
}
ControlTemplate lineCheck(int id, const wchar_t* text, LayoutHint::Place place) {
  return {id, ControlKind::CheckBox, text, 0, {}, {place}};
}

// The list keeps the order of kVoltageLevels, so a selected index is also an index into that
// table. OnVoltageChosen relies on this.
std::vector<CString> voltageTexts() {
  std::vector<CString> texts;
  for (const VoltageLevel& v : kVoltageLevels) texts.push_back(v.text);
  return texts;
}

// The check boxes and buttons both dialogs end with.
void exchangeFlags(CDataExchange* pDX, PoleLineParms& p, int showWay, int cable, int existing,
                   int showCode, int showText) {
  // The ids are parameters because the dialogs number their boxes differently: showWay is 120 for
  // power and 161 for telecom. All five are plain ints, so a swapped pair at the call would
  // compile and bind the wrong flag.
  DDX_Check(pDX, showWay, p.showWay);
  DDX_Check(pDX, cable, p.cable);
  DDX_Check(pDX, existing, p.existing);
  DDX_Check(pDX, showCode, p.showCode);
  DDX_Check(pDX, showText, p.showText);
}

constexpr LayoutHint::Place kRow = LayoutHint::kNewRow, kBeside = LayoutHint::kSameRow;

}  // namespace

// Rows as the fields stand: the left column, then the right.
const DialogTemplate CPowerDlg::kTemplate{
    132,
    L"绘制电力线",
    {
        lineLabel(L"线路名称:", kRow),
        lineEdit(kName),
        lineLabel(L"杆高(米):", kBeside),
        lineEdit(kHeight),
        lineLabel(L"线路编号:", kRow),
        lineEdit(kCode),
        lineLabel(L"线路类型:", kBeside),
        lineEdit(kType),
        lineLabel(L"电压等级:", kRow),
        {kVoltage, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, voltageTexts(), {kBeside, 12}},
        lineLabel(L"走廊宽度:", kBeside),
        lineEdit(kCorridor),
        lineLabel(L"线路回数:", kRow),
        lineEdit(kCircuits),
        lineLabel(L"标注字串:", kBeside),
        lineEdit(kLabel),
        lineLabel(L"文字线型:", kRow),
        lineEdit(kTextLinetype),
        lineLabel(L"备注:", kBeside),
        lineEdit(kRemark),
        lineCheck(kShowWay, L"显示走廊", kRow),
        lineCheck(kCable, L"电缆线路", kBeside),
        lineCheck(kExisting, L"现状线路", kBeside),
        lineCheck(kShowCode, L"显示编号", kRow),
        lineCheck(kShowText, L"显示标注", kBeside),
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {kRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {kBeside}},
    }};

const MessageMap& CPowerDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kVoltage, &CPowerDlg::OnVoltageChosen),
  };
  return map;
}

void CPowerDlg::DoDataExchange(CDataExchange* pDX) {
  PoleLineParms& p = m_parms;
  DDX_Text(pDX, kName, p.name);
  DDX_Text(pDX, kCode, p.code);
  DDX_Text(pDX, kType, p.type);
  // Here volrat is the index of the chosen list entry, not a voltage; CTelecDlg stores the typed
  // voltage in the same field.
  DDX_CBIndex(pDX, kVoltage, p.volrat);
  DDX_Text(pDX, kCircuits, p.count);
  // Each range check directly follows the exchange of its own value, as MFC requires, since a
  // failed check sends the user back to the control exchanged last.
  DDV_MinMaxInt(pDX, p.count, 0, int(kMostLineValue));
  DDX_Text(pDX, kLabel, p.dimtxt);
  DDX_Text(pDX, kRemark, p.remark);
  exchangeFlags(pDX, p, kShowWay, kCable, kExisting, kShowCode, kShowText);
  DDX_Text(pDX, kCorridor, p.wayWidth);
  DDV_MinMaxDouble(pDX, p.wayWidth, 0, kMostLineValue);
  // Holds the pole height here and the burial depth in CTelecDlg.
  DDX_Text(pDX, kHeight, p.height);
  DDV_MinMaxDouble(pDX, p.height, 0, kMostLineValue);
  DDX_Text(pDX, kTextLinetype, p.txtLinetype);
}

BOOL CPowerDlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  // The list box is attached here and not in DoDataExchange, so that OnVoltageChosen can read the
  // selection through voltageBox_.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kVoltage, voltageBox_);
  return CDialog::OnInitDialog();
}

// A typed width stays until the list closes up again.
void CPowerDlg::OnVoltageChosen() {
  const int index = voltageBox_.GetCurSel();
  // With nothing selected GetCurSel gives -1, which must not reach the table.
  if (index < 0 || index >= int(std::size(kVoltageLevels))) return;
  // Takes over what was typed so far. Without it, the UpdateData(FALSE) below would put the older
  // values of m_parms back into the other controls.
  UpdateData(TRUE);
  m_parms.wayWidth = kVoltageLevels[index].corridor;
  UpdateData(FALSE);
}

// Follows the row plan of the power dialog, but the voltage is a free edit, so no list has to be
// attached and no message handled.
const DialogTemplate CTelecDlg::kTemplate{
    231,
    L"绘制电讯管线",
    {
        lineLabel(L"管线名称:", kRow),
        lineEdit(kName),
        lineLabel(L"埋深(米):", kBeside),
        lineEdit(kDepth),
        lineLabel(L"管线编号:", kRow),
        lineEdit(kCode),
        lineLabel(L"管线类型:", kBeside),
        lineEdit(kType),
        lineLabel(L"电压(V):", kRow),
        lineEdit(kVoltage),
        lineLabel(L"通道宽度:", kBeside),
        lineEdit(kChannel),
        lineLabel(L"管孔数量:", kRow),
        lineEdit(kHoles),
        lineLabel(L"标注字串:", kBeside),
        lineEdit(kLabel),
        lineLabel(L"文字线型:", kRow),
        lineEdit(kTextLinetype),
        lineLabel(L"备注:", kBeside),
        lineEdit(kRemark),
        lineCheck(kShowWay, L"显示微波通道", kRow),
        lineCheck(kCable, L"电缆线路", kBeside),
        lineCheck(kExisting, L"现状管线", kBeside),
        lineCheck(kShowCode, L"显示管线编号", kRow),
        lineCheck(kShowText, L"显示标注", kBeside),
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {kRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {kBeside}},
    }};

void CTelecDlg::DoDataExchange(CDataExchange* pDX) {
  PoleLineParms& p = m_parms;
  DDX_Text(pDX, kName, p.name);
  DDX_Text(pDX, kCode, p.code);
  DDX_Text(pDX, kType, p.type);
  DDX_Text(pDX, kVoltage, p.volrat);
  // Holds the number of duct holes, where CPowerDlg keeps the number of circuits.
  DDX_Text(pDX, kHoles, p.count);
  DDX_Text(pDX, kLabel, p.dimtxt);
  DDX_Text(pDX, kRemark, p.remark);
  exchangeFlags(pDX, p, kShowWay, kCable, kExisting, kShowCode, kShowText);
  DDX_Text(pDX, kChannel, p.wayWidth);
  DDX_Text(pDX, kDepth, p.height);
  DDX_Text(pDX, kTextLinetype, p.txtLinetype);
}

BOOL CTelecDlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  return CDialog::OnInitDialog();
}

}  // namespace pipeline
