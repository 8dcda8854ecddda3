// The sample dialog driven through its events: data exchange both ways, checks, OK and Cancel.
#include "host/win/tests/runner_fixture.h"
#include "host/win/tests/sample_dialog.h"

using namespace sample;

namespace {

class SampleDialogTest : public RunnerTest {
 protected:
  SampleDialog dlg;
  // Reads what the control shows and not the bound member, so a test can tell the two sides of the
  // data exchange apart.
  CString text(int id) {
    CString t;
    dlg.GetDlgItemText(id, t);
    return t;
  }
};

TEST_F(SampleDialogTest, MembersReachTheControlsWhenTheDialogOpens) {
  // The members are set before DoModal, since opening the dialog is what copies them to the
  // controls.
  dlg.mode = 2;
  dlg.separate = 1;
  dlg.arrangement = 3;
  play({L"click ok"});
  // Shows that the callback ran. Without it the checks inside could be skipped and the test would
  // still pass.
  bool looked = false;
  actions.beforeAnswer = [&](size_t i) {
    if (i != 0) return;
    looked = true;
    EXPECT_EQ(text(kName), L"甲");
    EXPECT_EQ(text(kHeight), L"2.5");
    EXPECT_EQ(text(kCount), L"3");
    EXPECT_EQ(dlg.IsDlgButtonChecked(kSeparate), 1u);
    // Radio members count from 0 within the group, so mode 2 is the third button. In the same way
    // arrangement 3 is the fourth item, 下斜.
    EXPECT_EQ(dlg.GetCheckedRadioButton(kModeA, kModeC), kModeC);
    EXPECT_EQ(text(kFont), L"黑体") << "loading a combo's text selects the first item it begins";
    EXPECT_EQ(text(kArrange), L"下斜");
    EXPECT_EQ(static_cast<CSliderCtrl*>(dlg.GetDlgItem(kLevel))->GetPos(), 0);
    EXPECT_EQ(dlg.GetFocus()->GetDlgCtrlID(), kName);
  };
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(looked);
  EXPECT_FALSE(runner.failed()) << transcript();
}

TEST_F(SampleDialogTest, ControlsReachTheMembersOnOk) {
  // The quotes keep the spaces at both ends of the name. 1009 takes typed text, while the
  // drop-down list 1010 needs choose.
  play({L"set 1001 \"  乙 丙 \"", L"set 1002 12.75", L"set 1003 42", L"check 1005", L"check 1006",
        L"set 1009 楷体", L"choose 1010 上斜", L"choose 1011 绿地", L"set 1014 7",
        L"set 1015 2025-02-28 08:30", L"click ok"});
  ASSERT_EQ(dlg.DoModal(), IDOK) << transcript();
  EXPECT_EQ(dlg.name, L"  乙 丙 ");
  EXPECT_DOUBLE_EQ(dlg.height, 12.75);
  EXPECT_EQ(dlg.count, 42);
  EXPECT_EQ(dlg.separate, 1);
  EXPECT_EQ(dlg.mode, 0);
  EXPECT_EQ(dlg.font, L"楷体");
  EXPECT_EQ(dlg.arrangement, 2);
  EXPECT_EQ(dlg.phrase, 2);
  EXPECT_EQ(dlg.level, 7);
  EXPECT_EQ(dlg.date.wYear, 2025);
  EXPECT_EQ(dlg.date.wDay, 28);
  EXPECT_EQ(dlg.date.wHour, 8);
  EXPECT_EQ(dlg.date.wMinute, 30);
  // The transcript line gives the dialog's id and its result, and 1 is IDOK.
  EXPECT_TRUE(shown(L"close 900 1"));
  EXPECT_FALSE(dlg.isOpen());
}

TEST_F(SampleDialogTest, AFailedCheckKeepsTheDialogOpenWithItsMessage) {
  struct Case {
    const wchar_t* action;
    const wchar_t* message;
    int field;
  };
  // The cases cover a number below the range, text that is no number, an integer below the range,
  // and 99999999999, which is too big for a 32-bit int and so gets the message for a non-integer.
  for (const Case& c : std::initializer_list<Case>{
           {L"set 1002 -5", L"请输入一个介于 0 和 100000 之间的数。", kHeight},
           {L"set 1002 1,5", L"请输入一个数。", kHeight},
           {L"set 1003 0", L"请输入一个介于 1 和 1000 之间的整数。", kCount},
           {L"set 1003 99999999999", L"请输入一个整数。", kCount},
       }) {
    SampleDialog d;
    // The transcript is cleared so that shown cannot find a message left by an earlier case.
    runner.clearTranscript();
    actions.lines.clear();
    actions = InspectingActions();
    int focusAfterFailure = 0;
    actions.beforeAnswer = [&](size_t i) {
      if (i == 3) focusAfterFailure = d.GetFocus() ? d.GetFocus()->GetDlgCtrlID() : 0;
    };
    play({c.action, L"click ok", L"click ok", L"click cancel"});
    EXPECT_EQ(d.DoModal(), IDCANCEL) << c.action;
    EXPECT_TRUE(shown(CString(L"message \"cadhost\" \"") + c.message + L"\" ok")) << transcript();
    EXPECT_EQ(focusAfterFailure, c.field) << c.action;
    // All four lines were used, so the first OK did not close the dialog.
    EXPECT_EQ(actions.answered(), 4u)
        << "the dialog stayed open after the message: " << transcript();
  }
}

TEST_F(SampleDialogTest, TextLongerThanTheLimitFailsTheCheck) {
  play({L"click ok", L"click ok", L"click cancel"});
  actions.beforeAnswer = [&](size_t i) {
    // The nine characters are put in directly because the set action refuses more than 8 itself.
    // That leaves the check made on OK as the one to catch them.
    if (i == 0) dlg.SetDlgItemText(kName, L"一二三四五六七八九");
  };
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(shown(L"message \"cadhost\" \"请输入不超过 8 个字符。\" ok")) << transcript();
}

TEST_F(SampleDialogTest, AFieldPutRightAfterTheMessageCloses) {
  // The second OK answers the message box and only the third reaches the dialog again, after the
  // field has been corrected.
  play({L"set 1002 -5", L"click ok", L"click ok", L"set 1002 5", L"click ok"});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(dlg.height, 5);
}

TEST_F(SampleDialogTest, CancelAndCloseLeaveTheMembers) {
  // The number 2 is IDCANCEL, so the last form clicks Cancel by its id. In each case the typed
  // values stay in the controls and the members keep 甲 and 3.
  for (const wchar_t* leave : {L"click cancel", L"close", L"click 2"}) {
    SampleDialog d;
    actions = InspectingActions();
    play({L"set 1001 新名", L"set 1003 9", leave});
    EXPECT_EQ(d.DoModal(), IDCANCEL) << leave;
    EXPECT_EQ(d.name, L"甲");
    EXPECT_EQ(d.count, 3);
  }
}

TEST_F(SampleDialogTest, AnActionOnAControlTheDialogLacksIsAnError) {
  play({L"set 4242 x", L"click ok"});
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_TRUE(runner.failed());
  EXPECT_EQ(runner.firstError(), L"dialog 900 \"样例\" has no control 4242");
  // The OK line is never taken.
  EXPECT_EQ(actions.answered(), 1u) << "a scripted error ends the dialog";
  EXPECT_FALSE(dlg.isOpen());
}

TEST_F(SampleDialogTest, ActionsThatDoNotFitTheControlAreErrors) {
  struct Case {
    const wchar_t* action;
    const wchar_t* error;
  };
  // Indexes must be read whole and without wrapping. 1010 has items 0 to 3, so #4 is one too far;
  // 4294967296 cut to 32 bits would be 0, and 4294967297 would be 1, both of which exist. 2023 is
  // no leap year, so its 29 February is refused.
  for (const Case& c : std::initializer_list<Case>{
           {L"check 1001", L"control 1001 is a edit: \"check\" does not apply to it"},
           {L"choose 1010 没有", L"combo box 1010 has no item \"没有\""},
           {L"choose 1010 #4", L"combo box 1010 has no item \"#4\""},
           {L"choose 1010 #4294967296", L"combo box 1010 has no item \"#4294967296\""},
           {L"choose 1012 #1x", L"report list 1012 has no row \"#1x\""},
           {L"choose 1012 #4294967297", L"report list 1012 has no row \"#4294967297\""},
           {L"set 1010 横排", L"combo box 1010 is a drop-down list: choose an item"},
           {L"set 1003 4x", L"edit 1003 takes digits only"},
           {L"set 1001 一二三四五六七八九", L"edit 1001 takes at most 8 characters"},
           {L"set 1015 2023-02-29", L"\"2023-02-29\" is not a date or time"},
           {L"timer 99", L"dialog 900 has no timer 99 running"},
           {L"menu 40002", L"dialog 900 has no menu command 40002"},
           {L"frobnicate 1", L"unknown action \"frobnicate\""},
           {L"file a.dwg", L"no chooser is open: dialog 900 \"样例\" is"},
           {L"set 1001 \"open", L"a quote is not closed in \"set 1001 \"open\""},
           {L"sort 1012 5", L"report list 1012 has no column 5"},
           {L"cell 100 0 1 x", L"cell 0,1 of grid 100 cannot be edited"},
       }) {
    SampleDialog d;
    // The error is read from a runner that has seen only this case, so the cases do not depend on
    // their order.
    DialogRunner fresh(actions, output);
    ScopedDialogRunner use(fresh);
    actions = InspectingActions();
    play({c.action});
    EXPECT_EQ(d.DoModal(), -1) << c.action;
    EXPECT_EQ(fresh.firstError(), c.error) << c.action;
  }
}

TEST_F(SampleDialogTest, ADisabledControlTakesNoAction) {
  play({L"set 1001 x", L"click ok"});
  actions.beforeAnswer = [&](size_t i) {
    if (i == 0) dlg.GetDlgItem(kName)->EnableWindow(FALSE);
  };
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(runner.firstError(), L"control 1001 is disabled");
}

TEST_F(SampleDialogTest, RunningOutOfAnswersIsAnError) {
  play({L"set 1001 x"});
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(runner.firstError(), L"no answer for dialog 900 \"样例\"");
  // The typed x reached only the control. Without an OK nothing is copied back to the member.
  EXPECT_EQ(dlg.name, L"甲");
}

// A plain TEST has no fixture and so puts no runner in use; DoModal must then return -1 and not
// wait.
TEST(DialogWithoutRunner, FailsForWantOfAnswers) {
  sample::SampleDialog d;
  EXPECT_EQ(d.DoModal(), -1);
}

}  // namespace
