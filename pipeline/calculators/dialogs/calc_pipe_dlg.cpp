/*
 * Calculates velocity and head loss of a full pipe from the values in the window. UpdateData
 * carries them into m_input and the result texts back out, so each handler reads the window first
 * and writes it last. The chosen formula selects the coefficient's label and the remembered value
 * shown with it.
 */
#include "pipeline/calculators/dialogs/calc_pipe_dlg.h"

#include "host/win/data_exchange.h"
#include "pipeline/calculators/hydraulics.h"

namespace pipeline {
namespace {

constexpr double kMostInput = 1000000;
// Indexed by the formula number, so the order must match the combo box's items and the range
// kHazenWilliams to kManning.
const wchar_t* const kCoefficientLabels[] = {L"系数C:", L"系数k:", L"系数n:"};

ControlTemplate calcLabel(const wchar_t* text, int id = IDC_STATIC) {
  return {id, ControlKind::Static, text, 0, {}, {LayoutHint::kNewRow}};
}
ControlTemplate calcEdit(int id, DWORD style = 0) {
  return {id, ControlKind::Edit, L"", style, {}, {LayoutHint::kSameRow, 14}};
}

CString fourDecimals(double value) {
  CString text;
  text.Format(L"%.4f", value);
  return text;
}

}  // namespace

const DialogTemplate CCalcPipeDlg::kTemplate{
    239,
    L"水力计算工具",
    {
        calcLabel(L"计算公式:"),
        {kFormula,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWNLIST,
         {L"海曾-威廉公式", L"柯尔-勃洛克公式", L"曼宁公式"},
         {LayoutHint::kSameRow, 14}},
        calcLabel(L"系数C:", kCoefficientLabel),
        calcEdit(kCoefficient),
        calcLabel(L"流量(升/秒):"),
        calcEdit(kFlow),
        calcLabel(L"管长(米):"),
        calcEdit(kLength),
        calcLabel(L"管径(毫米):"),
        calcEdit(kDiameter),
        calcLabel(L"流速(米/秒):"),
        calcEdit(kVelocity, ES_READONLY),
        calcLabel(L"千米损失(米):"),
        calcEdit(kLossPerKm, ES_READONLY),
        calcLabel(L"水力坡降:"),
        calcEdit(kGradient, ES_READONLY),
        calcLabel(L"水头损失(米):"),
        calcEdit(kLoss, ES_READONLY),
        {IDOK, ControlKind::Button, L"计算", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"关闭", 0, {}, {LayoutHint::kSameRow}},
    }};

const MessageMap& CCalcPipeDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kFormula, &CCalcPipeDlg::OnFormulaChosen),
  };
  return map;
}

// Each range check directly follows the exchange of its own field, because MFC puts the focus back
// on the control exchanged last when a check fails. The coefficient has no range here; OnOK tests
// it.
void CCalcPipeDlg::DoDataExchange(CDataExchange* pDX) {
  PipeCalcInput& in = m_input;
  DDX_CBIndex(pDX, kFormula, in.formula);
  DDX_Text(pDX, kCoefficient, in.coefficient);
  DDX_Text(pDX, kFlow, in.flow);
  DDV_MinMaxDouble(pDX, in.flow, 0, kMostInput);
  DDX_Text(pDX, kLength, in.length);
  DDV_MinMaxDouble(pDX, in.length, 0, kMostInput);
  DDX_Text(pDX, kDiameter, in.diameter);
  DDV_MinMaxDouble(pDX, in.diameter, 0, kMostInput);
  DDX_Text(pDX, kVelocity, m_velocity);
  DDX_Text(pDX, kLossPerKm, m_lossPerKm);
  DDX_Text(pDX, kGradient, m_gradient);
  DDX_Text(pDX, kLoss, m_loss);
}

BOOL CCalcPipeDlg::OnInitDialog() {
  const BOOL result = CDialog::OnInitDialog();
  // The template's label suits only the first formula, while m_input may arrive with another, so
  // the label is set once the controls exist.
  showCoefficientLabel();
  return result;
}

// A value the checks refuse stops the calculation: the results stay as they were.
void CCalcPipeDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  PipeCalcInput& in = m_input;
  // A zero diameter would be a divisor in the formulas.
  if (in.diameter <= 0 || in.coefficient <= 0) return;
  PipeFlow flow;
  // Millimetres become metres and litres per second become cubic metres per second: 200 and 31.416
  // go in as 0.2 and 0.031416.
  if (!fullPipeFlow(in.formula, in.coefficient, in.diameter / 1000, in.flow / 1000, flow)) return;
  // Stored only after a successful calculation, so a coefficient that was merely typed is not
  // remembered for its formula.
  rememberedCoefficient() = in.coefficient;
  m_velocity = fourDecimals(flow.velocity);
  m_lossPerKm = fourDecimals(1000 * flow.gradient);
  m_gradient = fourDecimals(flow.gradient);
  // The gradient is metres lost per metre of pipe: 0.0088 over 500 m loses 4.4 m, and the loss per
  // kilometre is 8.8 m.
  m_loss = fourDecimals(flow.gradient * in.length);
  m_calculated = true;
  UpdateData(FALSE);
}

void CCalcPipeDlg::OnFormulaChosen() {
  if (!UpdateData(TRUE)) return;
  // The index is -1 when nothing is selected, and it must not reach the label array.
  if (m_input.formula < kHazenWilliams || m_input.formula > kManning) return;
  m_input.coefficient = rememberedCoefficient();
  showCoefficientLabel();
  UpdateData(FALSE);
}

void CCalcPipeDlg::showCoefficientLabel() {
  if (m_input.formula >= kHazenWilliams && m_input.formula <= kManning)
    SetDlgItemText(kCoefficientLabel, kCoefficientLabels[m_input.formula]);
}

// Returns a reference into m_input, so the coefficients remembered for each formula travel with
// the inputs that CalcPipeDlg keeps.
double& CCalcPipeDlg::rememberedCoefficient() {
  switch (m_input.formula) {
    case kColebrook: return m_input.colebrook;
    case kManning: return m_input.manning;
    default: return m_input.hazen;
  }
}

}  // namespace pipeline
