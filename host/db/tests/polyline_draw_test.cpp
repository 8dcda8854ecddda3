// What a lightweight polyline draws: one pline, with its widths when it has them.
#include <gtest/gtest.h>
#include <variant>

#include "host/db/polyline.h"
#include "host/gi/capture.h"

namespace {

AcGiDisplayList drawn(AcDbPolyline& pline) {
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(&pline);
  return list;
}

TEST(PolylineDrawing, DrawsAsOnePlineWithItsWidthsWhenItHasThem) {
  AcDbPolyline pline;
  pline.addVertexAt(0, AcGePoint2d(0, 0), 0.5);
  pline.addVertexAt(1, AcGePoint2d(10, 0));
  pline.addVertexAt(2, AcGePoint2d(10, 10));
  AcGiDisplayList thin = drawn(pline);
  ASSERT_EQ(thin.primitives.size(), 1u);  // an arc and a line in one path
  const auto* path = acgiShapeIf<AcGiPlinePrimitive>(thin.primitives[0].shape);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->points.size(), 3u);
  EXPECT_EQ(path->bulges[0], 0.5);
  EXPECT_FALSE(path->isWide());
  EXPECT_TRUE(
      path->linetypeBySegment);  // dashes start afresh at each vertex, as segment by segment

  pline.setConstantWidth(2.0);
  AcGiDisplayList wide = drawn(pline);
  ASSERT_EQ(wide.primitives.size(), 1u);
  const auto* shape = acgiShapeIf<AcGiPlinePrimitive>(wide.primitives[0].shape);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->bulges[0], 0.5);
  EXPECT_EQ(shape->startWidths[1], 2.0);
}

}  // namespace
