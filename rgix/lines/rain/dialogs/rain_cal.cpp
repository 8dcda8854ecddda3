/*
 * Computes storm intensity, rain-water flow and the pipe to carry it from the values of one modal
 * dialog. Province and city select a row of the parameter table, which supplies the formula and
 * its coefficients; CalcFlow turns these with time, period, area and runoff into a flow. SizePipe
 * then takes that flow from its text field, so the flow must be filled in first. Handlers read the
 * controls into the members, change the members and write them back. RainMemory carries the inputs
 * from one run to the next, but not the area or the results.
 */
#include "rgix/lines/rain/dialogs/rain_cal.h"

#include <cwchar>

#include "host/win/data_exchange.h"
#include "plandb/helpers/command_input.h"
#include "rgix/common/shared_prompts.h"
#include "rgix/lines/area_tools/area_pickers.h"
#include "rgix/lines/rain/dialogs/rain_parm.h"
#include "rgix/lines/rain/formula_pictures.h"
#include "rgix/lines/rain/rain_flow.h"
#include "rgix/lines/rain/rain_memory.h"

namespace rgix {
namespace {

// The numbers are the answers to the prompt in PickArea; tracing points is its default.
constexpr int kPickInnerPoint = 0, kPickEntities = 1, kPickTraced = 2;

// Built from the same kPipeDiameters that SizePipe chooses from, so a chosen diameter has its
// entry in the list. The values are in millimetres.
std::vector<CString> diameterItems() {
  std::vector<CString> items;
  for (int d : kPipeDiameters) {
    CString text;
    text.Format(L"%d", d);
    items.push_back(text);
  }
  return items;
}

CString formatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

ControlTemplate label(const wchar_t* text) { return {IDC_STATIC, ControlKind::Static, text}; }
ControlTemplate number(int id) {
  return {id, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}};
}

}  // namespace

const DialogTemplate CRainCal::kTemplate{
    145,
    L"雨水量计算",
    {
        label(L"省份:"),
        {kProvince, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, {LayoutHint::kSameRow}},
        label(L"城市:"),
        {kCity, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, {LayoutHint::kSameRow}},
        label(L"公式:"),
        {kFormulaList,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWNLIST,
         {L"公式1", L"公式2", L"公式3", L"公式4", L"公式5"},
         {LayoutHint::kSameRow}},
        {kPicture, ControlKind::Picture, L"", 0, {}, {LayoutHint::kNewRow, 40, 4}},
        {IDC_STATIC, ControlKind::Static, L"参数a:", 0, {}, {LayoutHint::kNewRow}},
        number(kA),
        label(L"参数b:"),
        number(kB),
        label(L"参数c:"),
        number(kC),
        {IDC_STATIC, ControlKind::Static, L"参数d:", 0, {}, {LayoutHint::kNewRow}},
        number(kD),
        label(L"参数e:"),
        number(kE),
        label(L"参数f:"),
        number(kF),
        {IDC_STATIC, ControlKind::Static, L"集流时间t(分):", 0, {}, {LayoutHint::kNewRow}},
        number(kTime),
        label(L"重 现 期p(年):"),
        number(kPeriod),
        {IDC_STATIC, ControlKind::Static, L"汇水面积F:", 0, {}, {LayoutHint::kNewRow}},
        number(kArea),
        label(L"平米"),
        {kPickArea, ControlKind::Button, L"获取面积", 0, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::Static, L"径流系数w:", 0, {}, {LayoutHint::kNewRow}},
        number(kRunoff),
        {IDC_STATIC, ControlKind::Static, L"暴雨强度q:", 0, {}, {LayoutHint::kNewRow}},
        number(kIntensity),
        label(L"升/秒.公顷"),
        {IDC_STATIC, ControlKind::Static, L"雨水流量Q:", 0, {}, {LayoutHint::kNewRow}},
        number(kFlowText),
        label(L"升/秒"),
        {kFlow, ControlKind::Button, L"流量计算", 0, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::Static, L"粗糙系数n:", 0, {}, {LayoutHint::kNewRow}},
        number(kRoughness),
        label(L"充 满 度:"),
        number(kFilling),
        {IDC_STATIC, ControlKind::Static, L"管道直径D:", 0, {}, {LayoutHint::kNewRow}},
        {kDiameter,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWN,
         diameterItems(),
         {LayoutHint::kSameRow}},
        label(L"毫米"),
        {IDC_STATIC, ControlKind::Static, L"平均流速v:", 0, {}, {LayoutHint::kNewRow}},
        number(kVelocity),
        label(L"米/秒"),
        {IDC_STATIC, ControlKind::Static, L"水力坡降i:", 0, {}, {LayoutHint::kNewRow}},
        number(kSlope),
        {IDOK, ControlKind::Button, L"水力计算", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {kEditTable, ControlKind::Button, L"参数修改"},
    }};

const MessageMap& CRainCal::GetMessageMap() const {
  // The list handlers run whenever a list closes, even if nothing new was chosen, which is why the
  // province and city handlers compare the choice with the current member first.
  static const MessageMap map = {
      onEvent(Event::CloseUp, kProvince, &CRainCal::OnProvinceChanged),
      onEvent(Event::CloseUp, kCity, &CRainCal::OnCityChanged),
      onEvent(Event::CloseUp, kFormulaList, &CRainCal::OnFormulaChanged),
      onClicked(kFlow, &CRainCal::CalcFlow),
      onClicked(kPickArea, &CRainCal::PickArea),
      onClicked(kEditTable, &CRainCal::OnEditTable),
  };
  return map;
}

// Intensity, flow, slope, velocity and diameter are exchanged as text, so they can stay blank
// until they are calculated; for the diameter, blank also tells SizePipe to choose one.
void CRainCal::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kArea, m_catchmentArea);
  DDX_CBStringExact(pDX, kCity, m_city);
  DDX_Text(pDX, kA, m_a);
  DDX_Text(pDX, kB, m_b);
  DDX_Text(pDX, kC, m_c);
  DDX_Text(pDX, kD, m_d);
  DDX_Text(pDX, kE, m_e);
  DDX_Text(pDX, kRunoff, m_runoff);
  DDX_CBStringExact(pDX, kProvince, m_province);
  DDX_Text(pDX, kTime, m_time);
  DDX_Text(pDX, kPeriod, m_period);
  DDX_Text(pDX, kRoughness, m_roughness);
  DDX_Text(pDX, kIntensity, m_intensityText);
  DDX_Text(pDX, kFlowText, m_flowText);
  DDX_Text(pDX, kSlope, m_slopeText);
  DDX_CBIndex(pDX, kFormulaList, m_formula);
  DDX_Text(pDX, kVelocity, m_velocityText);
  DDX_CBStringExact(pDX, kDiameter, m_diameterText);
  DDX_Text(pDX, kFilling, m_filling);
}

// The area starts at 0 on each run because it belongs to one outline, not to the place. The other
// members set here are the ones keep() stores, so a new kept value has to be added to both.
void CRainCal::takeKept(const RainMemory& kept) {
  m_catchmentArea = 0;
  m_city = kept.city;
  m_province = kept.province;
  m_a = kept.a;
  m_b = kept.b;
  m_c = kept.c;
  m_d = kept.d;
  m_e = kept.e;
  m_runoff = kept.runoff;
  m_time = kept.time;
  m_period = kept.period;
  m_roughness = kept.roughness;
  m_formula = kept.formula;
  m_filling = kept.filling;
}

void CRainCal::keep(RainMemory& kept) const {
  kept.city = m_city;
  kept.province = m_province;
  kept.a = m_a;
  kept.b = m_b;
  kept.c = m_c;
  kept.d = m_d;
  kept.e = m_e;
  kept.runoff = m_runoff;
  kept.time = m_time;
  kept.period = m_period;
  kept.roughness = m_roughness;
  kept.formula = m_formula;
  kept.filling = m_filling;
}

BOOL CRainCal::OnInitDialog() {
  // The combo boxes are bound and filled before the base class runs, since its first exchange
  // selects the kept province and city and needs the entries to be there.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kProvince, provinces_);
  DDX_Control(&bind, kCity, cities_);
  DDX_Control(&bind, kPicture, picture_);
  CString path;
  RainMemory& state = rainMemory();
  // Starts with the table from the last complete reading. A damaged or partial file is reported
  // but does not replace that shared copy.
  table_.head = state.rainNames;
  table_.cells = state.rainValues;
  if (rainParmPath(path)) {
    const plandb::ParameterFileRead read = readRainTable(path, table_);
    plandb::tellDamage(read);
    if (read.complete()) {
      state.rainNames = table_.head;
      state.rainValues = table_.cells;
    }
  }
  if (!table_.head.empty() && !table_.cells.empty()) {
    for (const CString& province : rainProvinces(table_)) provinces_.AddString(province);
    // With 0 the list is filled without choosing a city, so the kept city and any coefficients
    // changed by hand survive reopening.
    FillCities(m_province, 0);
  }
  const BOOL shown = CAcUiDialog::OnInitDialog();
  showFormula();
  return shown;
}

void CRainCal::showFormula() {
  picture_.SetPicture(rainFormulaPicture(m_formula), rainFormulaText(m_formula));
}

// With select 1 the first city of the province and its coefficients are taken into the members;
// the caller must write them to the controls. A province without rows empties the list and leaves
// the members alone.
void CRainCal::FillCities(const CString& province, int select) {
  cities_.ResetContent();
  const std::vector<int> rows = rainRowsOfProvince(table_, province);
  for (int row : rows) cities_.AddString(table_.city(row));
  if (select == 1 && !rows.empty()) {
    m_city = table_.city(rows.front());
    takeRow(rows.front());
  }
}

void CRainCal::takeRow(int row) {
  const StormParams p = rainParamsOfRow(table_, row);
  m_a = p.a;
  m_b = p.b;
  m_c = p.c;
  m_d = p.d;
  m_e = p.e;
  // Compared before the member is overwritten, so the picture is redrawn only when the formula
  // differs.
  const bool changed = p.formula != m_formula;
  m_formula = p.formula;
  if (changed) showFormula();
}

void CRainCal::OnProvinceChanged() {
  const int index = provinces_.GetCurSel();
  if (index < 0) return;
  CString chosen;
  provinces_.GetLBText(index, chosen);
  if (chosen.CompareNoCase(m_province) == 0) return;
  // Reading the controls first keeps what was typed in other fields, which the final
  // UpdateData(FALSE) would otherwise overwrite. The choice is assigned afterwards, because the
  // combo's own text may still be the old one when the list closes.
  UpdateData(TRUE);
  m_province = chosen;
  FillCities(m_province, 1);
  UpdateData(FALSE);
}

void CRainCal::OnCityChanged() {
  const int index = cities_.GetCurSel();
  if (index < 0) return;
  CString chosen;
  cities_.GetLBText(index, chosen);
  if (chosen.CompareNoCase(m_city) == 0) return;
  UpdateData(TRUE);
  m_city = chosen;
  // The row is looked up by city name alone. If none matches, the city changes and the
  // coefficients stay.
  const int row = rainRowOfCity(table_, m_city);
  if (row >= 0) takeRow(row);
  UpdateData(FALSE);
}

void CRainCal::OnFormulaChanged() {
  // Exchanges the formula list alone, so an unfinished number in another field does not get in the
  // way of the new picture.
  CDataExchange read(this, TRUE);
  DDX_CBIndex(&read, kFormulaList, m_formula);
  showFormula();
}

// Inputs that cannot be read or give no intensity leave the earlier results on display. The flow
// is stored as text with two decimals, and SizePipe works with that rounded value.
void CRainCal::CalcFlow() {
  if (!UpdateData(TRUE)) return;
  const StormParams p{m_a, m_b, m_c, m_d, m_e, m_formula};
  double q = 0;
  if (!M_StormIntensity(p, m_time, m_period, q)) return;
  m_intensityText = formatted(L"%.2f", q);
  m_flowText = formatted(L"%.2f", M_RainFlow(q, m_catchmentArea, m_runoff));
  UpdateData(FALSE);
}

void CRainCal::SizePipe() {
  if (!UpdateData(TRUE)) return;
  if (!M_PipeInputsValid(m_filling, m_roughness)) return;
  const double flow = std::wcstod(m_flowText.GetString(), nullptr);
  // The list is in millimetres and the pipe formulas take metres: "300" becomes 0.3. Blank text
  // gives 0 and leads to the automatic choice below.
  const double diameter = std::wcstod(m_diameterText.GetString(), nullptr) * 0.001;
  if (diameter > 0) {
    const PipeFlow f = M_PartFullPipe(flow, diameter, m_filling, m_roughness);
    m_velocityText = formatted(L"%.4f", f.velocity);
    m_slopeText = formatted(L"%.4f", f.slope);
  } else {
    PipeFlow f;
    // A negative result means no listed pipe was chosen, and the fields stay as they were. A
    // chosen diameter is written into its field, so the next calculation treats it as given until
    // the field is emptied or changed.
    const int chosen = M_ChoosePipe(flow, m_filling, m_roughness, kPipeDiameters, f);
    if (chosen >= 0) {
      m_diameterText.Format(L"%d", kPipeDiameters[chosen]);
      m_velocityText = formatted(L"%.4f", f.velocity);
      m_slopeText = formatted(L"%.4f", f.slope);
    }
  }
  UpdateData(FALSE);
}

void CRainCal::PickArea() {
  // The fields are read before the dialog gives way to the drawing, so the final UpdateData(FALSE)
  // does not undo typed values. CompleteEditorCommand has to follow BeginEditorCommand on each
  // path, so nothing returns in between.
  if (!UpdateData(TRUE)) return;
  BeginEditorCommand();
  double area = 0;
  int method = kPickTraced;
  if (M_GetInt(kChooseOutlineMethod, kPickTraced, method, 0)) {
    AreaPickParams params;
    params.area = &area;
    params.mode = kAreaOnly;
    if (method == kPickInnerPoint) M_AreaByInnerPoint(params);
    if (method == kPickEntities) M_SumPickedAreas(&area, kAreaOnly, 0, 0);
    if (method == kPickTraced) M_AreaByPickedPoints(params);
  }
  if (area < 0) area = 0;
  // Going through text rounds the area to the two decimals shown: 123.456 becomes 123.46. If the
  // prompt is cancelled the area is 0.
  m_catchmentArea = std::wcstod(formatted(L"%.2f", area).GetString(), nullptr);
  // Emptying the diameter makes SizePipe choose a pipe anew for the changed area.
  m_diameterText.Empty();
  CompleteEditorCommand();
  UpdateData(FALSE);
}

void CRainCal::OnEditTable() {
  CRainParm table(this);
  table.DoModal();
}

void CRainCal::OnCancel() {
  // RainCal keeps the members however the dialog ends, so cancelling must also read the controls
  // or the last typed inputs would be lost.
  UpdateData(TRUE);
  CAcUiDialog::OnCancel();
}

}  // namespace rgix
