/*
 * Works out storm intensity and rain flow for an area, then velocity and gradient of a pipe
 * carrying that flow. The caller hands over the storm parameters with takeStormParameters before
 * opening the window. Inputs and results share one data exchange, so every handler reads the whole
 * window first and writes it back last. The area is either typed or measured in the drawing.
 */
#include "pipeline/calculators/dialogs/calc_rain_dlg.h"

#include <cwchar>

#include "host/win/data_exchange.h"
#include "pipeline/calculators/hydraulics.h"
#include "pipeline/flows/area_pickers.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/rain/storm_intensity.h"
#include "plandb/helpers/registration.h"

namespace pipeline {
namespace {

ControlTemplate rainLabel(const wchar_t* text, LayoutHint::Place place = LayoutHint::kNewRow) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {place}};
}
ControlTemplate rainEdit(int id) {
  return {id, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 12}};
}

// These sizes are only suggestions: the CBS_DROPDOWN box also accepts typed text, which is why the
// diameter is kept as a string and parsed in OnOK.
std::vector<CString> rainCalcDiameters() {
  std::vector<CString> items;
  for (int d : {300,  350,  400,  450,  500,  550,  600,  650,  700,  750,  800,  850,  880,  900,
                950,  1000, 1050, 1100, 1200, 1250, 1300, 1350, 1400, 1500, 1600, 1640, 1750, 1800,
                1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000}) {
    CString text;
    text.Format(L"%d", d);
    items.push_back(text);
  }
  return items;
}

// The measured area: 0 for a cancel, another answer, a failed measurement or a negative result.
double measuredArea() {
  int mode = 1;
  if (M_GetInt(L"选择[选实体(0)/描边界(1)]", 1, mode, 0) != 1) return 0;
  double area = 0;
  int read = 0;
  if (mode == 0) read = M_GetSelPlineArea(area);
  if (mode == 1) read = M_GetTraceArea(area);
  if (!read || area < 0) return 0;
  CString text;
  // Going through text rounds the area to the two decimals printed: 1234.567 becomes 1234.57.
  text.Format(L"%.2f", area);
  return std::wcstod(text.GetString(), nullptr);
}

}  // namespace

const DialogTemplate CCalcRainDlg::kTemplate{
    238,
    L"雨水量计算工具",
    {
        rainLabel(L"粗糙系数:"),
        rainEdit(kRoughness),
        rainLabel(L"充满度:", LayoutHint::kSameRow),
        rainEdit(kFilling),
        rainLabel(L"管径(mm):"),
        {kDiameter,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWN,
         rainCalcDiameters(),
         {LayoutHint::kSameRow, 12}},
        rainLabel(L"面积(平米):", LayoutHint::kSameRow),
        rainEdit(kArea),
        {kPick, ControlKind::Button, L"..", 0, {}, {LayoutHint::kSameRow}},
        rainLabel(L"暴雨强度:"),
        rainEdit(kIntensity),
        rainLabel(L"升/秒.公顷", LayoutHint::kSameRow),
        rainLabel(L"雨水量:", LayoutHint::kSameRow),
        rainEdit(kFlow),
        rainLabel(L"升/秒", LayoutHint::kSameRow),
        rainLabel(L"流速:"),
        rainEdit(kVelocity),
        rainLabel(L"米/秒", LayoutHint::kSameRow),
        rainLabel(L"水力坡降:", LayoutHint::kSameRow),
        rainEdit(kGradient),
        rainLabel(L"毫米/米", LayoutHint::kSameRow),
        {IDOK, ControlKind::Button, L"计算", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
    }};

const MessageMap& CCalcRainDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kPick, &CCalcRainDlg::OnPickArea),
  };
  return map;
}

// The values are copied, so nothing done in the window changes the module's set.
void CCalcRainDlg::takeStormParameters(const RainParmSet& set) {
  m_formula = set.formula;
  m_a = set.a;
  m_b = set.b;
  m_c = set.c;
  m_d = set.d;
  m_e = set.e;
  m_f = set.f;
  m_t = set.t;
  m_P = set.P;
  m_w = set.w;
}

void CCalcRainDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kRoughness, m_roughness);
  DDX_Text(pDX, kFilling, m_filling);
  DDX_CBString(pDX, kDiameter, m_diameter);
  DDX_Text(pDX, kArea, m_area);
  DDX_Text(pDX, kIntensity, m_intensity);
  DDX_Text(pDX, kFlow, m_flow);
  DDX_Text(pDX, kVelocity, m_velocity);
  DDX_Text(pDX, kGradient, m_gradient);
}

BOOL CCalcRainDlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  return CAcUiDialog::OnInitDialog();
}

void CCalcRainDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Must run before the pipe is worked out, because it sets m_flow. If it finds no intensity, the
  // pipe is calculated for the flow already standing in the window.
  calculateRain();
  // Text that is not a number parses as 0, which gives an empty section that manningFlow does not
  // divide by.
  const double diameter = std::wcstod(m_diameter.GetString(), nullptr) / 1000;
  const PipeFlow pipe = partlyFilledFlow(diameter, m_filling, m_flow / 1000, m_roughness);
  // Truncation waits until the pipe has been calculated, so the hydraulics use the unshortened
  // flow.
  m_intensity = truncatedTo3(m_intensity);
  m_flow = truncatedTo3(m_flow);
  m_velocity = truncatedTo3(pipe.velocity);
  // Metres per metre become millimetres per metre: 0.0045678 is shown as 4.567.
  m_gradient = truncatedTo3(1000 * pipe.gradient);
  UpdateData(FALSE);
}

// A formula outside 0 to 4, or one without a finite value, leaves q and Q as they were.
void CCalcRainDlg::calculateRain() {
  const plandb::rain::StormParams params{m_a, m_b, m_c, m_d, m_e, m_formula};
  double q = 0;
  if (plandb::rain::stormIntensity(params, m_t, m_P, q) != plandb::rain::Intensity::kFinite) return;
  m_intensity = q;
  // The factor 0.0001 turns square metres into hectares: 5000 m2 at q = 200 and m_w = 0.6 give 0.5
  // * 200 * 0.6 = 60 l/s.
  m_flow = m_area * 0.0001 * q * m_w;
}

void CCalcRainDlg::OnPickArea() {
  // Reads the other fields first, since the final UpdateData rewrites them all and would otherwise
  // lose what was typed.
  if (!UpdateData(TRUE)) return;
  // The modal window gives way to the drawing editor until the matching CompleteEditorCommand.
  // Nothing may return in between; measuredArea reports a cancel as 0, which then replaces the
  // area.
  BeginEditorCommand();
  m_area = measuredArea();
  CompleteEditorCommand();
  UpdateData(FALSE);
}

}  // namespace pipeline
