// The land-use drawing tools: solid hatches from a closed polyline or curves in order with their
// dashed preview, curves joined in order, grass hatches and the standard layer colours.
#include <gtest/gtest.h>

#include <cmath>

#include "host/db/hatch.h"
#include "host/db/symbolrecords.h"
#include "host/ed/grread.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/hatch_drawing/hatch_drawing_commands.h"
#include "object/tools/hatch_drawing/solid_hatches.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/process_state.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using editingtest::handleOf;

// The temporary vectors are global to the host, so they are cleared before and after each test;
// otherwise dashes left by one test would upset the counts in another.
class HatchDrawing : public editingtest::Editing {
 protected:
  HatchDrawing() { pxaClearTemporaryVectors(); }
  ~HatchDrawing() override { pxaClearTemporaryVectors(); }
  // Keeps the order of allEntities, which the tests rely on when they index the first and second
  // hatch made.
  static std::vector<AcDbObjectId> hatches() {
    std::vector<AcDbObjectId> ids;
    for (AcDbObjectId id : allEntities())
      if (Opened<AcDbHatch>(id, AcDb::kForRead)) ids.push_back(id);
    return ids;
  }
  static double areaOf(AcDbObjectId id) {
    double area = 0;
    Opened<AcDbHatch>(id, AcDb::kForRead)->getArea(area);
    return area;
  }
  static CString layerOf(AcDbObjectId id) {
    return M_GetEntLayer(Opened<AcDbEntity>(id, AcDb::kForRead).get());
  }
};

TEST_F(HatchDrawing, MtsldHatchesAClosedPolylineOnTheLayerOfTheCodeInUpperCase) {
  const AcDbObjectId closed = polylineOn(L"0", {{0, 0}, {100, 0}, {100, 60}, {0, 60}}, {}, true);
  const AcDbObjectId nearly =
      polylineOn(L"0", {{200, 0}, {300, 0}, {300, 60}, {200, 60}, {200, 0.0005}});
  const AcDbObjectId open = polylineOn(L"0", {{400, 0}, {500, 0}, {500, 60}});
  // Three rounds: the closed polyline with r21 typed, the nearly closed one with an empty reply
  // that takes the offered R21, and the open one, which never gets as far as a hatch. The code is
  // typed in lower case to show that it is raised both for the layer and for the next offer.
  const std::wstring said = run(&object::mtsld, {handleOf(closed), L"", L"r21", handleOf(nearly),
                                                 L"", L"", handleOf(open), L"", L""});
  EXPECT_NE(said.find(L"输入用地性质<R2>"), std::wstring::npos) << said;
  EXPECT_NE(said.find(L"输入用地性质<R21>"), std::wstring::npos) << said;
  const std::vector<AcDbObjectId> made = hatches();
  ASSERT_EQ(made.size(), 2u) << "the open polyline is ignored";
  for (AcDbObjectId id : made) {
    EXPECT_EQ(layerOf(id), CString(L"YD-R21"));
    Opened<AcDbHatch> hatch(id, AcDb::kForRead);
    EXPECT_TRUE(hatch->isSolidFill());
    EXPECT_FALSE(hatch->associative());
    ASSERT_EQ(hatch->numLoops(), 1);
    // The host may add its polyline flag to the loop type, so the flag is masked out before
    // comparing.
    EXPECT_EQ(hatch->loopTypeAt(0) & ~AcDbHatch::kPolyline, AcDbHatch::kExternal);
  }
  EXPECT_NEAR(areaOf(made[0]), 6000, 1e-6);
  EXPECT_NEAR(areaOf(made[1]), 6000, 0.1);
}

TEST_F(HatchDrawing, MtsldOnFourLinesInOrderHatchesTheirOutlineAndTakesThePreviewAway) {
  // Each line overshoots its corners by 5, so the area comes to 100 x 60 = 6000 only if every line
  // is cut at its junctions with both neighbours.
  const AcDbObjectId a = editingtest::addLine(L"0", {-5, 0, 0}, {105, 0, 0});
  const AcDbObjectId b = editingtest::addLine(L"0", {100, -5, 0}, {100, 65, 0});
  const AcDbObjectId c = editingtest::addLine(L"0", {105, 60, 0}, {-5, 60, 0});
  const AcDbObjectId d = editingtest::addLine(L"0", {0, 65, 0}, {0, -5, 0});
  run(&object::mtsld, {handleOf(a), handleOf(b), handleOf(c), handleOf(d), L"", L"C2", L""});
  ASSERT_EQ(hatches().size(), 1u);
  EXPECT_EQ(layerOf(hatches()[0]), CString(L"YD-C2"));
  EXPECT_NEAR(areaOf(hatches()[0]), 6000, 1e-6) << "the outline runs through the junctions";
  EXPECT_TRUE(pxaTemporaryVectors().empty()) << "the preview was taken away";
  // The preview itself: every other piece of VIEWSIZE / 100 along the outline, in contrast ink.
  const AcGePoint2dArray square{AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10),
                                AcGePoint2d(0, 10)};
  const AcGeDoubleArray straight{0.0, 0.0, 0.0, 0.0};
  object::DashOutline(square, straight);
  double viewSize = 0;
  M_GetSysVar(L"VIEWSIZE", viewSize);
  // The square has a perimeter of 40. Only odd-numbered points end a dash, so the count is half
  // the pieces rounded down: 5 pieces would give 2 dashes.
  const int pieces = int(std::floor(40 / (viewSize / 100)));
  ASSERT_GT(pieces, 2);
  EXPECT_EQ(pxaTemporaryVectors().size(), size_t(pieces / 2)) << viewSize;
  EXPECT_EQ(pxaTemporaryVectors()[0].color, -1);
  // The same outline a second time must cancel every dash, which is what the hatching command
  // depends on to clean up.
  object::DashOutline(square, straight);
  EXPECT_TRUE(pxaTemporaryVectors().empty());
}

TEST_F(HatchDrawing, LkplnJoinsNothingWithFewerThanTwoPoints) {
  // The empty reply ends the selection at once, so there is nothing to join and the drawing must
  // stay empty.
  run(&object::lkpln, {L""});
  EXPECT_TRUE(allEntities().empty());
}

TEST_F(HatchDrawing, HgrassTakesTheAbsoluteDiameterAndKeepsItForZeroAndForTheScale) {
  // The reply -10 counts as diameter 10, and the first hatch is placed at 50,50. The empty reply
  // then refuses the next one, which must not stay in the drawing.
  run(&object::hgrass, {L"-10", L"50,50", L""});
  ASSERT_EQ(hatches().size(), 1u) << "the second, not placed, is erased";
  const AcDbObjectId first = hatches()[0];
  EXPECT_EQ(layerOf(first), CString(L"GN-GRS"));
  {
    Opened<AcDbHatch> hatch(first, AcDb::kForRead);
    EXPECT_EQ(std::wstring(hatch->patternName()), L"AR-SAND");
    EXPECT_FALSE(hatch->associative());
    EXPECT_DOUBLE_EQ(hatch->patternScale(), 1);
  }
  // Diameter 10 means radius 5, hence pi times 25.
  EXPECT_NEAR(areaOf(first), 3.14159265358979 * 25, 1e-6);
  // S followed by 2 changes the pattern scale, then 0 as the diameter must keep the 10 of the
  // previous run. This run therefore depends on the memory left by the first.
  const std::wstring said = run(&object::hgrass, {L"S", L"2", L"0", L"0,0", L""});
  EXPECT_NE(said.find(L"<10.00>"), std::wstring::npos) << said;
  ASSERT_EQ(hatches().size(), 2u);
  EXPECT_NEAR(areaOf(hatches()[1]), 3.14159265358979 * 25, 1e-6) << "0 kept the diameter";
  EXPECT_DOUBLE_EQ(Opened<AcDbHatch>(hatches()[1], AcDb::kForRead)->patternScale(), 2);
}

TEST_F(HatchDrawing, ResetlaycrGivesTableLayersTheirColourAndLeavesOthers) {
  plandb::resetProcessState();
  TestDist dist;
  dist.write(L"data/Code2011/layerParm.dat",
             ArchiveBytes().int32(2).row(L"DL-ZX", L"道路中线", L"", 1).row(L"YD-R", L"YD-R", L"", 2).bytes());
  // Drops the table already loaded, so that the file just written is the one read.
  plandb::resetLayerTable();
  layer(L"道路中线", 7);
  layer(L"YD-R21", 7);
  // No row matches this layer, so its colour 5 has to survive the command.
  layer(L"其它", 5);
  run(&object::resetlaycr, {});
  struct Case {
    const wchar_t* layer;
    int colour;
  };
  for (const Case& c : {Case{L"道路中线", 1}, Case{L"YD-R21", 2}, Case{L"其它", 5}}) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
    AcDbObjectId id;
    table->getAt(c.layer, id);
    EXPECT_EQ(Opened<AcDbLayerTableRecord>(id, AcDb::kForRead)->color().colorIndex(), c.colour)
        << CString(c.layer).str();
  }
  // Keeps the rows of this test from reaching later ones through the loaded table.
  plandb::resetLayerTable();
}

}  // namespace
