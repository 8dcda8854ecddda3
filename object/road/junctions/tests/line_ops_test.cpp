// The shared line operations, the splitting at the centre lines, the road table, the sight and
// cut distances and the radius change by the crossing angle.
#include "object/road/junctions/line_ops.h"

#include <gtest/gtest.h>
#include <numbers>
#include <set>
#include <tuple>

#include "object/road/junctions/break_lines.h"
#include "object/road/junctions/corners.h"
#include "object/road/junctions/sight_cut.h"
#include "object/road/junctions/tests/junction_fixture.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/curve_editing.h"

namespace {

using namespace junctiontest;

// Checks the junction building blocks directly, without the commands' prompts, on polylines made
// by hand. The helpers put side lines and centre lines on the road layers with the extended data
// the operations read: RD-ID1 for a side's tag, RD-COD and RD-HXK for a road's code and width.
// Layer names have to be set up before a line is appended, and the road table is read after the
// centre lines exist. Expected points are worked out from simple coordinates, or in one test by a
// plain comparison of all lines.
constexpr double kDegree = std::numbers::pi / 180;

// Vertices are added in the order given and without bulges, so all segments are straight; without
// xdata the line belongs to no road.
AcDbObjectId pline(const CString& layer, std::initializer_list<AcGePoint2d> points,
                   Xdata xdata = {}) {
  auto* line = new AcDbPolyline;
  unsigned i = 0;
  for (const AcGePoint2d& p : points) line->addVertexAt(i++, p);
  return append(line, layer, xdata);
}

class LineOps : public Junctions {
 protected:
  // The layer names must be filled in before red() or centre() uses them, so this happens ahead of
  // the test body.
  LineOps() { object::M_InitRoadLayers(); }
  const CString& red() const { return layers().red; }
  AcDbObjectId centre(std::initializer_list<AcGePoint2d> points, const wchar_t* code,
                      const wchar_t* width) {
    return pline(layers().centre, points, {{L"RD-COD", code}, {L"RD-HXK", width}});
  }
};

TEST_F(LineOps, CornerPointsCutsAndNewVerticesKeepThePolyline) {
  const AcDbObjectId a = pline(red(), {{0, 0}, {100, 0}}, {{L"RD-ID1", L"r-1"}});
  const AcDbObjectId b = pline(red(), {{30, -10}, {30, 50}});
  const AcDbObjectId c = pline(red(), {{60, 5}, {60, 50}});
  {
    Opened<AcDbPolyline> first(a, AcDb::kForWrite), second(b, AcDb::kForRead),
        apart(c, AcDb::kForRead);
    AcGePoint3d x;
    // The third argument says whether lines may be extended: 0 takes a real crossing alone, 3
    // extends both. The second line passes through (30, 0); the third starts at y = 5 and meets
    // the first at (60, 0) when extended.
    ASSERT_EQ(object::M_GetCornerPoint(first.get(), second.get(), 3, x), 1);
    EXPECT_TRUE(x.isEqualTo({30, 0, 0}));
    EXPECT_EQ(object::M_GetCornerPoint(first.get(), apart.get(), 0, x), 0);
    ASSERT_EQ(object::M_GetCornerPoint(first.get(), apart.get(), 3, x), 1) << "both extended";
    EXPECT_TRUE(x.isEqualTo({60, 0, 0}));
    // Cutting 0..100 at 30 leaves parts of 30 and 70; the longer one stays, so the line now starts
    // at (30, 0).
    object::M_CutKeepLonger(first.get(), {30, 0, 0});
    EXPECT_EQ(first->numVerts(), 2u);
    AcGePoint3d start;
    first->getStartPoint(start);
    EXPECT_TRUE(start.isEqualTo({30, 0, 0}));
    object::M_SetPlineVertices(first.get(), {{0, 0}, {5, 5}, {10, 0}}, {0, 1, 0});
    EXPECT_EQ(first->numVerts(), 3u);
    double bulge = 0;
    first->getBulgeAt(1, bulge);
    EXPECT_EQ(bulge, 1);
    AcGePoint3d foot;
    // The point's height of 3 does not carry over to the foot, which lies on the segment at z = 0.
    ASSERT_EQ(object::M_GetFootOnSegment({5, 9, 3}, {0, 0, 0}, {10, 0, 0}, foot), 1);
    EXPECT_TRUE(foot.isEqualTo({5, 0, 0}));
    // The perpendicular foot would be at x = -5, off the segment, so the nearer end (0, 0) is
    // given.
    ASSERT_EQ(object::M_GetFootOnSegment({-5, 9, 0}, {0, 0, 0}, {10, 0, 0}, foot), 1);
    EXPECT_TRUE(foot.isEqualTo({0, 0, 0})) << "the segment is not extended";
  }
  // The edits above work on the same entity, so its id and extended data must survive; replacing
  // it with a new polyline would lose the road tag.
  EXPECT_FALSE(a.isErased());
  EXPECT_EQ(xdataOf(a, L"RD-ID1"), L"r-1");
}

TEST_F(LineOps, ARadiusAsLongAsALineLeavesThePairButKeepsTheExtension) {
  const AcDbObjectId a = pline(red(), {{0, 0}, {10, 0}}, {{L"RD-ID1", L"a-1"}});
  const AcDbObjectId b = pline(red(), {{20, -5}, {20, 30}}, {{L"RD-ID1", L"b-1"}});
  object::CornerList corners;
  // The lines meet at (20, 0) once the first is extended from 10 to 20. A radius of 20 then uses
  // up the whole length of that line, so no corner is made, but the added vertex stays.
  EXPECT_EQ(object::M_MakeJunctionCorner({}, a, b, 20, true, 0, 0, {}, corners), 0);
  const auto got = vertices(a);
  ASSERT_EQ(got.size(), 3u) << "extended to the corner point";
  EXPECT_TRUE(got[2].point.isEqualTo({20, 0}));
  // The local list hides the fixture's method of the same name, hence this->.
  EXPECT_TRUE(this->corners(L"DL-HX").empty());
  EXPECT_TRUE(corners.empty());
  // A radius shorter than both lines makes the corner.
  EXPECT_EQ(object::M_MakeJunctionCorner({}, a, b, 5, true, 0, 0, {}, corners), 1);
  EXPECT_EQ(this->corners(L"DL-HX").size(), 1u);
  EXPECT_EQ(corners.size(), 1u);
}

TEST_F(LineOps, SideLinesSplitAtTheCentreLinesAwayFromTheirEnds) {
  centre({{20, -50}, {20, 50}}, L"x", L"24");
  // The crossing at x = 97 is 3 from the end at 100, below the limit of 5, so no short scrap is
  // split off there.
  centre({{97, -50}, {97, 50}}, L"y", L"24");  // within 5 of the red line's end
  const AcDbObjectId line = pline(red(), {{0, 12}, {100, 12}}, {{L"RD-ID1", L"r-2"}});
  object::M_BreakRoadLines();
  // The line is replaced by its pieces 0..20 and 20..100, both carrying its tag; an id held from
  // before the split is no longer usable.
  EXPECT_TRUE(line.isErased());
  const auto pieces = sideLines(red());
  ASSERT_EQ(pieces.size(), 2u);
  for (const auto& [tag, id] : pieces) EXPECT_EQ(tag, L"r-2");
  EXPECT_FALSE(withVertexAt(L"DL-HX", {20, 12}, false).isNull());
  EXPECT_TRUE(withVertexAt(L"DL-HX", {97, 12}, false).isNull());
}

// The pieces of every side line end where it crosses the centre lines, as testing it against
// every centre line finds: straight, slanting and curved centres, one ending on a side line,
// side lines that cross none, on both side layers.
TEST_F(LineOps, SideLinesSplitWhereverATestAgainstEveryCentreLineFindsACrossing) {
  centre({{20, -60}, {20, 60}}, L"a", L"24");
  // This line runs along y = x / 2 - 20, so it meets the red lines at x = 64 and x = 16. That is 4
  // from the crossings at 60 and 20, which shows that the limit of 5 is measured from the ends of
  // the whole side line and not between crossings.
  centre({{-20, -30}, {140, 50}}, L"b", L"24");
  centre({{60, -60}, {60, 12}}, L"c", L"24");  // ends on the first red line
  centre({{300, -60}, {300, 60}}, L"d", L"24");
  auto* curved = new AcDbPolyline;
  // The bulge of 0.3 over a chord of 140 gives a rise of 0.3 * 70 = 21. The arc dips from y = 40
  // to 19 and so crosses the edge lines at 40 and 100 but stays clear of the red line at 12.
  curved->addVertexAt(0, AcGePoint2d(-10, 40), 0.3);
  curved->addVertexAt(1, AcGePoint2d(130, 40));
  append(curved, layers().centre, {{L"RD-COD", L"e"}, {L"RD-HXK", L"24"}});
  const CString& edge = layers().edge;
  for (const auto& [layer, from, to] :
       {std::tuple{red(), AcGePoint2d(0, 12), AcGePoint2d(120, 12)},
        std::tuple{red(), AcGePoint2d(0, -12), AcGePoint2d(120, -12)},
        std::tuple{edge, AcGePoint2d(40, -50), AcGePoint2d(40, 70)},
        std::tuple{edge, AcGePoint2d(100, -50), AcGePoint2d(100, 70)},
        std::tuple{edge, AcGePoint2d(200, -50), AcGePoint2d(200, 70)}})
    pline(layer, {from, to}, {{L"RD-ID1", L"r-2"}});
  // Each side line's ends, and twice every crossing at least 5 from both ends, as the pieces'
  // ends should be.
  auto rounded = [](const AcGePoint3d& p) {
    // Whole millionths can be compared exactly and ordered in a multiset, where raw doubles could
    // differ in their last digits.
    return std::pair{std::lround(p.x * 1e6), std::lround(p.y * 1e6)};
  };
  // Must be filled before the split, while the whole side lines still exist. A multiset is needed
  // because a crossing counts twice, as the end of one piece and the start of the next.
  std::multiset<std::pair<long, long>> expected;
  for (const CString& layer : {red(), edge}) {
    for (AcDbObjectId id : onLayer(layer)) {
      Opened<AcDbCurve> line(id, AcDb::kForRead);
      AcGePoint3d start, end;
      line->getStartPoint(start);
      line->getEndPoint(end);
      expected.insert(rounded(start));
      expected.insert(rounded(end));
      for (AcDbObjectId centreId : onLayer(layers().centre)) {
        Opened<AcDbEntity> centreLine(centreId, AcDb::kForRead);
        AcGePoint3dArray points;
        M_IntersectWith(line.get(), centreLine.get(), AcDb::kOnBothOperands, points);
        for (const AcGePoint3d& p : points)
          if (p.distanceTo(start) >= 5 && p.distanceTo(end) >= 5) {
            expected.insert(rounded(p));
            expected.insert(rounded(p));
          }
      }
    }
  }
  // Ten line ends and two for each of eight crossings make 26; asking for more keeps the
  // comparison below from passing on a net with hardly any crossings.
  ASSERT_GT(expected.size(), 2u * (5 + 8)) << "the net has crossings";
  object::M_BreakRoadLines();
  std::multiset<std::pair<long, long>> ends;
  for (const CString& layer : {red(), edge}) {
    for (AcDbObjectId id : onLayer(layer)) {
      Opened<AcDbCurve> piece(id, AcDb::kForRead);
      AcGePoint3d start, end;
      piece->getStartPoint(start);
      piece->getEndPoint(end);
      ends.insert(rounded(start));
      ends.insert(rounded(end));
    }
  }
  EXPECT_EQ(ends, expected);
}

TEST_F(LineOps, TheRoadTableGivesTheWidthOfASideTag) {
  centre({{0, 0}, {10, 0}}, L"abc", L"24");
  // Differs from the first code in case alone. Both rows stay in the table, and a lookup of either
  // spelling gives the 40 of this later row.
  centre({{0, 5}, {10, 5}}, L"ABC", L"40");
  centre({{0, 9}, {10, 9}}, L"zero", L"0");
  object::RoadTable table;
  ASSERT_EQ(object::M_GetRoadTable(table), 1);
  EXPECT_EQ(table.size(), 2u) << "a width of 0 is left out";
  struct Case {
    const wchar_t* tag;
    double width;  // -1: not found
  };
  // The last two characters of a tag are the side, so abc-1 looks up abc. Tags of just two
  // characters leave no code and find nothing.
  for (const Case& c : {Case{L"abc-1", 40}, Case{L"Abc-2", 40}, Case{L"-1", -1}, Case{L"ab", -1},
                        Case{L"zero-1", -1}}) {
    // Starts at -1 because a failed lookup leaves the value untouched.
    double width = -1;
    object::M_GetWidthBySideTag(table, c.tag, width);
    EXPECT_EQ(width, c.width) << wideToUtf8(c.tag);
  }
}

TEST_F(LineOps, SightAndCutDistancesAtTheirBandEdges) {
  struct Sight {
    const wchar_t* width;
    double distance;  // -1: none
  };
  // A sight band includes its lower edge: 12 gives 15, while 11.99 still gives 10. Widths below 0
  // or from 1000 up have no distance and leave the -1 in place.
  for (const Sight& c : {Sight{L"12", 15}, Sight{L"11.99", 10}, Sight{L"70", 160}, Sight{L"41", 70},
                         Sight{L"40.5", 65}, Sight{L"0", 10}, Sight{L"-0.1", -1},
                         Sight{L"1000", -1}, Sight{L"999.9", 160}}) {
    double distance = -1;
    object::M_GetSightDistance(c.width, distance);
    EXPECT_EQ(distance, c.distance) << wideToUtf8(c.width);
  }
  struct Cut {
    double width, distance;
  };
  // Here a band includes its upper edge, the reverse of the sight distances: 12 gives 4 and 12.01
  // gives 8. Outside the bands the result is 0, not an untouched value.
  for (const Cut& c : {Cut{12, 4}, Cut{12.01, 8}, Cut{0, 0}, Cut{20, 11}, Cut{1000, 31},
                       Cut{1000.1, 0}, Cut{-3, 0}})
    EXPECT_EQ(object::M_GetCutDistance(c.width), c.distance) << c.width;
  struct Band {
    double degrees, change;
  };
  // Angle bands include their upper edge as well: 15 degrees give -25 and 15.01 give -20. The
  // function takes radians, so the edges are tested after conversion.
  for (const Band& c : {Band{0, 0}, Band{15, -25}, Band{15.01, -20}, Band{60, -10}, Band{90, 0},
                        Band{105, 0}, Band{105.01, 5}, Band{180, 25}})
    EXPECT_EQ(object::radiusChangeForAngle(c.degrees * kDegree), c.change) << c.degrees;
}

TEST_F(LineOps, SightPointsAreWhereTheCircleMeetsTheCentreLineAndAbsentOtherwise) {
  struct Case {
    AcGePoint2d from, to;
    int result, points;
  };
  // With a circle of 10 around the origin, a line from -100 to 100 is met twice, one starting at
  // -5 once, and one from -5 to 5 lies wholly inside.
  for (const Case& c : {Case{{-100, 0}, {100, 0}, 1, 2}, Case{{-5, 0}, {100, 0}, 1, 1},
                        Case{{-5, 0}, {5, 0}, 0, 0}}) {
    const AcDbObjectId id = pline(layers().centre, {c.from, c.to});
    Opened<AcDbCurve> line(id, AcDb::kForRead);
    object::SightPoints points;
    EXPECT_EQ(object::M_GetSightPoints(line.get(), {0, 0, 0}, 10, points), c.result);
    EXPECT_EQ(int(points.first.has_value()) + int(points.second.has_value()), c.points);
  }
  // Roads whose sight circles miss their centre lines, or whose width has no sight distance,
  // make records without sight points.
  centre({{-5, 0}, {5, 0}}, L"short", L"24");
  centre({{0, -100}, {0, 100}}, L"wide", L"1000");
  object::CrossingRecords records;
  ASSERT_EQ(object::M_GetCenterCrossings(records), 1);
  ASSERT_EQ(records.size(), 2u) << "one for each order of the two roads";
  for (const object::CrossingRecord& r : records) {
    EXPECT_FALSE(r.firstPoints.first.has_value());
    EXPECT_FALSE(r.secondPoints.first.has_value());
  }
}

// Two red lines meeting at the origin at an angle, on roads of the two widths.
class SightCut : public LineOps {
 protected:
  // The centre lines serve to give the codes their widths; they lie far off so that they do not
  // touch the corner. The table has to be read after both are drawn.
  void corner(double degrees, const wchar_t* width1, const wchar_t* width2) {
    centre({{-500, -500}, {-400, -500}}, L"one", width1);
    centre({{-500, -400}, {-400, -400}}, L"two", width2);
    object::M_GetRoadTable(table);
    first = pline(red(), {{0, 0}, {100, 0}}, {{L"RD-ID1", L"one-1"}});
    const double a = degrees * kDegree;
    second =
        pline(red(), {{0, 0}, {100 * std::cos(a), 100 * std::sin(a)}}, {{L"RD-ID1", L"two-2"}});
  }
  int cut(const object::CrossingRecords& records = {}) {
    // Both lines are open for writing while the corner is made and closed on return, so startOf()
    // can open them again.
    Opened<AcDbPolyline> a(first, AcDb::kForWrite), b(second, AcDb::kForWrite);
    return object::M_MakeSightCorner(table, a.get(), b.get(), {0, 0, 0}, records);
  }
  AcGePoint3d startOf(AcDbObjectId id) {
    Opened<AcDbCurve> line(id, AcDb::kForRead);
    AcGePoint3d p;
    line->getStartPoint(p);
    return p;
  }
  object::RoadTable table;
  AcDbObjectId first, second;
};

TEST_F(SightCut, TheAngleCutFollowsTheSmallerRoadAndTheCrossingAngle) {
  struct Case {
    double degrees;
    const wchar_t *w1, *w2;
    double distance;  // 0: no cut
  };
  // The narrower road decides: widths 24 and 40 give 16 at 60 degrees, and 20 and 45 give 11 at
  // 80. At 20 degrees 16 is replaced by 10 / tan(20), about 27.47. A right angle gets no cut.
  for (const Case& c :
       {Case{90, L"24", L"40", 0}, Case{60, L"24", L"40", 16}, Case{80, L"20", L"45", 11},
        Case{20, L"24", L"40", 10 / std::tan(20 * kDegree)}}) {
    TestDrawing fresh;
    object::resetModuleState();
    object::M_InitRoadLayers();
    corner(c.degrees, c.w1, c.w2);
    EXPECT_EQ(cut(), c.distance > 0 ? 1 : 0) << c.degrees;
    // Both lines start at the corner, so the distance of their start from the origin is the length
    // cut off, and 0 means untouched.
    EXPECT_NEAR(startOf(first).distanceTo(AcGePoint3d::kOrigin), c.distance, 1e-6) << c.degrees;
    EXPECT_NEAR(startOf(second).distanceTo(AcGePoint3d::kOrigin), c.distance, 1e-6) << c.degrees;
    const auto lines = corners(L"DL-HX");
    ASSERT_EQ(lines.size(), c.distance > 0 ? 1u : 0u) << c.degrees;
    if (!lines.empty()) {
      EXPECT_EQ(xdataOf(lines[0], L"LINEFLG"), L"1");
      EXPECT_EQ(xdataOf(lines[0], L"RD-ID1"), L"one-1");
      EXPECT_EQ(xdataOf(lines[0], L"RD-ID2"), L"two-2");
    }
  }
}

TEST_F(SightCut, ARecordCutNearerTheCornerGivesWayToTheAngleCutOnBothLines) {
  corner(60, L"24", L"40");
  object::CrossingRecord near;
  near.firstRoad = L"one";
  near.secondRoad = L"two";
  // A sight line crossing the first line at 30 and the second at 5 from the corner.
  const double a = 60 * kDegree;
  const AcGePoint3d onFirst(30, 0, 0), onSecond(5 * std::cos(a), 5 * std::sin(a), 0);
  const AcGeVector3d along = onFirst - onSecond;
  // The sight points lie half the crossing distance beyond each line, so the sight line between
  // them really crosses both.
  near.firstPoints.first = onFirst + along * 0.5;
  near.secondPoints.first = onSecond - along * 0.5;
  // Absent points take no part.
  object::CrossingRecord absent = near;
  absent.firstPoints.first.reset();
  // The incomplete record comes first, so the run also shows that skipping it does not end the
  // search. The cut of 5 on the second line is less than the angle cut of 16, and both lines go to
  // 16, even the first with its 30.
  ASSERT_EQ(cut({absent, near}), 1);
  EXPECT_NEAR(startOf(first).distanceTo(AcGePoint3d::kOrigin), 16, 1e-6);
  EXPECT_NEAR(startOf(second).distanceTo(AcGePoint3d::kOrigin), 16, 1e-6);
}

}  // namespace
