// rdbk, rdbkmen, qfillet and the roundabout on roads made by setwid.
#include <gtest/gtest.h>
#include <numbers>

#include "host/db/circularcurve.h"
#include "object/road/junctions/break_lines.h"
#include "object/road/junctions/junction_memory.h"
#include "object/road/junctions/quick_fillet.h"
#include "object/road/junctions/tests/junction_fixture.h"
#include "object/road/road_layers/road_layers.h"

namespace {

using namespace junctiontest;

// Drives the junction commands with scripted answers on small drawings and checks the polylines
// they leave. Roads come from setwid through the fixture, so the radius table and the roads have
// to be in place before a junction command runs. Results are found again by layer, by a vertex at
// a computed point and by the presence of RD-ID2, which tells corner lines from road lines.
// Expected bulges use the value below: a bulge is the tangent of a quarter of the arc's angle, so
// 90 degrees give tan(22.5) = 0.4142.
const double kQuarterBulge = std::tan(std::numbers::pi / 8);

// Two roads of red-line width 24 crossing at the origin at right angles: red lines at +-12,
// edge lines at +-7; the built-in radius of 24 by 24 is 20.
class Crossing : public Junctions {
 protected:
  // The roads end at 100, so the tests can pick up a line by its far vertex, such as (100, 12) for
  // a red line of the first road or (7, 100) for an edge line of the second.
  void twoRoads() {
    road({-100, 0, 0}, {100, 0, 0});
    road({0, -100, 0}, {0, 100, 0});
  }
};

TEST_F(Crossing, RdbkRoundsEachCornerByItsKindOnTheRedLinesAndFilletsTheEdges) {
  // The red tangent points lie the radius of 20 away from the corner (12, 12), hence 12 + 20 = 32.
  // Kind 0 gives an arc, kind 1 a chord and kind 2 a line of three segments. The bulge of the last
  // vertex is compared too, although an open polyline draws no segment from it.
  struct Case {
    int kind;
    std::vector<AcGePoint2d> red;  // the corner at (12, 12) from its start
    std::vector<double> bulges;
  };
  const Case cases[] = {
      {0, {{12, 32}, {32, 12}}, {kQuarterBulge, kQuarterBulge}},
      {1, {{12, 32}, {32, 12}}, {0, kQuarterBulge}},
      {2, {{12, 32}, {12, 27}, {27, 12}, {32, 12}}, {0, 0, 0, kQuarterBulge}},
  };
  for (const Case& c : cases) {
    // Each kind gets a drawing of its own and reset module state; otherwise corners of the kind
    // before would add to the counts of 4.
    TestDrawing fresh;
    object::resetModuleState();
    installRadii(c.kind);
    twoRoads();
    const std::wstring said = run(&object::rdbk, {});
    EXPECT_NE(said.find(L"未处理完善的地方请用\"qfillet\"命令人工修整!"), std::wstring::npos);
    EXPECT_EQ(corners(L"DL-HX").size(), 4u) << c.kind;
    EXPECT_EQ(corners(L"DL-BX").size(), 4u) << c.kind;
    // The edge corner: an arc of 20 around (27, 27).
    const AcDbObjectId edge = withVertexAt(L"DL-BX", {27, 7}, true);
    ASSERT_FALSE(edge.isNull()) << c.kind;
    // The edge lines at 7 rounded by 20 put the centre at 7 + 20 = 27 on both axes, with (27, 7)
    // as one tangent point.
    for (const Vertex& v : vertices(edge)) EXPECT_NEAR(v.point.distanceTo({27, 27}), 20, 1e-6);
    const AcDbObjectId red = withVertexAt(L"DL-HX", {32, 12}, true);
    ASSERT_FALSE(red.isNull()) << c.kind;
    const auto got = vertices(red);
    ASSERT_EQ(got.size(), c.red.size()) << c.kind;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].point.distanceTo(c.red[i]), 0, 1e-6) << c.kind << " vertex " << i;
      EXPECT_NEAR(std::fabs(got[i].bulge), c.bulges[i], 1e-9) << c.kind << " vertex " << i;
    }
    // The two tags name the two lines the corner joins. They can differ because road() moves the
    // clock on for the second road, which gives it another road id.
    EXPECT_NE(xdataOf(red, L"RD-ID1"), xdataOf(red, L"RD-ID2"));
    // Both red lines cut back to the tangent points.
    EXPECT_FALSE(withVertexAt(L"DL-HX", {32, 12}, false).isNull()) << c.kind;
    EXPECT_FALSE(withVertexAt(L"DL-HX", {12, 32}, false).isNull()) << c.kind;
    // A vertex left at (12, 12) would mean a red line still reaches the old corner point.
    EXPECT_TRUE(withVertexAt(L"DL-HX", {12, 12}, false).isNull()) << c.kind;
  }
}

TEST_F(Crossing, ASecondRdbkIsRefusedAndADrawingWithoutRedLinesTooAndNothingChanges) {
  // Nothing is drawn yet at this point, so this run has to come before twoRoads().
  EXPECT_NE(run(&object::rdbk, {}).find(L"\n找不到道路多段线实体!"), std::wstring::npos);
  installRadii(0);
  twoRoads();
  run(&object::rdbk, {});
  // Counted after the first rdbk, since that run itself splits lines and adds corners; the refused
  // run must leave this number as it is.
  const size_t red = onLayer(M_GetLayerText(L"DL-HX", 0)).size();
  EXPECT_NE(run(&object::rdbk, {}).find(L"部分交叉口已处理过，只能使用\"单交叉口\"命令!"),
            std::wstring::npos);
  EXPECT_EQ(onLayer(M_GetLayerText(L"DL-HX", 0)).size(), red);
}

TEST_F(Crossing, RdbkmenTreatsThePickedJunctionOnlyAndBSplitsWithoutCorners) {
  installRadii(0);
  road({-100, 0, 0}, {400, 0, 0});
  road({0, -100, 0}, {0, 100, 0});
  road({300, -100, 0}, {300, 100, 0});
  run(&object::rdbkmen, {L"900,900", L"B", L""});
  EXPECT_TRUE(corners(L"DL-HX").empty()) << "a point far from the roads, then B";
  // The first road crosses two centre lines, so its two red lines give 2 * 3 pieces; the two other
  // roads cross one and give 2 * 2 each, 14 in all.
  EXPECT_EQ(sideLines(M_GetLayerText(L"DL-HX", 0)).size(), 2u * 2 + 2 * 2 + 2 * 3)
      << "the first road's red lines split twice, the others once";
  // The lines are already split by the B run above; picking the junction at x = 300 now adds its
  // four corners.
  run(&object::rdbkmen, {L"300,0", L""});
  EXPECT_EQ(corners(L"DL-HX").size(), 4u);
  EXPECT_TRUE(withVertexAt(L"DL-HX", {32, 12}, true).isNull()) << "the other junction waits";
}

TEST_F(Crossing, TheRoundaboutDrawsItsRingsAndCutsTheApproachesAtTheRing) {
  installRadii(0);
  twoRoads();
  // H chooses the roundabout, the empty answers enter no sizes, and 0,0 is its centre.
  run(&object::rdbkmen, {L"H", L"", L"", L"", L"", L"0,0", L""});
  // Rings of 40, 50, 60 and 65: the island and the centre ring stay whole.
  for (auto [key, radius] : {std::pair{L"DL-BX", 40.0}, std::pair{L"DL-ZX", 50.0}}) {
    // The rings carry no RD-ID2, so they are looked up as road lines, by their vertex at the left
    // end of the horizontal diameter.
    const AcDbObjectId ring = withVertexAt(key, {-radius, 0}, false);
    ASSERT_FALSE(ring.isNull()) << radius;
    Opened<AcDbPolyline> pline(ring, AcDb::kForRead);
    EXPECT_TRUE(pline->isClosed());
  }
  // No edge line reaches into the island any more.
  for (AcDbObjectId id : onLayer(M_GetLayerText(L"DL-BX", 0))) {
    Opened<AcDbPolyline> line(id, AcDb::kForRead);
    // Closed polylines are skipped because the island's own ring, at 40, would fail the limit of
    // 50.
    if (line->isClosed()) continue;
    for (unsigned i = 0; i < line->numVerts(); ++i) {
      AcGePoint2d v;
      line->getPointAt(i, v);
      EXPECT_GT(v.asVector().length(), 50 - 1e-6) << "vertex " << i;
    }
  }
  // The outer red ring is cut at all four centre lines, one of them through its start.
  int ringPieces = 0;
  // A ring piece has neither a side tag nor RD-ID2: the first rules out the roads' red lines, the
  // second the corners.
  for (const auto& [tag, id] : sideLines(M_GetLayerText(L"DL-HX", 0)))
    ringPieces += tag == L"(none)" && xdataOf(id, L"RD-ID2") == L"(none)";
  EXPECT_EQ(ringPieces, 4);
  // Four approaches with two red lines each make 4 * 2 = 8 corners.
  EXPECT_EQ(corners(L"DL-HX").size(), 8u) << "each approach's red lines meet a ring piece";
}

TEST_F(Crossing, QfilletOffersTheKeptRadiusAndTakesOneFromAnArc) {
  installRadii(1);
  const std::wstring first = run(&object::qfillet, {L"", L""});
  EXPECT_NE(first.find(L"<0.00>"), std::wstring::npos) << wideToUtf8(first);
  const AcDbObjectId arc = append(new AcDbArc({0, 0, 0}, 12.5, 0, 1), L"0");
  EXPECT_NE(run(&object::qfillet, {L"G", handleOf(arc), L""}).find(L"半径值为:12.50"),
            std::wstring::npos);
  EXPECT_DOUBLE_EQ(object::junctionMemory().filletRadius, 12.5);
  auto* three = new AcDbPolyline;
  // Two bulged segments in one polyline do not yield a radius, in contrast to the single arc
  // above.
  for (unsigned i = 0; i < 3; ++i) three->addVertexAt(i, {double(i) * 10, 0}, 0.5);
  const AcDbObjectId pline = append(three, L"0");
  EXPECT_NE(run(&object::qfillet, {L"G", handleOf(pline)}).find(L"获取半径失败！"),
            std::wstring::npos);
}

TEST_F(Crossing, QfilletHandsPlainLinesToTheHostAndFilletsARedAndAnEdgeLine) {
  const AcDbObjectId a = addLine(L"0", {0, 0, 0}, {100, 0, 0});
  const AcDbObjectId b = addLine(L"0", {50, -10, 0}, {50, 100, 0});
  // The picks at (10, 0) and (50, 50) choose the parts to keep. The lines cross at x = 50, so a
  // fillet of 5 ends the first one at 50 - 5 = 45.
  run(&object::qfillet, {L"5", L"10,0", L"50,50", L""});
  Opened<AcDbLine> line(a, AcDb::kForRead);
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->endPoint().x, 45, 1e-6) << "cut back to the fillet of 5";
  line.close();
  EXPECT_FALSE(b.isErased());
  // A red line and an edge line: a fillet even with the kind of RoadParm.dat 1.
  installRadii(1);
  twoRoads();
  const AcDbObjectId red = withVertexAt(L"DL-HX", {100, 12}, false);
  const AcDbObjectId edge = withVertexAt(L"DL-BX", {7, 100}, false);
  ASSERT_FALSE(red.isNull());
  ASSERT_FALSE(edge.isNull());
  run(&object::qfillet, {L"10", handleOf(red), handleOf(edge), L""});
  const auto made = corners(L"DL-HX");
  ASSERT_EQ(made.size(), 1u);
  const auto got = vertices(made[0]);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NEAR(std::fabs(got[0].bulge), kQuarterBulge, 1e-9) << "an arc, not a chord";
  // Of the four centres the one nearest the middle of its offsets: (-3, 2).
  const AcGePoint2d ends[2] = {got[0].point, got[1].point};
  // The fillet may be drawn from either line, so both vertex orders are accepted.
  const bool inOrder = ends[0].distanceTo({-3, 12}) < 1e-6;
  EXPECT_NEAR(ends[inOrder ? 0 : 1].distanceTo({-3, 12}), 0, 1e-6);
  EXPECT_NEAR(ends[inOrder ? 1 : 0].distanceTo({7, 2}), 0, 1e-6);
}

TEST_F(Crossing, ALineBecomesAPolylineOnlyWhenTheEditMadeOne) {
  const AcDbObjectId line = addLine(L"0", {0, 0, 0}, {10, 0, 0});
  AcDbObjectId made;
  ASSERT_EQ(object::M_LineToPline(line, made), 1);
  EXPECT_TRUE(line.isErased());
  Opened<AcDbPolyline> pline(made, AcDb::kForRead);
  ASSERT_TRUE(pline);
  EXPECT_EQ(pline->numVerts(), 2u);
  pline.close();
  // The edit refuses a circle; the drawing's last entity, an unrelated polyline, is not taken.
  const AcDbObjectId circle = append(new AcDbCircle({50, 50, 0}, AcGeVector3d::kZAxis, 5), L"0");
  auto* other = new AcDbPolyline;
  other->addVertexAt(0, {0, 100});
  other->addVertexAt(1, {10, 100});
  const AcDbObjectId unrelated = append(other, L"0");
  // Cleared so that the id from the successful call above cannot be mistaken for a result of the
  // refused one.
  made = AcDbObjectId::kNull;
  EXPECT_EQ(object::M_LineToPline(circle, made), 0);
  EXPECT_TRUE(made.isNull());
  EXPECT_FALSE(unrelated.isErased());
}

}  // namespace
