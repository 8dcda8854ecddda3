// The box of an entity: expanding it along a vector, and curves raised by their thickness.
#include "host/db/extents.h"

#include <gtest/gtest.h>

#include "host/db/polyline.h"

namespace {

// Checks that expanding a box by a vector gives the union of the box and its moved copy, and that
// a polyline's thickness stretches its box the same way.
TEST(Extents, ExpandByTakesInTheBoxMovedAlongTheVector) {
  struct Case {
    AcGeVector3d by;
    AcGePoint3d min, max;
  };
  // In the last case the moved box is (3, -1, 5) to (4, 1, 5), and the union keeps y = 2 from the
  // original.
  for (const Case& c :
       {Case{{0, 0, 8.75}, {0, 0, 5}, {1, 2, 13.75}}, Case{{0, 0, -2}, {0, 0, 3}, {1, 2, 5}},
        Case{{3, -1, 0}, {0, -1, 5}, {4, 2, 5}}}) {
    AcDbExtents box(AcGePoint3d(0, 0, 5), AcGePoint3d(1, 2, 5));
    box.expandBy(c.by);
    EXPECT_EQ(box.minPoint(), c.min);
    EXPECT_EQ(box.maxPoint(), c.max);
  }
  AcDbExtents empty;
  empty.expandBy(AcGeVector3d(1, 1, 1));
  EXPECT_TRUE(empty.isEmpty());
}

TEST(Extents, PolylineWithThicknessReachesFromItsElevationUp) {
  AcDbPolyline p;
  for (const AcGePoint2d& v : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 8)})
    p.addVertexAt(p.numVerts(), v);
  p.setElevation(5);
  p.setThickness(8.75);
  AcDbExtents box;
  ASSERT_EQ(p.getGeomExtents(box), Acad::eOk);
  // The elevation 5 is the floor, and 5 + 8.75 = 13.75 the top.
  EXPECT_EQ(box.minPoint(), AcGePoint3d(0, 0, 5));
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(10, 8, 13.75));
}

}  // namespace
