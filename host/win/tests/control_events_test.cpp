// Control events of the sample dialog: what each action changes and which handlers it reaches, in
// order.
#include "host/win/tests/runner_fixture.h"
#include "host/win/tests/sample_dialog.h"

using namespace sample;

namespace {

// The dialog is a member of the fixture, so a test starts with a newly built one and an empty
// event log. A test that needs a second run builds another SampleDialog.
class ControlEventsTest : public RunnerTest {
 protected:
  SampleDialog dlg;
  // Reads column 0 from top to bottom, so the result shows the order after a sort. It has to be
  // called while the dialog is open, because the bound list reports no items once it has closed.
  std::vector<CString> rows() {
    std::vector<CString> texts;
    for (int i = 0; i < dlg.m_texts.GetItemCount(); ++i)
      texts.push_back(dlg.m_texts.GetItemText(i, 0));
    return texts;
  }
  // Runs the actions, then looks at the dialog before it is answered with Cancel.
  void runThenLook(std::initializer_list<const wchar_t*> lines, const std::function<void()>& look) {
    play(lines);
    size_t last = actions.lines.size();
    play({L"click cancel"});
    // The callback refers to look, which lives only as long as this call. A test that runs another
    // dialog afterwards must replace beforeAnswer first, as the sorting test does.
    actions.beforeAnswer = [&, last](size_t i) {
      if (i == last) look();
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << transcript();
    EXPECT_FALSE(runner.failed()) << transcript();
  }
};

TEST_F(ControlEventsTest, TypingAndPickingReachTheirHandlersInOrder) {
  runThenLook({L"set 1001 乙", L"choose 1009 Arial", L"choose 1011 广场", L"dblclick 1011 绿地",
               L"check 1005"},
              [&] { EXPECT_TRUE(dlg.GetDlgItem(kArrange)->IsWindowEnabled()); });
  // Five actions give six events: the double click on 绿地 first picks the item, which logs its
  // phrase, and then logs the double click itself.
  std::vector<CString> expected = {L"name 乙",     L"closeup Arial", L"phrase 广场",
                                   L"phrase 绿地", L"double",        L"separate"};
  EXPECT_EQ(dlg.events, expected);
}

TEST_F(ControlEventsTest, ARadioPickClearsTheOthersOfItsGroup) {
  // 1006 is picked first so that picking 1008 has something to clear. Each of the other buttons is
  // then asked on its own, besides the answer for the group.
  runThenLook({L"click 1006", L"check 1008"}, [&] {
    EXPECT_EQ(dlg.GetCheckedRadioButton(kModeA, kModeC), kModeC);
    EXPECT_EQ(dlg.IsDlgButtonChecked(kModeA), 0u);
    EXPECT_EQ(dlg.IsDlgButtonChecked(kModeB), 0u);
  });
}

TEST_F(ControlEventsTest, PickingARowDeselectsTheLastOneFirst) {
  // A row can be named by its text or by a zero-based index after '#'. The rows start as 乙, 甲, 丙,
  // so 甲 is row 1 and #2 is 丙.
  runThenLook({L"choose 1012 甲", L"choose 1012 #2"}, [&] {
    EXPECT_EQ(dlg.m_texts.GetSelectedCount(), 1u);
    EXPECT_EQ(dlg.m_texts.GetNextItem(-1, LVNI_SELECTED), 2);
    CString name;
    dlg.GetDlgItemText(kName, name);
    EXPECT_EQ(name, L"丙");
  });
  // Each entry is the row, its old state and its new one. 3 is focused (1) plus selected (2), so
  // row 1 must drop from 3 to 0 before row 2 rises to 3.
  std::vector<CString> expected = {L"row 1 0>3", L"row 1 3>0", L"row 2 0>3"};
  EXPECT_EQ(dlg.events, expected);
}

// Column 1 holds numbers as text. Compared as they stand, 12.50 would come before 3.50 because '1'
// sorts before '3'; padded to 03.50, 07.00 and 12.50 they fall in numeric order.
TEST_F(ControlEventsTest, HeaderClicksSortAscendingThenDescending) {
  std::vector<CString> first, second;
  runThenLook({L"sort 1012 1"}, [&] { first = rows(); });
  EXPECT_EQ(first, (std::vector<CString>{L"甲", L"丙", L"乙"}))
      << "3.50 before 7.00 before 12.50 by zero padding";
  // A second dialog starts with no sort applied, so its first header click sorts ascending and the
  // second turns the order round.
  SampleDialog again;
  // The reset drops the first run's lines and its callback. It has to come before play, or the new
  // lines would be lost with the old.
  actions = InspectingActions();
  play({L"sort 1012 1", L"sort 1012 1", L"click cancel"});
  actions.beforeAnswer = [&](size_t i) {
    // Index 2 is Cancel, after both sorts. rows() reads dlg, so the rows of the other dialog are
    // gathered here by hand.
    if (i == 2)
      for (int r = 0; r < again.m_texts.GetItemCount(); ++r)
        second.push_back(again.m_texts.GetItemText(r, 0));
  };
  again.DoModal();
  EXPECT_EQ(second, (std::vector<CString>{L"乙", L"丙", L"甲"}));
}

TEST_F(ControlEventsTest, LabelEditsAndRowChecksGoThroughTheHandler) {
  // A cell action gives the row, the column and the new text. The refused label leaves row 1 as 甲,
  // while the accepted one replaces 乙 in row 0.
  runThenLook({L"cell 1012 0 0 新文字", L"cell 1012 1 0 坏!", L"rowcheck 1012 丙 1"}, [&] {
    EXPECT_EQ(rows(), (std::vector<CString>{L"新文字", L"甲", L"丙"}))
        << "the handler refused the label with '!'";
    EXPECT_TRUE(dlg.m_texts.GetCheck(2));
  });
  // The check box is part of the row's state: in hex, 1000 is the image of an empty box and 2000
  // that of a ticked one.
  EXPECT_EQ(dlg.events.back(), L"row 2 1000>2000");
}

TEST_F(ControlEventsTest, ContextMenuCommandsReachTheDialog) {
  // The right click opens the menu that the next line answers. 乙 is row 0, which the event
  // reports, and command 40002 takes that row out.
  runThenLook({L"rclick 1012 乙", L"menu 40002"}, [&] {
    EXPECT_EQ(rows(), (std::vector<CString>{L"甲", L"丙"}));
  });
  EXPECT_TRUE(shown(L"menu 40002,40003")) << transcript();
  EXPECT_EQ(dlg.events.back(), L"rclick 0");
}

TEST_F(ControlEventsTest, ADisabledMenuCommandIsAnError) {
  // No Cancel follows, because the error itself ends the dialog with -1.
  play({L"rclick 1012 乙", L"menu 40003"});
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(runner.firstError(), L"menu command 40003 is disabled");
}

TEST_F(ControlEventsTest, DialogMenuCommands) {
  // 40001 belongs to the dialog's own menu, so no right click has to open it first.
  runThenLook({L"menu 40001"}, [&] { EXPECT_EQ(dlg.m_texts.GetItemCount(), 0); });
}

TEST_F(ControlEventsTest, DroppingATreeNodeMovesItWithItsChildren) {
  // R is dropped on C and ends up as the root node after it, with R1 still below it. The count
  // catches a move that leaves the old nodes behind, since copies of R and R1 would raise it.
  runThenLook({L"drag 1013 R C"}, [&] {
    HTREEITEM first = dlg.m_tree.GetRootItem();
    HTREEITEM second = dlg.m_tree.GetNextSiblingItem(first);
    EXPECT_EQ(dlg.m_tree.GetItemText(first), L"C");
    EXPECT_EQ(dlg.m_tree.GetItemText(second), L"R");
    EXPECT_EQ(dlg.m_tree.GetItemText(dlg.m_tree.GetChildItem(second)), L"R1");
    EXPECT_EQ(dlg.m_tree.GetSelectedItem(), second);
    EXPECT_EQ(dlg.m_tree.GetCount(), 4u);
  });
}

TEST_F(ControlEventsTest, GridCellsEditInPlaceUnlessRefusedOrFixed) {
  // Cell actions and choose both give the row before the column, so the last line puts the focus
  // on row 2, column 1.
  runThenLook({L"cell 100 1 1 12.5", L"cell 100 2 2 abc", L"choose 100 2 1"}, [&] {
    EXPECT_EQ(dlg.grid->GetItemText(1, 1), L"12.5");
    EXPECT_EQ(dlg.grid->GetItemText(2, 2), L"")
        << "the handler refused a text that is not a number";
    EXPECT_EQ(dlg.grid->GetFocusCell().row, 2);
    EXPECT_EQ(dlg.grid->GetFocusCell().col, 1);
  });
}

TEST_F(ControlEventsTest, FixedColumnCellsEditOnlyWhenTheGridLetsThem) {
  struct Case {
    bool fixedEditable;
    const wchar_t* action;
    const wchar_t* error;  // empty: the cell takes the text
  };
  // The first two cases differ only in the switch. The third shows that the switch frees the fixed
  // column alone: cell 0,0 also lies in the fixed row and stays closed.
  for (const Case& c : std::initializer_list<Case>{
           {false, L"cell 100 1 0 7", L"cell 1,0 of grid 100 cannot be edited"},
           {true, L"cell 100 1 0 7", L""},
           {true, L"cell 100 0 0 7", L"cell 0,0 of grid 100 cannot be edited"},
       }) {
    SampleDialog d;
    // A runner for each case keeps the error of one case out of the next one's firstError.
    DialogRunner fresh(actions, output);
    ScopedDialogRunner use(fresh);
    actions = InspectingActions();
    play({c.action, L"click cancel"});
    actions.beforeAnswer = [&](size_t i) {
      if (i == 0) d.grid->SetFixedColumnsEditable(c.fixedEditable);
      if (i == 1) {
        EXPECT_EQ(d.grid->GetItemText(1, 0), L"7") << "the typed text is kept";
      }
    };
    d.DoModal();
    EXPECT_EQ(fresh.firstError(), c.error) << c.action;
  }
}

// The spin steps from the number its buddy shows (3 at first, then the one typed), not from a
// position of its own.
TEST_F(ControlEventsTest, TheSpinMovesItsBuddyWithinItsRange) {
  runThenLook({L"set 1004 500", L"set 1003 7", L"set 1004 8"}, [&] {
    CString count;
    dlg.GetDlgItemText(kCount, count);
    EXPECT_EQ(count, L"8");
  });
  ASSERT_GE(dlg.events.size(), 2u);
  // The buddy shows 3 and the request for 500 stops at 100, the top of the range, so the step is
  // 100 - 3 = 97.
  EXPECT_EQ(dlg.events[dlg.events.size() - 2], L"spin +97");
  // Typing 7 in the buddy makes the step to 8 a +1. Counted from the spin's own last position of
  // 100 it would be -92.
  EXPECT_EQ(dlg.events.back(), L"spin +1");
}

TEST_F(ControlEventsTest, FocusLeavingAFieldAndTimers) {
  // The focus has to enter 1002 before moving to 1003, since it is leaving the height field that
  // logs "height left".
  runThenLook({L"focus 1002", L"focus 1003", L"timer 275"}, [&] {
    EXPECT_EQ(dlg.m_phrases.GetCurSel(), 0);
    EXPECT_TRUE(dlg.runningTimers().empty()) << "the handler stopped its timer";
  });
  EXPECT_EQ(dlg.events, (std::vector<CString>{L"height left", L"tick"}));
}

TEST_F(ControlEventsTest, ColourButtonOpensTheChooser) {
  // The click opens the chooser, so the color line answers the chooser and not the dialog. The
  // transcript shows the colour it opened with, 0,0,0.
  runThenLook({L"click 1017", L"color 10,20,30"},
              [&] { EXPECT_EQ(dlg.m_color.GetColor(), RGB(10, 20, 30)); });
  EXPECT_TRUE(shown(L"choose-color 0,0,0"));
}

TEST_F(ControlEventsTest, PicturesAreHeldAsTheyWereGiven) {
  auto list = std::make_shared<int>(7);
  runThenLook({}, [&] {
    EXPECT_EQ(dlg.m_preview.SetPicture(list, L"block R"), nullptr);
    EXPECT_EQ(dlg.m_preview.GetPicture(), list);
    EXPECT_EQ(dlg.m_preview.GetPictureName(), L"block R");
  });
  // dlg is still alive here, so a count of 1 means closing released the picture, not the
  // destruction of the dialog.
  EXPECT_EQ(list.use_count(), 1) << "the frame let go of the picture when the dialog closed";
}

TEST_F(ControlEventsTest, MembersBoundToControlsLoseThemWhenTheDialogCloses) {
  play({L"click cancel"});
  dlg.DoModal();
  EXPECT_EQ(dlg.m_texts.GetSafeHwnd(), nullptr);
  EXPECT_EQ(dlg.m_texts.GetItemCount(), 0);
  EXPECT_EQ(dlg.GetDlgItem(kName), nullptr);
}

TEST_F(ControlEventsTest, ShowDescribesTheControls) {
  // 甲 is row 1 and chosen, hence the ">#1" in its line, and "[ ]" is its empty check box.
  play({L"choose 1012 甲", L"show", L"click cancel"});
  dlg.DoModal();
  EXPECT_TRUE(shown(L"== dialog 900 \"样例\" ==")) << transcript();
  EXPECT_TRUE(shown(L" 1010 combo \"横排\" #0 [横排|竖排|上斜|下斜]")) << transcript();
  EXPECT_TRUE(shown(L"      >#1 [ ] 甲 | 3.50")) << transcript();
  EXPECT_TRUE(shown(L"  menu: 40001 清空(&C)")) << transcript();
}

TEST_F(ControlEventsTest, ShowGivesReportCellsTheirBackgroundsWhereTheyDifferFromTheLists) {
  actions.beforeAnswer = [&](size_t i) {
    if (i != 0) return;
    dlg.m_texts.SetCellColor(1, 1, RGB(10, 20, 30));
    dlg.m_texts.SetCellColor(1, 0, RGB(255, 255, 255));  // the list's own background
  };
  play({L"show", L"click cancel"});
  dlg.DoModal();
  EXPECT_TRUE(shown(L"       #1 [ ] 甲 | 3.50 {10,20,30}")) << transcript();
}

}  // namespace
