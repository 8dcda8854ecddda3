/*
 * Checks the curve editing helpers on small curves whose results can be worked out by hand. The
 * geometric tests use curves built on the stack; the tests that convert an arc or move a line's
 * end first append their entities to a TestDrawing, because those helpers take an entity name or
 * object ids. Results come back through output arguments or by opening the object again. Lists
 * filled before a call show whether a helper appends to its output or leaves it alone.
 */
#include "plandb/helpers/curve_editing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"

namespace {

// M_Append leaves the entity open, so it is closed here to let the helpers under test open it
// again through the returned id.
AcDbObjectId append(AcDbEntity* entity) {
  AcDbObjectId id;
  if (M_Append(entity, id)) entity->close();
  return id;
}

TEST(CurveEditing, PointsAlongALineSortAndBreakIt) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcGePoint3dArray points;
  for (double x : {7.0, 0.0, 3.0, 10.0}) points.append(AcGePoint3d(x, 0, 0));
  points.append(AcGePoint3d(5, 1, 0));
  AcGePoint3dArray sorted;
  // The line's own ends at 0 and 10 and the point (5, 1) beside it are dropped, so five points in
  // give 3 and 7 out.
  ASSERT_EQ(M_SortPtsbyCur(&line, points, sorted), 1);
  ASSERT_EQ(sorted.length(), 2);
  EXPECT_EQ(sorted[0].x, 3);
  EXPECT_EQ(sorted[1].x, 7);

  AcDbVoidPtrArray pieces;
  pieces.append(nullptr);  // what the list held stays ahead
  ASSERT_EQ(M_BreakCurByPts(&line, points, pieces), 1);
  // Two cuts make three pieces, 0 to 3, 3 to 7 and 7 to 10, behind the null entry already in the
  // list.
  ASSERT_EQ(pieces.length(), 4);
  EXPECT_EQ(pieces[0], nullptr);
  for (int i = 1; i < 4; ++i) {
    // The pieces belong to the caller, so the pointer deletes each one at the end of its round.
    std::unique_ptr<AcDbCurve> piece(static_cast<AcDbCurve*>(pieces[i]));
    AcGePoint3d start;
    piece->getStartPoint(start);
    EXPECT_EQ(start.x, (i == 1 ? 0 : i == 2 ? 3 : 7));
  }
  AcGePoint3dArray outside;
  outside.append(AcGePoint3d(20, 0, 0));
  // With no usable point the result is 0 and the two points of the first call stay in the list.
  EXPECT_EQ(M_SortPtsbyCur(&line, outside, sorted), 0);
  EXPECT_EQ(sorted.length(), 2);
}

TEST(CurveEditing, OffsetOfZeroIsTheSmallestOffset) {
  AcDbLine line(AcGePoint3d(500000, 3000000, 0), AcGePoint3d(500010, 3000000, 0));
  AcDbVoidPtrArray offsets;
  ASSERT_EQ(M_GetOffsetCurves(&line, 0, offsets), 1);
  ASSERT_EQ(offsets.length(), 1);
  std::unique_ptr<AcDbLine> offset(static_cast<AcDbLine*>(offsets[0]));
  // Either side of the line will do, hence the absolute value. Near 3000000 neighbouring doubles
  // lie about 5e-10 apart, so 1e-9 is close to the finest tolerance possible.
  EXPECT_NEAR(std::fabs(offset->startPoint().y - 3000000), 1e-4, 1e-9);
  EXPECT_NEAR(offset->startPoint().x, 500000, 1e-9);
}

TEST(CurveEditing, IntersectionsFarFromTheOriginComeBackInPlace) {
  const double x0 = 500000.123456, y0 = 3000000.654321;
  AcDbLine a(AcGePoint3d(x0, y0, 0), AcGePoint3d(x0 + 10, y0 + 10, 0));
  AcDbLine b(AcGePoint3d(x0, y0 + 10, 0), AcGePoint3d(x0 + 10, y0, 0));
  AcGePoint3dArray points;
  points.append(AcGePoint3d(1, 2, 3));  // appended behind
  ASSERT_EQ(M_IntersectWith(&a, &b, AcDb::kOnBothOperands, points), 1);
  ASSERT_EQ(points.length(), 2);
  EXPECT_NEAR(points[1].x, x0 + 5, 1e-6);
  EXPECT_NEAR(points[1].y, y0 + 5, 1e-6);

  AcDbLine apart(AcGePoint3d(0, 100, 0), AcGePoint3d(1, 100, 0));
  EXPECT_EQ(M_IntersectWith(&a, &apart, AcDb::kOnBothOperands, points), 0);
  AcDbText text(AcGePoint3d(0, 0, 0), L"字", AcDbObjectId::kNull, 2.5, 0);
  // The 1 cannot mean a crossing: the text is 2.5 high at the origin and the line runs at y = 100.
  EXPECT_EQ(M_IntersectWith(&text, &apart, AcDb::kOnBothOperands, points), 1);
  EXPECT_EQ(M_IntersectWith(nullptr, &apart, AcDb::kOnBothOperands, points), 0);
}

TEST(CurveEditing, CentreAndMiddleOfAQuarterArc) {
  AcDbPolyline quarter;
  // A bulge is the tangent of a quarter of the arc's angle: 90 / 4 = 22.5 degrees, or pi / 8,
  // giving about 0.414.
  quarter.addVertexAt(0, AcGePoint2d(10, 0), std::tan(M_PI / 8));
  quarter.addVertexAt(1, AcGePoint2d(0, 10));
  AcGePoint2d centre, middle(-1, -1);
  double radius = 0;
  ASSERT_EQ(M_GetArcPlineCenPt(&quarter, centre, middle, radius, 0), 1);
  EXPECT_NEAR(centre.x, 0, 1e-9);
  EXPECT_NEAR(radius, 10, 1e-9);
  EXPECT_EQ(middle, AcGePoint2d(-1, -1));  // flag 0 leaves it alone
  ASSERT_EQ(M_GetArcPlineCenPt(&quarter, centre, middle, radius, 1), 1);
  EXPECT_NEAR(middle.x, 10 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(middle.y, 10 / std::sqrt(2.0), 1e-9);

  AcDbArc arc(AcGePoint3d(1, 1, 0), 2, 0, M_PI / 2);
  ASSERT_EQ(M_GetArcPlineCenPt(&arc, centre, middle, radius, 1), 1);
  // Halfway round is 45 degrees: 1 + 2 * cos 45 = 1 + sqrt(2).
  EXPECT_NEAR(middle.x, 1 + std::sqrt(2.0), 1e-9);
  AcDbPolyline straight;
  straight.addVertexAt(0, AcGePoint2d(0, 0));
  straight.addVertexAt(1, AcGePoint2d(1, 0));
  EXPECT_EQ(M_GetArcPlineCenPt(&straight, centre, middle, radius, 1), 0);
}

TEST(CurveEditing, ArcBecomesAWidePolylineWithItsProperties) {
  TestDrawing drawing;
  auto* arc = new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, M_PI / 2);
  // Properties and xdata are set before the append, which closes the arc.
  arc->setColorIndex(4);
  arc->setLinetypeScale(2.5);
  arc->setLineWeight(AcDb::kLnWt050);
  M_AddXdata(arc, L"ROAD", L"40");
  const AcDbObjectId arcId = append(arc);
  ads_name arcName, result;
  acdbGetAdsName(arcName, arcId);
  ASSERT_EQ(M_CvtCurvToPln(arcName, 0.5, result), 1);
  EXPECT_TRUE(arcId.isErased());
  AcDbObjectId made;
  ASSERT_EQ(acdbGetObjectId(made, result), Acad::eOk);
  Opened<AcDbPolyline> polyline(made, AcDb::kForRead);
  ASSERT_TRUE(polyline);
  double width = 0, bulge = 0;
  polyline->getConstantWidth(width);
  polyline->getBulgeAt(0, bulge);
  EXPECT_EQ(width, 0.5);
  EXPECT_NEAR(bulge, std::tan(M_PI / 8), 1e-12);
  EXPECT_EQ(polyline->colorIndex(), 4);
  EXPECT_EQ(polyline->linetypeScale(), 2.5);
  EXPECT_EQ(polyline->lineWeight(), AcDb::kLnWt050);
  EXPECT_TRUE(polyline->hasPlinegen());
  CString value;
  EXPECT_EQ(M_GetXdata(polyline.get(), L"ROAD", value), 1);
  EXPECT_EQ(value, CString(L"40"));
}

TEST(CurveEditing, EndsSnapOntoABoundaryWithinTheDistance) {
  TestDrawing drawing;
  const AcDbObjectId boundary = append(new AcDbLine(AcGePoint3d(10, -5, 0), AcGePoint3d(10, 5, 0)));
  struct Case {
    double end;
    int moved;
    double endAfter;
  };
  // With a distance of 1.0, an end 0.5 short is extended, one 0.4 past is cut back, and one 2 away
  // stays.
  for (const Case& c : {Case{9.5, 1, 10}, Case{10.4, 1, 10}, Case{8, 0, 8}}) {
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(c.end, 0, 0)));
    EXPECT_EQ(M_ModfyCurvept(line, boundary, 1.0), c.moved) << c.end;
    Opened<AcDbLine> after(line, AcDb::kForRead);
    EXPECT_NEAR(after->endPoint().x, c.endAfter, 1e-9) << c.end;
    EXPECT_EQ(after->startPoint().x, 0);  // the far end stays
  }
}

}  // namespace
