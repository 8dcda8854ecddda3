// Hidden objects and layers of plan-sheet blocks: marks carried by the objects, the layer dialog
// and objects picked inside a block.
#include <algorithm>
#include <gtest/gtest.h>

#include "host/db/highlight.h"
#include "host/db/idmapping.h"
#include "host/ed/command_tables.h"
#include "host/ed/document.h"
#include "host/ed/ssget_filter.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/drawing_settings.h"
#include "rgix/sheets/sheet_blocks/pxa_vport_maker.h"
#include "rgix/sheets/sheet_blocks/sheet_blocks_commands.h"
#include "rgix/sheets/sheet_blocks/tests/blocks_fixture.h"

namespace {

using blocktest::addBlock;
using blocktest::addLine;
using blocktest::marksOf;
using blocktest::run;

// Answer 1 writes each sheet's code onto the objects its blocks hide; answer 2 rebuilds the hidden
// lists of the main blocks from those marks. In between the lines are replaced by copies, whose
// ids the old lists do not know.
TEST(HiddenObjectMarks, MarksCarryHiddenObjectsOverToCopies) {
  TestDrawing drawing;
  rgix::resetModuleState();
  const AcDbObjectId both = addLine(0, 0, 10, 0), only3 = addLine(0, 5, 10, 5);
  const AcDbObjectId main3 = addBlock(0, 0, 20, 20, {100, 0, 0}, L"main", L"3", {both, only3});
  const AcDbObjectId main12 = addBlock(0, 0, 20, 20, {200, 0, 0}, L"main", L"12", {both});
  const AcDbObjectId main99 = addBlock(0, 0, 20, 20, {300, 0, 0}, L"MAIN", L"99", {only3});
  const AcDbObjectId place = addBlock(0, 0, 20, 20, {400, 0, 0}, L"place", L"3", {only3});
  const AcDbObjectId main7 = addBlock(0, 0, 20, 20, {500, 0, 0}, L"main", L"7");

  // The count goes by list entries and not by lines: the lists of main3, main12, main99 and place
  // hold 2 + 1 + 1 + 1 = 5 ids, though only two lines exist.
  for (int time = 0; time < 2; ++time)  // the second run replaces the first run's marks
    EXPECT_NE(run(rgix::UpdatTzRgix, {L"1"}).find(L"\n共标记了5个对象!"), std::wstring::npos);
  const CStringArray marks = marksOf(both);
  // One mark for each main block that hides the line, in drawing order. Had the second run added
  // to the first, there would be four.
  ASSERT_EQ(marks.GetSize(), 2);
  EXPECT_EQ(marks[0], L"3");
  EXPECT_EQ(marks[1], L"12");

  // The plan's objects replaced by copies that keep their xdata.
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbIdMapping map;
  ASSERT_EQ(db->deepCloneObjects({both, only3}, db->modelSpaceId(), map), Acad::eOk);
  // The pair goes in with the original as its key, and compute fills in the id of the copy.
  AcDbIdPair pair(both, AcDbObjectId::kNull, true);
  ASSERT_TRUE(map.compute(pair));
  const AcDbObjectId bothCopy = pair.value();
  pair = AcDbIdPair(only3, AcDbObjectId::kNull, true);
  ASSERT_TRUE(map.compute(pair));
  const AcDbObjectId only3Copy = pair.value();
  // With the originals erased, only the marks on the copies can lead back to the right objects.
  // Each temporary closes its entity at the end of the statement.
  for (AcDbObjectId id : {both, only3}) Opened<AcDbEntity>(id, AcDb::kForWrite)->erase();
  // Gives main7 a list that no mark supports, to show that the command replaces lists and does not
  // merely add to them.
  Opened<AcdbPxaVport>(main7, AcDb::kForWrite)->setHideObjIds({bothCopy});

  EXPECT_NE(run(rgix::UpdatTzRgix, {L"2"}).find(L"\n处理完成!"), std::wstring::npos);
  AcDbObjectIdArray expected3{bothCopy, only3Copy};
  // Lists compare element by element and the rebuilt one is expected in id order, so the expected
  // one is sorted too.
  std::sort(expected3.begin(), expected3.end());
  EXPECT_EQ(blocktest::read(main3).hideObjs, expected3);
  EXPECT_EQ(blocktest::read(main12).hideObjs, AcDbObjectIdArray({bothCopy}));
  EXPECT_EQ(blocktest::read(main99).hideObjs, AcDbObjectIdArray({only3Copy}));  // type "MAIN"
  EXPECT_TRUE(blocktest::read(main7).hideObjs.isEmpty());                       // no mark "7"
  EXPECT_EQ(blocktest::read(place).hideObjs, AcDbObjectIdArray({only3}));       // left alone
  // The answer is remembered.
  EXPECT_NE(run(rgix::UpdatTzRgix, {L"*cancel*"}).find(L"<2>:"), std::wstring::npos);
}

class HideLayers : public RunnerTest {
 protected:
  TestDrawing drawing;
};

TEST_F(HideLayers, TheDialogStartsFromAllPickedBlocksAndWritesOneListToEach) {
  rgix::resetModuleState();
  const AcDbObjectId a = sheettest::makeLayer(L"A"), b = sheettest::makeLayer(L"B");
  const AcDbObjectId first = addBlock(0, 0, 20, 20, {100, 0, 0});
  const AcDbObjectId second = addBlock(0, 0, 20, 20, {200, 0, 0});
  {
    // The blocks start with different lists, {a} and {b, a}, and only the second has the flag set,
    // so the result shows what the dialog took from which block.
    Opened<AcdbPxaVport>(first, AcDb::kForWrite)->setHideLayIds({a});
    Opened<AcdbPxaVport> v(second, AcDb::kForWrite);
    v->setHideLayIds({b, a});
    v->setLayShowType(1);
  }
  auto handle = [](AcDbObjectId id) { return std::wstring(id.handle().text()); };
  // The dialog's actions are set before the command runs, since the command itself opens the
  // dialog. Cancelling must leave the first block with its own list.
  play({L"click cancel"});
  run(rgix::SetTzHideLay, {handle(first), handle(second), L""});
  EXPECT_EQ(blocktest::read(first).hideLays, AcDbObjectIdArray({a}));

  play({L"click ok"});
  run(rgix::SetTzHideLay, {handle(first), handle(second), L""});
  for (AcDbObjectId id : {first, second}) {
    const blocktest::Block block = blocktest::read(id);
    // The union of {a} and {b, a} has two layers: the shared one is listed once.
    EXPECT_EQ(block.hideLays.length(), 2);
    EXPECT_TRUE(block.hideLays.contains(a) && block.hideLays.contains(b));
    EXPECT_EQ(block.layShowType, 1);  // the second block's flag
    // Colours are stored beside the hidden layers, one entry of colour 8 for each.
    EXPECT_EQ(block.colourLays, block.hideLays);
    for (int colour : block.colours) EXPECT_EQ(colour, 8);
  }
}

// Calls the path step directly, without a selection. Only the first path has both an object and a
// plan-sheet block as its last id, so the other two must add nothing to the list.
TEST(SubEntityPicking, PickedPathsHideTheObjectUnderTheBlockOnly) {
  TestDrawing drawing;
  const AcDbObjectId line = addLine(0, 0, 10, 0);
  const AcDbObjectId block = addBlock(-5, -5, 20, 20, {100, 0, 0});
  const AcDbObjectId other = addLine(0, 50, 10, 50);
  rgix::CPxaVport::HidePickedSubEnt({line, block});
  rgix::CPxaVport::HidePickedSubEnt({block});         // no container
  rgix::CPxaVport::HidePickedSubEnt({block, other});  // the outermost is no block
  EXPECT_EQ(blocktest::read(block).hideObjs, AcDbObjectIdArray({line}));
}

// What is highlighted when the transparent LOOKHL runs at a prompt.
std::vector<AcDbFullSubentPath> gSeenLit;
void lookAtHighlights() { gSeenLit = pxaHighlightedPaths(); }
// The transparent flag lets the command run inside the selection prompt when it is typed with an
// apostrophe.
constexpr PxaCommandRow kLookCommands[] = {{L"LOOKHL", &lookAtHighlights, ACRX_CMD_TRANSPARENT}};

TEST(SubEntityPicking, APickInsideABlockIsHighlightedThereAndHiddenInTheBlockOnly) {
  pxaAddHostCommands(kLookCommands);
  gSeenLit.clear();
  TestDrawing drawing;
  rgix::resetModuleState();
  pxaClearHighlights();
  const AcDbObjectId line = addLine(0, 0, 10, 0);  // shown from (105,5) to (115,5)
  // The window's corner (-5,-5) sits at (100,0), so plan point (0,0) appears at (105,5), and the
  // pick at (110,5) hits the middle of the line.
  const AcDbObjectId block = addBlock(-5, -5, 20, 20, {100, 0, 0});
  AcApDocument* document = acDocManager->curDocument();
  // The cancelled run comes first: it must clean up as fully as the completed one, and it leaves
  // the answer 0 that the second run accepts with an empty reply.
  for (const wchar_t* pick : {L"*cancel*", L"110,5"}) {
    if (CString(pick) == L"*cancel*")
      run(rgix::AddHideSubEnt, {L"0", pick});
    else
      run(rgix::AddHideSubEnt, {L"", pick, L"'LOOKHL", L""});
    // Starts at -1, a value the command does not set, so the check fails if the flag is not read
    // back.
    int flag = -1;
    M_GetHighlightFlg(0, flag);
    EXPECT_EQ(flag, 0) << pick;
    // No filter of the command is left with the document.
    AcEdSSGetFilter probe;
    EXPECT_EQ(addSSgetFilterInputContextReactor(document, &probe), Acad::eOk);
    // The probe is taken off again so that it does not stay with the document in the next pass.
    removeSSgetFilterInputContextReactor(document, &probe);
    EXPECT_TRUE(document->isAllowDuplicateSelection());  // left allowed after the command
  }
  EXPECT_EQ(blocktest::read(block).hideObjs, AcDbObjectIdArray({line}));
  EXPECT_FALSE(line.isErased());
  // Lit while the picking went on, dark once it ended.
  const AcDbObjectIdArray path{block, line};
  EXPECT_EQ(gSeenLit, std::vector<AcDbFullSubentPath>{AcDbFullSubentPath(path, AcDbSubentId())});
  EXPECT_TRUE(pxaHighlightedPaths().empty());
  pxaCurrentDocumentToBeDestroyed();
  pxaRemoveHostCommands(kLookCommands);
}

}  // namespace
