/*
 * Runs the green-region window and moves its settings between the controls, the members and the
 * remembered style. Opening shows the kept style, a button press reads the controls, records a
 * mode and sends the command, and closing stores the settings again. One button table yields the
 * controls, the message rows and the pictures. The two colours live only in their combo boxes, so
 * these must be bound before a style is shown or read.
 */
#include "text/landscape/green_regions/dialogs/mk_green_reg.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/registration.h"
#include "text/common/module_resources.h"
#include "text/landscape/green_regions/green_region_window.h"
#include "text/landscape/green_regions/green_regions_memory.h"

namespace text {
namespace {

// Dialog units, turned into pixels when the window opens.
constexpr int kWidthUnits = 116, kHeightUnits = 201;
constexpr double kMostScale = 1000000, kMostAngle = 100000;
constexpr COLORREF kTransparentGrey = RGB(192, 192, 192);

// One row per picture button. A row's index is also the button's index in buttons_, which has room
// for six, so a further row needs a larger array there.
struct ModeButton {
  int id;
  const wchar_t* caption;
  CMkGreenReg::Mode mode;
  UINT bitmap;
  const wchar_t* tooltip;
};
// In the window's order, left to right and top to bottom.
constexpr ModeButton kModeButtons[] = {
    {CMkGreenReg::kGet, L"获取", CMkGreenReg::kGetSettings, 114, L"从绿地实体中获取参数"},
    {CMkGreenReg::kModify, L"修改", CMkGreenReg::kApplySettings, 119, L"用当前参数修改绿地"},
    {CMkGreenReg::kInOrder, L"按次", CMkGreenReg::kByCurves, 118, L"按次选边获取边界线"},
    {CMkGreenReg::kTrace, L"描边", CMkGreenReg::kByTrace, 115, L"描边界线绘绿地"},
    {CMkGreenReg::kSelect, L"选物", CMkGreenReg::kByPolylines, 116, L"选择多段线绘绿地"},
    {CMkGreenReg::kPoint, L"点选", CMkGreenReg::kByPoint, 117, L"点选获取边界线绘绿地"},
};

std::vector<ControlTemplate> windowControls() {
  std::vector<ControlTemplate> controls{
      {IDC_STATIC, ControlKind::GroupBox, L""},
      {CMkGreenReg::kShowBorder, ControlKind::CheckBox, L"显示边框"},
      {CMkGreenReg::kShowPattern, ControlKind::CheckBox, L"显示图案"},
      {CMkGreenReg::kShowGradient, ControlKind::CheckBox, L"显示渐变"},
      {IDC_STATIC, ControlKind::GroupBox, L""},
      {IDC_STATIC, ControlKind::Static, L"图案名称:"},
      {CMkGreenReg::kPattern, ControlKind::Edit, L"", ES_READONLY},
      {IDC_STATIC, ControlKind::Static, L"图案比例:"},
      {CMkGreenReg::kPatternScale, ControlKind::Edit},
      {IDC_STATIC, ControlKind::Static, L"图案角度:"},
      {CMkGreenReg::kPatternAngle, ControlKind::Edit},
      {IDC_STATIC, ControlKind::Static, L"起始颜色:"},
      {CMkGreenReg::kStartColour, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
      {IDC_STATIC, ControlKind::Static, L"终止颜色:"},
      {CMkGreenReg::kEndColour, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
      {IDC_STATIC, ControlKind::Static, L"渐变类型:"},
      {CMkGreenReg::kGradient,
       ControlKind::ComboBox,
       L"",
       CBS_DROPDOWNLIST,
       {L"LINEAR", L"CYLINDER", L"INVCYLINDER", L"SPHERICAL", L"INVSPHERICAL", L"HEMISPHERICAL",
        L"INVHEMISPHERICAL", L"CURVED", L"INVCURVED"}},
      {IDC_STATIC, ControlKind::Static, L"渐变角度:"},
      {CMkGreenReg::kGradientAngle, ControlKind::Edit},
      {IDC_STATIC, ControlKind::GroupBox, L""},
  };
  // The buttons come from the same table as their handlers, so an id can't have one without the
  // other.
  for (const ModeButton& b : kModeButtons)
    controls.push_back({b.id, ControlKind::Button, b.caption});
  return controls;
}

AcCmColor colourOf(const Rgb& rgb) {
  AcCmColor colour;
  colour.setRGB(rgb.red, rgb.green, rgb.blue);
  return colour;
}

Rgb rgbOf(const AcCmColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

// The colour's entry; when there is none, the entry it gets among the recent colours; when that
// fails too, entry 0.
void selectColour(CAcUiTrueColorComboBox& box, const Rgb& rgb) {
  int item = box.findItemByColor(colourOf(rgb));
  if (item < 0) item = box.addColorToMRU(colourOf(rgb));
  box.SetCurSel(item >= 0 ? item : 0);
}

}  // namespace

// An unset resource folder stays empty; appending to it would give the relative path "green/".
GreenWindowResources::GreenWindowResources()
    : PxaResourceScope(moduleResourceFolder().IsEmpty() ? CString()
                                                        : moduleResourceFolder() + L"green/") {}

// Built during static initialisation; the button table it reads is constexpr and therefore ready
// by then.
const DialogTemplate CMkGreenReg::kTemplate{132, L"绘制绿地", windowControls()};

CMkGreenReg::CMkGreenReg() : CDialog(kTemplate) {}

const MessageMap& CMkGreenReg::GetMessageMap() const {
  // Built on the first call and shared by all windows of the class, so the handlers capture
  // nothing and get their window as an argument. The downcast holds because this map belongs to
  // CMkGreenReg.
  static const MessageMap map = [] {
    MessageMap rows{onMessage(WM_ACAD_KEEPFOCUS, &CMkGreenReg::OnACADKeepFocus)};
    for (const ModeButton& b : kModeButtons)
      rows.push_back({Event::Clicked, b.id, [](CDialog& d, Notification& n) {
                        static_cast<CMkGreenReg&>(d).pressed(n.id);
                      }});
    return rows;
  }();
  return map;
}

// Each range check directly follows the exchange of its own value. The order matters when one
// refuses: a pattern scale of -1 comes after the angles, pattern and check boxes, which are
// already read, but before the gradient type, which keeps its old value.
void CMkGreenReg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kGradientAngle, m_gradientAngle);
  DDV_MinMaxDouble(pDX, m_gradientAngle, -kMostAngle, kMostAngle);
  DDX_Text(pDX, kPatternAngle, m_patternAngle);
  DDV_MinMaxDouble(pDX, m_patternAngle, -kMostAngle, kMostAngle);
  DDX_Text(pDX, kPattern, m_pattern);
  DDX_Check(pDX, kShowGradient, m_showGradient);
  DDX_Check(pDX, kShowBorder, m_showBorder);
  DDX_Check(pDX, kShowPattern, m_showPattern);
  DDX_Text(pDX, kPatternScale, m_patternScale);
  DDV_MinMaxDouble(pDX, m_patternScale, 0, kMostScale);
  DDX_CBIndex(pDX, kGradient, m_gradient);
}

BOOL CMkGreenReg::OnInitDialog() {
  const CRect size = M_DialogUnitsToPixels(CRect{0, 0, kWidthUnits, kHeightUnits});
  M_MoveWindow(this, size.Width(), size.Height());
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  // The colour boxes are bound here once, not in DoDataExchange, which runs again with each
  // UpdateData.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kStartColour, startColour_);
  DDX_Control(&bind, kEndColour, endColour_);
  for (std::size_t i = 0; i < std::size(kModeButtons); ++i) {
    const ModeButton& b = kModeButtons[i];
    buttons_[i].SubclassDlgItem(UINT(b.id), this);
    buttons_[i].SetBitmaps(b.bitmap, kTransparentGrey, b.bitmap, kTransparentGrey);
    buttons_[i].SetTooltipText(b.tooltip);
    buttons_[i].ActivateTooltip(TRUE);
  }
  GreenRegionStyle& kept = greenRegionsMemory().kept;
  // A scale of 0 means none was chosen yet. The default is the page scale times 0.002, so 1000
  // gives 2 and 500 gives 1; as kept is a reference, the result is remembered at once.
  if (kept.patternScale == 0) {
    int scale = 1000;
    M_GetPageScale(scale);
    kept.patternScale = scale * 2 * 0.001;
  }
  GreenRegionStyle shown = kept;
  // The pattern shown is the window's own, not the remembered one.
  shown.pattern = m_pattern;
  showStyle(shown);
  return TRUE;
}

BOOL CMkGreenReg::DestroyWindow() {
  if (isOpen()) {
    // Must come before the base call, while the controls still exist to be read.
    UpdateData(TRUE);
    GreenRegionStyle kept = style();
    // The pattern is put back to AR-SAND, so one taken over in this window doesn't carry on into
    // the next.
    kept.pattern = L"AR-SAND";
    greenRegionsMemory().kept = kept;
  }
  return CDialog::DestroyWindow();
}

// The window is modeless, so closing goes through CloseMkGreenReg and not through the base
// handler, which ends a modal dialog.
void CMkGreenReg::OnCancel() { CloseMkGreenReg(); }

// Colours are read live from the boxes, but the other values are those of the last exchange.
// Callers that need what was just typed run UpdateData(TRUE) first, as pressed and DestroyWindow
// do.
GreenRegionStyle CMkGreenReg::style() const {
  GreenRegionStyle s;
  ReadGreenRegColors(s.start, s.end);
  s.pattern = m_pattern;
  s.patternScale = m_patternScale;
  s.patternAngle = m_patternAngle;
  s.gradient = m_gradient;
  s.gradientAngle = m_gradientAngle;
  s.showBorder = m_showBorder;
  s.showGradient = m_showGradient;
  s.showPattern = m_showPattern;
  return s;
}

void CMkGreenReg::showStyle(const GreenRegionStyle& s) {
  selectColour(startColour_, s.start);
  selectColour(endColour_, s.end);
  m_pattern = s.pattern;
  m_patternScale = s.patternScale;
  m_patternAngle = s.patternAngle;
  m_gradient = s.gradient;
  m_gradientAngle = s.gradientAngle;
  m_showBorder = s.showBorder;
  m_showGradient = s.showGradient;
  m_showPattern = s.showPattern;
  // Comes last because it copies the members set above into the controls.
  UpdateData(FALSE);
}

void CMkGreenReg::ReadGreenRegColors(Rgb& start, Rgb& end) const {
  start = rgbOf(startColour_.getColor());
  end = rgbOf(endColour_.getColor());
}

const CButtonST& CMkGreenReg::button(int id) const {
  for (std::size_t i = 0; i < std::size(kModeButtons); ++i)
    if (kModeButtons[i].id == id) return buttons_[i];
  // An unknown id gets the first button, so the reference is valid in any case.
  return buttons_[0];
}

// A value the check refuses keeps what was read before it; the button goes on.
void CMkGreenReg::pressed(int id) {
  for (const ModeButton& b : kModeButtons) {
    if (b.id != id) continue;
    UpdateData(TRUE);
    // Set before the command is sent, because PxaGreenReg chooses its work by this value.
    m_mode = b.mode;
    M_SetMsgToCmd(L"PxaGreenReg");
  }
}

}  // namespace text
