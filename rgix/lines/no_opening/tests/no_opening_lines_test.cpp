// No-opening lines drawn along the curbs from the junction arcs, by road class, by hand and for
// the whole drawing, and the check of the junction arcs.
#include "rgix/lines/no_opening/no_opening_lines.h"

#include <gtest/gtest.h>

#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "rgix/lines/no_opening/tests/noopening_fixture.h"

namespace {

using namespace noopeningtest;

rgix::NoOpeningStyle style(int arcMode, bool withTable = true) {
  rgix::NoOpeningStyle s;
  // Without the table the distances stay empty, which is how a test asks for a style that has no
  // distances to draw.
  if (withTable)
    for (double v : kDefaults) s.distances.append(v);
  s.arcMode = arcMode;
  s.layer = M_GetLayerText(L"HX-FBL", 1);
  return s;
}

class NoOpeningLines : public ::testing::Test {
 protected:
  TestDrawing drawing;
};

// A01 has type 1 and B01 type 2, and the default table gives 135 for both curbs of such a
// junction. The arcs are quarter circles of radius 10, so the tangent length T is 10 * tan(45
// degrees) = 10. Mode 1 draws 135 from the arc end and labels it 135 + 10 = 145; mode 0 draws 135
// - 10 = 125 and measures the dimension from the tangent point, as in -10,0 to 125,0.
TEST_F(NoOpeningLines, AutomaticLinesRunTheRequiredDistanceFromEachJunction) {
  struct Case {
    const char* name;
    double length;
    int arcMode;
    std::vector<CString> drawn;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"120 is not above 135 + 135: one line, no dimension",
            120,
            1,
            {L"dim -10,10 > -10,145 145", L"dim 130,10 > 130,145 145", L"line -10,10 -10,145",
             L"line -10,10 arc 0,0", L"line 0,0 120,0", L"line 120,0 arc 130,10",
             L"line 130,10 130,145"}},
           {"400 long: 135 from each arc end, labelled 135 + T",
            400,
            1,
            {L"dim -10,10 > -10,145 145", L"dim 0,0 > 135,0 145", L"dim 400,0 > 265,0 145",
             L"dim 410,10 > 410,145 145", L"line -10,10 -10,145", L"line -10,10 arc 0,0",
             L"line 0,0 135,0", L"line 400,0 265,0", L"line 400,0 arc 410,10",
             L"line 410,10 410,145"}},
           {"to the tangents: 135 - T long, labelled 135 from the tangent points",
            400,
            0,
            {L"dim -10,0 > -10,135 135", L"dim -10,0 > 125,0 135", L"dim 410,0 > 275,0 135",
             L"dim 410,0 > 410,135 135", L"line -10,10 -10,135", L"line -10,10 arc 0,0",
             L"line 0,0 125,0", L"line 400,0 275,0", L"line 400,0 arc 410,10",
             L"line 410,10 410,135"}},
       }) {
    SCOPED_TRACE(c.name);
    // Each case draws in its own drawing, since drawnOn lists everything on the layer and would
    // also return the lines of the case before.
    TestDrawing fresh;
    addTwoJunctions(c.length);
    rgix::NoOpeningLines(style(c.arcMode)).GenerateAuto();
    EXPECT_EQ(drawnOn(L"HX-FBL"), c.drawn);
  }
}

TEST_F(NoOpeningLines, DrawnLinesHaveTheLineWidth) {
  addTwoJunctions(400);
  rgix::NoOpeningLines(style(1)).GenerateAuto();
  // 8 is the layer group and RTDXF0 the entity type. The type keeps the dimensions, which lie on
  // the same layer, out of the selection.
  ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 8, L"HX-FBL", 0));
  SelectionSetGuard selection;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()), RTNORM);
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    Opened<AcDbPolyline> line(id, AcDb::kForRead);
    double width = 0;
    ASSERT_EQ(line->getConstantWidth(width), Acad::eOk);
    EXPECT_EQ(width, 4.0);
  }
}

TEST_F(NoOpeningLines, WithoutTheTableOnlyTheJunctionArcsAreDrawn) {
  addTwoJunctions(400);
  rgix::NoOpeningLines(style(1, false)).GenerateAuto();
  // Stretches and dimensions both need a distance, so neither appears; an arc is drawn over its
  // whole length and needs none.
  EXPECT_EQ(drawnOn(L"HX-FBL"),
            (std::vector<CString>{L"line -10,10 arc 0,0", L"line 400,0 arc 410,10"}));
}

TEST_F(NoOpeningLines, AClosedRingOfFourJunctionsWrapsFromTheLastArcToTheFirst) {
  // A block of 500 by 500 inside roads A01 (bottom), B01 (right), C01 (top), D01 (left).
  addCentreLine(L"A01", L"1");
  addCentreLine(L"B01", L"2");
  addCentreLine(L"C01", L"1");
  addCentreLine(L"D01", L"2");
  // The pieces follow each other counter-clockwise, each starting where the one before ends. The
  // seam is at 10,0, where the last arc meets this first side, so that arc's second stretch lies
  // at the other end of the list.
  addCurb(polyline({{10, 0, 0}, {490, 0, 0}}), L"A01xx");
  addCurb(polyline({{490, 0, kQuarter}, {500, 10, 0}}), L"A01xx", L"B01xx");
  addCurb(polyline({{500, 10, 0}, {500, 490, 0}}), L"B01xx");
  addCurb(polyline({{500, 490, kQuarter}, {490, 500, 0}}), L"B01xx", L"C01xx");
  addCurb(polyline({{490, 500, 0}, {10, 500, 0}}), L"C01xx");
  addCurb(polyline({{10, 500, kQuarter}, {0, 490, 0}}), L"C01xx", L"D01xx");
  addCurb(polyline({{0, 490, 0}, {0, 10, 0}}), L"D01xx");
  addCurb(polyline({{0, 10, kQuarter}, {10, 0, 0}}), L"D01xx", L"A01xx");
  rgix::NoOpeningLines(style(1)).GenerateAuto();
  std::vector<CString> lines;
  int dimensions = 0;
  // The dimensions are checked by number and label only: 135 + 10 = 145 on each of them.
  for (const CString& d : drawnOn(L"HX-FBL")) {
    if (d.Left(4) == L"line") lines.push_back(d);
    if (d.Left(3) != L"dim") continue;
    EXPECT_EQ(d.Right(4), L" 145") << wideToUtf8(d.str());
    ++dimensions;
  }
  // Each side is 480 long, more than 135 + 135 = 270, so it carries two separate stretches. Four
  // sides give 8 stretches with 8 dimensions, and the four arcs bring the lines to 12.
  EXPECT_EQ(dimensions, 8);
  EXPECT_EQ(lines,
            (std::vector<CString>{
                L"line 0,10 0,145", L"line 0,10 arc 10,0", L"line 0,490 0,355", L"line 10,0 145,0",
                L"line 10,500 145,500", L"line 10,500 arc 0,490", L"line 490,0 355,0",
                L"line 490,0 arc 500,10", L"line 490,500 355,500", L"line 500,10 500,145",
                L"line 500,490 500,355", L"line 500,490 arc 490,500"}));
}

TEST_F(NoOpeningLines, AHalfCircleJunctionMeasuresFromItsOwnEnds) {
  // A U-turn of road A01 into B01: the end tangents are parallel, there is no tangent point.
  addCentreLine(L"A01", L"1");
  addCentreLine(L"B01", L"2");
  addCurb(polyline({{700, 0, 0}, {1000, 0, 0}}), L"A01xx");
  // Bulge 1 is tan(180 / 4 degrees), a half circle about 1000,10 with radius 10.
  addCurb(polyline({{1000, 0, 1}, {1000, 20, 0}}), L"A01xx", L"B01xx");
  addCurb(polyline({{1000, 20, 0}, {700, 20, 0}}), L"B01xx");
  // Mode 0 would take T off the length, but there is no T here. The stretches keep the full 135
  // from the arc's own ends, 1000 - 135 = 865, and are labelled 135.
  rgix::NoOpeningLines(style(0)).GenerateAuto();
  EXPECT_EQ(drawnOn(L"HX-FBL"),
            (std::vector<CString>{L"dim 1000,0 > 865,0 135", L"dim 1000,20 > 865,20 135",
                                  L"line 1000,0 865,0", L"line 1000,0 arc 1000,20",
                                  L"line 1000,20 865,20"}));
}

TEST_F(NoOpeningLines, TheCheckCountsAndMarksTheJunctionArcsWithoutALine) {
  addTwoJunctions(400);
  rgix::NoOpeningLines lines(style(1));
  lines.GenerateAuto();
  {
    // The block ends this capture before the second one starts, so each text holds the message of
    // one check.
    CapturedOutput printed;
    EXPECT_EQ(lines.CheckNoOpeningLines(), 0);
    EXPECT_EQ(printed.text(), L"\n发现有0个没有处理!");
  }
  // A junction arc with no line over it, and a half circle whose middle cannot be found.
  addCurb(polyline({{1000, 0, kQuarter}, {1010, 10, 0}}), L"A01xx", L"B01xx");
  addCurb(polyline({{2000, 0, 1}, {2000, 20, 0}}), L"A01xx", L"B01xx");
  CapturedOutput printed;
  EXPECT_EQ(lines.CheckNoOpeningLines(), 2);
  EXPECT_EQ(printed.text(), L"\n发现有2个没有处理!");
  // The arms of a mark reach 100 from its middle along the diagonals, which is 100 * 0.7071 =
  // 70.71 in x and in y.
  const double a = 100 * M_SQRT1_2;
  // A mark is a single polyline of five points: down one diagonal, back to the middle, then out to
  // both ends of the other diagonal.
  auto mark = [&](double x, double y) {
    return L"line " + point(x + a, y + a) + L" " + point(x - a, y - a) + L" " + point(x, y) + L" " +
           point(x - a, y + a) + L" " + point(x + a, y - a);
  };
  // The quarter arc has its centre at 1000,10, so its middle lies at 1000 + 7.071, 10 - 7.071. The
  // expected strings use the same rounding as drawnOn because both go through point().
  EXPECT_EQ(drawnOn(L"0"),
            (std::vector<CString>{mark(1000 + 10 * M_SQRT1_2, 10 - 10 * M_SQRT1_2), mark(2000, 0)}))
      << "the half circle is marked at its start";
}

TEST_F(NoOpeningLines, ByHandTheStretchesLeaveThePickedArcAndTheArcIsDrawnOnce) {
  const Junctions j = addTwoJunctions(400);
  double last = 0;
  {
    // The answers are the arc, its two curbs, an empty one that ends the picking, and the
    // distance. The left arc is not picked, so nothing may appear at that end of A01.
    ScriptedAnswers answers{j.rightArc.handle().text(), j.a.handle().text(),
                            j.rightB.handle().text(), L"", L"135"};
    rgix::NoOpeningLines(style(0)).GenerateManual(last);
  }
  EXPECT_EQ(last, 135);
  // With mode 0 the A stretch is 135 - 10 = 125 long, from 400 to 275, and the B stretch runs from
  // 10 up to 135.
  const std::vector<CString> once = {L"dim 410,0 > 275,0 135", L"dim 410,0 > 410,135 135",
                                     L"line 400,0 275,0", L"line 400,0 arc 410,10",
                                     L"line 410,10 410,135"};
  EXPECT_EQ(drawnOn(L"HX-FBL"), once);
  // Picking the drawn arc itself: its curbs again, but not the arc.
  ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 8, L"HX-FBL", 0));
  SelectionSetGuard selection;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()), RTNORM);
  AcDbObjectId drawnArc;
  // Of the three polylines drawn so far only the arc has a bulge on its first vertex, which is how
  // its id is found.
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    Opened<AcDbPolyline> line(id, AcDb::kForRead);
    double bulge = 0;
    line->getBulgeAt(0, bulge);
    if (bulge != 0) drawnArc = id;
  }
  {
    // The first empty answer ends the picking; the second stands where 135 was typed before, with
    // `last` still holding 135.
    ScriptedAnswers answers{drawnArc.handle().text(), j.a.handle().text(), L"", L""};
    rgix::NoOpeningLines(style(0)).GenerateManual(last);
  }
  int arcs = 0;
  for (const CString& d : drawnOn(L"HX-FBL")) arcs += d.Find(L"arc") >= 0;
  EXPECT_EQ(arcs, 1);
  // Five entries and the two new ones make seven. The A stretch is drawn a second time, as only
  // the arc is kept from being doubled.
  EXPECT_EQ(drawnOn(L"HX-FBL").size(), once.size() + 2) << "the A curb's line and dimension";
}

TEST_F(NoOpeningLines, ACancelledDistanceDrawsNothing) {
  const Junctions j = addTwoJunctions(400);
  double last = 7;
  // The cancel comes at the distance prompt, after the arc and the curb have been picked, so
  // nothing may be drawn before the distance is known. The 7 shows that `last` is not touched
  // either.
  ScriptedAnswers answers{j.rightArc.handle().text(), j.a.handle().text(), L"", L"*cancel*"};
  rgix::NoOpeningLines(style(0)).GenerateManual(last);
  EXPECT_TRUE(drawnOn(L"HX-FBL").empty());
  EXPECT_EQ(last, 7);
}

}  // namespace
