// A tree's drag played by the runner: the begin-drag handler's OLE drag reaches the drop target
// registered on the tree at the target node, in the order a mouse drag gives.
#include "host/win/controls_report.h"
#include "host/win/controls_tree.h"
#include "host/win/data_exchange.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"
#include "host/win/ole_drag_drop.h"
#include "host/win/tests/runner_fixture.h"

namespace {

constexpr int kTree = 100;

const DialogTemplate kTemplate{
    700, L"拖放", {{kTree, ControlKind::TreeCtrl}, {IDOK, ControlKind::Button, L"确定"}}};

// Logs each call with the node under the point. What enter and over return comes from answer, so a
// test can refuse a drag by changing one field.
class RecordingTarget : public COleDropTarget {
 public:
  CTreeCtrl* tree = nullptr;
  DROPEFFECT answer = DROPEFFECT_MOVE;
  std::vector<CString> calls;

  DROPEFFECT OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint p) override {
    calls.push_back(L"enter " + at(p));
    return answer;
  }
  DROPEFFECT OnDragOver(CWnd* w, COleDataObject*, DWORD keys, CPoint p) override {
    // A wrong window or wrong keys adds " ?" to the entry, so the comparison with the expected
    // calls fails without a separate check. OnDrop marks a wrong effect in the same way.
    calls.push_back(L"over " + at(p) + (w == tree && keys == MK_LBUTTON ? L"" : L" ?"));
    return answer;
  }
  void OnDragLeave(CWnd*) override { calls.push_back(L"leave"); }
  BOOL OnDrop(CWnd*, COleDataObject*, DROPEFFECT effect, CPoint p) override {
    calls.push_back(L"drop " + at(p) + (effect == DROPEFFECT_MOVE ? L" move" : L" ?"));
    return TRUE;
  }

 private:
  // Turns a point into the text of the node it hits, or "-" where it hits none. tree must be set
  // before the first call, which DragDialog does in OnInitDialog.
  CString at(CPoint p) {
    HTREEITEM item = tree->HitTest(p);
    return item ? tree->GetItemText(item) : CString(L"-");
  }
};

class DragDialog : public CDialog {
 public:
  DragDialog() : CDialog(kTemplate) {}
  CTreeCtrl m_tree;
  RecordingTarget target;
  bool registerTarget = true;
  int registrations = 0;
  // Starts at a value that no test expects, so a handler that never ran is not mistaken for
  // DROPEFFECT_NONE, which is 0.
  DROPEFFECT result = 0xFF;

  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kTree, m_tree); }
  BOOL OnInitDialog() override {
    // The base call comes first because it runs the data exchange that binds m_tree; before that
    // there is no control to insert into.
    CDialog::OnInitDialog();
    HTREEITEM r = m_tree.InsertItem(L"R");
    m_tree.InsertItem(L"R1", r);
    HTREEITEM m = m_tree.InsertItem(L"M");
    m_tree.InsertItem(L"M1", m);
    // Only R is opened, so R1 can be aimed at from the start. M stays closed for the tests that
    // need a hidden M1.
    m_tree.Expand(r, TVE_EXPAND);
    target.tree = &m_tree;
    return TRUE;
  }
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map = {onEvent(Event::BeginDrag, kTree, &DragDialog::OnBeginDrag)};
    return map;
  }
  // The target is registered before DoDragDrop, which makes the target's calls and then returns
  // their effect. Registering is tried on every drag, and registrations counts only the tries that
  // succeed.
  void OnBeginDrag() {
    if (registerTarget && target.Register(&m_tree)) ++registrations;
    COleDataSource source;
    result = source.DoDragDrop();
  }
};

class DragDropTest : public RunnerTest {
 protected:
  DragDialog dlg;
  // OK is added to every script, and a test that expects an error looks at the runner, since the
  // result of DoModal is not kept.
  void run(std::initializer_list<const wchar_t*> lines) {
    play(lines);
    play({L"click ok"});
    dlg.DoModal();
  }
};

TEST_F(DragDropTest, TheTargetSeesEnterOverAndDropAtTheTargetNode) {
  run({L"drag 100 R/R1 M", L"drag 100 M R/R1"});
  EXPECT_FALSE(runner.failed()) << transcript();
  std::vector<CString> expected = {L"enter M",  L"over M",  L"drop M move",
                                   L"enter R1", L"over R1", L"drop R1 move"};
  EXPECT_EQ(dlg.target.calls, expected);
  EXPECT_EQ(dlg.result, DROPEFFECT_MOVE);
  EXPECT_EQ(dlg.registrations, 1);  // a second Register on the same window is refused
}

TEST_F(DragDropTest, ARefusedDragLeavesWithoutADrop) {
  // Refusing in both enter and over makes the drag end with a leave in place of a drop.
  dlg.target.answer = DROPEFFECT_NONE;
  run({L"drag 100 R M"});
  std::vector<CString> expected = {L"enter M", L"over M", L"leave"};
  EXPECT_EQ(dlg.target.calls, expected);
  EXPECT_EQ(dlg.result, DROPEFFECT_NONE);
}

TEST_F(DragDropTest, WithoutARegisteredTargetNothingIsDropped) {
  dlg.registerTarget = false;
  run({L"drag 100 R M"});
  EXPECT_TRUE(dlg.target.calls.empty());
  EXPECT_EQ(dlg.result, DROPEFFECT_NONE);
}

TEST_F(DragDropTest, ANodeInsideACollapsedParentIsNoTarget) {
  run({L"drag 100 R M/M1"});
  EXPECT_TRUE(runner.failed());
  // M1 exists, but its parent M is closed, so the tree shows no place to drop on.
  EXPECT_NE(transcript().find("does not show node"), std::string::npos) << transcript();
}

TEST_F(DragDropTest, ADoubleClickOpensAndClosesANodeTheHandlerLeavesToTheTree) {
  // The first double click opens M, which makes M1 a possible target, and the second closes it
  // again.
  run({L"dblclick 100 M", L"drag 100 R M/M1", L"dblclick 100 M"});
  EXPECT_FALSE(runner.failed()) << transcript();
  EXPECT_EQ(dlg.target.calls.back(), L"drop M1 move");
  // The recording target moves nothing, so M is still the second root node and can be found as the
  // sibling of R.
  EXPECT_EQ(dlg.m_tree.GetItemState(dlg.m_tree.GetNextSiblingItem(dlg.m_tree.GetRootItem()),
                                    TVIS_EXPANDED),
            0u);
}

TEST(DropTargetTest, TheTargetForgetsAWindowThatWentAway) {
  RecordingTarget target;
  {
    DragDialog dlg;
    dlg.createWindow();
    // Runs the data exchange without a modal loop, which binds m_tree to its window so that it can
    // be registered.
    dlg.UpdateData(FALSE);
    EXPECT_TRUE(target.Register(&dlg.m_tree));
    EXPECT_EQ(target.window(), &dlg.m_tree);
  }
  EXPECT_EQ(target.window(), nullptr);
  // Revoke is called when no window is left, and the test expects it to return without trouble.
  target.Revoke();
}

TEST(DragDropOutsideARunnerTest, DoDragDropWithoutAnAimDropsNothing) {
  // No runner is playing a drag here, so there is no node to aim at and the call must come back
  // with no effect.
  COleDataSource source;
  EXPECT_EQ(source.DoDragDrop(), DROPEFFECT_NONE);
}

}  // namespace
