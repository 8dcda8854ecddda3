// The rain-water dialog and the parameter grid played as a user would.
#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/rx/print.h"
#include "host/win/controls_basic.h"
#include "host/win/message_box.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/damaged_file.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/lines/rain/dialogs/rain_cal.h"
#include "rgix/lines/rain/dialogs/rain_parm.h"
#include "rgix/lines/rain/formula_pictures.h"
#include "rgix/lines/rain/rain_commands.h"
#include "rgix/lines/rain/rain_memory.h"
#include "rgix/module_state.h"

namespace {

// Plays scripted user actions against the rain-water dialog and the parameter grid, then compares
// what they show, keep and save. A test queues its lines with play, and the modal dialog then uses
// them up, with "click 2" closing it. Two kinds of state link the steps: the module's rain memory,
// which carries inputs from one run to the next, and the parameter file under the fixture's dist
// folder. runRainCal holds the dialog itself so that its texts can be read after closing, while
// the RainCal command is tested through the memory alone.
class RainDialogs : public RunnerTest {
 protected:
  // Resetting first gives the test the default inputs, whatever ran before it. The folder has to
  // exist before a table can be saved; dist is a member, so it is already built when this body
  // runs.
  RainDialogs() {
    rgix::resetModuleState();
    makeFolders(joinPath(dist.path(), L"data/Code2011"));
  }
  ~RainDialogs() override { rgix::resetModuleState(); }
  CString path() const { return joinPath(dist.path(), L"data/Code2011/rainparm.dat"); }
  void saveBuiltInTable() {
    std::vector<CString> head, cells;
    rgix::CRainParm::DefaultTable(head, cells);
    // The last argument 1 saves and 0 loads. A failed ASSERT leaves only this helper, so the
    // calling test still runs on.
    ASSERT_EQ(rgix::CRainParm::LoadOrSave(head, cells, 1), 1);
  }
  // Runs the dialog over the kept values and keeps its values; the picture is looked at before
  // the last action.
  void runRainCal(std::initializer_list<const wchar_t*> lines) {
    play(lines);
    rgix::CRainCal dialog;
    dialog.takeKept(rgix::rainMemory());
    // The subtraction is unsigned, so the script needs at least one line for the hook below to
    // find its last index.
    const size_t last = actions.lines.size() - 1;
    actions.beforeAnswer = [&](size_t index) {
      if (index != last) return;
      // The cast gives null for an absent control as well as for one of another type, and both are
      // recorded as "no frame".
      auto* frame = dynamic_cast<CStatic*>(dialog.GetDlgItem(rgix::CRainCal::kPicture));
      picture = frame ? frame->GetPictureName() : CString(L"no frame");
    };
    dialog.DoModal();
    // The hook refers to the local dialog, so it must be gone before this function returns.
    actions.beforeAnswer = nullptr;
    EXPECT_EQ(actions.answered(), actions.lines.size()) << transcript();
    seen = {dialog.m_intensityText, dialog.m_flowText, dialog.m_diameterText, dialog.m_velocityText,
            dialog.m_slopeText};
    // Only now do the typed values reach the memory, so a second runRainCal in the same test
    // starts from them.
    dialog.keep(rgix::rainMemory());
  }

  TestDist dist;
  // q, Q, D, v and i as the dialog held them at its close, and the picture before its last action.
  std::vector<CString> seen;
  CString picture;
};

// With P = 1 the logarithm is 0, so q = 2150.5 / (10 + 13.275)^0.6846 = 249.33. The area of 10000
// m2 is one hectare, and Q = 249.33 x 1 x 0.8 = 199.46.
TEST_F(RainDialogs, TheKeptValuesGiveTheIntensityAndFlowOfTheirCity) {
  runRainCal({L"set 271 10000", L"click 151", L"click 2"});
  EXPECT_EQ(seen[0], L"249.33");
  EXPECT_EQ(seen[1], L"199.46");
  EXPECT_EQ(picture, rgix::rainFormulaText(0));
}

TEST_F(RainDialogs, WithoutADiameterThePipeIsChosenWithAOneItIsCalculated) {
  runRainCal({L"set 216 100", L"click 1", L"click 2"});
  EXPECT_EQ(seen[2], L"450");
  EXPECT_EQ(seen[3], L"0.7816");
  EXPECT_EQ(seen[4], L"0.0015");
  // Flow and diameter are not part of RainMemory, so each run types the flow again and begins
  // without a diameter.
  runRainCal({L"set 216 100", L"set 223 500", L"click 1", L"click 2"});
  EXPECT_EQ(seen[3], L"0.6331");
  EXPECT_EQ(seen[4], L"0.0008");
  runRainCal({L"set 216 100", L"set 208 1.5", L"click 1", L"click 2"});
  EXPECT_EQ(seen[2], L"") << "a filling above 1 calculates nothing";
  EXPECT_EQ(seen[3], L"");
}

// The list entry 公式3 is formula 2 in the code, which counts from 0. P - e = 0.1 - 0.121 is
// negative and has no logarithm, so q becomes 0 and the flow with it.
TEST_F(RainDialogs, FormulaThreeWithThePeriodBelowEShowsZero) {
  runRainCal({L"choose 184 公式3", L"set 188 0.1", L"set 210 0.121", L"set 271 10000", L"click 151",
              L"click 2"});
  EXPECT_EQ(seen[0], L"0.00");
  EXPECT_EQ(seen[1], L"0.00");
  EXPECT_EQ(picture, rgix::rainFormulaText(2));
}

TEST_F(RainDialogs, AProvinceTakesItsFirstCityAndACityItsFirstRow) {
  saveBuiltInTable();
  runRainCal({L"choose 178 四川", L"click 2"});
  // A reference, so the checks after the second run see the values that run kept.
  const rgix::RainMemory& kept = rgix::rainMemory();
  EXPECT_EQ(kept.province, L"四川");
  EXPECT_EQ(kept.city, L"泸州");
  EXPECT_EQ(kept.a, 2821.966);
  EXPECT_EQ(kept.e, 0.076);
  EXPECT_EQ(kept.formula, 1);
  EXPECT_EQ(picture, rgix::rainFormulaText(1));
  // This run starts in the province kept by the first one, which is why the city can be chosen
  // without choosing a province again.
  runRainCal({L"choose 180 乐山", L"click 2"});
  EXPECT_EQ(kept.city, L"乐山");
  EXPECT_EQ(kept.a, 13689.992);
  EXPECT_EQ(kept.d, 1);
}

TEST_F(RainDialogs, EscapeKeepsTheTypedValuesForTheNextRun) {
  play({L"set 194 15", L"set 186 0.6", L"click 2"});
  rgix::RainCal();
  EXPECT_EQ(rgix::rainMemory().time, 15);
  EXPECT_EQ(rgix::rainMemory().runoff, 0.6);
  // Nothing is typed this time, so a time of 15 can only have come through the memory.
  play({L"click 2"});
  rgix::RainCal();
  EXPECT_EQ(actions.answered(), actions.lines.size());
  EXPECT_EQ(rgix::rainMemory().time, 15);
}

TEST_F(RainDialogs, AnInsertedRowIsSavedAsASpaceAndEmptyCells) {
  saveBuiltInTable();
  play({L"choose 100 3 2", L"click 423", L"click 1", L"click ok", L"click 2"});
  rgix::CRainParm dialog;
  dialog.DoModal();
  EXPECT_TRUE(shown(L"message \"" + AfxGetAppName() + L"\" \"已成功保存!\" ok")) << transcript();
  std::vector<CString> head, cells;
  ASSERT_EQ(rgix::CRainParm::LoadOrSave(head, cells, 0), 1);
  // The cells lie row after row, eight to a row, so cell j of row i is at i * 8 + j. The built-in
  // table has 14 rows and the insertion makes 15.
  ASSERT_EQ(cells.size(), 15u * 8);
  EXPECT_EQ(cells[2 * 8], L" ") << "before the focused third row";
  for (int j = 1; j < 8; ++j) EXPECT_EQ(cells[2 * 8 + j], L"");
  EXPECT_EQ(cells[3 * 8], L"承德");
}

TEST_F(RainDialogs, ADeletedRowIsGoneAndAFailedSaveSaysSoWithTheDialogOpen) {
  saveBuiltInTable();
  // The row number in "choose" counts from 1, so this removes the row at index 0 and 上海 moves up
  // into its place.
  play({L"choose 100 1 0", L"click 422", L"click 1", L"click ok", L"click 2"});
  {
    rgix::CRainParm dialog;
    dialog.DoModal();
  }
  std::vector<CString> head, cells;
  ASSERT_EQ(rgix::CRainParm::LoadOrSave(head, cells, 0), 1);
  ASSERT_EQ(cells.size(), 13u * 8);
  EXPECT_EQ(cells[0], L"上海");

  // The file has to go first, because a folder cannot be made under a name that is taken.
  removeFile(path());
  ASSERT_TRUE(makeFolders(path()));  // a folder where the file should go
  play({L"click 1", L"click yes", L"click ok", L"click 2"});
  rgix::CRainParm dialog;
  // IDCANCEL comes from the closing "click 2", which shows that the failed save left the dialog
  // open.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_NE(transcript().find("无法保存雨水参数文件rainparm.dat!"), std::string::npos)
      << transcript();
}

// A table cut short: RainCal and the grid say so, the bytes are kept beside it, and the grid's
// save asks first; No writes nothing.
TEST_F(RainDialogs, ADamagedTableIsToldKeptAndReplacedOnlyWhenThePlannerSaysSo) {
  saveBuiltInTable();
  const DamagedFile damaged(path());
  CapturedOutput out;
  runRainCal({L"click 2"});
  EXPECT_NE(out.text().find(damaged.told()), std::wstring::npos) << out.text();

  // After No the grid is still open and needs its own closing click.
  play({L"click 1", L"click no", L"click 2"});
  {
    rgix::CRainParm dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
  EXPECT_NE(transcript().find("打开时已损坏"), std::string::npos) << transcript();
  damaged.expectLeftAndKept();
  EXPECT_EQ(transcript().find("已成功保存"), std::string::npos) << transcript();
}

}  // namespace
