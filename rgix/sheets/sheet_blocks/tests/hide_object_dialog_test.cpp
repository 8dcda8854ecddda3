// The hidden-object dialog: objects frozen and thawed in the drawing, stored on OK, and the
// drawing and view as they were after closing.
#include "rgix/sheets/sheet_blocks/hide_object_dialog.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "host/ed/cmdline.h"
#include "host/ed/view.h"
#include "host/win/tests/runner_fixture.h"
#include "rgix/sheets/sheet_blocks/sheet_blocks_commands.h"
#include "rgix/sheets/sheet_blocks/tests/blocks_fixture.h"

namespace {

using blocktest::addLine;
using rgix::CSetHideObjDlg;

using sheettest::handle;

// The temporary closes the entity when the statement ends, so a command run next can open it for
// writing.
bool visible(AcDbObjectId id) {
  return Opened<AcDbEntity>(id, AcDb::kForRead)->visibility() == AcDb::kVisible;
}

class HideObjectDialog : public RunnerTest {
 protected:
  // Four lines at y = 0, 10, 20 and 30, the first already hidden by the block. The view is set far
  // from the plan so that its return after closing can be told from the dialog's own zoom.
  HideObjectDialog() {
    rgix::resetModuleState();
    for (int i = 0; i < 4; ++i) lines.push_back(addLine(0, 10.0 * i, 50, 10.0 * i));
    block = blocktest::addBlock(0, 0, 60, 40, {500, 0, 0}, L"main", L"1", {lines[0]});
    PxaView& view = pxaCurrentView();
    view.setCentre(1000, 1000);
    view.setHeight(300);
  }
  // The dialog outlives the command that opened it. It is destroyed here, before the members,
  // while the drawing it has to restore still exists.
  ~HideObjectDialog() override { rgix::M_DestroySetHideObjDlg(); }

  // Answer 1 chooses the dialog and the handle picks the block; the dialog is then fetched from
  // the module, since the command returns nothing.
  CSetHideObjDlg* open() {
    blocktest::run(rgix::AddHideSubEnt, {L"1", handle(block)});
    return rgix::setHideObjDialog();
  }
  // Presses the button and runs the command it sent with the answers.
  void press(CSetHideObjDlg* dialog, int button, std::initializer_list<std::wstring> answers) {
    CString action;
    action.Format(L"click %d", button);
    ASSERT_TRUE(runner.play(*dialog, action)) << transcript();
    EXPECT_EQ(pxaTakePostedLines(), std::vector<std::wstring>{L"\x1b\x1b"
                                                              L"M_hideObjParm"});
    blocktest::run(rgix::M_hideObjParm, answers);
  }

  TestDrawing drawing;
  std::vector<AcDbObjectId> lines;
  AcDbObjectId block;
};

TEST_F(HideObjectDialog, OkStoresTheOldListAndTheFrozenObjectsSortedAndPutsAllBack) {
  CSetHideObjDlg* dialog = open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(visible(lines[0]));
  // The window from (0,0) to (60,40) has its centre at (30,20).
  EXPECT_EQ(pxaCurrentView().centreX(), 30);  // the block's window
  EXPECT_EQ(pxaCurrentView().centreY(), 20);

  press(dialog, CSetHideObjDlg::kFreeze,
        {handle(lines[3]), handle(lines[1]), handle(lines[3]), handle(block), L""});
  EXPECT_EQ(dialog->m_hideIds.length(), 3);  // the block itself is never hidden
  EXPECT_FALSE(visible(lines[3]));
  // Thawing what is not listed changes nothing; the listed objects are hidden again after.
  press(dialog, CSetHideObjDlg::kThaw, {handle(lines[2]), L""});
  EXPECT_EQ(dialog->m_hideIds.length(), 3);
  EXPECT_FALSE(visible(lines[1]));
  press(dialog, CSetHideObjDlg::kFreeze, {handle(lines[2]), L""});

  // Closing has to do three things: store the list, make the lines visible again and bring back
  // the earlier view. The block's list is expected in id order, hence the sort.
  ASSERT_TRUE(runner.play(*dialog, L"click ok")) << transcript();
  AcDbObjectIdArray expected{lines[0], lines[1], lines[2], lines[3]};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(blocktest::read(block).hideObjs, expected);
  for (AcDbObjectId id : lines) EXPECT_TRUE(visible(id));
  EXPECT_EQ(pxaCurrentView().centreX(), 1000);  // the view from before
  EXPECT_EQ(pxaCurrentView().height(), 300);
  EXPECT_EQ(rgix::setHideObjDialog(), nullptr);
}

TEST_F(HideObjectDialog, CancelKeepsTheListAndThawingMayTakeObjectsOut) {
  CSetHideObjDlg* dialog = open();
  press(dialog, CSetHideObjDlg::kFreeze, {handle(lines[1]), L""});
  press(dialog, CSetHideObjDlg::kThaw, {handle(lines[0]), L""});
  EXPECT_EQ(dialog->m_hideIds, AcDbObjectIdArray({lines[1]}));
  ASSERT_TRUE(runner.play(*dialog, L"click cancel")) << transcript();
  EXPECT_EQ(blocktest::read(block).hideObjs, AcDbObjectIdArray({lines[0]}));
  for (AcDbObjectId id : lines) EXPECT_TRUE(visible(id));
}

TEST_F(HideObjectDialog, ClosingAwayFromItsDrawingSaysHowManyStayHidden) {
  CSetHideObjDlg* dialog = open();
  press(dialog, CSetHideObjDlg::kFreeze, {handle(lines[1]), L""});
  dialog->m_docName = L"elsewhere.dwg";
  CapturedOutput out;
  rgix::M_DestroySetHideObjDlg();
  EXPECT_NE(out.text().find(L"\n2个隐藏对象仍不可见!"), std::wstring::npos);
  EXPECT_FALSE(visible(lines[1]));
  EXPECT_EQ(pxaCurrentView().centreX(), 30);  // left as it was
}

}  // namespace
