/*
 * Edits one layer row in a modal dialog, with the colour held apart from the text fields. The
 * caller's packed colour is copied to a working value when the dialog opens, the colour button
 * changes that copy, and OK writes it back with the texts. Cancel therefore leaves the caller's
 * colour as it was.
 */
#include "layer/layers/dialogs/add_lay_prm.h"

#include "host/win/color_chooser.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "layer/layers/layer_table.h"

namespace layer {

// The linetype box is CBS_DROPDOWN, so a name outside the four offered can be typed as well.
const DialogTemplate CAddLayPrm::kTemplate{
    118,
    L"添加图层",
    {
        {IDC_STATIC, ControlKind::Static, L"图层ID:"},
        {kKey, ControlKind::Edit},
        {IDC_STATIC, ControlKind::Static, L"图层名:"},
        {kName, ControlKind::Edit},
        {IDC_STATIC, ControlKind::Static, L"颜色号:"},
        {kColour, ControlKind::ColorButton, L"颜色"},
        {IDC_STATIC, ControlKind::Static, L"线　型:"},
        {kLinetype,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWN | CBS_SORT,
         {L"DASHDOT", L"DIVIDE", L"HIDDEN", L"CONTINUOUS"}},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CAddLayPrm::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  // The button must be bound before showColour paints it.
  DDX_Control(&bind, kColour, colourButton_);
  chosen_ = m_colour;
  showColour();
  return CDialog::OnInitDialog();
}

void CAddLayPrm::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kKey, m_key);
  DDX_Text(pDX, kName, m_name);
  DDX_CBString(pDX, kLinetype, m_linetype);
}

void CAddLayPrm::OnOK() {
  UpdateData(TRUE);
  m_colour = chosen_;
  EndDialog(IDOK);
}

const MessageMap& CAddLayPrm::GetMessageMap() const {
  static const MessageMap map = {onClicked(kColour, &CAddLayPrm::OnColour)};
  return map;
}

// The host's colour chooser stands in for a colour combo: an index or a true colour.
void CAddLayPrm::OnColour() {
  ColorChoice choice;
  // The top byte tells the kinds apart: 0xC2 is a true colour with red, green and blue below it,
  // and any other value is read as an index in the low byte. So 0xC2FF8000 gives 255, 128, 0.
  choice.isTrueColor = (chosen_ >> 24) == 0xC2;
  choice.index = choice.isTrueColor ? 7 : int(chosen_ & 0xFF);
  choice.rgb = RGB(int((chosen_ >> 16) & 0xFF), int((chosen_ >> 8) & 0xFF), int(chosen_ & 0xFF));
  if (!chooseColor(choice)) return;
  // The bytes are packed one by one because a COLORREF keeps red in its low byte, while the packed
  // form keeps blue there. Index 1 becomes 0xC3000001.
  chosen_ = choice.isTrueColor ? 0xC2000000 | (DWORD(GetRValue(choice.rgb)) << 16) |
                                     (DWORD(GetGValue(choice.rgb)) << 8) | GetBValue(choice.rgb)
                               : 0xC3000000 | DWORD(choice.index & 0xFF);
  showColour();
}

void CAddLayPrm::showColour() {
  colourButton_.SetColor(colourCellRgb(chosen_));
  colourButton_.SetWindowText(formatColourText(chosen_));
}

}  // namespace layer
