// The tools on made plan-sheet blocks: a new scale, content on and off, conversion into clipped
// ordinary blocks.
#include <gtest/gtest.h>

#include "host/db/hatch.h"
#include "rgix/sheets/sheet_blocks/sheet_blocks_commands.h"
#include "rgix/sheets/sheet_blocks/tests/blocks_fixture.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace {

using blocktest::addBlock;
using blocktest::run;

using sheettest::handle;

class BlockTools : public ::testing::Test {
 protected:
  // The drawing, being a member, already exists when this runs. The reset keeps answers remembered
  // by one test from becoming the defaults of the next.
  BlockTools() { rgix::resetModuleState(); }
  TestDrawing drawing;
};

TEST_F(BlockTools, ANewScaleKeepsTheFrameAndScalesTheContentAboutTheWindowCentre) {
  // The window is 20 x 10 with its centre at (10,5). At scale 2 it covers 40 x 20 on the sheet,
  // from (100,0) to (140,20).
  const AcDbObjectId id = addBlock(0, 0, 20, 10, {100, 0, 0});
  Opened<AcdbPxaVport>(id, AcDb::kForWrite)->setScaleFactors(AcGeScale3d(2, 2, 2));
  M_AddXdata(Opened<AcdbPxaVport>(id, AcDb::kForWrite).get(), L"scale", L"2.000000");
  // A cancelled, zero or negative scale must leave the window as it was, so its lower corner is
  // still the origin.
  for (const wchar_t* refused : {L"*cancel*", L"0", L"-1"})
    run(rgix::ChgPxaVportSc, {handle(id), refused});
  EXPECT_EQ(blocktest::read(id).min, AcGePoint3d(0, 0, 0));

  // At scale 1 the unchanged 40 x 20 frame needs a window of 40 x 20. Half of that on each side of
  // (10,5) gives 10 - 20 = -10 and 5 - 10 = -5 for the lower corner, 30 and 15 for the upper.
  const std::wstring printed = run(rgix::ChgPxaVportSc, {handle(id), L"1"});
  EXPECT_NE(printed.find(L"输入比例<2.00>:"), std::wstring::npos);
  const blocktest::Block block = blocktest::read(id);
  EXPECT_EQ(block.lower, AcGePoint3d(100, 0, 0));  // the frame where it was
  EXPECT_EQ(block.upper, AcGePoint3d(140, 20, 0));
  EXPECT_EQ(block.min, AcGePoint3d(-10, -5, 0));  // four times the area about (10,5)
  EXPECT_EQ(block.max, AcGePoint3d(30, 15, 0));
  Opened<AcdbPxaVport> v(id, AcDb::kForRead);
  // The window's centre must land on the middle of the frame: (100 + 140) / 2 = 120 and (0 + 20) /
  // 2 = 10.
  EXPECT_EQ(AcGePoint3d(10, 5, 0).transformBy(v->blockTransform()), AcGePoint3d(120, 10, 0));
  EXPECT_EQ(v->scaleFactors().sx, 1);
  EXPECT_EQ(block.scale, L"2.000000");  // the xdata stays
  // The definition's frame follows the window.
  Opened<AcDbBlockTableRecord> definition(v->blockTableRecord(), AcDb::kForRead);
  // The frame is the first entity because addBlock appends it to the definition before anything
  // else.
  Opened<AcDbPolyline> frame(definition->entityIds().front(), AcDb::kForRead);
  AcGePoint2d corner;
  frame->getPointAt(0, corner);
  EXPECT_EQ(corner, AcGePoint2d(-10, -5));
}

TEST_F(BlockTools, ShowSwitchesContentOnlyForOne) {
  const AcDbObjectId a = addBlock(0, 0, 20, 10, {100, 0, 0}),
                     b = addBlock(0, 0, 20, 10, {200, 0, 0});
  // Any answer but 1 should switch the content off; 2 is neither of the offered choices and is
  // stored as 0 in both blocks.
  run(rgix::PxaVportShow, {L"2", handle(a), handle(b), L""});
  EXPECT_EQ(blocktest::read(a).viewflg, 0);
  EXPECT_EQ(blocktest::read(b).viewflg, 0);
  // The default shown is the answer as typed, 2, and not the 0 that was stored in the blocks.
  const std::wstring printed = run(rgix::PxaVportShow, {L"1", handle(a), L""});
  EXPECT_NE(printed.find(L"选择是否显示图则块内容[是(1)/否(0)]<2>:"), std::wstring::npos);
  EXPECT_EQ(blocktest::read(a).viewflg, 1);
}

TEST_F(BlockTools, ConversionGivesDistinctClippedBlocksAndARealPlaceHatch) {
  // The line gives both windows something to show; a block with nothing to show is not converted,
  // as the last test checks.
  blocktest::addLine(0, 0, 10, 0);
  M_MakeLayer(L"TX-TUZ", 7, false);
  const AcDbObjectId main = addBlock(0, 0, 20, 10, {100, 0, 0});
  const AcDbObjectId place = addBlock(0, 0, 20, 10, {200, 0, 0});
  {
    // The braces close the block before the command has to open it.
    Opened<AcdbPxaVport> v(place, AcDb::kForWrite);
    AcGePoint2dArray outline;
    // A triangle inside the 20 x 10 window. Only this block gets an outline and the place flag, so
    // just one hatch is expected below.
    for (auto [x, y] : {std::pair{1.0, 1.0}, {9.0, 1.0}, {9.0, 9.0}})
      outline.append(AcGePoint2d(x, y));
    v->setBorderPts(outline);
    v->setShowPlace(1);
  }
  run(rgix::PxaVportToBlk, {handle(main), handle(place), L""});
  EXPECT_TRUE(blocktest::blocks().empty());
  std::vector<CString> names;
  for (AcDbObjectId id : sheettest::entitiesOf<AcDbBlockReference>()) {
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    names.push_back(M_GetBlockName(reference.get()));
    EXPECT_EQ(reference->layerId(), blocktest::layerId(L"TX-TUZ"));
  }
  ASSERT_EQ(names.size(), 2u);
  // The two names end in 0 and 1 in the order of conversion, which keeps them distinct; the part
  // before the digit must not be empty.
  EXPECT_EQ(names[0].Right(1), L"0");
  EXPECT_EQ(names[1].Right(1), L"1");
  EXPECT_NE(names[0].Left(names[0].GetLength() - 1), L"");
  const std::vector<AcDbObjectId> hatches = sheettest::entitiesOf<AcDbHatch>();
  ASSERT_EQ(hatches.size(), 1u);
  Opened<AcDbHatch> hatch(hatches[0], AcDb::kForRead);
  EXPECT_EQ(hatch->colorIndex(), 1);
  EXPECT_EQ(hatch->layerId(), blocktest::layerId(L"TX-TUZ"));
}

TEST_F(BlockTools, ABlockThatShowsNothingStays) {
  // No line is drawn here, so the window has no plan content and the command must leave the
  // plan-sheet block in place.
  const AcDbObjectId empty = addBlock(0, 0, 20, 10, {100, 0, 0});
  run(rgix::PxaVportToBlk, {handle(empty), L""});
  EXPECT_EQ(blocktest::blocks().size(), 1u);
}

}  // namespace
