// Parking stall dividers and tree rows: the stalls of a 20 long line on either side, tree
// distances, a negative distance stored positive, circles the size of the spacing.
#include <gtest/gtest.h>

#include <cmath>

#include "host/db/circularcurve.h"
#include "host/rx/rxclass.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/site/site_commands.h"
#include "object/tools/site/site_geometry.h"
#include "object/tools/site/site_memory.h"

namespace {

using namespace editingtest;

// Reads back what the parking and tree commands drew, lines as start and end, circles as centre
// and radius, in the order in which onLayer lists them.
class Site : public Editing {
 protected:
  static std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines(const wchar_t* key) {
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> found;
    for (AcDbObjectId id : onLayer(M_GetLayerText(key, 0))) {
      Opened<AcDbLine> line(id, AcDb::kForRead);
      // An id that does not open as a line is left out, so the size checks in the tests count
      // lines and not whatever else is on the layer.
      if (line) found.emplace_back(line->startPoint(), line->endPoint());
    }
    return found;
  }
  static std::vector<std::pair<AcGePoint3d, double>> circles() {
    std::vector<std::pair<AcGePoint3d, double>> found;
    for (AcDbObjectId id : onLayer(M_GetLayerText(L"GN-TRE", 0))) {
      Opened<AcDbCircle> circle(id, AcDb::kForRead);
      if (circle) found.emplace_back(circle->center(), circle->radius());
    }
    return found;
  }
};

TEST_F(Site, ParklnSixDividersOnTheSideOfTheDirectionPoint) {
  addLine(L"0", {0, 0, 0}, {20, 0, 0});
  run(&object::parkln, {L"", L"", L"5,0", L"5,10", L"*cancel*"});
  // Width 3.5 fits 5 times into 20 and leaves 2.5. Half of that, 1.25, comes before the first
  // divider, then steps of 3.5 follow. The y of 6 is the stall length SiteMemory starts with.
  const double at[] = {1.25, 4.75, 8.25, 11.75, 15.25, 18.75};
  auto above = lines(L"XG-PRK");
  ASSERT_EQ(above.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_TRUE(above[i].first.isEqualTo({at[i], 0, 0}));
    EXPECT_TRUE(above[i].second.isEqualTo({at[i], 6, 0}));
  }
  // The same kind of line with the direction point below it: the angle to the point is 270
  // degrees, so the dividers end at 100 - 6 = 94. The first six lines are still on the layer,
  // which makes index 6 the first new one.
  addLine(L"0", {0, 100, 0}, {20, 100, 0});
  run(&object::parkln, {L"", L"", L"5,100", L"5,90", L"*cancel*"});
  auto all = lines(L"XG-PRK");
  ASSERT_EQ(all.size(), 12u);
  EXPECT_TRUE(all[6].second.isEqualTo({1.25, 94, 0})) << "right of the line: below it";
}

// 20 / 6 is 3.33 and stays at 3 trees, while 21 / 6 is 3.5 and becomes 4. The fourth tree then
// stands at 18 + 3 = 21, exactly on the end of the line.
TEST(TreeRow, DistancesAlongTheLine) {
  EXPECT_EQ(object::treeDistances(20, 7), std::vector<double>({3.5, 10.5, 17.5}));
  EXPECT_EQ(object::treeDistances(20, 6), std::vector<double>({3, 9, 15}));
  EXPECT_EQ(object::treeDistances(21, 6), std::vector<double>({3, 9, 15, 21})) << "halves up";
  EXPECT_TRUE(object::treeDistances(20, 0).empty());
  EXPECT_TRUE(object::treeDistances(0, 7).empty()) << "a boundary of zero length";
}

// The distance is entered as -3 and remembered as 3. The trees still stand at y 3, so the side
// comes from the direction point 5,10 and not from the sign.
TEST_F(Site, MultreeCirclesAtADistanceStoredPositive) {
  addLine(L"0", {0, 0, 0}, {20, 0, 0});
  run(&object::multree, {L"C", L"-3", L"7", L"5,0", L"5,10", L""});
  EXPECT_DOUBLE_EQ(object::siteMemory().treeDistance, 3);
  const auto trees = circles();
  ASSERT_EQ(trees.size(), 3u);
  const double xs[] = {3.5, 10.5, 17.5};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(trees[i].first.x, xs[i], 1e-9);
    EXPECT_NEAR(trees[i].first.y, 3, 1e-9);
    EXPECT_DOUBLE_EQ(trees[i].second, 3.5) << "diameter the spacing";
  }
}

}  // namespace

namespace {

class SiteLines : public editingtest::Editing {};

// The answer 2 is the full road width, so each edge lies 1 from its centre line. The X has four
// arms with two edges each, hence eight lines, and each runs from the crossing road's edge to the
// end: 10 - 1 = 9.
TEST_F(SiteLines, SingtodubOnAnXLeavesEightHalfLinesAndNoCentreLine) {
  const AcDbObjectId a = editingtest::addLine(L"0", {-10, 0, 0}, {10, 0, 0});
  const AcDbObjectId b = editingtest::addLine(L"0", {0, -10, 0}, {0, 10, 0});
  run(&object::singtodub, {L"2", editingtest::handleOf(a), editingtest::handleOf(b), L""});
  const std::vector<AcDbObjectId> left = editingtest::onLayer(M_GetLayerText(L"XG-ZQL", 0));
  ASSERT_EQ(left.size(), 8u);
  for (AcDbObjectId id : left) {
    Opened<AcDbCurve> piece(id, AcDb::kForRead);
    AcGePoint3d s, e;
    piece->getStartPoint(s);
    piece->getEndPoint(e);
    EXPECT_NEAR(s.distanceTo(e), 9, 1e-9) << "from the other road's edge to the end";
  }
  EXPECT_TRUE(a.isErased());
  EXPECT_TRUE(b.isErased());
}

// Width 4 means an offset of 2, more than the ring's radius of 1, so there is no inner edge. The
// command must then draw neither edge and keep the centre line.
TEST_F(SiteLines, SingtodubLeavesACentreLineThatCannotBeDoubled) {
  const AcDbObjectId ring = editingtest::append(new AcDbCircle({0, 0, 0}, {0, 0, 1}, 1), L"0");
  run(&object::singtodub, {L"4", editingtest::handleOf(ring), L""});
  EXPECT_FALSE(ring.isErased());
  EXPECT_TRUE(editingtest::onLayer(M_GetLayerText(L"XG-ZQL", 0)).empty());
}

TEST_F(SiteLines, TrimfencBreaksAPolylineCrossedTwiceIntoThree) {
  // This polyline is open. The boundary at x 5 cuts it at 5,0 and 5,10, and two cuts of an open
  // run leave three pieces, where a closed one would fall into two.
  const AcDbObjectId fence =
      polylineOn(L"围墙", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const AcDbObjectId boundary = editingtest::addLine(L"0", {5, -5, 0}, {5, 15, 0});
  run(&object::trimfenc, {editingtest::handleOf(boundary)});
  EXPECT_TRUE(fence.isErased());
  EXPECT_EQ(editingtest::onLayer(L"围墙").size(), 3u) << "the pieces keep the layer";
}

}  // namespace

namespace {

class Outlines : public editingtest::Editing {};

TEST_F(Outlines, OffsetbudInsideAClosedAreaAndOutsideAny) {
  const AcDbObjectId square = polylineOn(L"0", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, true);
  // The point 50,50 lies outside the square, so the command has to report that it found no closed
  // area and leave the square alone.
  const std::wstring none = run(&object::offsetbud, {L"50,50"});
  EXPECT_NE(none.find(L"\n没有找到封闭区域!"), std::wstring::npos);
  EXPECT_FALSE(square.isErased());
  run(&object::offsetbud, {L"5,5", L"1"});
  const std::vector<AcDbObjectId> outlines = editingtest::onLayer(M_GetLayerText(L"XG-BUD", 0));
  ASSERT_EQ(outlines.size(), 1u);
  double area = 0;
  Opened<AcDbCurve>(outlines[0], AcDb::kForRead)->getArea(area);
  // An inset of 1 on each side turns the 10 by 10 square into 8 by 8.
  EXPECT_NEAR(area, 64, 1e-9);
  EXPECT_FALSE(square.isErased());
  // The two entities are the source square and the new outline; a working copy left behind would
  // make three.
  EXPECT_EQ(allEntities().size(), 2u) << "the traced outline erased";
}

}  // namespace

namespace {

class Shadows : public editingtest::Editing {
 protected:
  // The extents of the hatches on the shadow layer, and their count.
  static size_t shadowExtents(AcDbExtents& all) {
    size_t count = 0;
    for (AcDbObjectId id : editingtest::onLayer(M_GetLayerText(L"XG-SHD", 0))) {
      Opened<AcDbEntity> hatch(id, AcDb::kForRead);
      AcDbExtents e;
      // A hatch that does not open or has no extents is not counted, so the checks on the count
      // also prove that each shadow has geometry.
      if (!hatch || hatch->getGeomExtents(e) != Acad::eOk) continue;
      all.addExt(e);
      ++count;
    }
    return count;
  }
};

TEST_F(Shadows, MkBudShdwAlongTheSunAngleAndNoneForAHeightOfZero) {
  const AcDbObjectId footprint =
      polylineOn(L"0", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, true);
  // At angle 0 and height 5 the shadow reaches 5 past the right edge of the square, from x 10 to
  // 15: its length equals the height.
  run(&object::MkBudShdw, {editingtest::handleOf(footprint), L"", L"0", L"5"});
  AcDbExtents east;
  ASSERT_EQ(shadowExtents(east), 1u);
  EXPECT_NEAR(east.minPoint().x, 10, 1e-6) << "the footprint itself is not covered";
  EXPECT_NEAR(east.maxPoint().x, 15, 1e-6);
  run(&object::MkBudShdw, {editingtest::handleOf(footprint), L"", L"135", L""});
  // These extents cover both hatches. The first one starts at x 10, so a minimum below -1 can come
  // from the second alone.
  AcDbExtents both;
  ASSERT_EQ(shadowExtents(both), 2u);
  EXPECT_LT(both.minPoint().x, -1) << "towards the upper left";
  EXPECT_GT(both.maxPoint().y, 11);
  run(&object::MkBudShdw, {editingtest::handleOf(footprint), L"", L"", L"0"});
  AcDbExtents three;
  EXPECT_EQ(shadowExtents(three), 2u) << "a height of 0 is refused";
  // Whatever the command builds on its way, no region may remain in the drawing after the three
  // runs, the refused one included.
  for (AcDbObjectId id : allEntities())
    EXPECT_STRNE(Opened<AcDbEntity>(id, AcDb::kForRead)->isA()->name(), L"AcDbRegion");
}

}  // namespace
