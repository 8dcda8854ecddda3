/*
 * Fills the province and city lists from the storm table, shows the remembered values and keeps
 * m_values in step with what the planner types or chooses. Opening reads the table and fills the
 * lists before the base class puts the values into the controls. Choosing a new province or city
 * first saves the typed fields into m_values, then changes the members the choice governs and
 * shows everything again. That order matters, since m_values is both the source and the target of
 * the exchange.
 */
#include "pipeline/rain/dialogs/rain_parm_dlg.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/rain/formula_pictures.h"
#include "plandb/helpers/rain/rain_parm_dialog.h"
#include "plandb/helpers/registration.h"

namespace pipeline {
namespace {

using namespace plandb::rain;

// A label stands where the layout puts it unless a place is given; the callers pass kNewRow to
// start a row.
ControlTemplate rainDlgLabel(const wchar_t* text, LayoutHint::Place place = LayoutHint::kAuto) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {place}};
}
// A number field sits on the row of the control before it, so it must follow its label in the
// template.
ControlTemplate rainDlgNumber(int id) {
  return {id, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}};
}

// The picture of the index; one outside 0 to 4 shows that of 0.
int shownFormula(int formula) { return formula >= 0 && formula < kStormFormulas ? formula : 0; }

}  // namespace

// Province and city are editable boxes, so names outside the table can be typed; the formula box
// allows only its five items. The position of an item is the value stored in m_values.formula, so
// 公式1 must stay first and the order must match the formula indexes.
const DialogTemplate CRainParmDlg::kTemplate{
    147,
    L"暴雨计算参数设置",
    {
        rainDlgLabel(L"省份:"),
        {kProvince, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, {LayoutHint::kSameRow}},
        rainDlgLabel(L"城市:"),
        {kCity, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, {LayoutHint::kSameRow}},
        rainDlgLabel(L"公式:"),
        {kFormula,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWNLIST,
         {L"公式1", L"公式2", L"公式3", L"公式4", L"公式5"},
         {LayoutHint::kSameRow}},
        {kPicture, ControlKind::Picture, L"", 0, {}, {LayoutHint::kNewRow, 40, 4}},
        rainDlgLabel(L"参数a:", LayoutHint::kNewRow),
        rainDlgNumber(kA),
        rainDlgLabel(L"参数b:"),
        rainDlgNumber(kB),
        rainDlgLabel(L"参数c:"),
        rainDlgNumber(kC),
        rainDlgLabel(L"参数d:", LayoutHint::kNewRow),
        rainDlgNumber(kD),
        rainDlgLabel(L"参数e:"),
        rainDlgNumber(kE),
        rainDlgLabel(L"参数f:"),
        rainDlgNumber(kF),
        rainDlgLabel(L"重现期p(年):", LayoutHint::kNewRow),
        rainDlgNumber(kPeriod),
        rainDlgLabel(L"集流时间t(分):"),
        rainDlgNumber(kTime),
        rainDlgLabel(L"径流系数w:"),
        rainDlgNumber(kRunoff),
        {kEditTable, ControlKind::Button, L"参数修改", 0, {}, {LayoutHint::kNewRow}},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kSameRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

// The handlers of the three boxes run when a list closes, not while the planner moves through it.
// The map is static, built once and shared by every instance.
const MessageMap& CRainParmDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kProvince, &CRainParmDlg::OnProvinceChosen),
      onEvent(Event::CloseUp, kCity, &CRainParmDlg::OnCityChosen),
      onEvent(Event::CloseUp, kFormula, &CRainParmDlg::OnFormulaChosen),
      onClicked(kEditTable, &CRainParmDlg::OnEditTable),
  };
  return map;
}

// Runs in both directions, as pDX tells. Any member changed in a handler is overwritten by the
// next save and reaches the controls only with the next UpdateData(FALSE).
void CRainParmDlg::DoDataExchange(CDataExchange* pDX) {
  RainParmSet& v = m_values;
  DDX_CBStringExact(pDX, kProvince, v.province);
  DDX_CBStringExact(pDX, kCity, v.city);
  DDX_CBIndex(pDX, kFormula, v.formula);
  DDX_Text(pDX, kA, v.a);
  DDX_Text(pDX, kB, v.b);
  DDX_Text(pDX, kC, v.c);
  DDX_Text(pDX, kD, v.d);
  DDX_Text(pDX, kE, v.e);
  DDX_Text(pDX, kF, v.f);
  DDX_Text(pDX, kPeriod, v.P);
  DDX_Text(pDX, kTime, v.t);
  DDX_Text(pDX, kRunoff, v.w);
}

BOOL CRainParmDlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  // The boxes are bound here, ahead of the base class, because the lists are filled through these
  // members further down.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kProvince, provinces_);
  DDX_Control(&bind, kCity, cities_);
  DDX_Control(&bind, kPicture, picture_);
  // Without the city table the parameters can still be typed; the planner is told why no
  // province or city is offered.
  CString path;
  // When the path is not found the table is not read at all, and the message then names the bare
  // file instead of a path.
  const bool located = rainParmPath(path) != 0;
  const plandb::ParameterFileRead read =
      located ? readRainTable(path, table_) : plandb::ParameterFileRead{};
  if (read.missing())
    M_TellReason(M_FileReason(located ? path : CString(kRainParmFile),
                              L"missing: no province or city to choose from; the storm "
                              L"parameters are the ones shown"));
  plandb::tellDamage(read);
  if (!table_.head.empty() && !table_.cells.empty()) {
    for (const CString& province : rainProvinces(table_)) provinces_.AddString(province);
    // Mode 0 only lists the cities. Loading a row here would replace the remembered parameters,
    // which may have been typed.
    FillCities(0);
  }
  // The base class shows m_values in the controls, so the lists have to be filled by now for the
  // remembered names to be found in them.
  const BOOL shown = CDialog::OnInitDialog();
  showFormula();
  return shown;
}

void CRainParmDlg::showFormula() {
  // Only the picture falls back to the first formula; m_values.formula itself keeps its value.
  const int formula = shownFormula(m_values.formula);
  picture_.SetPicture(rainFormulaPicture(formula), rainFormulaText(formula));
}

void CRainParmDlg::FillCities(int mode) {
  // Lists the cities of m_values.province, so a caller sets that first. Emptying the box also
  // clears its text, which the exchange that follows puts back from m_values.city.
  cities_.ResetContent();
  const std::vector<int> rows = rainRowsOfProvince(table_, m_values.province);
  for (int row : rows) cities_.AddString(table_.city(row));
  // A province without rows leaves the city and its parameters as they were.
  if (mode == 1 && !rows.empty()) {
    m_values.city = table_.city(rows.front());
    takeRow(rows.front());
  }
}

// a to e and the formula of the row; f, P, t and w are never the table's.
void CRainParmDlg::takeRow(int row) {
  const StormParams p = rainParamsOfRow(table_, row);
  RainParmSet& v = m_values;
  v.a = p.a;
  v.b = p.b;
  v.c = p.c;
  v.d = p.d;
  v.e = p.e;
  // Compared before the assignment, so the picture is set again only when the row brings another
  // formula. The fields themselves are refreshed by the caller.
  const bool changed = p.formula != v.formula;
  v.formula = p.formula;
  if (changed) showFormula();
}

void CRainParmDlg::OnProvinceChosen() {
  const int index = provinces_.GetCurSel();
  if (index < 0) return;
  CString chosen;
  provinces_.GetLBText(index, chosen);
  // Choosing the same province again must not reload its first city over values the planner has
  // typed.
  if (chosen.CompareNoCase(m_values.province) == 0) return;
  // Saves the typed fields first, or the refresh at the end would put older values over them. The
  // new province is assigned afterwards because this exchange also writes that member.
  UpdateData(TRUE);
  m_values.province = chosen;
  FillCities(1);
  UpdateData(FALSE);
}

void CRainParmDlg::OnCityChosen() {
  const int index = cities_.GetCurSel();
  if (index < 0) return;
  CString chosen;
  cities_.GetLBText(index, chosen);
  if (chosen.CompareNoCase(m_values.city) == 0) return;
  UpdateData(TRUE);
  m_values.city = chosen;
  // The row is looked up by the city's name alone, without the province. A name with no row
  // changes the city and leaves the parameters.
  const int row = rainRowOfCity(table_, chosen);
  if (row >= 0) takeRow(row);
  UpdateData(FALSE);
}

void CRainParmDlg::OnFormulaChosen() {
  // Reads this one field only: a formula brings no parameters, and nothing is written back to the
  // other controls.
  CDataExchange read(this, TRUE);
  DDX_CBIndex(&read, kFormula, m_values.formula);
  showFormula();
}

// The dialog keeps the table it opened with; the editor's changes show at the next opening.
void CRainParmDlg::OnEditTable() {
  CRainParm editor(this);
  editor.DoModal();
}

}  // namespace pipeline
