// Widths, colours, breaks, welds, offsets, cloud and spiked lines, quick trim, overlapping lines
// and joins.
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/win/color_chooser.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/curves/curves_commands.h"
#include "object/tools/curves/polyline_joins.h"
#include "object/tools/curves/spikes.h"

namespace {

using namespace editingtest;

// Helpers that read entities by id and hand back plain values, so a test can compare them after
// further commands have run. The ids passed to endsOf and verticesOf must open as a curve and a
// polyline, because the result is used without a check.
class Curves : public Editing {
 protected:
  static std::pair<AcGePoint3d, AcGePoint3d> endsOf(AcDbObjectId id) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    AcGePoint3d a, b;
    curve->getStartPoint(a);
    curve->getEndPoint(b);
    return {a, b};
  }
  static std::vector<AcGePoint2d> verticesOf(AcDbObjectId id) {
    Opened<AcDbPolyline> line(id, AcDb::kForRead);
    std::vector<AcGePoint2d> points;
    for (unsigned i = 0; i < line->numVerts(); ++i) {
      AcGePoint2d p;
      line->getPointAt(i, p);
      points.push_back(p);
    }
    return points;
  }
  static std::vector<AcDbObjectId> polylinesOn(const CString& layer) {
    std::vector<AcDbObjectId> found;
    // Opening as AcDbPolyline doubles as the type filter: an entity of another class gives an
    // empty Opened and is left out.
    for (AcDbObjectId id : onLayer(layer))
      if (Opened<AcDbPolyline>(id, AcDb::kForRead)) found.push_back(id);
    return found;
  }
};

// The gap from x = 10 to 12 is bridged by stretching the first line over both, and the second is
// erased. In the second case the first line lies to the right, so its start has to move back to 0.
// A line shifted by 1 in y is not collinear, and both lines must then stay as they were.
TEST_F(Curves, WedlineJoinsCollinearLinesAndLeavesTheRest) {
  struct Case {
    const char* name;
    AcGePoint3d a1, b1, a2, b2;
    bool welded;
    AcGePoint3d start, end;  // of the first line afterwards
  };
  for (const Case& c : std::initializer_list<Case>{
           {"collinear",
            {0, 0, 0},
            {10, 0, 0},
            {12, 0, 0},
            {20, 0, 0},
            true,
            {0, 0, 0},
            {20, 0, 0}},
           {"collinear, the second behind",
            {12, 0, 0},
            {20, 0, 0},
            {0, 0, 0},
            {10, 0, 0},
            true,
            {0, 0, 0},
            {20, 0, 0}},
           {"not collinear",
            {0, 0, 0},
            {10, 0, 0},
            {12, 1, 0},
            {20, 1, 0},
            false,
            {0, 0, 0},
            {10, 0, 0}},
       }) {
    SCOPED_TRACE(c.name);
    TestDrawing fresh;
    const AcDbObjectId first = addLine(L"0", c.a1, c.b1);
    const AcDbObjectId second = addLine(L"0", c.a2, c.b2);
    // The expected text is just the two prompts with the echoed answers, so a message of any kind
    // from the command would break the equality.
    EXPECT_EQ(run(&object::wedline, {handleOf(first), handleOf(second)}),
              L"\n选择第一线段:" + handleOf(first) + L"\n选择第二线段:" + handleOf(second))
        << "nothing printed";
    EXPECT_EQ(second.isErased(), c.welded);
    const auto [start, end] = endsOf(first);
    EXPECT_TRUE(start.isEqualTo(c.start));
    EXPECT_TRUE(end.isEqualTo(c.end));
  }
}

// The arc of radius 12 shares the centre but not the circle, so it must be refused. It is tried
// first, so the later weld also starts from a first arc that has been through a refusal. Welding 0
// to 1 with 1.5 to 2 closes the gap between them and gives 0 to 2.
TEST_F(Curves, WedlineOnArcsOfOneCircleOnly) {
  const AcDbObjectId first = append(new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, 1), L"0");
  const AcDbObjectId second = append(new AcDbArc(AcGePoint3d(0, 0, 0), 10, 1.5, 2), L"0");
  const AcDbObjectId wider = append(new AcDbArc(AcGePoint3d(0, 0, 0), 12, 2.5, 3), L"0");
  run(&object::wedline, {handleOf(first), handleOf(wider)});
  EXPECT_FALSE(wider.isErased()) << "another radius";
  run(&object::wedline, {handleOf(first), handleOf(second)});
  EXPECT_TRUE(second.isErased());
  Opened<AcDbArc> arc(first, AcDb::kForRead);
  EXPECT_DOUBLE_EQ(arc->startAngle(), 0);
  EXPECT_DOUBLE_EQ(arc->endAngle(), 2);
}

TEST_F(Curves, QtrimErasesALineThatCrossesNothingAndTrimsOneThatDoes) {
  const AcDbObjectId alone = addLine(L"0", {0, 50, 0}, {10, 50, 0});
  // The pick lies on the lone line, and the empty answer ends the command. With no crossing to
  // trim back to, the whole line goes.
  run(&object::qtrim, {L"5,50", L""});
  EXPECT_TRUE(alone.isErased());
  const AcDbObjectId line = addLine(L"0", {0, 0, 0}, {10, 10, 0});
  const AcDbObjectId edge = addLine(L"0", {0, 10, 0}, {10, 0, 0});
  // The lines cross at (5,5) and the pick at (8,8) lies beyond it, so the part from (5,5) to
  // (10,10) is removed. The count of two below also relies on the first line having been erased.
  run(&object::qtrim, {L"8,8", L""});
  // The host's trim keeps the line itself, cut back to the edge.
  const auto left = allEntities();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0], line);
  EXPECT_EQ(left[1], edge);
  const auto [start, end] = endsOf(line);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(end.isEqualTo(AcGePoint3d(5, 5, 0)));
}

// Two kinds of overlap are covered: an exact copy, and a part from x = 2 to 3 lying within 0 to
// 10. Both go, which makes the reported count 2. The parallel line one unit away has the same x
// range but must stay.
TEST_F(Curves, DelmulineErasesTheLaterOfACopyAndCounts) {
  const AcDbObjectId line = addLine(L"0", {0, 0, 0}, {10, 0, 0});
  const AcDbObjectId copy = addLine(L"0", {0, 0, 0}, {10, 0, 0});
  const AcDbObjectId part = addLine(L"0", {2, 0, 0}, {3, 0, 0});
  const AcDbObjectId beside = addLine(L"0", {0, 1, 0}, {10, 1, 0});
  const std::wstring out = run(
      &object::delmuline, {handleOf(line), handleOf(copy), handleOf(part), handleOf(beside), L""});
  EXPECT_NE(out.find(L"\n已删除直线2条."), std::wstring::npos) << wideToUtf8(out);
  EXPECT_FALSE(line.isErased());
  EXPECT_TRUE(copy.isErased());
  EXPECT_TRUE(part.isErased());
  EXPECT_FALSE(beside.isErased());
}

// The ends are 0.005 apart. Joining keeps both near ends instead of merging them, hence four
// vertices and not three, with the middle two marking the gap. The joined polyline must turn up on
// the layer of its source lines, which are erased.
TEST_F(Curves, LnJoinAcrossASmallGapMakesOnePolylineOfFourVertices) {
  layer(L"路", 2);
  const AcDbObjectId a = addLine(L"路", {0, 0, 0}, {10, 0, 0});
  const AcDbObjectId b = addLine(L"路", {10.005, 0, 0}, {20, 0, 0});
  run(&object::LnJoin, {L"0", L"0.5", L"2", handleOf(a), handleOf(b), L"", L""});
  EXPECT_TRUE(a.isErased());
  EXPECT_TRUE(b.isErased());
  const auto lines = polylinesOn(L"路");
  ASSERT_EQ(lines.size(), 1u);
  const auto points = verticesOf(lines[0]);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint2d(10, 0)));
  EXPECT_TRUE(points[2].isEqualTo(AcGePoint2d(10.005, 0)));
  Opened<AcDbPolyline> line(lines[0], AcDb::kForRead);
  // Starts at a value no width can have, so a read that sets nothing cannot pass for a result.
  double width = -1;
  line->getConstantWidth(width);
  EXPECT_DOUBLE_EQ(width, 0.5);
}

// The first reversed segment runs from x = 20 to 10 and takes the negated 0.25 of source vertex 1;
// the next takes the negated 0.5 of vertex 0. The 0.75 on the last source vertex belongs to no
// segment of an open polyline, so it is dropped and the last bulge is 0. Exact equality is fine
// here because the values are only negated.
TEST_F(Curves, AReversedPolylineCarriesItsBulgesBackwards) {
  AcDbPolyline line;
  line.addVertexAt(0, AcGePoint2d(0, 0), 0.5);
  line.addVertexAt(1, AcGePoint2d(10, 0), 0.25);
  line.addVertexAt(2, AcGePoint2d(20, 0), 0.75);
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  object::M_ReversePline(&line, points, bulges);
  ASSERT_EQ(points.length(), 3);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint2d(20, 0)));
  EXPECT_EQ(std::vector<double>({bulges[0], bulges[1], bulges[2]}),
            std::vector<double>({-0.25, -0.5, 0}));
}

TEST_F(Curves, ASpikeStandsOutOfTheMiddleOfItsArc) {
  const double theta = 150 * M_PI / 180;
  AcGePoint2d s1, tip, s2;
  ASSERT_TRUE(object::M_SpikePoints({0, 0}, {10, 0}, theta, 64, 0.5, s1, tip, s2));
  // The expected circle is worked out on its own: r is about 5.18 and the centre (5, 1.34). The
  // tip must lie 1.5 r from it. The base points are 2/64 of the arc apart, an angle of theta / 32,
  // so their chord is 2 r sin(theta / 64).
  const double r = 5 / std::sin(theta / 2);
  const AcGePoint2d centre(5, r * std::cos(theta / 2));
  EXPECT_NEAR(centre.distanceTo(tip), 1.5 * r, 1e-9);
  EXPECT_NEAR(centre.distanceTo(s1), r, 1e-9);
  EXPECT_NEAR(centre.distanceTo(s2), r, 1e-9);
  EXPECT_NEAR(s1.distanceTo(s2), 2 * r * std::sin(theta / 64), 1e-9) << "2/64 of the arc apart";
  // The failing call returns before it writes its outputs, so tip still holds the first call's
  // point for the comparison at the end.
  EXPECT_FALSE(object::M_SpikePoints({0, 0}, {10, 0}, theta, 0, 0.5, s1, tip, s2));
  // The spiked line itself: five vertices for its first segment, on the layer of GN-FEC.
  run(&object::mkZYL, {L"0,0", L"10,0", L"*cancel*"});
  const auto lines = polylinesOn(M_GetLayerText(L"GN-FEC", 0));
  ASSERT_EQ(lines.size(), 1u);
  const auto points = verticesOf(lines[0]);
  ASSERT_EQ(points.size(), 5u);
  EXPECT_NEAR(points[2].distanceTo(tip), 0, 1e-9);
}

// C and Enter both close the line, while a cancel keeps what was drawn and leaves it open. In the
// second case U takes back the point (10,10), so two vertices remain. The first bulge is the same
// in all three cases, tan(37.5 degrees), about 0.767.
TEST_F(Curves, CloudLinesCloseByCAndByEnterAndStayOpenOnCancel) {
  struct Case {
    std::vector<std::wstring> answers;
    bool closed;
    unsigned vertices;
  };
  for (const Case& c : {Case{{L"0,0", L"10,0", L"10,10", L"C"}, true, 3},
                        Case{{L"0,0", L"10,0", L"10,10", L"U", L""}, true, 2},
                        Case{{L"0,0", L"10,0", L"10,10", L"*cancel*"}, false, 3}}) {
    // Each case needs an empty drawing, since the layer is expected to hold exactly one polyline
    // afterwards.
    TestDrawing fresh;
    run(&object::mkcloud, c.answers);
    const auto lines = polylinesOn(M_GetLayerText(L"GN-FEC", 0));
    ASSERT_EQ(lines.size(), 1u);
    Opened<AcDbPolyline> line(lines[0], AcDb::kForRead);
    EXPECT_EQ(line->isClosed(), c.closed);
    EXPECT_EQ(line->numVerts(), c.vertices);
    double bulge = 0;
    line->getBulgeAt(0, bulge);
    EXPECT_NEAR(bulge, std::tan(150 * M_PI / 180 / 4), 1e-12);
  }
}

// All three lines pass through the origin, so each one meets two others at the same point. That
// shared point must count as one break per line: three lines give six pieces, with no extra piece
// from the second crossing.
TEST_F(Curves, BrkptBreaksEachOfThreeLinesThroughOnePointOnce) {
  const AcDbObjectId a = addLine(L"0", {-10, 0, 0}, {10, 0, 0});
  const AcDbObjectId b = addLine(L"0", {0, -10, 0}, {0, 10, 0});
  const AcDbObjectId c = addLine(L"0", {-10, -10, 0}, {10, 10, 0});
  run(&object::brkpt, {L"M", handleOf(a), handleOf(b), handleOf(c), L""});
  EXPECT_EQ(allEntities().size(), 6u) << "each line in two pieces";
}

// At distance 0 the two sides coincide, and one copy is expected instead of two. At 4 the copies
// lie at -2 and 2, so the distance is the full spacing between them and not the offset to each
// side.
TEST_F(Curves, MyofstAtZeroLeavesOneCopyOfEachCurveInPlace) {
  layer(L"A", 2);
  const AcDbObjectId line = addLine(L"A", {0, 0, 0}, {10, 0, 0});
  run(&object::myofst, {handleOf(line), L"", L"0"});
  EXPECT_EQ(allEntities().size(), 2u);
  run(&object::myofst, {handleOf(line), L"", L"4"});
  std::vector<double> ys;
  for (AcDbObjectId id : allEntities()) ys.push_back(endsOf(id).first.y);
  std::sort(ys.begin(), ys.end());
  // The two zeros are the source and the copy left by the first run. The values are sorted because
  // the order in which the copies are made does not matter here.
  EXPECT_EQ(ys, std::vector<double>({-2, 0, 0, 2}));
}

// An arc has no width of its own, so the command has to put a polyline in its place. The layer
// must then hold exactly one polyline, carrying the width that was typed.
TEST_F(Curves, ChgwidTurnsAnArcIntoAPolylineOfTheWidth) {
  const AcDbObjectId arc = append(new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, 1), L"0");
  run(&object::chgwid, {L"0.7", handleOf(arc), L""});
  const auto lines = polylinesOn(L"0");
  ASSERT_EQ(lines.size(), 1u);
  Opened<AcDbPolyline> line(lines[0], AcDb::kForRead);
  double width = 0;
  line->getConstantWidth(width);
  EXPECT_DOUBLE_EQ(width, 0.7);
}

TEST_F(Curves, ChgclrOneGivesByLayerAndByBlockEntitiesTheirLayersColour) {
  layer(L"红", 1);
  const AcDbObjectId byLayer = addLine(L"红", {0, 0, 0}, {10, 0, 0});
  const AcDbObjectId byBlock = addLine(L"红", {0, 1, 0}, {10, 1, 0});
  // Colour index 0 means ByBlock. The first line keeps the colour it was created with, and the
  // third gets an explicit 5, which the command must not touch.
  setColourIndex(byBlock, 0);
  const AcDbObjectId own = addLine(L"红", {0, 2, 0}, {10, 2, 0});
  setColourIndex(own, 5);
  run(&object::chgclr, {L"1", handleOf(byLayer), handleOf(byBlock), handleOf(own), L""});
  for (AcDbObjectId id : {byLayer, byBlock})
    EXPECT_EQ(Opened<AcDbEntity>(id, AcDb::kForRead)->colorIndex(), 1);
  EXPECT_EQ(Opened<AcDbEntity>(own, AcDb::kForRead)->colorIndex(), 5);
}

}  // namespace
