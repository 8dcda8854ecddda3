// A command that opens a dialog, answered by the script lines that follow it.
#include "host/win/command_line_dialogs.h"

#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/rx/cmdstack.h"
#include "host/rx/print.h"
#include "host/win/command_post.h"
#include "host/win/tests/login_dialog.h"
#include "host/win/tests/runner_fixture.h"
#include "host/win/tests/sample_dialog.h"

namespace {

// Runs commands that open modal dialogs from script text and checks what is printed on the way.
// Each test creates a CommandLineDialogs before the loop starts, so the lines after a command's
// name act on the dialog it opens. When the dialog ends with OK, the command prints the values it
// received. The fixture registers both commands under one group, removes that group afterwards and
// captures the output that the tests search.
void sampleCommand() {
  sample::SampleDialog dlg;
  if (dlg.DoModal() == IDOK) acutPrintf(L"\n名称: %s, 数量: %d", dlg.name.GetString(), dlg.count);
}

// Prints only the password's length, so if the password itself turns up in the output it did not
// come from this command.
void loginCommand() {
  login_sample::Login dlg;
  if (dlg.DoModal() == IDOK)
    acutPrintf(L"\n%s: %d", dlg.user.GetString(), dlg.password.GetLength());
}

class CommandLineDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(acedRegCmds->addCommand(L"DLGTEST", L"SAMPLEDLG", L"SAMPLEDLG", ACRX_CMD_MODAL,
                                      sampleCommand),
              Acad::eOk);
    ASSERT_EQ(acedRegCmds->addCommand(L"DLGTEST", L"LOGINDLG", L"LOGINDLG", ACRX_CMD_MODAL,
                                      loginCommand),
              Acad::eOk);
  }
  void TearDown() override { acedRegCmds->removeGroup(L"DLGTEST"); }

  PxaLoopResult runScript(const std::wstring& text) {
    pxaPushInput(ScriptInput::fromText(text, L"test.scr"));
    PxaLoopResult result = pxaRunCommandLoop(true);
    // The script is popped however the loop ended, so lines left over after an error are not read
    // by a later run.
    pxaPopInput();
    return result;
  }
  CapturedOutput printed;
};

TEST_F(CommandLineDialogsTest, AScriptAnswersTheDialogItsCommandOpens) {
  CommandLineDialogs dialogs(false);
  PxaLoopResult result = runScript(L"SAMPLEDLG\nset 1001 乙\nset 1003 12\nclick ok\n");
  EXPECT_EQ(result.end, PxaLoopEnd::kInputEnded);
  EXPECT_EQ(result.errors, 0);
  const std::wstring& out = printed.text();
  size_t open = out.find(L"\nopen 900 \"样例\""), typed = out.find(L"dialog> set 1003 12"),
         close = out.find(L"\nclose 900 1");
  // A text that is not found gives npos, the largest value, so a missing first or second text
  // already fails its comparison. Only the last position needs a check of its own.
  EXPECT_TRUE(open < typed && typed < close && close != std::wstring::npos) << wideToUtf8(out);
  EXPECT_NE(out.find(L"名称: 乙, 数量: 12"), std::wstring::npos) << wideToUtf8(out);
}

TEST_F(CommandLineDialogsTest, AScriptsPasswordIsEchoedAsAsterisks) {
  CommandLineDialogs dialogs(false);
  PxaLoopResult result = runScript(L"LOGINDLG\nset 1214 planner\nset 1215 s3cret\nclick ok\n");
  EXPECT_EQ(result.errors, 0);
  const std::wstring& out = printed.text();
  EXPECT_NE(out.find(L"dialog> set 1214 planner"), std::wstring::npos) << wideToUtf8(out);
  // The password has six characters, hence six asterisks here and the length 6 printed by the
  // command.
  EXPECT_NE(out.find(L"dialog> set 1215 ******\n"), std::wstring::npos) << wideToUtf8(out);
  EXPECT_EQ(out.find(L"s3cret"), std::wstring::npos) << wideToUtf8(out);
  EXPECT_NE(out.find(L"planner: 6"), std::wstring::npos) << "the dialog got the password\n"
                                                         << wideToUtf8(out);
}

TEST_F(CommandLineDialogsTest, AnAnswerNamingAMissingControlStopsTheScript) {
  CommandLineDialogs dialogs(false);
  // The second SAMPLEDLG would be accepted and print its values if the loop went on after the
  // error. The absence of that line shows that the rest of the script was dropped and that the
  // first dialog was not accepted.
  PxaLoopResult result = runScript(L"SAMPLEDLG\nset 4242 x\nclick ok\nSAMPLEDLG\nclick ok\n");
  EXPECT_EQ(result.end, PxaLoopEnd::kError);
  EXPECT_NE(printed.text().find(L"error: dialog 900 \"样例\" has no control 4242"),
            std::wstring::npos)
      << wideToUtf8(printed.text());
  EXPECT_EQ(printed.text().find(L"名称:"), std::wstring::npos);
}

TEST_F(CommandLineDialogsTest, EscapeClosesTheDialog) {
  CommandLineDialogs dialogs(false);
  // The cancel line closes the dialog with result 2, IDCANCEL, although a control was already
  // changed, and it does not count as an error.
  PxaLoopResult result = runScript(L"SAMPLEDLG\nset 1001 乙\n*cancel*\n");
  EXPECT_EQ(result.errors, 0);
  EXPECT_NE(printed.text().find(L"close 900 2"), std::wstring::npos) << wideToUtf8(printed.text());
}

TEST_F(CommandLineDialogsTest, ModelessWindowsPostToTheCommandLine) {
  CommandLineDialogs dialogs(false);
  // The lines are posted before the loop runs and the script itself is empty, so what opens and
  // closes the dialog can only be the posted text.
  EXPECT_TRUE(postToCommandLine(L"SAMPLEDLG\nclick cancel"));
  PxaLoopResult result = runScript(L"");
  EXPECT_EQ(result.errors, 0);
  EXPECT_NE(printed.text().find(L"close 900 2"), std::wstring::npos) << wideToUtf8(printed.text());
}

}  // namespace
