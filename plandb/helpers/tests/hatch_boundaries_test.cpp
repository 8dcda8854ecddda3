/*
 * Builds hatches in memory from polyline loops and edge loops and checks the outlines taken from
 * them. The same loops are read in three forms: polylines the caller must delete, flat arrays of
 * points, bulges and faces, and ids of entities drawn in a database. The return value and the
 * number of outlines are separate matters: a lone circle or closed spline edge returns 0 and still
 * yields its outline. The flat form marks a loop that is not external by a negative count, and its
 * closed loops get an extra closing point.
 */
#include "plandb/helpers/hatch_boundaries.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ge/circarc2d.h"
#include "host/ge/knotvector.h"
#include "host/ge/line2d.h"
#include "host/ge/nurbcurve2d.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// Runs counter-clockwise round a rectangle 10 by 5. With repeatFirst the first corner is added
// again, giving 5 points, and that repeat is what makes the outline closed.
AcGePoint2dArray rectangle(bool repeatFirst) {
  AcGePoint2dArray points;
  for (AcGePoint2d p :
       {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 5), AcGePoint2d(0, 5)})
    points.append(p);
  if (repeatFirst) points.append(points.first());
  return points;
}

// The polylines of the first form, owned.
struct Outlines {
  // Runs parallel to types: entry i of both describes the same outline.
  AcArray<void*> polylines;
  AcArray<int> types;
  // The cast back is needed because deleting through a void pointer would not run the polyline's
  // destructor.
  ~Outlines() {
    for (void* p : polylines) delete static_cast<AcDbPolyline*>(p);
  }
  const AcDbPolyline& at(int i) const { return *static_cast<AcDbPolyline*>(polylines[i]); }
};

// The two lists run in parallel and must have the same length. The callers pass 1 for a line
// segment, 2 for a circular arc and 4 for a spline.
void addEdgeLoop(AcDbHatch& hatch, int type, std::initializer_list<AcGeCurve2d*> edges,
                 std::initializer_list<int> kinds) {
  AcGeVoidPointerArray pointers;
  AcGeIntArray edgeTypes;
  for (AcGeCurve2d* e : edges) pointers.append(e);
  for (int k : kinds) edgeTypes.append(k);
  hatch.appendLoop(type, pointers, edgeTypes);
}

TEST(HatchBoundaries, PolylineLoopsCloseOnlyWithARepeatedVertex) {
  for (bool repeat : {false, true}) {
    for (bool external : {true, false}) {
      AcDbHatch hatch;
      AcGeDoubleArray bulges;
      // One bulge per vertex is needed, so the count follows the repeated corner: 4 or 5.
      for (int i = 0; i < rectangle(repeat).length(); ++i) bulges.append(0);
      const int type = AcDbHatch::kPolyline | (external ? AcDbHatch::kExternal : 0);
      hatch.appendLoop(type, rectangle(repeat), bulges);
      Outlines out;
      ASSERT_EQ(M_GetHatchPline(&hatch, out.polylines, out.types), 1);
      ASSERT_EQ(out.polylines.length(), 1);
      EXPECT_EQ(out.at(0).numVerts(), repeat ? 5u : 4u);
      EXPECT_EQ(out.at(0).isClosed(), repeat);
      EXPECT_EQ(out.types[0], type);

      AcArray<AcGePoint2d> points;
      AcArray<double> flatBulges;
      AcArray<int> faces;
      ASSERT_EQ(M_GetHatchPline(&hatch, points, flatBulges, faces), 1);
      // With the repeated corner there are 5 vertices and a closing point, hence 6; the open
      // outline keeps its 4 points.
      const int count = repeat ? 6 : 4;
      EXPECT_EQ(points.length(), count);
      // A face is its signed point count followed by one index per point. For 6 points the array
      // has 7 entries: 6 or -6, then the indices, with 5 at position 6.
      ASSERT_EQ(faces.length(), count + 1);
      EXPECT_EQ(faces[0], external ? count : -count);
      EXPECT_EQ(faces[count], count - 1);  // the index of the last point
    }
  }
}

// A square with an island of two vertices, (3, 5) and (7, 5), and the bulges given: a circle
// traced as two half arcs and a lens are kept as closed loops of their two vertices; two straight
// sides enclose nothing and are dropped.
TEST(HatchBoundaries, AnIslandOfTwoArcsIsKept) {
  // A bulge is the tangent of a quarter of the arc's angle: 1 is a half circle, 0.5 an arc of
  // about 106 degrees, and 0 a straight side. The loop is kept when at least one of its two sides
  // is curved.
  const struct {
    const char* name;
    double bulges[2];
    bool kept;
  } cases[] = {
      {"a circle in two half arcs", {1, 1}, true},
      {"a lens", {0.5, 0.5}, true},
      {"one arc and its chord", {0, 1}, true},
      {"two straight sides", {0, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbHatch hatch;
    AcGeDoubleArray squareBulges;
    for (int i = 0; i < 4; ++i) squareBulges.append(0);
    hatch.appendLoop(AcDbHatch::kPolyline | AcDbHatch::kExternal, rectangle(false), squareBulges);
    // The two ends lie 4 apart at half the height of the rectangle, so bulges of 1 and 1 trace a
    // circle of radius 2 about (5, 2.5). The first end is not repeated, yet the kept island comes
    // out closed.
    AcGePoint2dArray ends;
    ends.append(AcGePoint2d(3, 2.5));
    ends.append(AcGePoint2d(7, 2.5));
    AcGeDoubleArray bulges;
    bulges.append(c.bulges[0]);
    bulges.append(c.bulges[1]);
    hatch.appendLoop(AcDbHatch::kPolyline, ends, bulges);

    Outlines out;
    ASSERT_EQ(M_GetHatchPline(&hatch, out.polylines, out.types), 1);
    ASSERT_EQ(out.polylines.length(), c.kept ? 2 : 1);
    AcArray<AcGePoint2d> points;
    AcArray<double> flatBulges;
    AcArray<int> faces;
    ASSERT_EQ(M_GetHatchPline(&hatch, points, flatBulges, faces), 1);
    if (!c.kept) continue;
    const AcDbPolyline& island = out.at(1);
    EXPECT_EQ(island.numVerts(), 2u);
    EXPECT_TRUE(island.isClosed());
    EXPECT_EQ(out.types[1], AcDbHatch::kPolyline);
    double area = 0;
    EXPECT_EQ(island.getArea(area), Acad::eOk);
    // The absolute value makes the check independent of the area's sign; it only has to be other
    // than zero.
    EXPECT_GT(std::fabs(area), 0);
    // The open square takes 5 entries, its count and 4 indices. The island's count is therefore at
    // position 5, followed by 3 indices.
    ASSERT_EQ(faces.length(), 5 + 4);
    EXPECT_EQ(faces[5], -3);  // the island: its 2 vertices and the closing point

    // The form that returns ids draws its outlines, so it needs a drawing to hold them.
    TestDrawing drawing;
    AcArray<AcDbObjectId> ids;
    AcArray<long> types;
    EXPECT_EQ(M_GetHatchBoundId(&hatch, ids, types), 1);
    ASSERT_EQ(ids.length(), 2);
    // Declared after the drawing, so it goes out of scope first and lets go of the polyline while
    // the drawing still exists.
    Opened<AcDbPolyline> drawn(ids[1], AcDb::kForRead);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->isClosed());
  }
  // The circle alone is a loop polyline of its own.
  AcDbHatch hatch;
  AcGePoint2dArray ends;
  ends.append(AcGePoint2d(3, 2.5));
  ends.append(AcGePoint2d(7, 2.5));
  AcGeDoubleArray bulges;
  bulges.append(1);
  bulges.append(1);
  hatch.appendLoop(AcDbHatch::kPolyline | AcDbHatch::kExternal, ends, bulges);
  Outlines out;
  EXPECT_EQ(M_GetHatchPline(&hatch, out.polylines, out.types), 1);
  EXPECT_EQ(out.polylines.length(), 1);
}

TEST(HatchBoundaries, EdgeLoopsJoinTheirEdgesAndCirclesStandAlone) {
  AcDbHatch hatch;
  AcGeLineSeg2d a(AcGePoint2d(0, 0), AcGePoint2d(10, 0)),
      b(AcGePoint2d(10, 0), AcGePoint2d(10, 10)), c(AcGePoint2d(10, 10), AcGePoint2d(0, 10)),
      d(AcGePoint2d(0, 10), AcGePoint2d(0, 0));
  addEdgeLoop(hatch, AcDbHatch::kExternal, {&a, &b, &c, &d}, {1, 1, 1, 1});
  AcGeCircArc2d hole(AcGePoint2d(5, 5), 2);
  addEdgeLoop(hatch, AcDbHatch::kDefault, {&hole}, {2});
  Outlines out;
  ASSERT_EQ(M_GetHatchPline(&hatch, out.polylines, out.types), 1);
  ASSERT_EQ(out.polylines.length(), 2);
  // Each of the four lines adds both its ends, so the joints appear twice: 4 times 2 is 8. The
  // outline stays open although its last vertex falls on its first.
  EXPECT_EQ(out.at(0).numVerts(), 8u);
  EXPECT_FALSE(out.at(0).isClosed());
  EXPECT_EQ(out.at(1).numVerts(), 2u);
  EXPECT_TRUE(out.at(1).isClosed());
  // The full circle becomes two half arcs, and the second one, from vertex 1 back to vertex 0, has
  // bulge 1.
  double bulge = 0;
  out.at(1).getBulgeAt(1, bulge);
  EXPECT_EQ(bulge, 1);

  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  AcArray<int> faces;
  ASSERT_EQ(M_GetHatchPline(&hatch, points, bulges, faces), 1);
  EXPECT_EQ(faces[0], 8);
  // The outer loop fills positions 0 to 8 with its count and 8 indices, so the count of the hole
  // is at 9.
  EXPECT_EQ(faces[9], -3);  // the hole: 2 vertices and the closing point
}

TEST(HatchBoundaries, SplineEdgesByTheirLengthAndArcsMetEndFirst) {
  // A straight open spline 10 long gives 5 points 2 apart; 1.9 long gives none.
  for (double length : {10.0, 1.9}) {
    AcDbHatch hatch;
    AcGePoint2dArray fit;
    // Four fit points evenly spaced on the x axis keep the spline straight, so its length is
    // exactly the given one.
    for (int i = 0; i <= 3; ++i) fit.append(AcGePoint2d(length * i / 3, 0));
    AcGeNurbCurve2d spline(fit);
    AcGeLineSeg2d back(AcGePoint2d(length, 0), AcGePoint2d(length, 5)),
        top(AcGePoint2d(length, 5), AcGePoint2d(0, 5));
    addEdgeLoop(hatch, 1, {&spline, &back, &top}, {4, 1, 1});
    Outlines out;
    ASSERT_EQ(M_GetHatchPline(&hatch, out.polylines, out.types), 1);
    // The long spline gives the points at x 0, 2, 4, 6 and 8, and the two lines add 2 ends each: 5
    // and 4 make 9. The short one leaves only the 4 line ends.
    EXPECT_EQ(out.at(0).numVerts(), length == 10 ? 9u : 4u) << length;
    AcGePoint2d second;
    out.at(0).getPointAt(1, second);
    if (length == 10) { EXPECT_NEAR(second.x, 2, 1e-6); }
  }
  // A line ending at (10, 0), then an arc from (0, 0) to (10, 0) about (5, 0), counter-clockwise.
  AcDbHatch hatch;
  AcGeLineSeg2d line(AcGePoint2d(0, 5), AcGePoint2d(10, 0));
  // From angle pi to two pi the arc runs through (5, -5) and ends at (10, 0), where the line ends.
  // It is therefore walked backwards: the vertices are (0, 5), (10, 0), (10, 0), (0, 0), and its
  // bulge changes from 1 to -1.
  AcGeCircArc2d arc(AcGePoint2d(5, 0), 5, M_PI, 2 * M_PI);
  addEdgeLoop(hatch, 1, {&line, &arc}, {1, 2});
  Outlines out;
  ASSERT_EQ(M_GetHatchPline(&hatch, out.polylines, out.types), 1);
  ASSERT_EQ(out.at(0).numVerts(), 4u);
  AcGePoint2d third;
  double bulge = 0;
  out.at(0).getPointAt(2, third);
  out.at(0).getBulgeAt(2, bulge);
  EXPECT_TRUE(third.isEqualTo(AcGePoint2d(10, 0)));
  EXPECT_NEAR(bulge, -1, 1e-9);
}

TEST(HatchBoundaries, AClosedRationalSplineEdgeKeepsItsShape) {
  // A circle of radius 5 about (5, 5) as a closed rational quadratic spline.
  const double w = std::sqrt(0.5);
  AcGePoint2dArray control;
  AcGeDoubleArray weights;
  const double corners[9][2] = {{10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5},
                                {0, 0},  {5, 0},   {10, 0}, {10, 5}};
  // Even entries lie on the circle with weight 1, odd ones are corners of the square around it
  // with weight √0.5. These weights make the quadratic pieces exact quarter circles.
  for (int i = 0; i < 9; ++i) {
    control.append(AcGePoint2d(corners[i][0], corners[i][1]));
    weights.append(i % 2 ? w : 1);
  }
  AcGeDoubleArray knots;
  // Nine control points of degree 2 need 9 + 2 + 1 = 12 knots. The doubled inner knots separate
  // the four quarters.
  for (double k : {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}) knots.append(k);
  AcGeNurbCurve2d circle(2, AcGeKnotVector(knots), control, weights);
  ASSERT_TRUE(circle.isClosed());
  AcDbHatch hatch;
  addEdgeLoop(hatch, AcDbHatch::kExternal, {&circle}, {4});
  Outlines out;
  EXPECT_EQ(M_GetHatchPline(&hatch, out.polylines, out.types), 0);  // no loop polyline
  ASSERT_EQ(out.polylines.length(), 1);
  const AcDbPolyline& outline = out.at(0);
  ASSERT_GT(outline.numVerts(), 8u);
  EXPECT_TRUE(outline.isClosed());
  for (unsigned i = 0; i < outline.numVerts(); ++i) {
    AcGePoint2d p;
    outline.getPointAt(i, p);
    // The vertices must come from the curve itself: a control corner such as (10, 10) is about
    // 7.07 from the centre and would fail.
    EXPECT_NEAR(p.distanceTo(AcGePoint2d(5, 5)), 5, 1e-6) << i;
  }
}

TEST(HatchBoundaries, BoundaryIdsOfAFullCircleLoop) {
  TestDrawing drawing;
  AcDbHatch hatch;
  AcGeCircArc2d circle(AcGePoint2d(5, 5), 2);
  addEdgeLoop(hatch, AcDbHatch::kExternal, {&circle}, {2});
  AcArray<AcDbObjectId> ids;
  AcArray<long> types;
  EXPECT_EQ(M_GetHatchBoundId(&hatch, ids, types), 0);  // no loop polyline
  ASSERT_EQ(ids.length(), 1);
  // The loop type is passed on with the id; here it is the external flag the loop was given.
  EXPECT_EQ(types[0], 1);
  Opened<AcDbCircle> made(ids[0], AcDb::kForRead);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->radius(), 2);
  // Without a hatch the call returns 0 and does not clear the lists, so the earlier id stays in
  // them.
  EXPECT_EQ(M_GetHatchBoundId(nullptr, ids, types), 0);
  EXPECT_EQ(ids.length(), 1);  // untouched
}

}  // namespace
