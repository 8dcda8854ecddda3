// The storm-parameter dialog played as the planner plays it, on the shipped table and on small
// tables made here, and SetRainParm keeping the set only on OK.
#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/rx/print.h"
#include "host/win/controls_list.h"
#include "host/win/tests/runner_fixture.h"
#include "pipeline/module_state.h"
#include "pipeline/rain/dialogs/rain_parm_dlg.h"
#include "pipeline/rain/rain_commands.h"
#include "pipeline/rain/rain_parm_set.h"
#include "plandb/helpers/rain/formula_pictures.h"
#include "plandb/helpers/rain/rain_table.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using pipeline::CRainParmDlg;
using pipeline::RainParmSet;

// Two provinces that both hold 同城; 甲省 also holds 甲城 with formula 2.
constexpr const char* kTwoProvinces =
    "甲城 | 100 | 1 | 0.1 | 0.5 | 0.2 | 2 | 甲省\n"
    "同城 | 200 | 2 | 0.2 | 0.6 | 0 | 1 | 甲省\n"
    "乙城 | 300 | 3 | 0.3 | 0.7 | 0 | 4 | 乙省\n"
    "同城 | 400 | 4 | 0.4 | 0.8 | 0 | 5 | 乙省\n";

// Each test gets an installation folder of its own, without a storm table until writeTable puts
// one there. Scripts address controls by their numbers from CRainParmDlg, such as 178 for the
// province and 198 for a.
class RainParmDialog : public RunnerTest {
 protected:
  // The parameter set belongs to the module and outlives a dialog, so it is reset on both sides of
  // a test to keep one test's values out of the next.
  RainParmDialog() { pipeline::resetModuleState(); }
  ~RainParmDialog() override { pipeline::resetModuleState(); }
  void writeTable(const plandb::rain::RainTable& table) {
    CString path = joinPath(dist.path(), L"data/Code2011/rainparm.dat");
    makeFolders(folderOf(path));
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(plandb::rain::writeRainTable(path, table));
  }
  // Reads the list rows, not the text in the edit part, and only while the dialog is open; the
  // tests call it from beforeAnswer.
  static std::vector<std::wstring> itemsOf(const CDialog& dialog, int id) {
    const auto* box = static_cast<const CComboBox*>(dialog.GetDlgItem(id));
    std::vector<std::wstring> items;
    for (int i = 0; i < box->GetCount(); ++i) {
      CString text;
      box->GetLBText(i, text);
      items.push_back(text.str());
    }
    return items;
  }
  // The values after playing the actions and "确认".
  RainParmSet played(std::initializer_list<const wchar_t*> lines, RainParmSet start = {}) {
    CRainParmDlg dialog;
    dialog.m_values = start;
    actions = InspectingActions();
    for (const wchar_t* l : lines) actions.lines.push_back(l);
    // The closing OK is added here, so callers pass only the steps before it.
    actions.lines.push_back(L"click ok");
    // A function that returns a value cannot use the ASSERT macros, so a refused dialog is
    // recorded and the values are returned all the same.
    EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
    return dialog.m_values;
  }
  TestDist dist;
};

TEST_F(RainParmDialog, TheShippedTableListsProvincesInFirstOrderAndTheStartingProvincesCities) {
  writeTable(plandb::rain::M_DefaultRainTable());
  CRainParmDlg dialog;
  dialog.m_values = RainParmSet();
  std::vector<std::wstring> provinces, cities;
  play({L"click ok"});
  actions.beforeAnswer = [&](size_t index) {
    // Index 0 is the moment before the first action, when the lists are as the dialog opened them.
    if (index != 0) return;
    provinces = itemsOf(dialog, CRainParmDlg::kProvince);
    cities = itemsOf(dialog, CRainParmDlg::kCity);
  };
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  // Guards the range below, which would run past the end of a shorter list.
  ASSERT_GE(provinces.size(), 6u);
  // Only the first six are compared, so provinces further down the table do not matter here.
  EXPECT_EQ(std::vector<std::wstring>(provinces.begin(), provinces.begin() + 6),
            (std::vector<std::wstring>{L"北京", L"上海", L"河北", L"河南", L"澄南", L"四川"}));
  // The set starts with 澄南, so its single city is listed without any choice being made.
  EXPECT_EQ(cities, (std::vector<std::wstring>{L"澄州"}));
  // Opening loads no row, so the parameters are still those the dialog was given.
  EXPECT_EQ(dialog.m_values.a, 2150.5);
  EXPECT_EQ(dialog.m_values.d, 0.6846);
  EXPECT_EQ(dialog.m_values.city, L"澄州");
}

// A province brings its first city's a to e and formula; f, P, t and w stay as typed.
TEST_F(RainParmDialog, ChoosingAProvinceLoadsItsFirstCityButNeverFPtOrW) {
  writeTable(plandb::rain::M_DefaultRainTable());
  // The four fields 218, 188, 194 and 186 are f, P, t and w. They are typed before the province is
  // chosen, so they survive only if the handler saves the controls before it refreshes them.
  const RainParmSet v =
      played({L"set 218 7", L"set 188 3", L"set 194 12", L"set 186 0.6", L"choose 178 河南"});
  EXPECT_EQ(v.province, L"河南");
  EXPECT_EQ(v.city, L"安阳");
  EXPECT_EQ(v.a, 3680.012);
  EXPECT_EQ(v.b, 16.7);
  EXPECT_EQ(v.d, 0.858);
  // The index is one less than the formula number in the table, so 3 stands for formula 4.
  EXPECT_EQ(v.formula, 3);
  EXPECT_EQ(v.f, 7);
  EXPECT_EQ(v.P, 3);
  EXPECT_EQ(v.t, 12);
  EXPECT_EQ(v.w, 0.6);
}

TEST_F(RainParmDialog, ChoicesLoadTheFirstRowOfACityAndTheSameChoiceAgainChangesNothing) {
  writeTable(plandb::rain::rainTableFromText(kTwoProvinces));
  RainParmSet start;
  start.province = L"乙省";
  start.city = L"乙城";
  // The table has 300 for 乙城, so a start of 1 makes an unwanted reload visible.
  start.a = 1;
  start.formula = 3;
  struct Case {
    const char* what;
    std::vector<const wchar_t*> actions;
    const wchar_t* province;
    const wchar_t* city;
    double a;
    int formula;
  };
  // 同城 chosen under 乙省 takes the first row of that name, which is 甲省's: a is 200 and formula 1
  // gives index 0, not 400 and index 4. Where the same name is chosen again, the typed 5 must stay
  // instead of 300. The other province brings 甲城 with 100 and index 1. 公式5 sets index 4 and leaves
  // a at 1.
  const Case cases[] = {
      {"the city both provinces hold, chosen under the second",
       {L"choose 180 同城"},
       L"乙省",
       L"同城",
       200,
       0},
      {"the same province again", {L"set 198 5", L"choose 178 乙省"}, L"乙省", L"乙城", 5, 3},
      {"the same city again", {L"set 198 5", L"choose 180 乙城"}, L"乙省", L"乙城", 5, 3},
      {"the other province", {L"choose 178 甲省"}, L"甲省", L"甲城", 100, 1},
      {"a formula: only the index", {L"choose 184 公式5"}, L"乙省", L"乙城", 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CRainParmDlg dialog;
    dialog.m_values = start;
    actions = InspectingActions();
    for (const wchar_t* l : c.actions) actions.lines.push_back(l);
    actions.lines.push_back(L"click ok");
    ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
    const RainParmSet& v = dialog.m_values;
    EXPECT_EQ(v.province, c.province);
    EXPECT_EQ(v.city, c.city);
    EXPECT_EQ(v.a, c.a);
    EXPECT_EQ(v.formula, c.formula);
    // b must come from the same row as a: 2 goes with 200 and 1 with 100. In the other cases no
    // row was loaded and b keeps its starting value.
    EXPECT_EQ(v.b, c.a == 200 ? 2 : (c.a == 100 ? 1 : start.b));
  }
}

// Without a table the lists are empty, the missing file is told, and typed values are still
// taken.
TEST_F(RainParmDialog, WithoutATableTypedValuesAreTaken) {
  // The capture has to exist before the dialog opens, because the missing file is reported during
  // opening.
  CapturedOutput out;
  CRainParmDlg dialog;
  std::vector<std::wstring> provinces;
  // Typing into the province box loads nothing, so the typed a stays at 123.
  play({L"set 198 123", L"set 178 某省", L"click ok"});
  actions.beforeAnswer = [&](size_t index) {
    if (index == 0) provinces = itemsOf(dialog, CRainParmDlg::kProvince);
  };
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_TRUE(provinces.empty());
  EXPECT_NE(out.text().find(L"rainparm.dat: missing: no province or city to choose from"),
            std::wstring::npos);
  EXPECT_EQ(dialog.m_values.a, 123);
  EXPECT_EQ(dialog.m_values.province, L"某省");
}

// SetRainParm copies the set in and, only on OK, back; cancel and the close box keep it.
TEST_F(RainParmDialog, SetRainParmKeepsTheSetOnlyOnOk) {
  writeTable(plandb::rain::M_DefaultRainTable());
  // The set is not reset between the two turns, since neither way of leaving may change it.
  for (const wchar_t* end : {L"click cancel", L"close"}) {
    // By the time the dialog is left it already holds another city and a w of 0.5, so the defaults
    // found afterwards show that the work was done on a copy.
    play({L"choose 178 四川", L"set 186 0.5", end});
    pipeline::SetRainParm();
    EXPECT_EQ(pipeline::rainParmSet().city, L"澄州") << wideToUtf8(end);
    EXPECT_EQ(pipeline::rainParmSet().w, 0.8);
  }
  play({L"choose 178 四川", L"set 186 0.5", L"click ok"});
  pipeline::SetRainParm();
  EXPECT_EQ(pipeline::rainParmSet().province, L"四川");
  // 泸州 was never chosen by the script; it is the first city of 四川, loaded with the province.
  EXPECT_EQ(pipeline::rainParmSet().city, L"泸州");
  EXPECT_EQ(pipeline::rainParmSet().formula, 1);
  EXPECT_EQ(pipeline::rainParmSet().w, 0.5);
  // t was not touched, and loading a row does not change it.
  EXPECT_EQ(pipeline::rainParmSet().t, 10);
}

// The collection time and the runoff coefficient do not reach the wells of runs already drawn
// (the design takes both from each well): a changed one is told where it goes.
TEST_F(RainParmDialog, SetRainParmTellsWhereAChangedTimeOrRunoffGoes) {
  writeTable(plandb::rain::M_DefaultRainTable());
  // The beginnings of the two messages are enough to tell them apart.
  const std::wstring time = L"\n集流时间t只用于雨水量计算工具(RainCalc)";
  const std::wstring runoff = L"\n径流系数w用于此后绘制的雨水管和雨水量计算工具(RainCalc)";
  struct Case {
    const char* what;
    std::vector<const wchar_t*> lines;
    bool tellsTime, tellsRunoff;
  } cases[] = {
      {"time", {L"set 194 15", L"click ok"}, true, false},
      {"runoff", {L"set 186 0.5", L"click ok"}, false, true},
      {"both", {L"set 194 15", L"set 186 0.5", L"click ok"}, true, true},
      {"the same values", {L"set 194 10", L"click ok"}, false, false},
      {"cancelled", {L"set 194 15", L"set 186 0.5", L"click cancel"}, false, false},
  };
  // The third case shows that the two messages are independent and can both appear in one run.
  // Cancelling tells nothing, since the command returns before it compares the sets.
  for (const Case& c : cases) {
    // A case that ends with OK stores its values. Without the reset, t would still be 15 after the
    // first case and the third would see no change in it.
    pipeline::resetModuleState();
    actions = InspectingActions();
    for (const wchar_t* l : c.lines) actions.lines.push_back(l);
    // A new capture for each case keeps the messages of earlier ones out of the search.
    CapturedOutput out;
    pipeline::SetRainParm();
    EXPECT_EQ(out.text().find(time) != std::wstring::npos, c.tellsTime) << c.what;
    EXPECT_EQ(out.text().find(runoff) != std::wstring::npos, c.tellsRunoff) << c.what;
    const bool told = c.tellsTime || c.tellsRunoff;
    // Both messages name this command, so it must appear exactly when at least one of them was
    // told.
    EXPECT_EQ(out.text().find(L"ChgRainWellParm") != std::wstring::npos, told) << c.what;
  }
}

// "参数修改" opens the table editor; what it saves shows at the next opening only.
TEST_F(RainParmDialog, TheTableEditorsChangesShowAtTheNextOpening) {
  writeTable(plandb::rain::rainTableFromText(kTwoProvinces));
  CRainParmDlg first;
  first.m_values.province = L"甲省";
  std::vector<std::wstring> before, after;
  // The first click opens the editor, the next four are answered while it is in use, and the last
  // OK closes the first dialog. The index runs on through the nested windows, so 5 is that last
  // OK.
  play({L"click 357", L"click 364", L"click ok", L"click ok", L"click 2", L"click ok"});
  actions.beforeAnswer = [&](size_t index) {
    // Read after the editor has closed, when the first dialog must still list the two provinces it
    // opened with.
    if (index == 5) before = itemsOf(first, CRainParmDlg::kProvince);
  };
  ASSERT_EQ(first.DoModal(), IDOK) << transcript();
  EXPECT_EQ(before, (std::vector<std::wstring>{L"甲省", L"乙省"})) << transcript();
  // A second dialog reads the file anew, so it shows what the editor saved: more than two
  // provinces, starting with 北京.
  CRainParmDlg second;
  actions = InspectingActions();
  actions.lines.push_back(L"click ok");
  actions.beforeAnswer = [&](size_t index) {
    if (index == 0) after = itemsOf(second, CRainParmDlg::kProvince);
  };
  ASSERT_EQ(second.DoModal(), IDOK);
  EXPECT_GT(after.size(), 2u);
  EXPECT_EQ(after.front(), L"北京");
}

}  // namespace

namespace {

// The picture follows the chosen formula; an index outside 0 to 4 shows that of formula 1.
TEST_F(RainParmDialog, ThePictureFollowsTheFormulaAndAnIndexOutsideShowsTheFirst) {
  // -1 and 7 lie on either side of the valid range, and 2 is a valid index that must show its own
  // picture. No table is written, because the picture depends on the formula alone.
  for (int formula : {-1, 7, 2}) {
    CRainParmDlg dialog;
    dialog.m_values.formula = formula;
    actions = InspectingActions();
    // Each show writes the window's state into the transcript, once as opened and once after the
    // choice.
    actions.lines = {L"show", L"choose 184 公式4", L"show", L"click ok"};
    // Without this the search could find a picture shown in an earlier turn.
    runner.clearTranscript();
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const std::string shown = transcript();
    const std::string first = wideToUtf8(plandb::rain::rainFormulaText(formula == 2 ? 2 : 0).str());
    const std::string fourth = wideToUtf8(plandb::rain::rainFormulaText(3).str());
    const size_t at = shown.find("picture " + first);
    EXPECT_NE(at, std::string::npos) << formula << "\n" << shown;
    // The search starts at the first picture found, so the fourth formula has to appear after it
    // and not merely somewhere.
    EXPECT_NE(shown.find("picture " + fourth, at), std::string::npos) << shown;
    // The out-of-range index is replaced by the choice, 公式4 being index 3.
    EXPECT_EQ(dialog.m_values.formula, 3);
  }
}

}  // namespace
