// The two calculators played through their dialogs: what they show, what the pipe calculator
// keeps, and what a refused or missing value does.
#include <gtest/gtest.h>
#include <map>

#include "host/ed/input.h"
#include "host/win/tests/runner_fixture.h"
#include "pipeline/calculators/calculators_commands.h"
#include "pipeline/calculators/dialogs/calc_pipe_dlg.h"
#include "pipeline/calculators/dialogs/calc_rain_dlg.h"
#include "pipeline/module_state.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

using pipeline::CCalcPipeDlg;
using pipeline::CCalcRainDlg;

class CalculatorDialogs : public RunnerTest {
 protected:
  CalculatorDialogs() { pipeline::resetModuleState(); }
  ~CalculatorDialogs() override { pipeline::resetModuleState(); }

  // The texts of the controls when the answer of the index is about to be given.
  std::map<int, CString> textsAt(CDialog& dialog, size_t index, std::initializer_list<int> ids) {
    std::map<int, CString> texts;
    actions.beforeAnswer = [&dialog, index, ids, &texts](size_t at) {
      if (at != index) return;
      for (int id : ids) dialog.GetDlgItemText(id, texts[id]);
    };
    return texts;
  }
};

constexpr std::initializer_list<int> kResults = {CCalcPipeDlg::kVelocity, CCalcPipeDlg::kLossPerKm,
                                                 CCalcPipeDlg::kGradient, CCalcPipeDlg::kLoss};

// C = 110 (or n = 0.014), D = 100 mm, Q = 10 L/s, L = 100 m.
TEST_F(CalculatorDialogs, ThePipeCalculatorsWorkedExamplesToFourDecimals) {
  struct Case {
    const wchar_t* formula;
    std::vector<CString> results;
  };
  const Case cases[] = {
      {L"海曾-威廉公式", {L"1.2732", L"25.9025", L"0.0259", L"2.5903"}},
      {L"曼宁公式", {L"1.2732", L"43.4667", L"0.0435", L"4.3467"}},
  };
  for (const Case& c : cases) {
    CCalcPipeDlg dialog;
    std::map<int, CString> shown;
    actions = InspectingActions();
    actions.lines = {CString(L"choose 216 ") + c.formula, L"set 219 10", L"click ok",
                     L"click cancel"};
    actions.beforeAnswer = [&](size_t at) {
      if (at == 3)
        for (int id : kResults) dialog.GetDlgItemText(id, shown[id]);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
    std::vector<CString> results;
    for (int id : kResults) results.push_back(shown[id]);
    EXPECT_EQ(results, c.results) << wideToUtf8(c.formula);
    EXPECT_TRUE(dialog.m_calculated);
  }
}

// Each formula shows its own remembered coefficient; one typed and never used is forgotten.
TEST_F(CalculatorDialogs, ChoosingAFormulaSwapsInItsRememberedCoefficient) {
  CCalcPipeDlg dialog;
  CString coefficient, label;
  play({L"set 218 99", L"choose 216 柯尔-勃洛克公式", L"choose 216 海曾-威廉公式", L"set 218 120",
        L"click ok", L"choose 216 曼宁公式", L"choose 216 海曾-威廉公式", L"click cancel"});
  std::vector<std::pair<CString, CString>> seen;
  actions.beforeAnswer = [&](size_t at) {
    if (at < 2) return;
    dialog.GetDlgItemText(CCalcPipeDlg::kCoefficient, coefficient);
    dialog.GetDlgItemText(CCalcPipeDlg::kCoefficientLabel, label);
    seen.emplace_back(coefficient, label);
  };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  const std::vector<std::pair<CString, CString>> want = {
      {L"0.25", L"系数k:"}, {L"110", L"系数C:"},   {L"120", L"系数C:"},
      {L"120", L"系数C:"},  {L"0.014", L"系数n:"}, {L"120", L"系数C:"}};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(dialog.m_input.hazen, 120);
  EXPECT_EQ(dialog.m_input.colebrook, 0.25);
}

// A refused flow, length or diameter stops the calculation; the results stay.
TEST_F(CalculatorDialogs, ARefusedValueOrANonPositiveDiameterCalculatesNothing) {
  for (const wchar_t* bad :
       {L"set 219 -1", L"set 222 1000001", L"set 154 x", L"set 154 0", L"set 218 0"}) {
    CCalcPipeDlg dialog;
    CString velocity = L"unread";
    actions = InspectingActions();
    actions.lines = {bad, L"click ok", L"click ok", L"click cancel"};
    actions.beforeAnswer = [&](size_t at) {
      if (at == 2) dialog.GetDlgItemText(CCalcPipeDlg::kVelocity, velocity);
    };
    dialog.DoModal();
    EXPECT_EQ(velocity, L"") << wideToUtf8(bad) << transcript();
    EXPECT_FALSE(dialog.m_calculated) << wideToUtf8(bad);
    runner.clearTranscript();
  }
}

// Only a run that calculated keeps its inputs, and then as they were last taken.
TEST_F(CalculatorDialogs, TheCommandKeepsTheInputsOnlyAfterACalculation) {
  play({L"set 219 10", L"set 154 0", L"click ok", L"click cancel"});
  pipeline::CalcPipeDlg();
  EXPECT_EQ(pipeline::pipeCalcInput().flow, 0);
  EXPECT_EQ(pipeline::pipeCalcInput().diameter, 100);
  actions = InspectingActions();
  play({L"set 219 10", L"set 222 50", L"click ok", L"set 154 0", L"click ok", L"click cancel"});
  pipeline::CalcPipeDlg();
  EXPECT_EQ(pipeline::pipeCalcInput().flow, 10);
  EXPECT_EQ(pipeline::pipeCalcInput().length, 50);
  EXPECT_EQ(pipeline::pipeCalcInput().diameter, 0);
}

constexpr std::initializer_list<int> kRainResults = {CCalcRainDlg::kIntensity, CCalcRainDlg::kFlow,
                                                     CCalcRainDlg::kVelocity,
                                                     CCalcRainDlg::kGradient};

std::vector<CString> rainResults(const std::map<int, CString>& shown) {
  std::vector<CString> out;
  for (int id : kRainResults) out.push_back(shown.at(id));
  return out;
}

// The initial storm set over 10000 m2: q = 2150.5 / 23.275^0.6846, Q = q x 0.8, in a full
// 300 mm pipe v = Q / (pi 0.3^2 / 4) and i = (0.014 v / 0.075^(2/3))^2, all cut to 3 decimals.
TEST_F(CalculatorDialogs, TheRainCalculatorsWorkedExampleWithTheInitialStormSet) {
  CCalcRainDlg dialog;
  dialog.takeStormParameters(pipeline::rainParmSet());
  play({L"set 204 10000", L"click ok", L"click cancel"});
  const std::map<int, CString> shown = textsAt(dialog, 2, kRainResults);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  EXPECT_EQ(rainResults(shown), (std::vector<CString>{L"249.325", L"199.46", L"2.821", L"49.342"}));
}

// A formula without a finite value (index 2, e = 1, P = 1) or outside 0 to 4 leaves q and Q.
TEST_F(CalculatorDialogs, AStormFormulaWithoutAValueLeavesIntensityAndFlow) {
  struct Case {
    int formula;
    double e;
  };
  for (const Case& c : {Case{2, 1}, Case{5, 0}}) {
    CCalcRainDlg dialog;
    pipeline::RainParmSet set = pipeline::rainParmSet();
    set.formula = c.formula;
    set.e = c.e;
    dialog.takeStormParameters(set);
    dialog.m_intensity = 12.5;
    dialog.m_flow = 100;
    actions = InspectingActions();
    play({L"set 204 10000", L"click ok", L"click cancel"});
    const std::map<int, CString> shown = textsAt(dialog, 2, kRainResults);
    dialog.DoModal();
    EXPECT_EQ(rainResults(shown), (std::vector<CString>{L"12.5", L"100", L"1.414", L"12.402"}))
        << c.formula;
  }
}

// ".." measures in the drawing; a cancelled or unknown answer gives 0.00, a trace its area.
TEST_F(CalculatorDialogs, ThePickButtonMeasuresTheAreaOrGivesZero) {
  TestDrawing drawing;
  struct Case {
    std::vector<std::wstring> answers;
    const wchar_t* area;
  };
  const Case cases[] = {
      {{L"*cancel*"}, L"0"},
      {{L"3"}, L"0"},
      {{L"", L"0,0", L"100,0", L"100,50.123", L"0,50.123", L""}, L"5012.3"},
  };
  for (const Case& c : cases) {
    CCalcRainDlg dialog;
    dialog.m_area = 77;
    ScriptedAnswers answers{};
    for (const std::wstring& a : c.answers) static_cast<QueueInput*>(pxaCurrentInput())->push(a);
    actions = InspectingActions();
    play({L"click 205", L"click cancel"});
    const std::map<int, CString> shown = textsAt(dialog, 1, {CCalcRainDlg::kArea});
    dialog.DoModal();
    EXPECT_EQ(shown.at(CCalcRainDlg::kArea), c.area) << transcript();
    runner.clearTranscript();
  }
}

}  // namespace
