/*
 * Shows the building defaults and the sunlight spacing and stores them on OK. OnInitDialog loads
 * both into the members, DoDataExchange moves them between members and controls in either
 * direction, and OnOK takes the checked values back, adjusts them and writes the file and the
 * registry. OnDefaults only refills the members and controls, so nothing is stored before OK. The
 * result of the first read is kept in read_, because OnOK needs it to decide whether to ask before
 * replacing the file.
 */
#include "building/data/dialogs/set_bud_parm.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "host/win/data_exchange.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/sunlight_place.h"

namespace building {

namespace {

ControlTemplate check(int id, const wchar_t* text, LayoutHint::Place place = LayoutHint::kAuto) {
  return {id, ControlKind::CheckBox, text, 0, {}, {place}};
}
// Starts a new row; the edit or list that follows it in the template asks for the same row, so the
// pairs must stay next to each other.
ControlTemplate label(const wchar_t* text) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {LayoutHint::kNewRow}};
}
ControlTemplate edit(int id) {
  return {id, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 10}};
}

// The detail switch stays off: the defaults never show the detail lines.
void exchangeSwitches(CDataExchange* pDX, BuildDefaults& d) {
  DDX_Check(pDX, CSetBudParm::kShowFill, d.showFill);
  DDX_Check(pDX, CSetBudParm::kShowShadow, d.showShadow);
  DDX_Check(pDX, CSetBudParm::kShowFloors, d.showFloors);
  DDX_Check(pDX, CSetBudParm::kShowBalconies, d.showBalconies);
  DDX_Check(pDX, CSetBudParm::kShowPillars, d.showPillars);
  DDX_Check(pDX, CSetBudParm::kShowDetail, d.showDetail);
  DDX_Check(pDX, CSetBudParm::kSingleWindowTexture, d.singleWindowTexture);
  DDX_Check(pDX, CSetBudParm::kShowWindowFrames, d.showWindowFrames);
}

// The edits with a range, in the dialog's order; the sunlight spacing has no field of the file.
struct RangedValue {
  int id;
  // Null for the sunlight spacing, which lives in the dialog and not in BuildDefaults.
  double BuildDefaults::*field;
  double most;
};
constexpr RangedValue kRangedValues[] = {
    {CSetBudParm::kShadowLength, &BuildDefaults::shadowLength, 100000},
    {CSetBudParm::kParapetHeight, &BuildDefaults::parapetHeight, 10000},
    {CSetBudParm::kInnerOffset, &BuildDefaults::innerOffset, 100000},
    {CSetBudParm::kTextHeight, &BuildDefaults::textHeight, 10000},
    {CSetBudParm::kLineWidth, &BuildDefaults::lineWidth, 100000},
    {CSetBudParm::kSunlightSpacing, nullptr, 100000},
};

// The text's number, when the whole text is one.
bool readsAsNumber(const CString& text, double& value) {
  const wchar_t* start = text.GetString();
  wchar_t* end = nullptr;
  const double read = std::wcstod(start, &end);
  if (end == start || !std::isfinite(read)) return false;
  while (std::iswspace(*end)) ++end;
  if (*end) return false;
  value = read;
  return true;
}

// The spacing factor of "sunlight.dat" when its record reads; else the spacing stays.
void spacingOfSunlightPlace(double& spacing) {
  SunlightPlace place;
  // Put in before reading, so that a file which gives no record hands the same spacing back.
  place.spacingFactor = spacing;
  plandb::tellDamage(ReadSunlightPlace(place));
  spacing = place.spacingFactor;
}

}  // namespace

const DialogTemplate CSetBudParm::kTemplate{
    1207,
    L"设置建筑基本参数",
    {
        {IDC_STATIC, ControlKind::GroupBox, L"设置显示参数"},
        check(kShowFill, L"显示填充", LayoutHint::kNewRow),
        check(kShowShadow, L"显示阴影"),
        check(kShowFloors, L"显示层数"),
        check(kShowBalconies, L"显示阳台"),
        check(kShowPillars, L"显示柱子", LayoutHint::kNewRow),
        {kShowDetail, ControlKind::CheckBox, L"显示详图", WS_DISABLED},
        check(kSingleWindowTexture, L"单窗贴图"),
        check(kShowWindowFrames, L"显示窗框"),
        {IDC_STATIC, ControlKind::GroupBox, L"设置基本数据", 0, {}, {LayoutHint::kNewRow}},
        label(L"色变类型："),
        {kGradientKind,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWNLIST,
         {L"直线", L"圆柱", L"圆柱内", L"球形", L"球形内", L"半球", L"半球内", L"曲线", L"内曲"},
         {LayoutHint::kSameRow, 10}},
        label(L"色变角度："),
        edit(kGradientAngle),
        label(L"阴影长度："),
        edit(kShadowLength),
        label(L"阴影角度："),
        edit(kShadowAngle),
        label(L"女儿墙高："),
        edit(kParapetHeight),
        label(L"内线偏移："),
        edit(kInnerOffset),
        label(L"文字高度："),
        edit(kTextHeight),
        label(L"粗线宽度："),
        edit(kLineWidth),
        label(L"日照间距"),
        edit(kSunlightSpacing),
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
        {kDefaults, ControlKind::Button, L"默认值", 0, {}, {LayoutHint::kSameRow}},
    }};

CSetBudParm::CSetBudParm(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CSetBudParm::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  // Kept for OnOK, which passes it to confirmReplacing.
  read_ = ReadBuildDefaults(m_defaults);
  plandb::tellDamage(read_);
  // The file may hold a 1 here, but the control is disabled and the user could not clear it.
  m_defaults.showDetail = 0;
  CString spacing;
  // Both parts must hold: a registry value that exists but is no number, such as "1.5x", falls
  // back to "sunlight.dat" just as a missing one does.
  if (!(M_GetPxaReg(L"sundist", spacing) && readsAsNumber(spacing, m_sunlightSpacing)))
    spacingOfSunlightPlace(m_sunlightSpacing);
  // Called last because the base class fills the controls from the members, which must be loaded
  // by then.
  return CDialog::OnInitDialog();
}

void CSetBudParm::DoDataExchange(CDataExchange* pDX) {
  exchangeSwitches(pDX, m_defaults);
  DDX_CBIndex(pDX, kGradientKind, m_defaults.gradientKind);
  DDX_Text(pDX, kGradientAngle, m_defaults.gradientAngle);
  DDX_Text(pDX, kShadowAngle, m_defaults.shadowAngle);
  for (const RangedValue& v : kRangedValues) {
    // A reference, so that on the way back DDX_Text writes straight into the field or the spacing.
    // The range check comes directly after its own DDX_Text, since a failed check refers to the
    // control exchanged last.
    double& value = v.field ? m_defaults.*v.field : m_sunlightSpacing;
    DDX_Text(pDX, v.id, value);
    DDV_MinMaxDouble(pDX, value, 0, v.most);
  }
}

const MessageMap& CSetBudParm::GetMessageMap() const {
  static const MessageMap map = {onClicked(kDefaults, &CSetBudParm::OnDefaults)};
  return map;
}

// A file opened damaged is replaced only when the planner says so; a file that cannot be written
// is told, and the sunlight spacing is stored all the same.
void CSetBudParm::OnOK() {
  // The values are read and checked first, so the question about a damaged file comes only once
  // they are valid. Either refusal returns without EndDialog and leaves the dialog open.
  if (!UpdateData(TRUE) || !plandb::confirmReplacing(read_, this)) return;
  BuildDefaults& d = m_defaults;
  for (double* size : {&d.shadowLength, &d.parapetHeight, &d.innerOffset, &d.lineWidth})
    *size = std::max(*size, 0.0);
  // Zero passes the range check, but a text height of 0 is stored as 0.001.
  d.textHeight = std::max(d.textHeight, 0.001);
  d.showDetail = 0;
  CString why;
  if (!WriteBuildDefaults(d, why)) M_TellReason(why);
  CString spacing;
  // Six decimals are kept: 1.3 is stored as "1.300000".
  spacing.Format(L"%f", m_sunlightSpacing);
  M_SetPxaReg(L"sundist", spacing);
  // Buildings drawn from now on take the new spacing.
  M_GetSundist(1, m_sunlightSpacing);
  EndDialog(IDOK);
}

void CSetBudParm::OnDefaults() {
  // The sunlight spacing keeps what it shows unless "sunlight.dat" gives one.
  CString spacing;
  // Read directly from the control, not through UpdateData(TRUE), so an invalid entry in another
  // field cannot stop the reset. It has to come before UpdateData(FALSE), which overwrites the
  // control: a typed 2 stays 2 when "sunlight.dat" gives nothing.
  GetDlgItemText(kSunlightSpacing, spacing);
  readsAsNumber(spacing, m_sunlightSpacing);
  spacingOfSunlightPlace(m_sunlightSpacing);
  m_defaults = BuildDefaults();
  UpdateData(FALSE);
}

}  // namespace building
