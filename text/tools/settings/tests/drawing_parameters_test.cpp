// The drawing settings: the height that suits a scale and unit, what is stored from what was
// typed, and the dialog opening, recomputing, storing and cancelling.
#include "text/tools/settings/drawing_parameters.h"

#include <gtest/gtest.h>

#include "host/ed/sysvars.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "text/tools/settings/dialogs/setparm.h"

namespace {

// The height is N x 3.5 / 1000, so 1:500 gives 1.75 in 米 and 1000 times that, 1750.00, in 毫米. The
// bare "500" leaves only "0" once two characters are skipped, so N is 0 and the height "0.00"
// instead of a failure.
TEST(DrawingParameters, TheHeightFollowsTheScaleAndTheUnit) {
  struct Case {
    const wchar_t* scale;
    const wchar_t* unit;
    const wchar_t* height;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"1:1000", L"米", L"3.50"},
           {L"1:1000", L"毫米", L"3500.00"},
           {L"1:500", L"毫米", L"1750.00"},
           {L"1:500", L"米", L"1.75"},
           {L"500", L"米", L"0.00"},  // the first two characters are no part of the number
       }) {
    EXPECT_EQ(text::heightForScale(c.scale, c.unit), c.height) << c.scale;
  }
}

// Each row mixes values that are kept with values that fall back. "500" reads as 0 and "1:x" holds
// no number, so both become 1:1000; 2.345 is rounded to 2.35; a zero, negative or non-numeric
// height becomes 3.50; "mm" and an empty unit become 米.
TEST(DrawingParameters, TypedValuesAreStoredInTheirFixedForms) {
  struct Case {
    const wchar_t* scale;
    const wchar_t* height;
    const wchar_t* unit;
    const wchar_t* storedScale;
    const wchar_t* storedHeight;
    const wchar_t* storedUnit;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"500", L"2", L"米", L"1:1000", L"2.00", L"米"},
           {L"1:750", L"2.345", L"毫米", L"1:750", L"2.35", L"毫米"},
           {L"1:x", L"0", L"mm", L"1:1000", L"3.50", L"米"},
           {L"1:2000", L"-2", L"米", L"1:2000", L"3.50", L"米"},
           {L"1:2000", L"letters", L"", L"1:2000", L"3.50", L"米"},
       }) {
    text::DrawingParameters typed;
    typed.scale = c.scale;
    typed.height = c.height;
    typed.unit = c.unit;
    const text::DrawingParameters stored = text::normalizedParameters(typed);
    EXPECT_EQ(stored.scale, c.storedScale) << c.scale;
    EXPECT_EQ(stored.height, c.storedHeight) << c.height;
    EXPECT_EQ(stored.unit, c.storedUnit) << c.unit;
  }
}

// No TestDrawing is made here, so there is no working drawing. CodeType exists beforehand and
// differs from the value passed in, so finding "0" afterwards shows that the registry was not
// written before the store gave up.
TEST(DrawingParameters, WithoutADrawingNothingIsStored) {
  TestRegistry registry;
  registry.set(L"CodeType", L"0");
  text::DrawingParameters values;
  values.codeType = 2;
  EXPECT_FALSE(text::storeDrawingParameters(values));
  CString codeType;
  ASSERT_TRUE(M_GetPxaReg(L"CodeType", codeType));
  EXPECT_EQ(codeType, L"0");
}

// The system variables are reset on both sides of a test, so that a value one test leaves, such as
// FILEDIA 0, does not reach the next. The registry and the drawing are members, so they exist
// before SetUp and outlast TearDown.
class SetParm : public RunnerTest {
 protected:
  TestRegistry registry;
  TestDrawing drawing;
  void SetUp() override { pxaResetSysVars(); }
  void TearDown() override { pxaResetSysVars(); }

  // The result of the read is ignored: a missing xrecord shows as empty text, which the cancel
  // test relies on.
  CString xrecord(const wchar_t* key) {
    CString value;
    M_GetXrecord(key, value);
    return value;
  }
  // The text of a control of the open dialog, looked at before the action `at`.
  void lookAt(CDialog& dialog, size_t at, int control, CString& seen) {
    // The callback holds references to the dialog and to the text, so both must live as long as it
    // is installed. It stays installed after DoModal; a test that opens a second dialog has to
    // clear it first.
    actions.beforeAnswer = [&dialog, at, control, &seen](size_t next) {
      if (next == at) seen = dialog.GetDlgItem(control)->GetWindowText();
    };
  }
};

TEST_F(SetParm, ANewDrawingOpensWithTheDefaultsAndTheRegistrysCodeStandard) {
  registry.set(L"CodeType", L"2");
  text::setparm dialog;
  CString scale, height, unit, code;
  actions.beforeAnswer = [&](size_t next) {
    // Actions count from 0, so the controls are read once, before "click cancel" closes the
    // dialog.
    if (next != 0) return;
    scale = dialog.GetDlgItem(text::setparm::kScale)->GetWindowText();
    height = dialog.GetDlgItem(text::setparm::kHeight)->GetWindowText();
    unit = dialog.GetDlgItem(text::setparm::kUnit)->GetWindowText();
    code = dialog.GetDlgItem(text::setparm::kCodeType)->GetWindowText();
  };
  play({L"click cancel"});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(scale, L"1:1000");
  EXPECT_EQ(height, L"3.50");
  EXPECT_EQ(unit, L"米");
  EXPECT_EQ(code, L"镇规划标准2007");
  EXPECT_EQ(xrecord(L"图纸比例"), L"");  // cancel stored nothing
}

TEST_F(SetParm, ClosingAListRecomputesTheHeightAndOkStoresEverything) {
  registry.set(L"CodeType", L"0");
  text::setparm dialog;
  CString shownHeight;
  // Action 2 is the choice in 1033. By then both the scale and the unit have been chosen, so the
  // height seen is the recomputed one: 500 x 3.5 = 1750.00 in 毫米.
  lookAt(dialog, 2, text::setparm::kHeight, shownHeight);
  play({L"choose 1030 1:500", L"choose 1032 毫米", L"choose 1033 #1", L"click ok"});
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(shownHeight, L"1750.00");
  EXPECT_EQ(xrecord(L"图纸比例"), L"1:500");
  EXPECT_EQ(xrecord(L"字体高度"), L"1750.00");
  EXPECT_EQ(xrecord(L"绘图单位"), L"毫米");
  EXPECT_DOUBLE_EQ(drawing.db.textsize(), 1750.0);
  EXPECT_EQ(pxaFormatSysVar(L"MODEMACRO"), L"\"比例1:500\"");
  EXPECT_EQ(pxaFormatSysVar(L"SNAPUNIT"), L"10.0000,10.0000");
  // The expected values come from the list the store itself uses, so a variable added there is
  // checked here without a change.
  for (const text::SystemVariableValue& variable : text::settingsVariables())
    EXPECT_EQ(pxaFormatSysVar(variable.name), std::to_wstring(variable.value))
        << wideToUtf8(variable.name);
  CString codeType;
  ASSERT_TRUE(M_GetPxaReg(L"CodeType", codeType));
  EXPECT_EQ(codeType, L"1");

  // Opened again, it shows what was stored; a typed scale loses its first two characters.
  actions.beforeAnswer = nullptr;
  // The typed "500" is read as "0" and falls back to 1:1000, and the height 0 falls back to 3.50.
  play({L"set 1030 500", L"set 1031 0", L"click ok"});
  text::setparm again;
  ASSERT_EQ(again.DoModal(), IDOK) << transcript();
  EXPECT_EQ(xrecord(L"图纸比例"), L"1:1000");
  // The fallback height does not depend on the unit: 毫米 stays, yet the height is 3.50 and not the
  // 3500.00 that 1:1000 would suit.
  EXPECT_EQ(xrecord(L"字体高度"), L"3.50");
  EXPECT_EQ(xrecord(L"绘图单位"), L"毫米");
}

// A script answers file prompts on the command line with FILEDIA 0; the settings leave it so,
// and so does every other variable they are not about.
TEST_F(SetParm, OkLeavesTheFileDialogsAsThePlannerSetThem) {
  // Both values are tried, since a store that forced FILEDIA to a fixed value would still pass
  // with one of them.
  for (int filedia : {0, 1}) {
    pxaSetShortVar(L"FILEDIA", filedia);
    pxaSetShortVar(L"CMDECHO", 0);
    play({L"click ok"});
    text::setparm dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
    // The fallback -1 matches neither value, so an unreadable variable cannot pass for an
    // untouched one.
    EXPECT_EQ(pxaShortVar(L"FILEDIA", -1), filedia);
    EXPECT_EQ(pxaShortVar(L"CMDECHO", -1), 0);
  }
}

// The runner is put together by hand because the SetParm fixture would bring a drawing with it.
// The actions and the output are declared before the runner, and the runner before its
// installation, so each outlives what uses it.
TEST(SetParmWithoutADrawing, OkStaysOpen) {
  InspectingActions actions;
  actions.lines = {L"click ok", L"click cancel"};
  SilentOutput output;
  DialogRunner runner(actions, output);
  ScopedDialogRunner installed(runner);
  text::setparm dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(actions.answered(), 2u);  // OK left it open for the cancel
}

// The registry is left without any value here, so the chosen code standard has nowhere to go. The
// scale is still stored, which shows that the missing key does not stop the other steps.
TEST_F(SetParm, CodeTypeIsWrittenOnlyWhereTheProductKeyExists) {
  play({L"choose 1033 #2", L"click ok"});
  text::setparm dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  CString codeType;
  EXPECT_FALSE(M_GetPxaReg(L"CodeType", codeType));
  EXPECT_EQ(xrecord(L"图纸比例"), L"1:1000");
}

}  // namespace
