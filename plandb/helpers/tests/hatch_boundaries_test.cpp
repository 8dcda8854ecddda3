#include "plandb/helpers/hatch_boundaries.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ge/circarc2d.h"
#include "host/ge/line2d.h"
#include "host/ge/nurbcurve2d.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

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
  AcArray<void*> polylines;
  AcArray<int> types;
  ~Outlines() {
    for (void* p : polylines) delete static_cast<AcDbPolyline*>(p);
  }
  const AcDbPolyline& at(int i) const { return *static_cast<AcDbPolyline*>(polylines[i]); }
};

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
    AcDbHatch hatch;
    AcGeDoubleArray bulges;
    for (int i = 0; i < rectangle(repeat).length(); ++i) bulges.append(0);
    hatch.appendLoop(AcDbHatch::kPolyline | AcDbHatch::kExternal, rectangle(repeat), bulges);
    Outlines out;
    ASSERT_EQ(M_GetHatchPline(&hatch, out.polylines, out.types), 1);
    ASSERT_EQ(out.polylines.length(), 1);
    EXPECT_EQ(out.at(0).numVerts(), repeat ? 5u : 4u);
    EXPECT_EQ(out.at(0).isClosed(), repeat);

    AcArray<AcGePoint2d> points;
    AcArray<double> flatBulges;
    AcArray<int> faces;
    ASSERT_EQ(M_GetHatchPline(&hatch, points, flatBulges, faces), 1);
    EXPECT_EQ(points.length(), repeat ? 6 : 4);
    EXPECT_EQ(faces[0], repeat ? 6 : 4);
  }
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
  EXPECT_EQ(out.at(0).numVerts(), 8u);
  EXPECT_FALSE(out.at(0).isClosed());
  EXPECT_EQ(out.at(1).numVerts(), 2u);
  EXPECT_TRUE(out.at(1).isClosed());
  double bulge = 0;
  out.at(1).getBulgeAt(1, bulge);
  EXPECT_EQ(bulge, 1);

  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  AcArray<int> faces;
  ASSERT_EQ(M_GetHatchPline(&hatch, points, bulges, faces), 1);
  EXPECT_EQ(faces[0], 8);
  EXPECT_EQ(faces[9], -3);  // the hole: 2 vertices and the closing point
}

TEST(HatchBoundaries, SplineEdgesByTheirLengthAndArcsMetEndFirst) {
  // A straight open spline 10 long gives 5 points 2 apart; 1.9 long gives none.
  for (double length : {10.0, 1.9}) {
    AcDbHatch hatch;
    AcGePoint2dArray fit;
    for (int i = 0; i <= 3; ++i) fit.append(AcGePoint2d(length * i / 3, 0));
    AcGeNurbCurve2d spline(fit);
    AcGeLineSeg2d back(AcGePoint2d(length, 0), AcGePoint2d(length, 5)),
        top(AcGePoint2d(length, 5), AcGePoint2d(0, 5));
    addEdgeLoop(hatch, 1, {&spline, &back, &top}, {4, 1, 1});
    Outlines out;
    ASSERT_EQ(M_GetHatchPline(&hatch, out.polylines, out.types), 1);
    EXPECT_EQ(out.at(0).numVerts(), length == 10 ? 9u : 4u) << length;
    AcGePoint2d second;
    out.at(0).getPointAt(1, second);
    if (length == 10) EXPECT_NEAR(second.x, 2, 1e-6);
  }
  // A line ending at (10, 0), then an arc from (0, 0) to (10, 0) about (5, 0), counter-clockwise.
  AcDbHatch hatch;
  AcGeLineSeg2d line(AcGePoint2d(0, 5), AcGePoint2d(10, 0));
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

TEST(HatchBoundaries, BoundaryIdsOfAFullCircleLoop) {
  TestDrawing drawing;
  AcDbHatch hatch;
  AcGeCircArc2d circle(AcGePoint2d(5, 5), 2);
  addEdgeLoop(hatch, AcDbHatch::kExternal, {&circle}, {2});
  AcArray<AcDbObjectId> ids;
  AcArray<long> types;
  EXPECT_EQ(M_GetHatchBoundId(&hatch, ids, types), 0);  // no loop polyline
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(types[0], 1);
  Opened<AcDbCircle> made(ids[0], AcDb::kForRead);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->radius(), 2);
  EXPECT_EQ(M_GetHatchBoundId(nullptr, ids, types), 0);
  EXPECT_EQ(ids.length(), 1);  // untouched
}

}  // namespace
