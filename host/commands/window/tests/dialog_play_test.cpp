// DLGPLAY: an action on an open modeless dialog from the command line, and the command the
// dialog posts running next with the script's following lines as its answers.
#include <gtest/gtest.h>

#include "host/ed/cmdline.h"
#include "host/ed/command_tables.h"
#include "host/ed/input.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "host/win/command_line_dialogs.h"
#include "host/win/command_post.h"
#include "host/win/dialog.h"

namespace {

std::wstring gAnswer;

void takeAnswer() {
  wchar_t text[64] = {};
  if (acedGetString(0, L"\nValue: ", text) == RTNORM) gAnswer = text;
}

const DialogTemplate kTemplate(1171, L"街区",
                               {{285, ControlKind::Button, L"绘制"},
                                {290, ControlKind::Button, L"10.05"},
                                {300, ControlKind::Edit, L"A-01"},
                                {IDCANCEL, ControlKind::Button, L"关闭"}});

// A modeless window whose button posts a command, as the module's palettes do.
class Palette : public CDialog {
 public:
  Palette() : CDialog(kTemplate) {}
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map = {onClicked(285, &Palette::OnDraw),
                                   onClicked(290, &Palette::OnValue)};
    return map;
  }
  void OnDraw() { postToCommandLine(L"TAKEANSWER\n"); }
  // A value button types its caption into the prompt that waits.
  void OnValue() {
    CString caption;
    GetDlgItemText(290, caption);
    postToCommandLine(caption + L"\n");
  }
};

constexpr PxaCommandRow kRows[] = {{L"TAKEANSWER", &takeAnswer, ACRX_CMD_MODAL}};

struct ScriptRun {
  PxaLoopResult result;
  std::wstring printed;
};

ScriptRun runScript(std::initializer_list<std::wstring> lines) {
  CapturedOutput out;
  ScriptedAnswers script(lines);
  PxaLoopResult result = pxaRunCommandLoop(true);
  return {result, out.text()};
}

class DialogPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    gAnswer.clear();
    pxaAddCommandGroup(L"PLAY_CMD", kRows);
    palette.Create();
  }
  void TearDown() override {
    palette.DestroyWindow();
    pxaRemoveCommandGroup(L"PLAY_CMD");
  }
  CommandLineDialogs dialogs{false};
  Palette palette;
};

TEST_F(DialogPlay, AClickRunsThePostedCommandWithTheNextLines) {
  ScriptRun run = runScript({L"DLGPLAY", L"1171 click 285", L"42"});
  EXPECT_EQ(run.result.errors, 0) << run.printed;
  EXPECT_EQ(gAnswer, L"42");
  EXPECT_TRUE(palette.isOpen());  // a modeless dialog stays open

  run = runScript({L"DLGPLAY", L"1171", L"set 300 \"A-09\""});  // the action asked apart
  EXPECT_EQ(run.result.errors, 0) << run.printed;
  CString text;
  palette.GetDlgItemText(300, text);
  EXPECT_EQ(text, L"A-09");

  run = runScript({L"DLGPLAY", L"1171 show"});
  EXPECT_EQ(run.result.errors, 0) << run.printed;
  EXPECT_NE(run.printed.find(L"300 edit \"A-09\""), std::wstring::npos) << run.printed;
}

TEST_F(DialogPlay, AMissingHiddenOrWrongTargetFailsTheScript) {
  const struct {
    std::wstring line;
    std::wstring printed;
    bool hide;
  } cases[] = {
      {L"1170 click 285", L"No open dialog 1170.", false},
      {L"click 285", L"No dialog number in \"click 285\".", false},
      {L"1171 click 285", L"The dialog 1171 is hidden.", true},
      {L"1171 click 999", L"", false},  // the runner's own error
  };
  for (const auto& c : cases) {
    palette.ShowWindow(c.hide ? SW_HIDE : SW_SHOW);
    ScriptRun run = runScript({L"DLGPLAY", c.line, L"LINE"});
    EXPECT_EQ(run.result.end, PxaLoopEnd::kError) << run.printed;
    EXPECT_NE(run.printed.find(c.printed), std::wstring::npos) << run.printed;
    EXPECT_EQ(gAnswer, L"");
  }
}

TEST_F(DialogPlay, PlayedAtAPromptItsTypedLineAnswersThatPrompt) {
  ScriptRun run = runScript({L"TAKEANSWER", L"'DLGPLAY", L"1171 click 290"});
  EXPECT_EQ(run.result.errors, 0) << run.printed;
  EXPECT_EQ(gAnswer, L"10.05") << run.printed;
  EXPECT_NE(run.printed.find(L"Value: 10.05"), std::wstring::npos) << run.printed;

  // A play that fails fails the command whose prompt waits, which stops the script.
  run = runScript({L"TAKEANSWER", L"'DLGPLAY", L"1170 click 290", L"7", L"LINE"});
  EXPECT_EQ(run.result.end, PxaLoopEnd::kError) << run.printed;
  EXPECT_NE(run.printed.find(L"No open dialog 1170."), std::wstring::npos) << run.printed;
  EXPECT_EQ(run.result.errors, 1);
}

}  // namespace
