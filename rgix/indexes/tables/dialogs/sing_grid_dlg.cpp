/*
 * Shows the properties of a cell and hands back the edited values together with flags for the
 * controls the user touched. The caller fills the values before the dialog opens; OnInitDialog
 * selects them in the combo boxes unless m_bSkipInit is set, and OnOK collects them. The flags are
 * raised by the control events in the message map and matter because OnOK writes every value,
 * touched or not.
 */
#include "rgix/indexes/tables/dialogs/sing_grid_dlg.h"

#include <algorithm>

#include "host/win/data_exchange.h"
#include "rgix/indexes/tables/text_style_list.h"

namespace rgix {
namespace {

// m_nAlign is a position in this list, so the order must stay: 4 is 正中, the centre.
const wchar_t* const kAlignments[] = {L"左上", L"中上", L"右上", L"左中", L"正中",
                                      L"右中", L"左下", L"中下", L"右下"};
// Position 0 hides the line and 1 shows it, the same numbers m_nBottomLine and m_nRightLine hold.
const wchar_t* const kLineStates[] = {L"隐藏", L"显示"};

}  // namespace

const DialogTemplate CSingGrid::kTemplate{
    118,
    L"单元格修改",
    {
        {kText, ControlKind::Edit, L"", ES_MULTILINE},
        {IDC_STATIC, ControlKind::Static, L"字体样式:"},
        {kStyle, ControlKind::ComboBox, L"", CBS_DROPDOWN},
        {IDC_STATIC, ControlKind::Static, L"文字高度:"},
        {kHeight, ControlKind::Edit},
        {IDC_STATIC, ControlKind::Static, L"对齐方式:"},
        {kAlign, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
        {IDC_STATIC, ControlKind::Static, L"文字颜色:"},
        {kColor, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
        {IDC_STATIC, ControlKind::Static, L"底 边 线:"},
        {kBottomLine, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
        {IDC_STATIC, ControlKind::Static, L"右 边 线:"},
        {kRightLine, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CSingGrid::OnInitDialog() {
  BOOL shown = CDialog::OnInitDialog();
  // The boxes are bound by DoDataExchange, which the base call above runs, so they can be filled
  // only after it.
  style_.ResetContent();
  for (const TextStyleEntry& style : textStyleList()) style_.AddString(style.name);
  align_.ResetContent();
  for (const wchar_t* text : kAlignments) align_.AddString(text);
  for (CComboBox* box : {&bottomLine_, &rightLine_}) {
    box->ResetContent();
    for (const wchar_t* text : kLineStates) box->AddString(text);
  }
  if (!m_bSkipInit) {
    AcCmColor color;
    color.setColorIndex(static_cast<std::int16_t>(m_nColor));
    color_.setColor(color);
    rightLine_.SetCurSel(m_nRightLine);
    bottomLine_.SetCurSel(m_nBottomLine);
    align_.SetCurSel(m_nAlign);
    // Set as text, not as a selection, so a name missing from the list still appears.
    style_.SetWindowText(m_strStyle);
  }
  return shown;
}

void CSingGrid::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kStyle, style_);
  DDX_Control(pDX, kAlign, align_);
  DDX_Control(pDX, kColor, color_);
  DDX_Control(pDX, kBottomLine, bottomLine_);
  DDX_Control(pDX, kRightLine, rightLine_);
  DDX_Text(pDX, kText, m_strText);
  DDX_Text(pDX, kHeight, m_dHeight);
  DDV_MinMaxDouble(pDX, m_dHeight, 0, 100000);
}

void CSingGrid::OnOK() {
  // A value that fails the exchange or the range check keeps the dialog open.
  if (!UpdateData(TRUE)) return;
  m_strStyle = style_.GetWindowText();
  m_nAlign = align_.GetCurSel();
  // GetCurSel gives -1 with nothing selected; both lines then become 0, hidden, while m_nAlign
  // keeps the -1.
  m_nBottomLine = std::max(bottomLine_.GetCurSel(), 0);
  m_nRightLine = std::max(rightLine_.GetCurSel(), 0);
  m_nColor = color_.getColor().colorIndex();
  EndDialog(IDOK);
}

void CSingGrid::OnBottomLineClosed() {
  // Closing the list counts as touching, even when the selection has not changed.
  m_bBottomLine = true;
  m_nBottomLine = std::max(bottomLine_.GetCurSel(), 0);
}

void CSingGrid::OnRightLineClosed() {
  m_bRightLine = true;
  m_nRightLine = std::max(rightLine_.GetCurSel(), 0);
}

const MessageMap& CSingGrid::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::Changed, kText, &CSingGrid::OnTextChanged),
      onEvent(Event::Changed, kHeight, &CSingGrid::OnHeightChanged),
      onEvent(Event::CloseUp, kStyle, &CSingGrid::OnStyleClosed),
      onEvent(Event::CloseUp, kAlign, &CSingGrid::OnAlignClosed),
      onEvent(Event::CloseUp, kColor, &CSingGrid::OnColorClosed),
      onEvent(Event::CloseUp, kBottomLine, &CSingGrid::OnBottomLineClosed),
      onEvent(Event::CloseUp, kRightLine, &CSingGrid::OnRightLineClosed),
  };
  return map;
}

}  // namespace rgix
