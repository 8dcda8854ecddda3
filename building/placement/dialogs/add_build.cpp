/*
 * Runs the modeless window in which the user sets the values of new buildings and starts the
 * drawing actions. Opening it loads the remembered values into the controls. A button press checks
 * and takes the values where its action needs them, stores the action number and sends a command,
 * which then reads both back from the dialog. Closing it saves whatever the controls still hold
 * for the next opening. The three colours travel outside the normal data exchange, so each path
 * that reads or shows values handles them separately.
 */
#include "building/placement/dialogs/add_build.h"

#include <cwchar>

#include "building/common/dialog_placement.h"
#include "host/win/controls_list.h"
#include "host/win/controls_range.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/kept_dialog.h"
#include "plandb/helpers/registration.h"

namespace building {

namespace {

constexpr int kWidthUnits = 127, kHeightUnits = 172;
// Limits the spin arrows only; a typed floor count is checked against kFewestFloors and
// kMostFloors in DoDataExchange.
constexpr int kSpinLowest = 1, kSpinHighest = 100;
// The elevation limit applies in both directions, -10000 to 10000, while floor height and stilt
// height start at 0.
constexpr double kElevationLimit = 10000, kHeightLimit = 1000;

plandb::KeptDialog<CAddBuild>& keptDialog() {
  static plandb::KeptDialog<CAddBuild> kept;
  return kept;
}

ControlTemplate label(const wchar_t* text) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {LayoutHint::kNewRow}};
}
ControlTemplate edit(int id, int width = 12) {
  return {id, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, width}};
}
ControlTemplate colourBox(int id) {
  return {id, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow, 12}};
}
ControlTemplate button(int id, const wchar_t* text, LayoutHint::Place place) {
  return {id, ControlKind::Button, text, 0, {}, {place}};
}

// The buttons with their pictures, tooltips and actions, in the order of m_buttons.
struct ButtonRow {
  int id, bitmap;
  const wchar_t* tooltip;
};
// Row i belongs to m_buttons[i], and the loops over both count to a literal 6. A new row needs a
// larger m_buttons and both loops changed.
constexpr ButtonRow kButtonRows[] = {
    {CAddBuild::kTraceButton, 109, L"描绘建筑边界线"},
    {CAddBuild::kSelectButton, 110, L"选择多段线绘建筑"},
    {CAddBuild::kPointButton, 111, L"点选取边界线绘建筑"},
    {CAddBuild::kTakeButton, 114, L"从建筑实体中获取参数"},
    {CAddBuild::kGiveButton, 108, L"用当前参数修改建筑"},
    {CAddBuild::kOrderButton, 126, L"按次序选边界线绘建筑"},
};

// A number typed into an edit, when the whole text reads as one.
template <class T>
bool readNumber(const CString& text, T& value) {
  wchar_t* end = nullptr;
  const double v = std::wcstod(text.GetString(), &end);
  // Parsing must consume the text to its end: "12" gives 12, but "12m" stops at the m and is
  // refused, leaving value as it was.
  if (text.IsEmpty() || end == text.GetString() || *end != 0) return false;
  // For an int the fraction is cut off, so "3.7" gives 3.
  value = static_cast<T>(v);
  return true;
}

}  // namespace

// The position of a building type in its list is the number stored in budType, so 住宅 is 0 and 商业
// is 1. Reordering the list would change what stored numbers mean, including the housing test in
// CreateBuilding.
const DialogTemplate CAddBuild::kTemplate{
    101,
    L"绘建筑",
    {
        {IDC_STATIC, ControlKind::GroupBox, L""},
        label(L"建筑类型:"),
        {kBudType,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWNLIST,
         {L"住宅", L"商业", L"办公", L"文化", L"体育", L"医疗", L"学校", L"工业", L"仓储", L"站场",
          L"车库", L"市政", L"不算面积", L"其它"},
         {LayoutHint::kSameRow, 12}},
        label(L"填充色1:"),
        colourBox(kFillColor1),
        label(L"填充色2:"),
        colourBox(kFillColor2),
        label(L"阴影颜色:"),
        colourBox(kShadowColor),
        label(L"建筑层数:"),
        edit(kFloors, 9),
        {kFloorsSpin, ControlKind::Spin, L"", 0, {}, {LayoutHint::kSameRow}},
        label(L"建筑标高:"),
        edit(kElevation),
        label(L"建筑层高:"),
        edit(kFloorHeight),
        label(L"底层架空:"),
        edit(kStiltHeight, 6),
        {kExisting, ControlKind::CheckBox, L"现状", 0, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::GroupBox, L"", 0, {}, {LayoutHint::kNewRow}},
        button(kTakeButton, L"获取", LayoutHint::kNewRow),
        button(kGiveButton, L"修改", LayoutHint::kSameRow),
        button(kOrderButton, L"按次", LayoutHint::kSameRow),
        {kTraceButton, ControlKind::Button, L"描边", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        button(kSelectButton, L"选物", LayoutHint::kSameRow),
        button(kPointButton, L"点选", LayoutHint::kSameRow),
    }};

CAddBuild::CAddBuild() : CAcUiDialog(kTemplate) {}

const MessageMap& CAddBuild::GetMessageMap() const {
  // The trace button has no entry because its id is IDOK, so a click on it arrives at OnOK, as
  // Enter does.
  static const MessageMap map = {
      onClicked(kSelectButton, &CAddBuild::OnAction<kSelectedPolylines>),
      onClicked(kPointButton, &CAddBuild::OnAction<kPickedPoint>),
      onClicked(kTakeButton, &CAddBuild::OnAction<kTakeValues>),
      onClicked(kGiveButton, &CAddBuild::OnAction<kGiveValues>),
      onClicked(kOrderButton, &CAddBuild::OnAction<kCurvesInOrder>),
      onMessage(WM_ACAD_KEEPFOCUS, &CAddBuild::OnACADKeepFocus),
  };
  return map;
}

BOOL CAddBuild::OnInitDialog() {
  placeModelessWindow(this, kWidthUnits, kHeightUnits);
  // The base call runs the first data exchange, which attaches the picture buttons and colour
  // boxes to their controls; the code below relies on that.
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  for (int i = 0; i < 6; ++i) {
    CString name;
    name.Format(L"%d", kButtonRows[i].bitmap);
    m_buttons[i].SetBitmaps(buttonPicture(kButtonRows[i].bitmap), name);
    m_buttons[i].SetTooltipText(kButtonRows[i].tooltip);
  }
  auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kFloorsSpin));
  spin->SetBuddy(GetDlgItem(kFloors));
  spin->SetRange32(kSpinLowest, kSpinHighest);
  // Replaces the values of the new dialog with those saved by the last close, then shows them.
  m_values = placementMemory().values;
  showValues();
  plandb::tellDamage(ReadBuildDefaults(m_defaults));
  // settings() puts m_textHeight over the default text height, so the two have to start out equal.
  m_textHeight = m_defaults.textHeight;
  return TRUE;
}

// Runs in both directions, with each range check directly after the transfer of its own control,
// because a failed check sends the focus back to the control exchanged last. A failure ends the
// exchange, with the fields before it already stored in m_values.
void CAddBuild::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kFillColor1, m_fillBox1);
  DDX_Control(pDX, kFillColor2, m_fillBox2);
  DDX_Control(pDX, kShadowColor, m_shadowBox);
  for (int i = 0; i < 6; ++i) DDX_Control(pDX, kButtonRows[i].id, m_buttons[i]);
  DDX_CBIndex(pDX, kBudType, m_values.budType);
  DDX_Text(pDX, kFloors, m_values.floors);
  DDV_MinMaxInt(pDX, m_values.floors, kFewestFloors, kMostFloors);
  DDX_Text(pDX, kElevation, m_values.elevation);
  DDV_MinMaxDouble(pDX, m_values.elevation, -kElevationLimit, kElevationLimit);
  DDX_Text(pDX, kFloorHeight, m_values.floorHeight);
  DDV_MinMaxDouble(pDX, m_values.floorHeight, 0, kHeightLimit);
  DDX_Text(pDX, kStiltHeight, m_values.stiltHeight);
  DDV_MinMaxDouble(pDX, m_values.stiltHeight, 0, kHeightLimit);
  DDX_Check(pDX, kExisting, m_isExisting);
}

bool CAddBuild::takeValues() {
  // False when a range check fails; the colours are then not read.
  if (!UpdateData(TRUE)) return false;
  ReadComboColors();
  return true;
}

void CAddBuild::showValues() {
  UpdateData(FALSE);
  SelectComboColor(m_fillBox1, m_values.fillColor1);
  SelectComboColor(m_fillBox2, m_values.fillColor2);
  SelectComboColor(m_shadowBox, m_values.shadowColor);
}

void CAddBuild::ReadComboColors() {
  m_values.fillColor1 = comboColor(m_fillBox1);
  m_values.fillColor2 = comboColor(m_fillBox2);
  m_values.shadowColor = comboColor(m_shadowBox);
}

// Returns a copy of the values as last taken, without reading the controls again. A command that
// loops over many outlines therefore keeps the same values throughout.
BuildingSettings CAddBuild::settings() const {
  BuildingSettings s{m_values, m_isExisting, m_defaults};
  s.defaults.textHeight = m_textHeight;
  return s;
}

// The action is a template argument so that each button gets a handler without parameters, as the
// message map needs.
template <int Action>
void CAddBuild::OnAction() {
  // The drawing actions take the values first and run only with values in range; 获取 and 修改
  // go at once (修改 takes them when it runs).
  if (Action != kTakeValues && Action != kGiveValues && !takeValues()) return;
  post(Action);
}

void CAddBuild::OnOK() { OnAction<kTraceOutlines>(); }

void CAddBuild::OnCancel() { CloseAddBuild(); }

void CAddBuild::post(int action) {
  // Stored before the command is sent, because M_AddBudParm picks its work from m_action.
  m_action = action;
  M_SetMsgToCmd(L"M_AddBudParm");
}

// Closing must not be held up by a range message, so this goes around UpdateData. A field that
// does not read as a number keeps its earlier value, and numbers out of range are stored as typed.
void CAddBuild::takeValuesQuietly() {
  PlacementValues& v = m_values;
  v.budType = static_cast<CComboBox*>(GetDlgItem(kBudType))->GetCurSel();
  CString text;
  const struct {
    int id;
    double* value;
  } reals[] = {{kElevation, &v.elevation},
               {kFloorHeight, &v.floorHeight},
               {kStiltHeight, &v.stiltHeight}};
  for (const auto& r : reals)
    if (GetDlgItemText(r.id, text) >= 0) readNumber(text, *r.value);
  GetDlgItemText(kFloors, text);
  readNumber(text, v.floors);
  ReadComboColors();
}

BOOL CAddBuild::DestroyWindow() {
  // Without an open window there are no controls to read, so a repeated call saves nothing.
  if (isOpen()) {
    // Has to run before the base call, which destroys the controls being read.
    takeValuesQuietly();
    placementMemory().values = m_values;
  }
  return CAcUiDialog::DestroyWindow();
}

void SelectComboColor(CAcUiTrueColorComboBox& box, Adesk::UInt32 rgb) {
  AcCmColor colour;
  // Red is the lowest byte: 10658187 unpacks to red 139, green 161 and blue 162.
  colour.setRGB(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
  box.setColor(colour);
}

Adesk::UInt32 comboColor(const CAcUiTrueColorComboBox& box) {
  const AcCmColor colour = box.getColor();
  return packedRgb(colour.red(), colour.green(), colour.blue());
}

CAddBuild* placementDialog() { return keptDialog().open(); }

void ShowAddBuild() { keptDialog().show(); }

int CloseAddBuild() {
  // The object stays until the next opening: Esc closes the dialog from its own handler.
  CAddBuild* dialog = placementDialog();
  return !dialog || dialog->DestroyWindow() ? 1 : 0;
}

}  // namespace building
