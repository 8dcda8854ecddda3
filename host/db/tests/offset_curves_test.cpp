// Offsets of the database curves: the kind handed back, the side, and exact geometry.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/tests/owned_entities.h"
#include "host/rx/rxclass.h"

namespace {

// Bulges may be fewer than points: each vertex past the end of the list gets 0, a straight
// segment, so {} means no arcs at all. The polyline is in no database and belongs to the caller,
// so both tests here wrap it in a unique_ptr.
AcDbPolyline* polyline(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges,
                       bool closed) {
  auto* p = new AcDbPolyline;
  for (size_t i = 0; i < points.size(); ++i)
    p->addVertexAt(static_cast<unsigned>(i), points[i], i < bulges.size() ? bulges[i] : 0.0);
  p->setClosed(closed);
  return p;
}

TEST(OffsetCurves, LinesCirclesAndArcsKeepTheirKindAndMoveToTheRightForPositiveDistances) {
  struct Case {
    std::string name;
    AcDbCurve* curve;
    double distance;
    // For a full circle start and end are the same point, so its case gives the same coordinates
    // twice.
    AcGePoint3d start, end;  // of the offset
  };
  // Doubles near 3400000 lie about 4.7e-10 apart, so the 1e-9 tolerance below leaves room for only
  // about two rounding steps.
  const double x0 = 500000.25, y0 = 3400000.5;
  Case cases[] = {
      {"line right",
       new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}),
       2,
       {x0, y0 - 2, 0},
       {x0 + 10, y0 - 2, 0}},
      {"line left",
       new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}),
       -2,
       {x0, y0 + 2, 0},
       {x0 + 10, y0 + 2, 0}},
      {"arc outward",
       new AcDbArc({x0, y0, 0}, 5, 0, M_PI / 2),
       1,
       {x0 + 6, y0, 0},
       {x0, y0 + 6, 0}},
      {"arc inward",
       new AcDbArc({x0, y0, 0}, 5, 0, M_PI / 2),
       -4,
       {x0 + 1, y0, 0},
       {x0, y0 + 1, 0}},
      {"circle",
       new AcDbCircle({x0, y0, 0}, {0, 0, 1}, 5),
       1.5,
       {x0 + 6.5, y0, 0},
       {x0 + 6.5, y0, 0}},
  };
  for (Case& c : cases) {
    // The table holds raw pointers; each source curve gets its owner here, and the offsets get
    // theirs from OwnedEntities on the next line.
    std::unique_ptr<AcDbCurve> source(c.curve);
    OwnedEntities out;
    ASSERT_EQ(source->getOffsetCurves(c.distance, out.items), Acad::eOk) << c.name;
    ASSERT_EQ(out.items.length(), 1) << c.name;
    // isA compares the exact runtime class, so an arc handed back as a polyline would fail even
    // with the right end points.
    EXPECT_EQ(out.at<AcDbCurve>(0)->isA(), source->isA()) << c.name;
    AcGePoint3d s, e;
    out.at<AcDbCurve>(0)->getStartPoint(s);
    out.at<AcDbCurve>(0)->getEndPoint(e);
    EXPECT_NEAR(s.distanceTo(c.start), 0, 1e-9) << c.name;
    EXPECT_NEAR(e.distanceTo(c.end), 0, 1e-9) << c.name;
  }
}

// An offset of -5 brings the radius of both the circle and the arc from 5 to exactly 0, and the
// line from (1, 1) to (1, 1) has no direction to offset from. Besides the error, the array must
// stay empty, so a caller has nothing to free after a refusal.
TEST(OffsetCurves, RefusesWhatTheDistanceSwallows) {
  AcDbCircle circle({0, 0, 0}, {0, 0, 1}, 5);
  AcDbArc arc({0, 0, 0}, 5, 0, 1);
  AcDbLine point({1, 1, 0}, {1, 1, 0});
  // The list type is spelled out because the three addresses have different types and a braced
  // list could not deduce a common one.
  for (const AcDbCurve* curve : std::initializer_list<const AcDbCurve*>{&circle, &arc, &point}) {
    OwnedEntities out;
    EXPECT_EQ(curve->getOffsetCurves(-5, out.items), Acad::eInvalidInput) << curve->isA()->name();
    EXPECT_EQ(out.items.length(), 0);
  }
}

TEST(OffsetCurves, PolylinesGivePolylinesWithArcsAndCorners) {
  const double x0 = 500000, y0 = 3400000;
  // A closed square of side 10 with its right side bulged outward by a half circle.
  std::unique_ptr<AcDbPolyline> ccw(
      polyline({{x0, y0}, {x0 + 10, y0}, {x0 + 10, y0 + 10}, {x0, y0 + 10}}, {0, 1, 0, 0}, true));
  ccw->setElevation(3);
  ccw->setLayer(L"0");
  struct Case {
    double distance;
    // For distance 1 the left side moves to -1 while the half circle's diameter stays at x = 10,
    // so the rectangle is 11 wide; bottom and top both move, giving height 12. For -1 the same
    // reasoning gives 9 by 8.
    double area;
  };
  // The half circle keeps its centre: radius 6 outside, 4 inside; the corners stay sharp.
  for (const Case& c : {Case{1, 11 * 12 + M_PI * 6 * 6 / 2}, Case{-1, 9 * 8 + M_PI * 4 * 4 / 2}}) {
    OwnedEntities out;
    ASSERT_EQ(ccw->getOffsetCurves(c.distance, out.items), Acad::eOk) << c.distance;
    ASSERT_EQ(out.items.length(), 1);
    auto* p = AcDbPolyline::cast(out.at<AcDbCurve>(0));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isClosed());
    EXPECT_DOUBLE_EQ(p->elevation(), 3);
    double area = 0;
    p->getArea(area);
    EXPECT_NEAR(area, c.area, 1e-6) << c.distance;
  }
  // Inside by 1: the lower-left corner moves to (1, 1) exactly.
  OwnedEntities in;
  ccw->getOffsetCurves(-1, in.items);
  auto* p = AcDbPolyline::cast(in.at<AcDbCurve>(0));
  bool found = false;
  for (unsigned i = 0; i < p->numVerts(); ++i) {
    AcGePoint2d v;
    p->getPointAt(i, v);
    // Exact comparison works because both sums are whole numbers a double holds exactly. The whole
    // outline is searched, so the test does not depend on which vertex the offset starts with.
    found = found || (v.x == x0 + 1 && v.y == y0 + 1);
  }
  EXPECT_TRUE(found);
}

// The points run up the left side first, so the interior lies to the right of travel. Each side
// moves in by 0.01, leaving 10 - 2 * 0.01 = 9.98 a side. A distance of 6 is more than half the
// side, so nothing remains and the call is refused.
TEST(OffsetCurves, ClockwisePolylinesGoInwardForPositiveDistances) {
  std::unique_ptr<AcDbPolyline> cw(polyline({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {}, true));
  OwnedEntities out;
  ASSERT_EQ(cw->getOffsetCurves(0.01, out.items), Acad::eOk);
  double area = 0;
  out.at<AcDbCurve>(0)->getArea(area);
  EXPECT_NEAR(area, 9.98 * 9.98, 1e-9);
  OwnedEntities none;
  EXPECT_EQ(cw->getOffsetCurves(6, none.items), Acad::eInvalidInput);
}

}  // namespace
