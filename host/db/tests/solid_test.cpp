// The 2D solid: its filled outline, corners in DXF, transforms.
#include "host/db/solid.h"

#include <gtest/gtest.h>

#include "host/db/tests/curve_checks.h"
#include "host/db/tests/roundtrip.h"
#include "host/gi/capture.h"

namespace {

TEST(Solid, DrawsOneFilledPolygonRoundItsCorners) {
  struct Case {
    AcDbSolid solid;
    std::vector<AcGePoint3d> outline;
  };
  // The corners are given in zigzag order, with the third above the first and the fourth above the
  // second. The outline therefore swaps the last two; taken as given, (0, 3) before (4, 3), it
  // would cross itself.
  Case quad{AcDbSolid({0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {4, 3, 0}),
            {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}};
  // With three corners the outline must hold three points, with no repeated fourth.
  Case triangle{AcDbSolid({0, 0, 0}, {4, 0, 0}, {0, 3, 0}), {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}};
  for (Case* c : {&quad, &triangle}) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.draw(&c->solid);
    ASSERT_EQ(list.primitives.size(), 1u);
    const auto* polygon = acgiShapeIf<AcGiPolygonPrimitive>(list.primitives[0].shape);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(list.primitives[0].traits->fillType, kAcGiFillAlways);
    EXPECT_EQ(polygon->points, c->outline);
  }
}

TEST(Solid, DxfCornersAreInTheSolidsOwnPlane) {
  AcDbSolid solid({1, 2, 5}, {4, 2, 5}, {1, 6, 5}, {4, 6, 5});
  solid.setNormal({0, 0, -1});  // seen from below: the plane's x axis points the other way
  solid.setThickness(2);
  std::string text;
  AcDbSolid back;
  ASSERT_EQ(dxfRoundTrip(&solid, &back, nullptr, text), Acad::eOk);
  EXPECT_NE(text.find("AcDbTrace"), std::string::npos) << text;
  // The corners match only if writing and reading derive the same plane axes from the normal.
  for (Adesk::UInt16 i = 0; i < 4; ++i) {
    AcGePoint3d a, b;
    solid.getPointAt(i, a);
    back.getPointAt(i, b);
    expectNear(b, a);
  }
  EXPECT_EQ(back.thickness(), 2);
  EXPECT_EQ(back.normal(), AcGeVector3d(0, 0, -1));
  AcGePoint3d p;
  // Corners have the indices 0 to 3, so 4 is the first one refused.
  EXPECT_EQ(back.getPointAt(4, p), Acad::eInvalidIndex);
}

TEST(Solid, TransformsGripsAndExtentsWithThickness) {
  AcDbSolid solid({500000, 3500000, 0}, {500004, 3500000, 0}, {500000, 3500003, 0});
  solid.setThickness(1);
  // Scaling about the first corner leaves it in place: the width of 4 becomes 8, the height of 3
  // becomes 6 and the thickness of 1 becomes 2.
  ASSERT_EQ(solid.transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d(500000, 3500000, 0))),
            Acad::eOk);
  EXPECT_EQ(solid.thickness(), 2);
  AcDbExtents ext;
  ASSERT_EQ(solid.getGeomExtents(ext), Acad::eOk);
  expectNear(ext.minPoint(), {500000, 3500000, 0});
  expectNear(ext.maxPoint(), {500008, 3500006, 2});
  // Grip 1 is the second corner, at x = 500008 after the scaling, so the move takes it to 500009.
  ASSERT_EQ(solid.moveGripPointsAt(AcDbIntArray{1}, {1, 0, 0}), Acad::eOk);
  AcGePoint3d corner;
  solid.getPointAt(1, corner);
  expectNear(corner, {500009, 3500000, 0});
  EXPECT_EQ(solid.moveGripPointsAt(AcDbIntArray{7}, {1, 0, 0}), Acad::eInvalidIndex);
}

}  // namespace
