// Sheets of plan-sheet blocks: the page copy and the two blocks of each sheet, and one block from
// a window.
#include <cmath>
#include <gtest/gtest.h>

#include "rgix/sheets/sheet_blocks/sheet_blocks_commands.h"
#include "rgix/sheets/sheet_blocks/tests/blocks_fixture.h"

namespace {

using blocktest::Block;
using blocktest::run;

class SheetBlocks : public blocktest::SheetPlan {};

const Block* find(const std::vector<Block>& all, const wchar_t* type, const wchar_t* code) {
  for (const Block& b : all)
    if (b.type == type && b.code == code) return &b;
  return nullptr;
}

TEST_F(SheetBlocks, EachSheetGetsItsPageAMainBlockAndAGreyPlaceBlock) {
  plantest::addSheet(L"1", 0, 0, 190, 130);
  plantest::addSheetBoundary(L"2", L"1", 5, 5, 185, 125);  // land only: its cell stays empty
  plantest::addSheet(L"3", 210, 0, 400, 130);
  const AcDbObjectId outside = blocktest::addLine(1, 1, 3, 120);   // window only: hidden
  const AcDbObjectId across = blocktest::addLine(2, 60, 100, 60);  // window and land: shown
  const AcDbObjectId onLandLayer = blocktest::addLine(1, 2, 3, 125, L"DL-HX");  // not shown there
  run(rgix::MakePxaVportA, {L"", L"2000,0"});  // the pages clear of the plan

  const std::vector<Block> all = blocktest::blocks();
  ASSERT_EQ(all.size(), 4u);
  const Block* main1 = find(all, L"main", L"1");
  const Block* main3 = find(all, L"main", L"3");
  const Block* place3 = find(all, L"place", L"3");
  ASSERT_TRUE(main1 && main3 && place3);

  EXPECT_EQ(main1->hideObjs, AcDbObjectIdArray({outside}));
  EXPECT_FALSE(main1->hideObjs.contains(across) || main1->hideObjs.contains(onLandLayer));

  // Sheet 3 in the third cell: the window 190 x 130 fitted by its width into the main box
  // (280 x 277), centred on the box.
  const double f = 280.0 / 190.0;
  EXPECT_NEAR(std::stod(main3->scale.GetString()), f, 1e-6);
  EXPECT_NEAR(main3->upper.x - main3->lower.x, 280, 1e-9);
  EXPECT_NEAR((main3->lower.x + main3->upper.x) / 2, 2000 + 2 * 470 + 150, 1e-9);
  EXPECT_NEAR((main3->lower.y + main3->upper.y) / 2, 148.5, 1e-9);
  EXPECT_EQ(main3->min, AcGePoint3d(210, 0, 0));
  EXPECT_EQ(main3->max, AcGePoint3d(400, 130, 0));
  EXPECT_EQ(main3->hideLays,
            AcDbObjectIdArray({blocktest::layerId(L"TX-LIN"), blocktest::layerId(L"TX-TUZ")}));
  EXPECT_EQ(main3->layShowType, 0);
  EXPECT_EQ(main3->showPlace, 0);
  EXPECT_EQ(main3->showBoundary, 0);
  EXPECT_EQ(main3->viewflg, 1);
  EXPECT_EQ(main3->border.length(), 5);  // the land boundary, closed

  // The place block: the whole area, every layer but the position viewport's in colour 8, the
  // land filled in red.
  EXPECT_EQ(place3->min, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(place3->max, AcGePoint3d(400, 130, 0));
  EXPECT_EQ(place3->layShowType, 1);
  EXPECT_EQ(place3->showPlace, 1);
  EXPECT_EQ(place3->placeColor, 1);
  EXPECT_TRUE(place3->hideObjs.isEmpty());
  EXPECT_FALSE(place3->hideLays.contains(blocktest::layerId(L"TX-LIN")));
  EXPECT_TRUE(place3->hideLays.contains(blocktest::layerId(L"DY-LAND")));
  EXPECT_EQ(place3->colourLays, place3->hideLays);
  for (int colour : place3->colours) EXPECT_EQ(colour, 8);

  // The page copies carry their sheet number.
  int copies3 = 0;
  for (AcDbObjectId id : sheettest::entitiesOf<AcDbPolyline>())
    if (sheettest::xdataOf(id, L"codeName") == L"3") ++copies3;
  EXPECT_EQ(copies3, 3);  // frame, main and position boxes
}

TEST_F(SheetBlocks, AnswerZeroMakesFrameOnlyBlocksAndIsRemembered) {
  plantest::addSheet(L"1", 0, 0, 190, 130);
  run(rgix::MakePxaVportA, {L"0", L"2000,0"});
  for (const Block& b : blocktest::blocks()) EXPECT_EQ(b.viewflg, 0);
  const std::wstring printed = run(rgix::MakePxaVportA, {L"", L"2000,500"});
  EXPECT_NE(printed.find(L"选择是否显示图则块内容[是(1)/否(0)]<0>:"), std::wstring::npos);
}

TEST_F(SheetBlocks, MissingBoundariesOrParametersAreReported) {
  EXPECT_NE(run(rgix::MakePxaVportA, {L""}).find(L"\n没有找到有效的图则界线!"), std::wstring::npos);
  TestDrawing empty;
  EXPECT_NE(run(rgix::MakePxaVportA, {L""}).find(L"\n请设置图则参数!"), std::wstring::npos);
}

TEST(WindowBlock, CornersInEitherOrderGiveTheSameBlockDraggedIntoPlace) {
  for (auto [first, second] : {std::pair{L"10,10", L"50,40"}, {L"50,40", L"10,10"}}) {
    TestDrawing drawing;
    run(rgix::makePxaVort, {first, second, L"100,100"});
    const std::vector<Block> all = blocktest::blocks();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].min, AcGePoint3d(10, 10, 0));
    EXPECT_EQ(all[0].max, AcGePoint3d(50, 40, 0));
    EXPECT_EQ(all[0].lower, AcGePoint3d(100, 100, 0));  // from the centre to the picked point
    EXPECT_EQ(all[0].upper, AcGePoint3d(140, 130, 0));
    EXPECT_EQ(all[0].border.length(), 4);
    EXPECT_TRUE(all[0].type.IsEmpty());
  }
  TestDrawing drawing;
  run(rgix::makePxaVort, {L"10,10", L"50,40", L"*cancel*"});
  EXPECT_TRUE(blocktest::blocks().empty());
}

}  // namespace
