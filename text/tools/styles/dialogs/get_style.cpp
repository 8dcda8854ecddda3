/*
 * Fills one list with TrueType families and style names, and on OK turns the chosen name into the
 * current text style. The choice travels through the kChosen label: OnInitDialog sets it to the
 * current style, a selection overwrites it, and OnOK reads it back, not the list.
 */
#include "text/tools/styles/dialogs/get_style.h"

#include "host/db/hostappservices.h"
#include "host/rx/print.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/registration.h"
#include "text/tools/styles/font_names.h"
#include "text/tools/styles/style_maker.h"

namespace text {

const DialogTemplate cGetStyle::kTemplate{
    101,
    L"字体设置",
    {
        {IDC_STATIC, ControlKind::Static, L"选择字体："},
        {kNames, ControlKind::ListBox, L"", LBS_SORT},
        {kChosen, ControlKind::Static},
        {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消(&C)"},
    }};

const MessageMap& cGetStyle::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::SelChange, kNames, &cGetStyle::OnSelChangeNames)};
  return map;
}

void cGetStyle::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kChosen, chosen_);
  DDX_Control(pDX, kNames, names_);
}

void cGetStyle::addName(const CString& name) {
  if (names_.FindStringExact(-1, name) == LB_ERR) names_.AddString(name);
}

BOOL cGetStyle::OnInitDialog() {
  // The base call runs DoDataExchange, which binds names_ and chosen_; they cannot be used before
  // it.
  CDialog::OnInitDialog();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  names_.ResetContent();
  for (const CString& family : chineseTrueTypeFamilies()) addName(family);
  for (const CString& style : textStyleNames(db)) addName(style);
  // OK without a selection therefore applies the current style's name.
  chosen_.SetWindowText(currentTextStyleName(db));
  for (const CString& style : offeredSingleLineStyles()) addName(style);
  SetIcon(M_GetPxaIcon(), FALSE);
  return TRUE;
}

void cGetStyle::OnSelChangeNames() {
  const int selected = names_.GetCurSel();
  if (selected == LB_ERR) return;
  CString name;
  names_.GetText(selected, name);
  chosen_.SetWindowText(name);
}

void cGetStyle::OnOK() {
  const CString name = chosen_.GetWindowText();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // The style has to exist before it can be made current, as the name may be just a font family or
  // an offered style.
  ensureTextStyle(db, name, findSingleLineStyle(name, true), kChooserPitchAndFamily);
  if (makeTextStyleCurrent(db, name))
    acutPrintf(L"\n当前字型是:%s", name.GetString());
  else
    acutPrintf(L"\n字型设置失败.");
  // TEXTSIZE is set and the dialog closed even when the style could not be made current.
  double height = 0;
  M_GetTextHgt(height);
  M_SetSysVar(L"TEXTSIZE", height);
  EndDialog(IDOK);
}

}  // namespace text
