/*
 * Casts the shadow of a 10 by 10 square and reads the resulting region back from the drawing. The
 * sun stands at pi/4, whose tangent is 1, so a shadow reaches as far north as the body is high.
 * The fixture's shadow() makes the region, checks its layer and time xdata itself, and hands area
 * and extents to the tests.
 */
#include "plandb/helpers/shadows.h"

#include <gtest/gtest.h>
#include <numbers>

#include "host/db/opened.h"
#include "host/db/region.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"

namespace {

class Shadows : public ::testing::Test {
 protected:
  void SetUp() override {
    M_MakeLayer(L"XG-SHD", 7, false);
    const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The square is never added to the drawing; it is passed by address and serves as the
    // footprint for every case.
    for (unsigned int i = 0; i < 4; ++i) square.addVertexAt(i, corners[i]);
    square.setClosed(true);
  }

  // Makes the shadow with the sun at pi/4 from the south; 0 or its area and extents.
  int shadow(double height, double base, int cut, const wchar_t* time, double& area,
             AcDbExtents& extents) {
    AcCmColor colour;
    colour.setColorIndex(256);
    AcDbObjectId id;
    if (!M_MakeShadow(L"XG-SHD", time, colour, &square, std::numbers::pi / 4, 0, height, base, 0,
                      cut, id))
      return 0;
    Opened<AcDbRegion> region(id, AcDb::kForRead);
    region->getArea(area);
    region->getGeomExtents(extents);
    EXPECT_EQ(region->layerName(), L"XG-SHD");
    CString text;
    // An empty time must leave no xdata, so the lookup is expected to give 0 and the text is not
    // compared.
    EXPECT_EQ(M_GetXdata(region.get(), L"time", text), *time ? 1 : 0);
    if (*time) { EXPECT_EQ(text, time); }
    return 1;
  }

  TestDrawing drawing;
  AcDbPolyline square;
};

// With height 10 and base 5 the lower edge of the body throws the square to y 5 to 15 and the
// upper edge to y 15 to 25; together that is 10 x 20 = 200. With the cut flag the footprint's 100
// is taken from the 200.
TEST_F(Shadows, ASquareCastsTheStripItsHeightSweeps) {
  struct Case {
    double height, base;
    int cut;
    double area, minY, maxY;
  } cases[] = {
      {10, 0, 0, 200, 0, 20},   // the footprint and the strip: 10 x 20
      {10, 0, 1, 100, 10, 20},  // beyond the footprint alone
      {10, 5, 0, 200, 5, 25},   // raised: detached by 5, swept another 10
  };
  for (const Case& c : cases) {
    double area = 0;
    AcDbExtents extents;
    ASSERT_EQ(shadow(c.height, c.base, c.cut, L"10:00", area, extents), 1)
        << c.height << ' ' << c.cut;
    EXPECT_NEAR(area, c.area, 1e-6);
    EXPECT_NEAR(extents.minPoint().x, 0, 1e-9);
    EXPECT_NEAR(extents.maxPoint().x, 10, 1e-9);
    EXPECT_NEAR(extents.minPoint().y, c.minY, 1e-9);
    EXPECT_NEAR(extents.maxPoint().y, c.maxY, 1e-9);
  }
}

// Zero height gives 0 and no region, while an empty time leaves out only the xdata and the shadow
// is still made.
TEST_F(Shadows, NoHeightNoShadowAndAnEmptyTimeNoXdata) {
  double area = 0;
  AcDbExtents extents;
  EXPECT_EQ(shadow(0, 0, 0, L"10:00", area, extents), 0);
  EXPECT_EQ(shadow(10, 0, 0, L"", area, extents), 1);
}

}  // namespace
