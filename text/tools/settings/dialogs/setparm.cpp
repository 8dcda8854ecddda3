/*
 * Shows the drawing parameters for editing. They are read before the controls are first filled,
 * move between controls and `values_` through DoDataExchange, and are normalized and stored on OK.
 * Closing the scale or unit list replaces the height with the one calculated for that choice.
 */
#include "text/tools/settings/dialogs/setparm.h"

#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"

namespace text {

// The order of the code standards matters, because the selected index is what gets stored. Scale
// and unit also accept typed text.
const DialogTemplate setparm::kTemplate{
    110,
    L"绘图参数设置",
    {
        {IDC_STATIC, ControlKind::Static, L"图纸比例:"},
        {kScale, ControlKind::ComboBox, L"", CBS_DROPDOWN,
         {L"1:100", L"1:200", L"1:500", L"1:1000", L"1:2000", L"1:3000", L"1:4000", L"1:5000",
          L"1:6000", L"1:8000", L"1:10000", L"1:20000", L"1:50000", L"1:100000", L"1:200000"}},
        {IDC_STATIC, ControlKind::Static, L"字体高度:"},
        {kHeight, ControlKind::Edit},
        {IDC_STATIC, ControlKind::Static, L"绘图单位:"},
        {kUnit, ControlKind::ComboBox, L"", CBS_DROPDOWN, {L"米", L"毫米"}},
        {IDC_STATIC, ControlKind::Static, L"代码标准:"},
        {kCodeType, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST,
         {L"用地分类标准2011", L"用地分类标准1990", L"镇规划标准2007"}},
        {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消(&C)"},
    }};

const MessageMap& setparm::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kScale, &setparm::OnCloseUpScale),
      onEvent(Event::CloseUp, kUnit, &setparm::OnCloseUpUnit),
  };
  return map;
}

void setparm::DoDataExchange(CDataExchange* pDX) {
  DDX_CBString(pDX, kScale, values_.scale);
  DDX_Text(pDX, kHeight, values_.height);
  DDX_CBString(pDX, kUnit, values_.unit);
  DDX_CBIndex(pDX, kCodeType, values_.codeType);
}

BOOL setparm::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  // Must precede the base call, which fills the controls from `values_`.
  values_ = readDrawingParameters();
  return CDialog::OnInitDialog();
}

void setparm::takeListEntry(int list, CString& member) {
  // Takes in edits to the other controls first; the final UpdateData(FALSE) would otherwise
  // overwrite them with old values.
  UpdateData(TRUE);
  auto* box = static_cast<CComboBox*>(GetDlgItem(list));
  const int selected = box ? box->GetCurSel() : CB_ERR;
  if (selected == CB_ERR) return;
  // `member` refers into `values_`, so the height below already uses the new entry.
  box->GetLBText(selected, member);
  values_.height = heightForScale(values_.scale, values_.unit);
  UpdateData(FALSE);
}

void setparm::OnOK() {
  UpdateData(TRUE);
  const DrawingParameters stored = normalizedParameters(values_);
  if (!storeDrawingParameters(stored)) return;
  values_ = stored;
  EndDialog(IDOK);
}

}  // namespace text
