// Zone lines, manholes at the drain ends and elevation labels.
#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/text.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/pipelines/pipelines_commands.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_registry.h"
#include "plandb/helpers/text_styles.h"

namespace {

using editingtest::xdataOf;

// Sets the registry value before resetting the folders. The destructor body resets them again
// while the registry member still exists, since members are destroyed after it.
class Drainage : public editingtest::Editing {
 protected:
  Drainage() {
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
    plandb::resetFolders();
  }
  ~Drainage() override { plandb::resetFolders(); }
  // Keeps the order of onLayer, which the tests compare, and skips whatever does not open as a
  // circle, such as the pipes.
  static std::vector<AcGePoint3d> centresOn(const CString& layer) {
    std::vector<AcGePoint3d> centres;
    for (AcDbObjectId id : editingtest::onLayer(layer))
      if (Opened<AcDbCircle> c(id, AcDb::kForRead); c) centres.push_back(c->center());
    return centres;
  }
  // The id has to name a polyline. A closing segment shows only in the closed flag, not as a
  // repeated vertex.
  static std::vector<AcGePoint2d> verticesOf(AcDbObjectId id) {
    Opened<AcDbPolyline> p(id, AcDb::kForRead);
    std::vector<AcGePoint2d> points;
    for (unsigned i = 0; i < p->numVerts(); ++i) {
      AcGePoint2d q;
      p->getPointAt(i, q);
      points.push_back(q);
    }
    return points;
  }
  TestRegistry registry;
};

// Pipes a and b share the point (100, 0), so their four ends need three manholes. Pipe c already
// has a circle at (300, 0) and gets one new manhole, at (200, 0).
TEST_F(Drainage, ManholesGoOnceToEachEndThatHasNone) {
  const AcDbObjectId a = polylineOn(L"GX-YSX", {{0, 0}, {100, 0}});
  const AcDbObjectId b = polylineOn(L"GX-YSX", {{100, 0}, {100, 50}});
  const AcDbObjectId c = polylineOn(L"GX-WSX", {{200, 0}, {300, 0}});
  editingtest::append(new AcDbCircle({300, 0, 0}, AcGeVector3d::kZAxis, 1), L"GX-WSX");
  run(&object::DrainOther, {L"3"});
  EXPECT_EQ(centresOn(L"GX-YSX"),
            (std::vector<AcGePoint3d>{{0, 0, 0}, {100, 0, 0}, {100, 50, 0}}))
      << "one manhole where two pipes meet, at its last occurrence";
  EXPECT_EQ(centresOn(L"GX-WSX").size(), 2u) << "none on the end with a circle";
  // Both ends are pulled back by the manhole radius: 0 + 1.75 and 100 - 1.75 = 98.25.
  EXPECT_EQ(verticesOf(a), (std::vector<AcGePoint2d>{{1.75, 0}, {98.25, 0}}));
  EXPECT_EQ(xdataOf(a, L"WellRad"), L"1.75");
  EXPECT_EQ(xdataOf(c, L"WellRad"), L"1.75");
  const AcDbObjectId well = editingtest::onLayer(L"GX-YSX").back();
  EXPECT_DOUBLE_EQ(Opened<AcDbCircle>(well, AcDb::kForRead)->radius(), 1.75);
  EXPECT_EQ(xdataOf(well, L"DimHgt"), L"0.0");
  // Run again: nothing new, nothing pulled back twice.
  run(&object::DrainOther, {L"3"});
  EXPECT_EQ(centresOn(L"GX-YSX").size(), 3u);
  // One pull-back leaves b running from 1.75 to 50 - 1.75 = 48.25; a second one would have started
  // it at 3.5.
  EXPECT_EQ(verticesOf(b), (std::vector<AcGePoint2d>{{100, 1.75}, {100, 48.25}}));
}

TEST_F(Drainage, AnElevationLabelLeadsToItsTextInDimstMadeWhenMissing) {
  AcDbObjectId before;
  // The style has to be missing at the start, or the check at the end would not show that the
  // command made it.
  ASSERT_FALSE(M_GetPxaStyle(0, before));
  // The answers are the elevation option, the point, the label position and the value; the last
  // Enter ends the command.
  run(&object::DrainOther, {L"4", L"0,0", L"10,5", L"12.5", L""});
  const std::vector<AcDbObjectId> made = editingtest::onLayer(L"GX-PSDM");
  ASSERT_EQ(made.size(), 2u);
  // The third vertex lies 5 * 0.8 * 3.5 = 14 units right of the label position, at x 24. The text
  // is centred over that stretch, at x 17 and y 6.75.
  EXPECT_EQ(verticesOf(made[0]),
            (std::vector<AcGePoint2d>{{0, 0}, {10, 5}, {10 + 5 * 0.8 * 3.5, 5}}));
  // The typed 12.5 is kept with two decimals, in the xdata as in the text.
  EXPECT_EQ(xdataOf(made[0], L"DimHgt"), L"12.50");
  Opened<AcDbText> text(made[1], AcDb::kForRead);
  EXPECT_EQ(std::wstring(text->textString()), L"12.50");
  EXPECT_NEAR(text->alignmentPoint().x, 10 + 5 * 0.8 * 3.5 / 2, 1e-9);
  EXPECT_NEAR(text->alignmentPoint().y, 5 + 3.5 / 2, 1e-9);
  AcDbObjectId dimst;
  ASSERT_TRUE(M_GetPxaStyle(0, dimst));
  EXPECT_EQ(text->textStyle(), dimst);
}

TEST_F(Drainage, ZoneLinesEndOnEnterAndTakePointsBackOnU) {
  // Enter after one point: nothing, and the command ends.
  run(&object::DrainOther, {L"1", L"0,0", L""});
  EXPECT_TRUE(allEntities().empty());
  // U right after the first point does nothing; Enter after three points asks for the next line.
  run(&object::DrainOther, {L"1", L"0,0", L"U", L"10,0", L"20,10", L"", L"*cancel*"});
  ASSERT_EQ(allEntities().size(), 1u);
  const AcDbObjectId line = allEntities()[0];
  EXPECT_EQ(verticesOf(line), (std::vector<AcGePoint2d>{{0, 0}, {10, 0}, {20, 10}}));
  {
    // The inner block closes the polyline before the next command runs.
    Opened<AcDbPolyline> p(line, AcDb::kForRead);
    EXPECT_FALSE(p->isClosed());
    EXPECT_EQ(M_GetEntLayer(p.get()), CString(L"GX-FQHS"));
    EXPECT_EQ(M_GetEntLineType(p.get()), CString(L"DASHDOT"));
    double width = 0;
    p->getConstantWidth(width);
    EXPECT_DOUBLE_EQ(width, 0.8);
    EXPECT_DOUBLE_EQ(p->linetypeScale(), 0.5);
  }
  EXPECT_EQ(xdataOf(line, L"DIM"), L"汇水界线");
  // U after the line started takes its last point back; C closes.
  run(&object::DrainOther, {L"2", L"0,0", L"10,0", L"20,0", L"U", L"30,10", L"C", L"*cancel*"});
  // The line of the second run is still in the drawing, so the new one is the last entity.
  const AcDbObjectId closed = allEntities().back();
  // U removed (20, 0) and the next point took its place, so three vertices remain.
  EXPECT_EQ(verticesOf(closed), (std::vector<AcGePoint2d>{{0, 0}, {10, 0}, {30, 10}}));
  EXPECT_TRUE(Opened<AcDbPolyline>(closed, AcDb::kForRead)->isClosed());
  EXPECT_EQ(xdataOf(closed, L"DIM"), L"纳污界线");
}

}  // namespace
