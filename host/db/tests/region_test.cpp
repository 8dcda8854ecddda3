// AcDbRegion: building from curves, Boolean operations, explode, transform and filing.
#include "host/db/region.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/tests/owned_entities.h"
#include "host/ge/line3d.h"
#include "host/ge/plane.h"
#include "host/gi/capture.h"
#include "host/rx/rxclass.h"

namespace {

// Vertices run from (x0, y0) along x, then up and back, which is counterclockwise while x0 < x1
// and y0 < y1. The closed flag supplies the fourth side, so the first corner is not repeated. The
// polyline belongs to no database, and the caller must free it.
AcDbPolyline* rectangle(double x0, double y0, double x1, double y1) {
  auto* p = new AcDbPolyline;
  p->addVertexAt(0, {x0, y0});
  p->addVertexAt(1, {x1, y0});
  p->addVertexAt(2, {x1, y1});
  p->addVertexAt(3, {x0, y1});
  p->setClosed(true);
  return p;
}

// The area starts at -1, which no expected value matches, so a call that fails without writing a
// result cannot pass the comparison that follows. EXPECT is used because ASSERT needs a function
// returning void.
double areaOf(const AcDbRegion* region) {
  double area = -1;
  EXPECT_EQ(region->getArea(area), Acad::eOk);
  return area;
}

TEST(Region, ClosedCurvesAndChainsOfCurvesEachMakeOneRegion) {
  // Products of coordinates this large are near 1.7e12, where neighbouring doubles lie about
  // 0.00024 apart. The tolerance of 1e-9 below therefore holds only if the area is not summed from
  // such products.
  const double x0 = 500000, y0 = 3400000;
  OwnedEntities curves;
  curves.items.append(rectangle(x0, y0, x0 + 10, y0 + 10));
  curves.items.append(new AcDbCircle({x0 + 30, y0, 0}, {0, 0, 1}, 2));
  // A D shape out of order and partly reversed: line up the y axis, arc back round the right.
  curves.items.append(new AcDbArc({x0 + 50, y0, 0}, 5, -M_PI / 2, M_PI / 2));
  // The arc and this line both start at (x0 + 50, y0 - 5), so one of them has to be walked
  // backwards to close the loop.
  curves.items.append(new AcDbLine({x0 + 50, y0 - 5, 0}, {x0 + 50, y0 + 5, 0}));
  OwnedEntities regions;
  ASSERT_EQ(AcDbRegion::createFromCurves(curves.items, regions.items), Acad::eOk);
  // Four curves give three regions because the arc and line share one. The checks below also fix
  // the order: regions follow the order of their curves in the input.
  ASSERT_EQ(regions.items.length(), 3);
  EXPECT_NEAR(areaOf(regions.at<AcDbRegion>(0)), 100, 1e-9);
  EXPECT_NEAR(areaOf(regions.at<AcDbRegion>(1)), M_PI * 4, 1e-9);
  // Half a disc of radius 5. Its perimeter below is the straight side of 10 plus half the
  // circumference, 5 pi.
  EXPECT_NEAR(areaOf(regions.at<AcDbRegion>(2)), M_PI * 25 / 2, 1e-9);
  double perimeter = 0;
  regions.at<AcDbRegion>(2)->getPerimeter(perimeter);
  EXPECT_NEAR(perimeter, 10 + M_PI * 5, 1e-9);
}

TEST(Region, OpenOrScatteredCurvesMakeNoRegion) {
  OwnedEntities curves;
  // The two lines meet at (10, 0) but leave (0, 0) and (10, 10) as free ends.
  curves.items.append(new AcDbLine({0, 0, 0}, {10, 0, 0}));
  curves.items.append(new AcDbLine({10, 0, 0}, {10, 10, 0}));
  OwnedEntities regions;
  EXPECT_EQ(AcDbRegion::createFromCurves(curves.items, regions.items), Acad::eInvalidInput);
  EXPECT_EQ(regions.items.length(), 0);
  OwnedEntities tilted;
  tilted.items.append(rectangle(0, 0, 1, 1));
  tilted.items.append(new AcDbCircle({0, 0, 5}, {0, 0, 1}, 1));  // another plane
  EXPECT_EQ(AcDbRegion::createFromCurves(tilted.items, regions.items), Acad::eInvalidInput);
  // The rectangle alone would make a region, so a count of 0 shows that one curve out of plane
  // refuses the whole input.
  EXPECT_EQ(regions.items.length(), 0);
}

// One region of many loops in one pass: overlapping loops merge, a loop apart stays a face of
// its own, and the loops are the same whole or not at all as createFromCurves takes them.
TEST(Region, CurvesUnitedInOnePassGiveTheUnionOfTheirLoops) {
  const double x0 = 500000, y0 = 3400000;
  OwnedEntities curves;
  curves.items.append(rectangle(x0, y0, x0 + 10, y0 + 10));
  curves.items.append(rectangle(x0 + 5, y0 + 5, x0 + 15, y0 + 15));
  curves.items.append(new AcDbCircle({x0 + 40, y0, 0}, {0, 0, 1}, 2));
  AcDbRegion* made = nullptr;
  ASSERT_EQ(AcDbRegion::createUnitedFromCurves(curves.items, made), Acad::eOk);
  std::unique_ptr<AcDbRegion> united(made);
  // The squares share 5 x 5, so their union is 100 + 100 - 25 = 175, to which the separate circle
  // adds 4 pi.
  EXPECT_NEAR(areaOf(united.get()), 175 + M_PI * 4, 1e-6);
  EXPECT_EQ(united->geometry().faces().size(), 2u);

  OwnedEntities open;
  open.items.append(rectangle(x0, y0, x0 + 1, y0 + 1));
  open.items.append(new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}));
  // A pointer that is neither null nor usable shows that the failing call itself sets the result
  // to null. It is only compared, never followed.
  made = reinterpret_cast<AcDbRegion*>(1);
  EXPECT_EQ(AcDbRegion::createUnitedFromCurves(open.items, made), Acad::eInvalidInput);
  EXPECT_EQ(made, nullptr);
}

// Two parcels 10 x 10 overlapping by half, the second with a 2 x 2 hole in the shared part
// (which the first one covers).
class TwoParcels : public ::testing::Test {
 protected:
  // Regions come back in curve order, so index 2 is the hole's region. Subtracting it leaves b()
  // with 100 - 4 = 96 and leaves index 2 empty; the tests use only a() and b().
  void SetUp() override {
    OwnedEntities curves;
    curves.items.append(rectangle(x0, y0, x0 + 10, y0 + 10));
    curves.items.append(rectangle(x0 + 5, y0, x0 + 15, y0 + 10));
    curves.items.append(rectangle(x0 + 6, y0 + 4, x0 + 8, y0 + 6));
    ASSERT_EQ(AcDbRegion::createFromCurves(curves.items, made.items), Acad::eOk);
    made.at<AcDbRegion>(1)->booleanOper(AcDb::kBoolSubtract, made.at<AcDbRegion>(2));
  }
  AcDbRegion* a() const { return made.at<AcDbRegion>(0); }
  AcDbRegion* b() const { return made.at<AcDbRegion>(1); }
  static constexpr double x0 = 500000, y0 = 3400000;
  OwnedEntities made;
};

TEST_F(TwoParcels, BooleanOperationsGiveTheAreasAndEmptyTheOperand) {
  struct Case {
    AcDb::BoolOperType op;
    double area;
  };
  // a() has 100 and b() 96, and they share 50 - 4 = 46. Uniting gives 100 + 96 - 46 = 150, and
  // subtracting leaves 100 - 46 = 54.
  for (const Case& c : {Case{AcDb::kBoolUnite, 150}, Case{AcDb::kBoolIntersect, 50 - 4},
                        Case{AcDb::kBoolSubtract, 50 + 4}}) {
    AcDbEntity* e1 = nullptr;
    AcDbEntity* e2 = nullptr;
    // Each case works on copies, because booleanOper changes its receiver and empties its operand;
    // the fixture's regions must stay whole for the next case.
    a()->getTransformedCopy(AcGeMatrix3d::kIdentity, e1);
    b()->getTransformedCopy(AcGeMatrix3d::kIdentity, e2);
    std::unique_ptr<AcDbRegion> r1(AcDbRegion::cast(e1)), r2(AcDbRegion::cast(e2));
    ASSERT_EQ(r1->booleanOper(c.op, r2.get()), Acad::eOk) << c.op;
    EXPECT_NEAR(areaOf(r1.get()), c.area, c.area * 1e-6) << c.op;
    EXPECT_TRUE(r2->isNull());
  }
}

TEST_F(TwoParcels, DisjointAndEmptyOperands) {
  OwnedEntities curves, far;
  curves.items.append(rectangle(x0 + 100, y0, x0 + 101, y0 + 1));
  ASSERT_EQ(AcDbRegion::createFromCurves(curves.items, far.items), Acad::eOk);
  // Regions that do not meet are no error: the call returns eOk and leaves a() empty. The plane
  // check at the end relies on a() being empty from here on.
  ASSERT_EQ(a()->booleanOper(AcDb::kBoolIntersect, far.at<AcDbRegion>(0)), Acad::eOk);
  EXPECT_TRUE(a()->isNull());
  AcDbRegion empty;
  // An empty receiver has no plane of its own to compare, yet uniting must succeed and take over
  // all of b().
  ASSERT_EQ(empty.booleanOper(AcDb::kBoolUnite, b()), Acad::eOk);
  EXPECT_NEAR(areaOf(&empty), 96, 1e-9);
  AcGePlane plane;
  EXPECT_EQ(a()->getPlane(plane), Acad::eNotApplicable);
}

TEST_F(TwoParcels, ExplodesIntoCurvesAlongEveryLoop) {
  OwnedEntities pieces;
  ASSERT_EQ(b()->explode(pieces.items), Acad::eOk);
  ASSERT_EQ(pieces.items.length(), 8);  // four sides and the hole's four
  double length = 0;
  for (int i = 0; i < pieces.items.length(); ++i) {
    // The cast yields null for any other class, so a side that came back as another kind of curve
    // stops the test here.
    auto* line = AcDbLine::cast(static_cast<AcDbEntity*>(pieces.items[i]));
    ASSERT_NE(line, nullptr);
    length += line->startPoint().distanceTo(line->endPoint());
  }
  EXPECT_NEAR(length, 40 + 8, 1e-9);
  // A circle comes back as a circle.
  OwnedEntities curves, regions, circle;
  curves.items.append(new AcDbCircle({1, 2, 0}, {0, 0, 1}, 3));
  AcDbRegion::createFromCurves(curves.items, regions.items);
  regions.at<AcDbRegion>(0)->explode(circle.items);
  ASSERT_EQ(circle.items.length(), 1);
  auto* c = AcDbCircle::cast(static_cast<AcDbEntity*>(circle.items[0]));
  ASSERT_NE(c, nullptr);
  EXPECT_NEAR(c->radius(), 3, 1e-12);
}

TEST_F(TwoParcels, TransformsMirrorsAndFilesItsLoops) {
  // Mirroring about the line x = x0 sends b()'s range x0 + 5 to x0 + 15 onto x0 - 15 to x0 - 5,
  // hence the minimum checked below.
  AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGeLine3d({x0, 0, 0}, AcGeVector3d(0, 1, 0)));
  ASSERT_EQ(b()->transformBy(mirror), Acad::eOk);  // a half turn about a line: the plane flips
  EXPECT_NEAR(areaOf(b()), 96, 1e-9);
  AcDbExtents ext;
  b()->getGeomExtents(ext);
  EXPECT_NEAR(ext.minPoint().x, x0 - 15, 1e-9);
  EXPECT_EQ(b()->transformBy(AcGeMatrix3d::scaling(2)), Acad::eOk);
  EXPECT_NEAR(areaOf(b()), 4 * 96, 1e-6);
  AcGeMatrix3d squash;
  // Halving y alone is not a uniform scale, so it is refused. The region must keep its area of 4 x
  // 96, which the filing below compares.
  squash.entry[1][1] = 0.5;
  EXPECT_EQ(b()->transformBy(squash), Acad::eInvalidInput);

  RecordingDwgFiler out;
  ASSERT_EQ(b()->dwgOutFields(&out), Acad::eOk);
  AcDbBufferFiler in = out.reader();
  AcDbRegion back;
  ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
  // Reading must use up exactly what was written; anything left over would mean the two field
  // orders have drifted apart.
  EXPECT_TRUE(in.atEnd());
  EXPECT_NEAR(areaOf(&back), 4 * 96, 1e-6);
  EXPECT_TRUE(back.normal().isEqualTo(b()->normal()));
}

TEST_F(TwoParcels, DrawsItsLoopsAsCurves) {
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(b());
  int polylines = 0;
  for (const AcGiPrimitive& p : list.primitives)
    if (acgiHolds<AcGiPolylinePrimitive>(p.shape)) ++polylines;
  EXPECT_EQ(polylines, 2);  // outer loop and hole, each one run of straight sides
}

}  // namespace
