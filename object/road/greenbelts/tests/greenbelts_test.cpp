// mkgrnln and rdgrnbk: green lines from the road parameter text, divider outlines cut back at
// junctions, outer green lines cut at red lines, and openings in the belts.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "object/road/greenbelts/green_belts.h"
#include "object/road/greenbelts/greenbelts_commands.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tests/support/road_tools_fixture.h"
#include "object/tools/shared_helpers/road_parm_parser.h"

namespace {

using namespace toolstest;

// Checks the offsets and tags against widths summed by hand. In the second case the middle strip
// is 12, so the axes lie at 0.5+6 = 6.5 and 1.5+6 = 7.5. The fourth has nothing on the first side
// and must give no outer line, though its second side has widths. Kind 0 gives no lines at all.
TEST(GreenLines, EachSectionKindGivesItsDividerAxesAndOuterGreenLines) {
  struct Line {
    std::wstring key;
    bool copy;
    double first, second, firstTag, secondTag;
  };
  struct Case {
    const wchar_t* parm;
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {L"1;3+5+7.5+2+7.5+5+3", {{L"width", true, 0, 0, 2, 2}, {L"outlx", false, 16.5, 16.5, 3, 3}}},
      {L"2;2+4+5+1+12+3+5+4+0",
       {{L"width", false, 6.5, 7.5, 1, 3}, {L"outlx", false, 18, 18, 2, 0}}},
      {L"3;1+2+3+4+5+6+7+8+9+10+11",
       {{L"width", false, 10, 14, 4, 8},
        {L"width", true, 0, 0, 6, 6},
        {L"outlx", false, 18, 48, 1, 11}}},
      {L"3;0+0+0+0+0+0+7+8+9+10+11",
       {{L"width", false, 0, 11, 0, 8}, {L"width", true, 0, 0, 0, 0}}},
      {L"0;3+5+14+5+3", {}},
  };
  for (const Case& c : cases) {
    double w[object::kRoadParmWidths] = {};
    int kind = 0;
    object::M_ParseRoadParm(c.parm, w, kind);
    const auto got = object::greenLinesOf(kind, w);
    ASSERT_EQ(got.size(), c.lines.size()) << wideToUtf8(c.parm);
    // The order matters too, as entries are compared index by index: divider axes come before the
    // outer lines.
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].key, c.lines[i].key) << wideToUtf8(c.parm) << " " << i;
      EXPECT_EQ(got[i].copy, c.lines[i].copy) << wideToUtf8(c.parm) << " " << i;
      EXPECT_NEAR(got[i].first, c.lines[i].first, 1e-6) << wideToUtf8(c.parm) << " " << i;
      EXPECT_NEAR(got[i].second, c.lines[i].second, 1e-6) << wideToUtf8(c.parm) << " " << i;
      EXPECT_NEAR(got[i].firstTag, c.lines[i].firstTag, 1e-6) << wideToUtf8(c.parm) << " " << i;
      EXPECT_NEAR(got[i].secondTag, c.lines[i].secondTag, 1e-6) << wideToUtf8(c.parm) << " " << i;
    }
  }
}

// Sets up the road layers for each test and sorts the entities of the green-line layer by type and
// tag, so that tests can count what the commands left there.
class GreenBelts : public RoadTools {
 protected:
  GreenBelts() { object::M_InitRoadLayers(); }
  // What the green-line layer holds, by kind.
  struct Green {
    std::vector<AcDbObjectId> sides, outer, axes, caps;
  };
  // Arcs are taken first because caps are known by type alone. Of the polylines, those with an
  // outlx tag are outer lines, those with a width tag are axes not yet outlined, and those with
  // neither are sides of an outline.
  Green green() const {
    Green g;
    for (AcDbObjectId id : onLayer(layers().green)) {
      // The entity is open only while this condition is evaluated, so it is closed again before
      // xdataOf reads the same id.
      if (AcDbArc::cast(Opened<AcDbEntity>(id, AcDb::kForRead).get()))
        g.caps.push_back(id);
      else if (xdataOf(id, L"outlx") != L"(none)")
        g.outer.push_back(id);
      else if (xdataOf(id, L"width") != L"(none)")
        g.axes.push_back(id);
      else
        g.sides.push_back(id);
    }
    return g;
  }
  static std::vector<std::pair<AcGePoint3d, double>> circles(
      const std::vector<AcDbObjectId>& caps) {
    std::vector<std::pair<AcGePoint3d, double>> all;
    for (AcDbObjectId id : caps) {
      Opened<AcDbArc> arc(id, AcDb::kForRead);
      all.emplace_back(arc->center(), arc->radius());
    }
    // Sorted by x, so that checks can name the west and east cap whatever order the layer gives
    // them in.
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
    return all;
  }
  // The arc's point halfway round.
  static AcGePoint3d middleOf(AcDbObjectId id) {
    Opened<AcDbArc> arc(id, AcDb::kForRead);
    // An arc passing through angle 0 has its end angle below its start, and the plain mean then
    // points to the wrong side. From 3π/2 to π/2 the mean is π, and adding π gives the true middle
    // at 2π.
    const double a = (arc->startAngle() + arc->endAngle()) / 2 +
                     (arc->endAngle() < arc->startAngle() ? std::numbers::pi : 0);
    return arc->center() + AcGeVector3d(std::cos(a), std::sin(a), 0) * arc->radius();
  }
};

TEST_F(GreenBelts, ADividedRoadGetsItsDividerOutlineAndItsOuterGreenLines) {
  struct Case {
    double divider, green;
    size_t sides, caps, outer;
    const wchar_t* outerTag;
  };
  const Case cases[] = {
      {2, 3, 2, 2, 2, L"3.000-1"},
      {0, 3, 0, 0, 2, L"3.000-1"},  // no divider: its axis goes and nothing is drawn
      {2, 0, 2, 2, 0, nullptr},     // outer green lines tagged 0.000 are erased
  };
  for (const Case& c : cases) {
    // Each case gets its own drawing and module state, so the layers set up by the fixture's
    // constructor must be set up again.
    TestDrawing fresh;
    object::resetModuleState();
    object::M_InitRoadLayers();
    dividedRoad({0, 0, 0}, {200, 0, 0}, c.divider, c.green);
    run(&object::mkgrnln, {L"all", L""});
    const Green g = green();
    EXPECT_TRUE(g.axes.empty()) << c.divider;
    ASSERT_EQ(g.sides.size(), c.sides) << c.divider;
    ASSERT_EQ(g.caps.size(), c.caps) << c.divider;
    ASSERT_EQ(g.outer.size(), c.outer) << c.divider;
    // Sides and caps both follow from half the divider: a width of 2 puts the sides at 1 from the
    // axis and gives the caps a radius of 1.
    for (AcDbObjectId side : g.sides) EXPECT_NEAR(std::fabs(offsetOf(side)), c.divider / 2, 1e-9);
    for (const auto& [centre, radius] : circles(g.caps)) EXPECT_NEAR(radius, c.divider / 2, 1e-9);
    if (c.caps) {
      // The ends bulge away from the axis.
      EXPECT_LT(middleOf(g.caps[0]).x * middleOf(g.caps[1]).x, 0);
      // The caps are centred at x = 0 and 200 with radius 1, so their middles lie at -1 and 201,
      // both 101 from x = 100. A cap bulging inwards would give 99.
      EXPECT_NEAR(std::fabs(middleOf(g.caps[0]).x - 100), 101, 1e-9);
    }
    if (c.outerTag) {
      // 15.5 is the sum of the strips beyond the divider on one side. With half the divider added,
      // the line lies at 16.5 for a divider of 2 and at 15.5 for none.
      EXPECT_NEAR(std::fabs(offsetOf(g.outer[0])), 15.5 + c.divider / 2, 1e-9);
      EXPECT_EQ(xdataOf(g.outer[0], L"outlx"), c.outerTag);
    }
  }
}

TEST_F(GreenBelts, AtACrossingTheDividersStopShortAndTheOuterLinesAreCutAtTheRedLines) {
  dividedRoad({-200, 0, 0}, {200, 0, 0}, 2, 3, 5, 14);  // red-line width 40
  dividedRoad({0, -200, 0}, {0, 200, 0}, 2, 0, 5, 9);   // red-line width 30
  run(&object::mkgrnln, {L"all", L""});
  const Green g = green();
  // Each of the two dividers is cut into two parts at the crossing, and each part has two sides,
  // which makes eight.
  ASSERT_EQ(g.sides.size(), 8u);
  for (AcDbObjectId side : g.sides) {
    const auto v = vertices(side);
    double nearest = 1e9;
    for (const Vertex& p : v) nearest = std::min(nearest, p.point.distanceTo({0, 0}));
    // The larger width, 40, is the cut-back distance for both roads. The strip ends square at 40
    // along the axis with its sides 1 off it, so the nearest vertex is the corner (40, 1).
    EXPECT_NEAR(nearest, std::hypot(40, 1), 1e-6) << "cut back to 40 from the crossing";
  }
  // The first road's outer lines at 16.5 lose their middle between the second road's red lines;
  // the second road has none.
  ASSERT_EQ(g.outer.size(), 4u);
  // The two outer lines of the first road are each split in two. The second road has a green width
  // of 0, so its lines are erased for their zero tags before the cutting starts.
  for (AcDbObjectId outer : g.outer) {
    EXPECT_EQ(xdataOf(outer, L"outlx"), offsetOf(outer) < 0 ? L"3.000-1" : L"3.000-2");
    // A red-line width of 30 puts the second road's red lines at x = -15 and 15, and no piece may
    // reach between them.
    for (const Vertex& p : vertices(outer)) EXPECT_GE(std::fabs(p.point.x), 15 - 1e-9);
  }
}

TEST_F(GreenBelts, AnOpeningCutsBothEdgesAndClosesThemWithHalfCirclesWhicheverWayTheyRun) {
  // The second run reverses one edge, so the first piece of one edge lies opposite the last piece
  // of the other; the caps must still join pieces on the same side of the opening.
  for (bool opposite : {false, true}) {
    TestDrawing fresh;
    object::resetModuleState();
    object::M_InitRoadLayers();
    // The edges are drawn directly and have no tags, so green() counts them as sides.
    polylineOn(layers().green, {{0, 1}, {200, 1}});
    polylineOn(layers().green, opposite ? std::vector<AcGePoint2d>{{200, -1}, {0, -1}}
                                        : std::vector<AcGePoint2d>{{0, -1}, {200, -1}});
    run(&object::rdgrnbk, {L"100,-10", L"100,10", L"*cancel*"});
    const Green g = green();
    ASSERT_EQ(g.sides.size(), 4u) << opposite;
    const auto caps = circles(g.caps);
    ASSERT_EQ(caps.size(), 2u) << opposite;
    // Each side loses 8 + 2; the caps of diameter 2 bulge into the opening, which stays 8 clear.
    EXPECT_NEAR(caps[0].first.distanceTo({95, 0, 0}), 0, 1e-6) << opposite;
    EXPECT_NEAR(caps[1].first.distanceTo({105, 0, 0}), 0, 1e-6) << opposite;
    EXPECT_NEAR(caps[0].second, 1, 1e-6) << opposite;
    // The caps centred at x = 95 and 105 have radius 1 and bulge towards each other, so their
    // middles lie at 96 and 104.
    const AcGePoint3d west = middleOf(g.caps[0]), east = middleOf(g.caps[1]);
    EXPECT_NEAR(std::fabs(west.x - east.x), 8, 1e-6) << opposite;
  }
}

// Edges are opened in pairs, and three crossings don't make one belt. The drawing must keep its
// three lines and gain no caps.
TEST_F(GreenBelts, ALineCrossingThreeBeltSidesOpensNothing) {
  for (double y : {1.0, -1.0, 3.0}) polylineOn(layers().green, {{0, y}, {200, y}});
  run(&object::rdgrnbk, {L"L", L"6", L"100,-10", L"100,10", L"*cancel*"});
  const Green g = green();
  EXPECT_EQ(g.sides.size(), 3u);
  EXPECT_TRUE(g.caps.empty());
  // The state is not reset between the two runs, so the length of 6 typed in the first must be
  // offered as the default in the second.
  EXPECT_NE(run(&object::rdgrnbk, {L"L", L"*cancel*"}).find(L"输入断口长度<6.00>:"),
            std::wstring::npos);
}

}  // namespace
