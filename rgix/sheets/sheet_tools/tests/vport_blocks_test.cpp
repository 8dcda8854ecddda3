// Viewports turned into clipped block references of what they show.
#include "rgix/sheets/sheet_tools/vport_blocks.h"

#include <gtest/gtest.h>

#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/spatialfilter.h"
#include "host/db/symbolrecords.h"
#include "host/ed/input.h"
#include "plandb/helpers/layers.h"
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace {

using sheettest::addViewport;
using sheettest::entitiesOf;

// Gives the model one line on layer 0 and one on a layer that a test can freeze, both inside the
// 200 x 120 area shown by the viewport.
class VportBlocks : public sheettest::SheetToolsTest {
 protected:
  void SetUp() override {
    SheetToolsTest::SetUp();
    M_MakeLayer(L"hidden", 1, false);
    addLine({1010, 2000, 0}, {1020, 2000, 0}, L"0");
    addLine({1000, 1990, 0}, {1000, 1980, 0}, L"hidden");
    // The lines are added before this switch and the viewport after it, because addViewport uses
    // the paper space of the current layout.
    landtest::setLayout(L"图则1");
    viewport = addViewport({200, 150, 0}, 100, 60, {1000, 2000}, 0.5);
  }
  static void addLine(const AcGePoint3d& a, const AcGePoint3d& b, const wchar_t* layer) {
    auto* line = new AcDbLine(a, b);
    line->setLayer(layer);
    M_Append(line);
    line->close();
  }
  // This is the paper space as long as the layout chosen in SetUp stays current.
  static AcDbObjectId paperSpace() {
    return acdbHostApplicationServices()->workingDatabase()->currentSpaceId();
  }
  AcDbObjectId viewport;
  rgix::CLayout layout;
};

// The point (1010, 2000) lies 10 model units right of the view centre. At scale 0.5 that is 5 on
// paper, so the reference must carry it to (200 + 5, 150).
TEST_F(VportBlocks, TheReferenceShowsTheModelWhereTheViewportDidClippedToItsOutline) {
  const AcDbObjectId hidden = sheettest::makeLayer(L"hidden");
  {
    Opened<AcDbViewport> vp(viewport, AcDb::kForWrite);
    vp->freezeLayersInViewport({hidden});
  }
  EXPECT_EQ(rgix::ConvertVportsToBlocks(layout, {viewport}), 1);
  // An erased object can't be opened in the normal way, so the guard is empty.
  EXPECT_FALSE(Opened<AcDbViewport>(viewport, AcDb::kForRead));  // erased
  const std::vector<AcDbObjectId> references = entitiesOf<AcDbBlockReference>(paperSpace());
  ASSERT_EQ(references.size(), 1u);
  Opened<AcDbBlockReference> reference(references[0], AcDb::kForRead);
  // The block keeps model coordinates, and the reference's transform alone takes them to paper.
  const AcGePoint3d landed = AcGePoint3d(1010, 2000, 0).transformBy(reference->blockTransform());
  EXPECT_TRUE(landed.isEqualTo({205, 150, 0})) << landed.x << "," << landed.y;
  // Only the line on a shown layer went into the block.
  EXPECT_EQ(entitiesOf<AcDbLine>(reference->blockTableRecord()).size(), 1u);
  AcDbSpatialFilter* clip = acdbOpenSpatialFilter(reference.get());
  ASSERT_NE(clip, nullptr);
  AcGePoint2dArray outline;
  AcGeVector3d normal;
  double elevation, front, back;
  bool enabled;
  clip->getDefinition(outline, normal, elevation, front, back, enabled);
  clip->close();
  EXPECT_TRUE(enabled);
  ASSERT_EQ(outline.length(), 5);
  // The clip outline is in model coordinates too: (1000 - 100, 1940) to (1100, 2000 + 60).
  EXPECT_TRUE(outline[0].isEqualTo({900, 1940}));
  EXPECT_TRUE(outline[2].isEqualTo({1100, 2060}));
}

// A viewport with a circular clip is left out of the conversion: the count is 0 and it can still
// be opened.
TEST_F(VportBlocks, AViewportClippedByACircleStays) {
  auto* circle = new AcDbCircle({200, 150, 0}, AcGeVector3d::kZAxis, 20);
  AcDbObjectId circleId;
  M_AppendToPaper(circle, circleId);
  circle->close();
  {
    Opened<AcDbViewport> vp(viewport, AcDb::kForWrite);
    vp->setNonRectClipEntityId(circleId);
    vp->setNonRectClipOn();
  }
  EXPECT_EQ(rgix::ConvertVportsToBlocks(layout, {viewport}), 0);
  EXPECT_TRUE(Opened<AcDbViewport>(viewport, AcDb::kForRead));
}

// The name is the date and time in hexadecimal without padding, followed by the place: 2026 is
// 7ea, month 12 is c (tm_mon counts from 0), day 15 is f, then 6, 5, and 30 seconds as 1e.
TEST_F(VportBlocks, BlockNamesDifferByPlaceAndANameInUseGetsASuffix) {
  std::tm time{};
  time.tm_year = 2026 - 1900;
  time.tm_mon = 11;
  time.tm_mday = 15;
  time.tm_hour = 6;
  time.tm_min = 5;
  time.tm_sec = 30;
  EXPECT_EQ(rgix::VportBlockName(time, 0), L"7eacf651e0");
  EXPECT_EQ(rgix::VportBlockName(time, 1), L"7eacf651e1");
  // Run together, other times give the same text: a block of that name is never redefined.
  for (const wchar_t* taken : {L"7eacf651e0", L"7eacf651e0_2"}) {
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(taken);
    AcDbObjectId id;
    ASSERT_EQ(table->add(id, block), Acad::eOk);
    block->close();
  }
  EXPECT_EQ(rgix::VportBlockName(time, 0), L"7eacf651e0_3");
}

}  // namespace
