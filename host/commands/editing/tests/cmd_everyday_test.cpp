// OFFSET, EXTEND, STRETCH, LENGTHEN and ARRAY on shapes of known size.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/run_command.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

// Fixture for typed-command tests: a test draws shapes of known size, feeds a command its answers
// as a list of strings, then reads the geometry back. An empty string in such a list stands for a
// bare Enter, which accepts a default or ends a selection or the command.
class EverydayEdits : public SelectionDrawing {
 protected:
  AcDbObjectId add(AcDbEntity* entity) { return pxaAppendToCurrentSpace(entity); }
  // Handles typed as answers pick an entity by identity, so a test need not depend on what lies
  // under a point.
  static std::wstring handleOf(AcDbObjectId id) { return id.handle().text(); }
  AcDbObjectId addLine(double x1, double y1, double x2, double y2) {
    return add(new AcDbLine({x1, y1, 0}, {x2, y2, 0}));
  }
  AcDbObjectId addPolyline(std::initializer_list<AcGePoint2d> points, bool closed) {
    auto* pline = new AcDbPolyline;
    unsigned int i = 0;
    for (const AcGePoint2d& p : points) pline->addVertexAt(i++, p);
    pline->setClosed(closed);
    return add(pline);
  }
  // Start and end are compared separately, so a line with the right points in reverse order fails.
  // A failed ASSERT here leaves only this helper; the calling test carries on.
  static void expectLine(AcDbObjectId id, AcGePoint3d start, AcGePoint3d end) {
    Opened<AcDbLine> line(id, AcDb::kForRead);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->startPoint().isEqualTo(start, AcGeTol(1e-6, 1e-6)))
        << "starts at " << line->startPoint().x << "," << line->startPoint().y;
    EXPECT_TRUE(line->endPoint().isEqualTo(end, AcGeTol(1e-6, 1e-6)))
        << "ends at " << line->endPoint().x << "," << line->endPoint().y;
  }
  static double areaOf(AcDbObjectId id) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    // An entity that cannot be opened as a curve yields -1, which matches no expected area.
    double area = -1;
    if (curve) curve->getArea(area);
    return area;
  }
  // The entities the command added.
  AcDbObjectIdArray addedSince(const AcDbObjectIdArray& before, const wchar_t* types) {
    // The result keeps the order in which all() lists entities, and the tests index into it as
    // creation order. Take the before list with the same type filter, or older entities count as
    // added.
    AcDbObjectIdArray added;
    for (const AcDbObjectId& id : all(types))
      if (!before.contains(id)) added.append(id);
    return added;
  }
  void setVar(const wchar_t* name, int value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    ASSERT_EQ(acedSetVar(name, &rb), RTNORM);
  }
  // Both variables go back to 0 so that the Erase and Edge choices made in one test do not reach
  // the next. The base class tears down last, after the variables are set.
  void TearDown() override {
    setVar(L"OFFSETERASE", 0);
    setVar(L"EDGEMODE", 0);
    SelectionDrawing::TearDown();
  }
};

TEST_F(EverydayEdits, OffsetByDistanceGoesToTheSidePicked) {
  const AcDbObjectId line = addLine(0, 0, 10, 0);
  AcDbObjectIdArray before = all(L"LINE");
  // After the distance come pairs of object and side point: 5,5 lies above the line and gives y =
  // 2, 5,-5 lies below and gives y = -2.
  runWithAnswers(L"OFFSET", {L"2", handleOf(line), L"5,5", handleOf(line), L"5,-5", L""});
  AcDbObjectIdArray made = addedSince(before, L"LINE");
  ASSERT_EQ(made.length(), 2);
  expectLine(made[0], {0, 2, 0}, {10, 2, 0});
  expectLine(made[1], {0, -2, 0}, {10, -2, 0});
  resbuf rb{};
  acedGetVar(L"OFFSETDIST", &rb);
  EXPECT_DOUBLE_EQ(rb.resval.rreal, 2);
}

TEST_F(EverydayEdits, OffsetOfClosedShapesOutwardAndInward) {
  const AcDbObjectId square = addPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
  const AcDbObjectId circle = add(new AcDbCircle({30, 0, 0}, AcGeVector3d::kZAxis, 5));
  AcDbObjectIdArray before = all(L"LWPOLYLINE,CIRCLE");
  runWithAnswers(L"OFFSET", {L"1", handleOf(square), L"20,20", handleOf(square), L"5,5",
                             handleOf(circle), L"30,1", L""});
  AcDbObjectIdArray made = addedSince(before, L"LWPOLYLINE,CIRCLE");
  ASSERT_EQ(made.length(), 3);
  // Rounded corners would give 100 + 40 + pi, about 143.14, so the area tells the two corner
  // styles apart.
  EXPECT_NEAR(areaOf(made[0]), 144, 1e-6);  // 12 by 12, corners kept sharp
  // Inward, each side loses 1 at both ends: 8 by 8.
  EXPECT_NEAR(areaOf(made[1]), 64, 1e-6);
  // The side point 30,1 is 1 from the centre, inside the circle, so the radius drops from 5 to 4.
  EXPECT_NEAR(areaOf(made[2]), M_PI * 16, 1e-6);
}

TEST_F(EverydayEdits, OffsetThroughAPointWithEraseAndCurrentLayer) {
  const AcDbObjectId circle = add(new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 5));
  runWithAnswers(L"LAYER", {L"M", L"道路", L""});
  // Through mode takes no distance: 0,8 lies 8 from the centre, so the copy gets radius 8.
  runWithAnswers(L"OFFSET", {L"E", L"Y", L"L", L"C", L"T", handleOf(circle), L"0,8", L""});
  EXPECT_TRUE(circle.isErased());
  AcDbObjectIdArray circles = all(L"CIRCLE");
  ASSERT_EQ(circles.length(), 1);
  Opened<AcDbCircle> made(circles[0], AcDb::kForRead);
  EXPECT_NEAR(made->radius(), 8, 1e-9);
  EXPECT_EQ(made->layerName(), L"道路");
  // Erase and Layer keep their answers: offsetting again offers them.
  const std::wstring said = runWithAnswers(L"OFFSET", {L"", L""});
  EXPECT_NE(said.find(L"Current settings: Erase source=Yes  Layer=Current"), std::wstring::npos);
  EXPECT_NE(said.find(L"<Through>: "), std::wstring::npos);
  // TearDown does not reset the Layer choice, so it is put back to Source here.
  runWithAnswers(L"OFFSET", {L"L", L"S", L"", L""});
}

TEST_F(EverydayEdits, OffsetRefusesWhatIsNoCurveAndUndoesItsLastCopy) {
  const AcDbObjectId line = addLine(0, 0, 10, 0);
  const AcDbObjectId segment = addSegment(0, 20, 10, 20);
  AcDbObjectIdArray before = all(L"LINE");
  // The refused segment gets no side point; the next answer is already another object. U then
  // takes back the copy at y = -3 and leaves the one at y = 3.
  const std::wstring said = runWithAnswers(L"OFFSET", {L"3", handleOf(segment), handleOf(line),
                                                       L"0,5", handleOf(line), L"0,-5", L"U", L""});
  EXPECT_NE(said.find(L"Cannot offset that object."), std::wstring::npos);
  AcDbObjectIdArray left;
  for (const AcDbObjectId& id : addedSince(before, L"LINE"))
    if (!id.isErased()) left.append(id);
  ASSERT_EQ(left.length(), 1);
  expectLine(left[0], {0, 3, 0}, {10, 3, 0});
}

TEST_F(EverydayEdits, ExtendTakesEachKindToTheNearestEdge) {
  addLine(10, -5, 10, 50);                                // edge x = 10
  const AcDbObjectId edgeAt20 = addLine(20, -5, 20, 50);  // edge x = 20, farther
  addLine(-10, 17, 0, 17);                                // edge y = 17 for the arc
  const AcDbObjectId line = addLine(0, 0, 6, 0);
  const AcDbObjectId arc = add(new AcDbArc({0, 20, 0}, 5, M_PI / 2, M_PI));  // (0,25) to (-5,20)
  const AcDbObjectId pline = addPolyline({{0, 30}, {5, 30}, {5, 35}}, false);
  addLine(0, 40, 30, 40);  // edge y = 40 for the polyline
  // The empty first answer makes every object an edge. Each pick point lies near the end that is
  // to grow.
  runWithAnswers(L"EXTEND", {L"", handleOf(line), L"5,0", handleOf(line), L"9,0", handleOf(arc),
                             L"-5,20.1", handleOf(pline), L"5,34", L""});
  expectLine(line, {0, 0, 0}, {20, 0, 0});  // extended twice: to x = 10, then to x = 20
  {
    Opened<AcDbArc> a(arc, AcDb::kForRead);
    // The edge y = 17 is 3 below the centre of a radius 5 arc, so the end passes 180 degrees by
    // asin(3/5) and lands at x = -4.
    EXPECT_NEAR(a->endAngle(), M_PI + std::asin(3.0 / 5), 1e-9);
    AcGePoint3d end;
    a->getEndPoint(end);
    EXPECT_TRUE(end.isEqualTo({-4, 17, 0}, AcGeTol(1e-9, 1e-9)));
  }
  Opened<AcDbPolyline> p(pline, AcDb::kForRead);
  AcGePoint2d last;
  p->getPointAt(2, last);
  EXPECT_TRUE(last.isEqualTo({5, 40}));
  (void)edgeAt20;
}

TEST_F(EverydayEdits, ExtendToSelectedEdgesOnlyWithUndoAndMisses) {
  const AcDbObjectId edge = addLine(10, -5, 10, 5);
  addLine(20, -5, 20, 5);
  const AcDbObjectId line = addLine(0, 0, 6, 0);
  const AcDbObjectId away = addLine(0, 30, 5, 30);
  const std::wstring said =
      runWithAnswers(L"EXTEND", {handleOf(edge), L"", handleOf(line), L"5,0", handleOf(line),
                                 L"9,0", L"U", handleOf(away), L"5,30", L""});
  expectLine(line, {0, 0, 0}, {6, 0, 0});  // to x = 10, a miss past it, then undone
  EXPECT_NE(said.find(L"Object does not intersect an edge."), std::wstring::npos);
  // Edge mode Extend: the short edge counts as endless.
  const AcDbObjectId shortEdge = addLine(15, 28, 15, 29);
  runWithAnswers(L"EXTEND", {handleOf(shortEdge), L"", L"E", L"E", handleOf(away), L"5,30", L""});
  expectLine(away, {0, 30, 0}, {15, 30, 0});
}

TEST_F(EverydayEdits, StretchMovesThePointsInsideTheCrossingWindow) {
  const AcDbObjectId box = addPolyline({{0, 0}, {10, 0}, {10, 5}, {0, 5}}, true);
  const AcDbObjectId inside = addLine(9, 1, 11, 1);
  const AcDbObjectId outside = addLine(0, 20, 5, 20);
  // The window holds the box's two right corners and both ends of the short line, so the box
  // widens while the line moves whole. The line added by handle has no point in the window and
  // stays put.
  runWithAnswers(L"STRETCH", {L"c 8,-1 12,6", handleOf(outside), L"", L"0,0", L"5,0"});
  EXPECT_NEAR(areaOf(box), 75, 1e-9);  // now 15 by 5
  Opened<AcDbPolyline> p(box, AcDb::kForRead);
  AcGePoint2d corner;
  p->getPointAt(2, corner);
  EXPECT_TRUE(corner.isEqualTo({15, 5}));
  p.close();
  expectLine(inside, {14, 1, 0}, {16, 1, 0});
  expectLine(outside, {0, 20, 0}, {5, 20, 0});
}

TEST_F(EverydayEdits, StretchByADisplacementAndWithoutACrossingWindow) {
  const AcDbObjectId line = addLine(0, 0, 10, 0);
  runWithAnswers(L"STRETCH", {L"c 9,-1 11,1", L"", L"D", L"0,3"});
  expectLine(line, {0, 0, 0}, {10, 3, 0});
  // Picking by handle supplies no window, so the command has no way to tell which points to move.
  const std::wstring said = runWithAnswers(L"STRETCH", {handleOf(line), L""});
  EXPECT_NE(said.find(L"You must select with a crossing window or polygon to stretch."),
            std::wstring::npos);
}

TEST_F(EverydayEdits, LengthenByDeltaPercentAndTotal) {
  const AcDbObjectId line = addLine(0, 0, 10, 0);
  const AcDbObjectId arc = add(new AcDbArc({0, 20, 0}, 10, 0, M_PI / 2));
  const std::wstring said =
      runWithAnswers(L"LENGTHEN", {handleOf(line), L"DE", L"2", handleOf(line), L"9,0", L""});
  expectLine(line, {0, 0, 0}, {12, 0, 0});
  EXPECT_NE(said.find(L"Current length: 10.0000"), std::wstring::npos);
  // Half of 12 is 6, and the pick at 1,0 is nearer the start, so the start moves to x = 6.
  runWithAnswers(L"LENGTHEN", {L"P", L"50", handleOf(line), L"1,0", L""});
  expectLine(line, {6, 0, 0}, {12, 0, 0});
  // A length of 10 pi / 3 at radius 10 spans pi / 3. to_wstring writes six decimals, hence the
  // looser tolerance on the end angle.
  runWithAnswers(L"LENGTHEN", {L"T", std::to_wstring(10 * M_PI / 3), handleOf(arc), L"0,30", L""});
  Opened<AcDbArc> a(arc, AcDb::kForRead);
  EXPECT_NEAR(a->startAngle(), 0, 1e-9);
  EXPECT_NEAR(a->endAngle(), M_PI / 3, 1e-6);
  EXPECT_NEAR(a->radius(), 10, 1e-9);
}

TEST_F(EverydayEdits, ArrayRectangularAndPolar) {
  const AcDbObjectId line = addLine(0, 0, 1, 0);
  AcDbObjectIdArray before = all(L"LINE");
  // Two rows 10 apart and three columns 20 apart make six items, five of them new; the last sits
  // at 2 x 20, 1 x 10.
  runWithAnswers(L"ARRAY", {handleOf(line), L"", L"R", L"2", L"3", L"10", L"20"});
  AcDbObjectIdArray grid = addedSince(before, L"LINE");
  ASSERT_EQ(grid.length(), 5);
  expectLine(grid[4], {40, 10, 0}, {41, 10, 0});
  before = all(L"LINE");
  const AcDbObjectId spoke = addLine(10, 0, 12, 0);
  // The spoke was drawn after the list was taken, so it is added by hand to keep it out of the
  // copies.
  before.append(spoke);
  // The empty answer takes the default full circle, so four items stand 90 degrees apart.
  runWithAnswers(L"ARRAY", {handleOf(spoke), L"", L"P", L"0,0", L"4", L"", L"Y"});
  AcDbObjectIdArray round = addedSince(before, L"LINE");
  ASSERT_EQ(round.length(), 3);
  expectLine(round[0], {0, 10, 0}, {0, 12, 0});
  expectLine(round[1], {-10, 0, 0}, {-12, 0, 0});
  before = all(L"LINE");
  // A partial sweep has an item at both ends: 180 / (3 - 1) gives steps of 90 degrees.
  runWithAnswers(L"ARRAY", {handleOf(spoke), L"", L"P", L"0,0", L"3", L"180", L"N"});
  round = addedSince(before, L"LINE");
  ASSERT_EQ(round.length(), 2);
  expectLine(round[0], {0, 10, 0}, {2, 10, 0});  // moved round, not turned
}

}  // namespace

namespace {

TEST_F(EverydayEdits, ChpropSetsLineweightsAndTrueColours) {
  const AcDbObjectId line = addLine(0, 0, 10, 0);
  const std::wstring text = runWithAnswers(
      L"CHPROP", {handleOf(line), L"", L"LW", L"0.3", L"C", L"T", L"10,200,30", L"LW", L"9", L""});
  Opened<AcDbEntity> e(line, AcDb::kForRead);
  EXPECT_EQ(e->lineWeight(), AcDb::kLnWt030);
  EXPECT_TRUE(e->color().isByColor());
  EXPECT_EQ(e->color().green(), 200);
  EXPECT_SAYS(text, L"Invalid lineweight.");
}

}  // namespace
