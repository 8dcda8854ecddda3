// tuokuan's automatic and manual widening and cvtrp's corner forms.
#include "object/road/widening/widening.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "object/road/road_layers/road_layers.h"
#include "object/road/widening/widening_commands.h"
#include "object/tests/support/road_tools_fixture.h"
#include "plandb/entities/road/tests/sample/road_sample.h"

namespace {

using namespace toolstest;

// A bulge is the tangent of a quarter of the arc's sweep, so a quarter circle has tan(pi / 8),
// about 0.4142.
const double kQuarter = std::tan(std::numbers::pi / 8);

class Widening : public RoadTools {
 protected:
  // Serves the drawing the fixture starts with; tests that open a fresh TestDrawing have to call
  // it again.
  Widening() { object::M_InitRoadLayers(); }
  static std::vector<AcGePoint2d> pointsOf(AcDbObjectId id) {
    std::vector<AcGePoint2d> points;
    for (const Vertex& v : vertices(id)) points.push_back(v.point);
    return points;
  }
  static void expectPoints(AcDbObjectId id, const std::vector<AcGePoint2d>& want,
                           const char* what) {
    const auto got = pointsOf(id);
    // A failed ASSERT leaves only this helper: it keeps the loop from reading past the shorter
    // list, and the calling test goes on.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i].distanceTo(want[i]), 0, 1e-6) << what << " vertex " << i;
  }
};

TEST_F(Widening, AutomaticWideningMovesTheCornerAndTheEdgesWithTaperToTheirOldLine) {
  struct Case {
    const char* what;
    std::vector<AcGePoint2d> edge, widened;
  };
  // The corner: a quarter circle of 20 about (32, 32) from (12, 32) to (32, 12); width 3.5 moves
  // it 4.950 toward (35.5, 35.5); each edge slides 3.5 along itself, so the taper ends 103.5 on.
  const Case cases[] = {
      {"corner at the edge's start, two vertices inside the taper",
       {{32, 12}, {110, 12}, {120, 12}, {200, 12}},
       {{35.5, 15.5}, {95.5, 15.5}, {135.5, 12}, {200, 12}}},
      {"corner at the edge's end",
       {{200, 12}, {120, 12}, {110, 12}, {32, 12}},
       {{200, 12}, {135.5, 12}, {95.5, 15.5}, {35.5, 15.5}}},
  };
  for (const Case& c : cases) {
    // A drawing and a module state of its own for each case, so that no mode or width remembered
    // from the case before is offered.
    TestDrawing fresh;
    object::resetModuleState();
    object::M_InitRoadLayers();
    const CString red = layers().red;
    // Both tags are set because automatic widening skips a curve without the other side's tag; the
    // edges carry RD-ID1 alone.
    const AcDbObjectId corner = polylineOn(red, {{12, 32}, {32, 12}}, {kQuarter, kQuarter},
                                           {{L"RD-ID1", L"a-1"}, {L"RD-ID2", L"b-2"}});
    const AcDbObjectId edge = polylineOn(red, c.edge, {}, {{L"RD-ID1", L"b-2"}});
    const AcDbObjectId other = polylineOn(red, {{12, 32}, {12, 200}}, {}, {{L"RD-ID1", L"a-1"}});
    // The first empty answer accepts the offered mode, the next closes the selection, and the last
    // gives an empty selection, which ends the repeating.
    run(&object::tuokuan, {L"", handleOf(corner), L"", L""});
    // Both ends move by the same (3.5, 3.5), for example (12, 32) to (15.5, 35.5).
    expectPoints(corner, {{15.5, 35.5}, {35.5, 15.5}}, c.what);
    // With a section of 60 and a taper of 40, the vertex set at x = 92 moves to 95.5 and the taper
    // returns at 32 + 60 + 40 + 3.5 = 135.5. The vertices at 110 and 120 lay between the two and
    // are gone.
    expectPoints(edge, c.widened, c.what);
    // The edge along x = 12 had only its two ends, so both inner vertices are new; the figures
    // mirror those of the other edge.
    expectPoints(other, {{15.5, 35.5}, {15.5, 95.5}, {12, 135.5}, {12, 200}}, c.what);
  }
}

TEST_F(Widening, AHalfCircleCornerIsNotWidened) {
  // Bulge 1 is a half circle, whose middle is 90 degrees from its start. The cosine there is 0, so
  // width divided by cosine gives no usable shift.
  const AcDbObjectId corner = polylineOn(layers().red, {{0, 0}, {40, 0}}, {1, 1},
                                         {{L"RD-ID1", L"a-1"}, {L"RD-ID2", L"b-2"}});
  // Touches the corner's end at (40, 0), so it would show any movement.
  const AcDbObjectId edge = polylineOn(layers().red, {{40, 0}, {200, 0}});
  run(&object::tuokuan, {L"1", handleOf(corner), L"", L""});
  expectPoints(corner, {{0, 0}, {40, 0}}, "corner");
  expectPoints(edge, {{40, 0}, {200, 0}}, "edge");
}

class ManualWidening : public Widening {
 protected:
  // A right-angle corner: the arc of 20 about (32, 32) from (32, 12) to (12, 32), the line along
  // y = 12 and the line along x = 12, each `length` long from the arc.
  void corner(double alongX = 168, double alongY = 168) {
    // The arc runs clockwise from (32, 12) to (12, 32), hence the negative bulge; this also takes
    // M_GetCornerShift through its exchange of the two ends.
    arc = polylineOn(layers().red, {{32, 12}, {12, 32}}, {-kQuarter});
    // The default of 168 brings the line to x = 200, well past the 100 that section and taper
    // need.
    xLine = polylineOn(layers().red, {{32, 12}, {32 + alongX, 12}});
    yLine = polylineOn(layers().red, {{12, 32}, {12, 32 + alongY}});
  }
  AcDbObjectId arc, xLine, yLine;
};

TEST_F(ManualWidening, EachWidthMovesTheTangentOfItsOwnLineWhateverThePickOrder) {
  struct Case {
    bool xFirst;
    AcGeVector2d shift;
  };
  // In both cases the line along y = 12 gets 3.5 and the other gets 0; only the order of picking
  // differs, so the shift has to be the same.
  for (const Case& c : {Case{true, {0, 3.5}}, Case{false, {0, 3.5}}}) {
    TestDrawing fresh;
    object::resetModuleState();
    object::M_InitRoadLayers();
    corner();
    const AcDbObjectId first = c.xFirst ? xLine : yLine, second = c.xFirst ? yLine : xLine;
    // After mode and arc each line is followed by its own width, so the widths change places
    // together with the lines.
    run(&object::tuokuan, {L"2", handleOf(arc), handleOf(first), c.xFirst ? L"3.5" : L"0",
                           handleOf(second), c.xFirst ? L"0" : L"3.5"});
    expectPoints(arc, {AcGePoint2d(32, 12) + c.shift, AcGePoint2d(12, 32) + c.shift}, "arc");
    // The lines are replaced, not edited: their pieces and the taper are new entities and the
    // picked ones are erased.
    EXPECT_TRUE(xLine.isErased());
    EXPECT_TRUE(yLine.isErased());
    // The taper of the x line runs from the moved section's end back to the line, 100 along.
    EXPECT_FALSE(withVertexAt(L"DL-HX", {92, 15.5}, false).isNull());
    // The manual taper ends at 32 + 60 + 40 = 132; the automatic mode would add its slide and end
    // at 135.5.
    const AcDbObjectId taper = withVertexAt(L"DL-HX", {132, 12}, false);
    ASSERT_FALSE(taper.isNull());
  }
}

TEST_F(ManualWidening, ALineTooShortForSectionAndTaperChangesNothing) {
  for (bool firstShort : {true, false}) {
    TestDrawing fresh;
    object::resetModuleState();
    object::M_InitRoadLayers();
    // A length of 80 is below the 100 needed. Each line takes a turn at being short, since one
    // alone has to stop the command.
    corner(firstShort ? 80 : 168, firstShort ? 168 : 80);
    const std::wstring said = run(
        &object::tuokuan, {L"2", handleOf(arc), handleOf(xLine), L"3.5", handleOf(yLine), L"3.5"});
    EXPECT_NE(said.find(L"\n线条太短,"), std::wstring::npos);
    expectPoints(arc, {{32, 12}, {12, 32}}, "arc");
    EXPECT_FALSE(xLine.isErased());
    EXPECT_FALSE(yLine.isErased());
    // Still the arc and its two lines, so no piece and no taper was added before the refusal.
    EXPECT_EQ(onLayer(layers().red).size(), 3u);
  }
}

TEST_F(ManualWidening, LinesThatDoNotTouchTheArcAreRefused) {
  corner();
  // Both its ends are far outside the 0.01 within which lines and arc count as joined.
  const AcDbObjectId apart = polylineOn(layers().red, {{300, 300}, {400, 300}});
  const std::wstring said =
      run(&object::tuokuan, {L"2", handleOf(arc), handleOf(xLine), L"", handleOf(apart), L""});
  EXPECT_NE(said.find(L"\n错误!所选的三条线段未连接一起!"), std::wstring::npos);
  expectPoints(arc, {{32, 12}, {12, 32}}, "arc");
}

TEST_F(Widening, CvtrpTurnsCornersSquareAndBackKeepingTheArcOnTheLastVertex) {
  struct Case {
    const char* what;
    std::vector<std::wstring> answers;
    std::vector<Vertex> before, after;
    const wchar_t* lineflag;
  };
  // p1 and p2 stand for the inner vertices of a corner cut at its kerb; rounding back drops them
  // without reading where they are.
  const AcGePoint2d a(12, 32), b(32, 12), p1(12, 27), p2(27, 12);
  // The first answer is the direction, 0 to square and 1 to round. The second is the method, 0 for
  // the chord and 1 for the kerb, and is asked only when squaring.
  const Case cases[] = {
      {"rounded back", {L"1"}, {{a, 0}, {b, kQuarter}}, {{a, kQuarter}, {b, kQuarter}}, nullptr},
      {"kerb square back",
       {L"1"},
       {{a, 0}, {p1, 0}, {p2, 0}, {b, kQuarter}},
       {{a, kQuarter}, {b, kQuarter}},
       nullptr},
      {"square by radius",
       {L"0", L"0"},
       {{a, kQuarter}, {b, kQuarter}},
       {{a, 0}, {b, kQuarter}},
       nullptr},
      {"marked to be left",
       {L"0", L"0"},
       {{a, kQuarter}, {b, kQuarter}},
       {{a, kQuarter}, {b, kQuarter}},
       L"1"},
      {"exploded chord squared", {L"0", L"0"}, {{a, kQuarter}, {b, 0}}, {{a, 0}, {b, 0}}, nullptr},
      {"exploded chord back", {L"1"}, {{a, 0}, {b, 0}}, {{a, 0}, {b, 0}}, nullptr},
      // The kerb corner of 15 about (32, 32) runs from (17, 32) to (32, 17): the cut runs to the
      // nearest points of its radii, here their ends.
      {"square by kerb",
       {L"0", L"1"},
       {{a, kQuarter}, {b, kQuarter}},
       {{a, 0}, {{17, 32}, 0}, {{32, 17}, 0}, {b, kQuarter}},
       nullptr},
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    object::resetModuleState();
    object::M_InitRoadLayers();
    std::vector<AcGePoint2d> points;
    std::vector<double> bulges;
    for (const Vertex& v : c.before) {
      points.push_back(v.point);
      bulges.push_back(v.bulge);
    }
    const AcDbObjectId red =
        c.lineflag
            ? polylineOn(layers().red, points, bulges,
                         {{L"RD-ID1", L"a-1"}, {L"RD-ID2", L"B-2"}, {L"LINEFLG", c.lineflag}})
            : polylineOn(layers().red, points, bulges, {{L"RD-ID1", L"a-1"}, {L"RD-ID2", L"B-2"}});
    // The tags are exchanged and differ in case from those of the red corner, so the kerb case
    // passes only if neither matters. The other cases do not read this line.
    polylineOn(layers().edge, {{17, 32}, {32, 17}}, {kQuarter},
               {{L"RD-ID1", L"b-2"}, {L"RD-ID2", L"A-1"}});
    run(&object::cvtrp, c.answers);
    const auto got = vertices(red);
    ASSERT_EQ(got.size(), c.after.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].point.distanceTo(c.after[i].point), 0, 1e-9) << c.what << " " << i;
      EXPECT_NEAR(got[i].bulge, c.after[i].bulge, 1e-12) << c.what << " " << i;
    }
  }
}

TEST_F(Widening, ARedCornerExplodedFromARoadEntityIsSquaredToAChordThatStaysAChord) {
  std::unique_ptr<AcdbPxaxgRoad> road(road_sample::makeRoad(road_sample::junctionLayout()));
  AcDbVoidPtrArray parts;
  ASSERT_EQ(road->explode(parts), Acad::eOk);
  std::vector<AcDbObjectId> corners;
  // The exploded parts belong to no drawing yet; they are appended first because layer, tags and
  // vertices are then read by id.
  for (void* raw : parts) {
    auto* part = static_cast<AcDbEntity*>(raw);
    AcDbObjectId id;
    ASSERT_TRUE(M_Append(part, id));
    part->close();
    // On the red layer only corners carry the second tag, which separates them from the edges.
    if (M_GetEntLayer(Opened<AcDbEntity>(id, AcDb::kForRead).get()) == layers().red &&
        xdataOf(id, L"RD-ID2") != L"(none)")
      corners.push_back(id);
  }
  ASSERT_FALSE(corners.empty());
  // Reads the drawing at each call, so the same lambda serves after both commands.
  auto bulges = [&] {
    std::vector<double> all;
    for (AcDbObjectId id : corners)
      for (const Vertex& v : vertices(id)) all.push_back(v.bulge);
    return all;
  };
  for (AcDbObjectId id : corners) {
    const auto v = vertices(id);
    EXPECT_NE(v.front().bulge, 0) << "an arc";
    EXPECT_EQ(v.back().bulge, 0) << "the explode keeps no arc on the last vertex";
  }
  run(&object::cvtrp, {L"0", L"0"});
  for (double b : bulges()) EXPECT_EQ(b, 0);
  // Rounding copies the last vertex's bulge to the first, and as that is 0 here the chord stays
  // straight.
  run(&object::cvtrp, {L"1"});
  for (double b : bulges()) EXPECT_EQ(b, 0);
}

}  // namespace
