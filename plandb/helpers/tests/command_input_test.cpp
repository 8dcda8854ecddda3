/*
 * Feeds scripted answers to the prompt helpers and compares the return value, the output variable
 * and the text shown. In most tests the output starts with a marker value, so a cancelled or
 * refused prompt can be seen to leave it alone. Later tests cover system variables, the saving and
 * restoring of modes, text sent to the command line and the corners of the view. System variables
 * are global to the process, so the fixture resets them before and after each test.
 */
#include "plandb/helpers/command_input.h"

#include <gtest/gtest.h>
#include <string>

#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/rx/print.h"

namespace {

class CommandInput : public ::testing::Test {
 protected:
  void SetUp() override { pxaResetSysVars(); }
  void TearDown() override { pxaResetSysVars(); }
};

struct PromptCase {
  const wchar_t* answer;
  // When 1, the prompt shows no default and an empty answer fails; when 0, an empty answer takes
  // the default.
  int noDefault;
  int result;
  double value;           // the output after the call (7 when untouched)
  const wchar_t* prompt;  // the prompt shown
};

TEST_F(CommandInput, RealPromptsWithAndWithoutDefault) {
  for (const PromptCase& c : std::initializer_list<PromptCase>{
           {L"", 0, 1, 3.5, L"\n输入字体高度<3.50>:"},
           {L"*cancel*", 0, 0, 7, L"\n输入字体高度<3.50>:"},
           {L"", 1, 0, 7, L"\n输入字体高度:"},
           {L"2.25", 1, 1, 2.25, L"\n输入字体高度:"},
           {L"-4", 0, 1, -4, L"\n输入字体高度<3.50>:"},
       }) {
    ScriptedAnswers answers{c.answer};
    CapturedOutput out;
    double value = 7;
    EXPECT_EQ(M_GetReal(L"输入字体高度", 3.5, value, c.noDefault), c.result) << c.answer;
    EXPECT_EQ(value, c.value) << c.answer;
    // Finding the prompt at position 0 means the output starts with it; whatever is printed
    // afterwards doesn't matter.
    EXPECT_EQ(out.text().rfind(c.prompt, 0), 0u) << c.answer;
  }
}

TEST_F(CommandInput, EnterGivesTheExactDefaultNotTheOneShown) {
  // The prompt rounds the default to two decimals, but Enter must return 3.14159 and not a value
  // read back from the text 3.14.
  ScriptedAnswers answers{L""};
  CapturedOutput out;
  double value = 0;
  EXPECT_EQ(M_GetReal(L"比例", 3.14159, value, 0), 1);
  EXPECT_EQ(value, 3.14159);
  EXPECT_EQ(out.text().rfind(L"\n比例<3.14>:", 0), 0u);
}

TEST_F(CommandInput, AKeywordTheCallerAllowedGivesNoValue) {
  // The keyword has to be allowed just before the prompt. M_GetReal then meets an answer that is
  // neither a number nor Enter, and must return 0 without touching the value.
  acedInitGet(0, L"Close");
  ScriptedAnswers answers{L"close"};
  double value = 7;
  EXPECT_EQ(M_GetReal(L"长度", 1, value, 0), 0);
  EXPECT_EQ(value, 7);
}

TEST_F(CommandInput, DistanceModesAndNegativeAnswers) {
  struct Case {
    // Mode 0 offers the default and refuses negative numbers, mode 1 refuses them too but offers
    // no default, and mode 2 offers the default and accepts them.
    int mode;
    const wchar_t* answer;
    int result;
    double value;
    bool refused;
    const wchar_t* prompt;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, L"-2", 0, 7, true, L"\n间距<5.00>:"},
           {0, L"0", 1, 0, false, L"\n间距<5.00>:"},
           {0, L"", 1, 5, false, L"\n间距<5.00>:"},
           {0, L"*cancel*", 0, 7, false, L"\n间距<5.00>:"},
           {2, L"-2", 1, -2, false, L"\n间距<5.00>:"},
           {2, L"", 1, 5, false, L"\n间距<5.00>:"},
           {1, L"", 0, 7, false, L"\n间距:"},
           {1, L"-2", 0, 7, true, L"\n间距:"},
           {1, L"4.5", 1, 4.5, false, L"\n间距:"},
           {0, L"0,0", 1, 10, false, L"\n间距<5.00>:"},  // shown by two points; the second is asked
       }) {
    // The second answer is there for the row that replies with a point: from 0,0 to 6,8 the
    // distance is the root of 36 + 64, which is 10.
    ScriptedAnswers answers{c.answer, L"6,8"};
    CapturedOutput out;
    double value = 7;
    EXPECT_EQ(M_GetDist(L"间距", 5, value, c.mode), c.result) << c.mode << ' ' << c.answer;
    EXPECT_EQ(value, c.value) << c.mode << ' ' << c.answer;
    // The message must appear for refused numbers and stay away otherwise, so a cancel or an empty
    // answer fails without it.
    EXPECT_EQ(out.text().find(L"\n数值须大于零!") != std::wstring::npos, c.refused) << c.answer;
    EXPECT_EQ(out.text().rfind(c.prompt, 0), 0u) << c.answer;
  }
}

TEST_F(CommandInput, IntegerPointAndTextPrompts) {
  {
    ScriptedAnswers answers{L""};
    CapturedOutput out;
    int value = 0;
    EXPECT_EQ(M_GetInt(L"层数", 2, value, 0), 1);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(out.text().rfind(L"\n层数<2>:", 0), 0u);
  }
  {
    ScriptedAnswers answers{L""};
    CapturedOutput out;
    const ads_point def = {1, 2.5, 3};
    // All coordinates start at 7, a value the default does not contain, so a copied default can be
    // told from an untouched point.
    ads_point pt = {7, 7, 7};
    EXPECT_EQ(M_GetPt(L"基点", def, pt, 0), 1);
    EXPECT_EQ(pt[1], 2.5);
    EXPECT_EQ(out.text().rfind(L"\n基点<(1.00 2.50 3.00)>:", 0), 0u);
  }
  {
    ScriptedAnswers answers{L""};
    const ads_point def = {1, 2, 3};
    ads_point pt = {7, 7, 7};
    EXPECT_EQ(M_GetPt(L"基点", def, pt, 1), 0);
    EXPECT_EQ(pt[0], 7);
  }
  {
    ScriptedAnswers answers{L"5,6"};
    const ads_point def = {1, 2, 3};
    ads_point pt = {7, 7, 7};
    EXPECT_EQ(M_GetPt(L"基点", def, pt, 0), 1);
    EXPECT_EQ(pt[0], 5);
    EXPECT_EQ(pt[1], 6);
  }
  struct Case {
    const wchar_t* answer;
    int noDefault;
    int result;
    const wchar_t* text;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"", 0, 1, L"A1"},
           {L"B 2 c", 0, 1, L"B 2 c"},  // blanks are kept
           {L"", 1, 0, L"untouched"},
           {L"*cancel*", 0, 0, L"untouched"},
       }) {
    ScriptedAnswers answers{c.answer};
    CapturedOutput out;
    CString text = L"untouched";
    EXPECT_EQ(M_GetStr(L"地块编号", L"A1", text, c.noDefault), c.result) << c.answer;
    EXPECT_EQ(text, c.text) << c.answer;
    EXPECT_EQ(out.text().rfind(c.noDefault ? L"\n地块编号:" : L"\n地块编号<A1>:", 0), 0u);
  }
}

TEST_F(CommandInput, YesNoIsOneOnlyForY) {
  struct Case {
    const wchar_t* answer;
    int result;
  };
  // Enter and cancel both count as no, so a caller goes on only after an explicit Y in either
  // case.
  for (const Case& c :
       std::initializer_list<Case>{{L"Y", 1}, {L"y", 1}, {L"N", 0}, {L"", 0}, {L"*cancel*", 0}}) {
    ScriptedAnswers answers{c.answer};
    CapturedOutput out;
    EXPECT_EQ(M_GetYesNo(L"\n是否继续?[Y/N]", 0), c.result) << c.answer;
    EXPECT_EQ(out.text().rfind(L"\n是否继续?[Y/N]", 0), 0u);
  }
}

TEST_F(CommandInput, SetModeSavesClearsAndRestores) {
  const wchar_t* names[4] = {L"OSMODE", L"BLIPMODE", L"CMDECHO", L"REGENMODE"};
  // No value is 0, so the clearing done by M_SetMode is visible for each variable.
  const int before[4] = {37, 1, 1, 1};
  for (int i = 0; i < 4; ++i) M_SetSysVar(names[i], before[i]);

  // Flags 0 and 2 both store the four values in the array and set the variables to 0; flag 1
  // writes the array back. Each pass ends with a restore, which gives the second pass the same
  // starting values.
  for (int saveFlag : {0, 2}) {
    int modes[4] = {-1, -1, -1, -1};
    M_SetMode(modes, saveFlag);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(modes[i], before[i]) << names[i];
      int now = -1;
      M_GetSysVar(names[i], now);
      EXPECT_EQ(now, 0) << names[i];
    }
    M_SetMode(modes, 1);
    for (int i = 0; i < 4; ++i) {
      int now = -1;
      M_GetSysVar(names[i], now);
      EXPECT_EQ(now, before[i]) << names[i];
    }
  }

  {
    // Construction saves and clears the modes and the end of the block restores them, so OSMODE
    // reads 0 inside and 37 again after it.
    plandb::SavedModes saved;
    int osmode = -1;
    M_GetSysVar(L"OSMODE", osmode);
    EXPECT_EQ(osmode, 0);
  }
  int osmode = -1;
  M_GetSysVar(L"OSMODE", osmode);
  EXPECT_EQ(osmode, 37);
}

TEST_F(CommandInput, SystemVariablesByName) {
  EXPECT_EQ(M_SetSysVar(L"OSMODE", 65537), 1);  // only the low 16 bits reach the host
  int i = 0;
  EXPECT_EQ(M_GetSysVar(L"OSMODE", i), 1);
  EXPECT_EQ(i, 1);
  // 65536 + 512 loses its high part in the same way and leaves 512.
  M_SetOsMode(65536 + 512);
  M_GetSysVar(L"OSMODE", i);
  EXPECT_EQ(i, 512);

  EXPECT_EQ(M_SetSysVar(L"TEXTSIZE", 4.5), 1);
  double d = 0;
  EXPECT_EQ(M_GetSysVar(L"TEXTSIZE", d), 1);
  EXPECT_EQ(d, 4.5);
  EXPECT_EQ(M_SetSysVar(L"TEXTSIZE", -1.0), 0);  // out of range

  EXPECT_EQ(M_SetSysVar(L"CLAYER", CString(L"0")), 1);
  CString s;
  EXPECT_EQ(M_GetSysVar(L"CLAYER", s), 1);
  EXPECT_EQ(s, L"0");
  EXPECT_EQ(M_SetSysVar(L"CPROFILE", CString(L"x")), 0);  // read-only

  // Unknown names must fail for reading and writing alike, whatever the type of the value.
  CString untouched = L"u";
  EXPECT_EQ(M_GetSysVar(L"NOSUCHVAR", untouched), 0);
  EXPECT_EQ(M_GetSysVar(L"NOSUCHVAR", i), 0);
  EXPECT_EQ(M_SetSysVar(L"NOSUCHVAR", 1), 0);
}

TEST_F(CommandInput, TextSentToTheCommandLineRunsAsTyped) {
  // Empty text must not disturb what is sent after it.
  M_SetMsgToCmd(L"");
  M_SetMsgToCmd(L"OSMODE\n7");
  // With no scripted answers, the command name and its value can come only from the text sent
  // before. The variable is read after the loop, since that is where the text is run.
  ScriptedAnswers none{};
  CapturedOutput out;
  pxaRunCommandLoop(true);
  int osmode = 0;
  M_GetSysVar(L"OSMODE", osmode);
  EXPECT_EQ(osmode, 7);
}

TEST_F(CommandInput, ScreenCornersOfTheView) {
  // This is a reference to the host's current view, so the assignment below changes the view for
  // the whole process. The copy is put back at the end for later tests.
  PxaView& view = pxaCurrentView();
  const PxaView saved = view;
  // The arguments are the centre (100, 50), the height 20 and a window of 400 by 200. The width is
  // 20 * 400 / 200 = 40, so the corners lie 20 to each side of the centre and 10 above and below
  // it.
  view = PxaView(100, 50, 20, 400, 200);  // 40 wide, 20 high
  ads_point ll, ur;
  EXPECT_EQ(M_GetScreenPt(ll, ur), 1);
  EXPECT_NEAR(ll[0], 80, 1e-9);
  EXPECT_NEAR(ll[1], 40, 1e-9);
  EXPECT_NEAR(ur[0], 120, 1e-9);
  EXPECT_NEAR(ur[1], 60, 1e-9);
  EXPECT_EQ(ur[2], 0);
  AcGePoint3d a, b;
  EXPECT_EQ(M_GetScreenPt(a, b), 1);
  EXPECT_TRUE(a.isEqualTo({80, 40, 0}, AcGeTol(1e-9, 1e-9)));
  view = saved;
}

}  // namespace
