// What a lightweight polyline draws: its segments, or one pline when it has widths.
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

TEST(PolylineDrawing, WidthsDrawAsOnePlineWithThem) {
  AcDbPolyline pline;
  pline.addVertexAt(0, AcGePoint2d(0, 0), 0.5);
  pline.addVertexAt(1, AcGePoint2d(10, 0));
  pline.addVertexAt(2, AcGePoint2d(10, 10));
  AcGiDisplayList thin = drawn(pline);
  ASSERT_EQ(thin.primitives.size(), 2u);  // an arc and a line
  EXPECT_TRUE(std::holds_alternative<AcGiArcPrimitive>(thin.primitives[0].shape));

  pline.setConstantWidth(2.0);
  AcGiDisplayList wide = drawn(pline);
  ASSERT_EQ(wide.primitives.size(), 1u);
  const auto* shape = std::get_if<AcGiPlinePrimitive>(&wide.primitives[0].shape);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->bulges[0], 0.5);
  EXPECT_EQ(shape->startWidths[1], 2.0);
}

}  // namespace
