/*
 * Collects the values of a styled line and starts the operations that use them. A press of an
 * operation button takes the typed values into the members where the operation needs them, records
 * the operation and sends the command; style(), showStyle() and setBandWidth() then carry values
 * out of and into the open dialog. Texts and numbers live in members that UpdateData moves to and
 * from the controls, while the two colours live only in their boxes. Showing, finding and closing
 * the dialog all go through the one instance behind keptDialog().
 */
#include "building/drafting/dialogs/mk_pxaline.h"

#include "building/common/dialog_placement.h"
#include "building/drafting/dialogs/pxa_line_sel.h"
#include "host/base/format.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/kept_dialog.h"
#include "plandb/helpers/registration.h"

namespace building {

namespace {

constexpr int kLineDialogWidthUnits = 180, kLineDialogHeightUnits = 200;
// The smaller limit is for the band width alone; the other five numbers share the larger one.
constexpr double kMostLength = 100000, kMostWidth = 10000;
// The defaults of the colour boxes: green and white, the host list's fifth and ninth entries
// counted with its by-layer and by-block entries.
constexpr int kDefaultFillIndex = 3, kDefaultShadowIndex = 7;

// One row supplies a button's caption, its message row and the operation that pressed() records,
// so these cannot drift apart.
struct OperationButton {
  int id;
  const wchar_t* caption;
  CMkPxaline::Operation operation;
  // True when the controls must be read and pass their range check before the operation starts.
  bool readsValues;
};
// Asking for the band width reads the values too, because setBandWidth() rewrites the boxes from
// the members and would otherwise drop what was just typed. Reading a style back and turning lines
// into polylines skip the read, so a number out of range does not block them.
constexpr OperationButton kOperationButtons[] = {
    {CMkPxaline::kDraw, L"绘线", CMkPxaline::kDrawLines, true},
    {CMkPxaline::kFromCurves, L"选曲线", CMkPxaline::kCurvesToLines, true},
    {CMkPxaline::kRestyle, L"修改", CMkPxaline::kRestyleLines, true},
    {CMkPxaline::kReadBack, L"获取", CMkPxaline::kReadStyle, false},
    {CMkPxaline::kAskWidth, L"..", CMkPxaline::kAskBandWidth, true},
    {CMkPxaline::kExplode, L"转单线", CMkPxaline::kLinesToPolylines, false},
};

// The local static is built on first use and gives all callers the same dialog holder.
plandb::KeptDialog<CMkPxaline>& keptDialog() {
  static plandb::KeptDialog<CMkPxaline> kept;
  return kept;
}

// The caption stays empty because the data exchange or the colour setup fills these controls
// later.
ControlTemplate labelled(int id, ControlKind kind, DWORD style = 0,
                         std::vector<CString> items = {}) {
  return {id, kind, L"", style, std::move(items)};
}

// Each label stands directly before the control it names.
std::vector<ControlTemplate> styledLineControls() {
  std::vector<ControlTemplate> controls{
      {IDC_STATIC, ControlKind::Static, L"填充显示:"},
      labelled(CMkPxaline::kFill, ControlKind::ComboBox, CBS_DROPDOWN, {L"空心", L"实心"}),
      {IDC_STATIC, ControlKind::Static, L"箭头式样:"},
      labelled(CMkPxaline::kArrowStyle, ControlKind::ComboBox, CBS_DROPDOWN,
               {L"0", L"1", L"2", L"3", L"4", L"5", L"6"}),
      {IDC_STATIC, ControlKind::Static, L"阴影显示:"},
      labelled(CMkPxaline::kShadow, ControlKind::ComboBox, CBS_DROPDOWN, {L"隐藏", L"显示"}),
      {IDC_STATIC, ControlKind::Static, L"边线显示:"},
      labelled(CMkPxaline::kEdge, ControlKind::ComboBox, CBS_DROPDOWN, {L"隐藏", L"显示"}),
      {IDC_STATIC, ControlKind::Static, L"填充颜色:"},
      labelled(CMkPxaline::kFillColour, ControlKind::ComboBox, CBS_DROPDOWNLIST),
      {IDC_STATIC, ControlKind::Static, L"阴影颜色:"},
      labelled(CMkPxaline::kShadowColour, ControlKind::ComboBox, CBS_DROPDOWNLIST),
      {IDC_STATIC, ControlKind::Static, L"长段参数:"},
      labelled(CMkPxaline::kLong, ControlKind::Edit),
      {IDC_STATIC, ControlKind::Static, L"间隔参数:"},
      labelled(CMkPxaline::kGap, ControlKind::Edit),
      {IDC_STATIC, ControlKind::Static, L"短段参数:"},
      labelled(CMkPxaline::kShort, ControlKind::Edit),
      {IDC_STATIC, ControlKind::Static, L"实体宽度:"},
      labelled(CMkPxaline::kWidth, ControlKind::Edit),
      {CMkPxaline::kAskWidth, ControlKind::Button, L".."},
      {IDC_STATIC, ControlKind::Static, L"线宽参数:"},
      labelled(CMkPxaline::kLineWidth, ControlKind::Edit),
      {IDC_STATIC, ControlKind::Static, L"阴影参数:"},
      labelled(CMkPxaline::kShadowLength, ControlKind::Edit),
      {IDC_STATIC, ControlKind::Static, L"线段类型:"},
      labelled(CMkPxaline::kType, ControlKind::ComboBox, CBS_DROPDOWNLIST,
               {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}),
      {IDC_STATIC, ControlKind::Static, L"箭头显示:"},
      labelled(CMkPxaline::kArrowsShown, ControlKind::ComboBox, CBS_DROPDOWN,
               {L"0", L"1", L"2", L"3"}),
  };
  // The band-width button already stands beside its edit box above, so it is left out here to keep
  // its id from occurring twice.
  for (const OperationButton& b : kOperationButtons)
    if (b.id != CMkPxaline::kAskWidth) controls.push_back({b.id, ControlKind::Button, b.caption});
  controls.push_back({CMkPxaline::kSamples, ControlKind::Button, L"样例"});
  return controls;
}

// The check directly follows the exchange of the same control, so that a refusal points the user
// to that control. Both limits are themselves accepted.
void exchangeLength(CDataExchange* pDX, int id, double& value, double most) {
  DDX_Text(pDX, id, value);
  DDV_MinMaxDouble(pDX, value, 0, most);
}

// The packed value carries its colour method in the top byte, so true colours and the foreground
// colour both pass through here.
AcCmColor colourOf(DWORD packed) {
  AcCmColor colour;
  colour.setColor(packed);
  return colour;
}

AcCmColor indexColour(int index) {
  AcCmColor colour;
  colour.setColorIndex(static_cast<std::int16_t>(index));
  return colour;
}

// Always a true colour, an index colour turned into its red, green and blue.
DWORD boxColour(const CAcUiTrueColorComboBox& box) {
  // Index 3, pure green, comes out as 0xC200FF00.
  const AcCmColor colour = box.getColor();
  return trueColour(colour.red(), colour.green(), colour.blue());
}

// The colour's entry, added to the recent colours when missing, or the first entry.
void showColour(CAcUiTrueColorComboBox& box, DWORD packed) {
  const int item = box.addColorToMRU(colourOf(packed));
  box.SetCurSel(item >= 0 ? item : 0);
}

CString decimal(int value) { return formatWide(L"%d", value).c_str(); }

}  // namespace

// Built during static initialisation; the button table it reads is constexpr and therefore ready
// by then.
const DialogTemplate CMkPxaline::kTemplate{109, L"绘景观分析线", styledLineControls()};

// These texts match the defaults of StyledLineStyle: fill, shadow and edge 1, arrow style 2, type
// 0 and arrows shown 3.
CMkPxaline::CMkPxaline()
    : CAcUiDialog(kTemplate),
      m_fill(kFillChoices[1]),
      m_arrowStyle(L"2"),
      m_shadow(kShowChoices[1]),
      m_edge(kShowChoices[1]),
      m_type(L"0"),
      m_arrowsShown(L"3") {}

// The map is built once, on the first call, and shared by later dialogs. It therefore holds no
// instance: each handler gets the dialog as an argument.
const MessageMap& CMkPxaline::GetMessageMap() const {
  static const MessageMap map = [] {
    // Answering the keep-focus message with TRUE keeps the keyboard in this modeless dialog
    // instead of letting the drawing window take it.
    MessageMap rows{onMessage(WM_ACAD_KEEPFOCUS, &CMkPxaline::OnACADKeepFocus),
                    onClicked(kSamples, &CMkPxaline::OnSamples)};
    for (const OperationButton& b : kOperationButtons)
      rows.push_back({Event::Clicked, b.id, [](CDialog& d, Notification& n) {
                        // The notification's id tells pressed() which table row to run, so one
                        // handler serves all the operation buttons.
                        static_cast<CMkPxaline&>(d).pressed(n.id);
                      }});
    return rows;
  }();
  return map;
}

// The colour boxes are absent here: UpdateData neither reads nor changes them, and style() and
// showStyle() handle them directly.
void CMkPxaline::DoDataExchange(CDataExchange* pDX) {
  DDX_CBString(pDX, kFill, m_fill);
  DDX_CBString(pDX, kArrowStyle, m_arrowStyle);
  DDX_CBString(pDX, kShadow, m_shadow);
  DDX_CBString(pDX, kEdge, m_edge);
  exchangeLength(pDX, kLong, m_d1, kMostLength);
  exchangeLength(pDX, kGap, m_d2, kMostLength);
  exchangeLength(pDX, kShort, m_d3, kMostLength);
  exchangeLength(pDX, kWidth, m_width, kMostWidth);
  exchangeLength(pDX, kLineWidth, m_lineWidth, kMostLength);
  exchangeLength(pDX, kShadowLength, m_shadowLength, kMostLength);
  DDX_CBString(pDX, kType, m_type);
  DDX_CBString(pDX, kArrowsShown, m_arrowsShown);
}

BOOL CMkPxaline::OnInitDialog() {
  placeModelessWindow(this, kLineDialogWidthUnits, kLineDialogHeightUnits);
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  // The colour members must be attached to their controls before a colour can be set in them.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kFillColour, fillColour_);
  DDX_Control(&bind, kShadowColour, shadowColour_);
  fillColour_.setColor(indexColour(kDefaultFillIndex));
  shadowColour_.setColor(indexColour(kDefaultShadowIndex));
  // The scale starts at 1000, which gives the usual width of 15; a scale of 500 gives 7.5. The
  // width is worked out before UpdateData so that the box shows it.
  int scale = 1000;
  M_GetPageScale(scale);
  m_width = scale * 15.0 / 1000;
  UpdateData(FALSE);
  return TRUE;
}

// Texts and numbers are those of the last successful UpdateData(TRUE), whereas the colours are
// read from the boxes at the moment of the call. A caller that needs freshly typed values must
// have had them taken first, as pressed() does.
StyledLineStyle CMkPxaline::style() const {
  StyledLineStyle s;
  s.fillflg = showFlag(m_fill, kFillChoices);
  s.arwflg = leadingInteger(m_arrowStyle);
  s.sdwflg = showFlag(m_shadow, kShowChoices);
  s.lnflg = showFlag(m_edge, kShowChoices);
  s.fillcolr = boxColour(fillColour_);
  s.shdwcolor = boxColour(shadowColour_);
  s.d1 = m_d1;
  s.d2 = m_d2;
  s.d3 = m_d3;
  s.width = m_width;
  s.lnwid = m_lineWidth;
  s.sdwlen = m_shadowLength;
  s.type = leadingInteger(m_type);
  s.arwtwoflg = leadingInteger(m_arrowsShown);
  return s;
}

// A stored flag other than 0 or 1 shows as the second choice.
void CMkPxaline::showStyle(const StyledLineStyle& s, bool withWidth) {
  m_fill = kFillChoices[s.fillflg == 0 ? 0 : 1];
  m_shadow = kShowChoices[s.sdwflg == 0 ? 0 : 1];
  m_edge = kShowChoices[s.lnflg == 0 ? 0 : 1];
  m_arrowStyle = decimal(s.arwflg);
  m_type = decimal(s.type);
  m_arrowsShown = decimal(s.arwtwoflg);
  m_d1 = s.d1;
  m_d2 = s.d2;
  m_d3 = s.d3;
  // Without the flag the member keeps its width, and the refresh below writes that width back to
  // the box.
  if (withWidth) m_width = s.width;
  m_lineWidth = s.lnwid;
  m_shadowLength = s.sdwlen;
  showColour(fillColour_, s.fillcolr);
  showColour(shadowColour_, s.shdwcolor);
  UpdateData(FALSE);
}

// The refresh covers all exchanged controls, not just the width, so typed values that were not yet
// taken are replaced by the members.
void CMkPxaline::setBandWidth(double width) {
  m_width = width;
  UpdateData(FALSE);
}

// A range refused by the values' check starts nothing.
void CMkPxaline::pressed(int button) {
  for (const OperationButton& b : kOperationButtons) {
    if (b.id != button) continue;
    if (b.readsValues && !UpdateData(TRUE)) return;
    // The operation is recorded before the command is sent, so the command finds the button just
    // pressed and not the one before.
    m_operation = b.operation;
    M_SetMsgToCmd(L"MakePxaLine");
  }
}

// The shown values are taken first, so that the picker's refresh keeps what was typed.
void CMkPxaline::OnSamples() {
  if (!UpdateData(TRUE)) return;
  // The picker is modal and writes into this dialog through the pointer, so the dialog must
  // outlive DoModal.
  CPxaLineSel picker(this);
  picker.DoModal();
}

void M_ShowMkPxalineDlg() { keptDialog().show(); }

CMkPxaline* styledLineDialog() { return keptDialog().open(); }

// The result is 0 only when a dialog is open and its window refuses to be destroyed.
int M_DestroyMkPxalineDlg() {
  CMkPxaline* dialog = styledLineDialog();
  return !dialog || dialog->DestroyWindow() ? 1 : 0;
}

}  // namespace building
