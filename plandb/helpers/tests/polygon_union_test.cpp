/*
 * Checks the tracing of a union's outline from polygons, given either as polylines in a drawing or
 * as points with ranges. A range is a pair of indices into the shared point array, the second one
 * past the loop's last point. Results come back in the same form, and loopAreas reduces them to
 * areas, so the tests do not depend on where a loop starts or which way it runs. The last test
 * looks at the crossing points themselves.
 */
#include "plandb/helpers/polygon_union.h"

#include <cmath>
#include <gtest/gtest.h>

#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// Area of each traced loop, in order.
std::vector<double> loopAreas(const AcGePoint2dArray& points, const AcGeIntArray& ranges) {
  std::vector<double> areas;
  // Sums the cross products of successive corners, with the last one joined back to the start of
  // its own range. The sum is twice the signed area, hence the halving and the absolute value. A
  // loop that repeats its first point merely adds a zero term.
  for (int r = 0; r + 1 < ranges.length(); r += 2) {
    double twice = 0;
    for (int i = ranges[r]; i < ranges[r + 1]; ++i) {
      const AcGePoint2d& a = points[i];
      const AcGePoint2d& b = points[i + 1 < ranges[r + 1] ? i + 1 : ranges[r]];
      twice += a.x * b.y - b.x * a.y;
    }
    areas.push_back(std::fabs(twice) / 2);
  }
  return areas;
}

class PolygonUnion : public ::testing::Test {
 protected:
  // Adds a closed square with its lower left corner at (x, y) and returns its id. The polyline is
  // closed after appending, so that it can be opened again through the id. EXPECT is used because
  // ASSERT cannot be used in a function that returns a value.
  AcDbObjectId square(double x, double y, double size) {
    auto* polyline = new AcDbPolyline;
    const AcGePoint2d corners[] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    for (unsigned int i = 0; i < 4; ++i) polyline->addVertexAt(i, corners[i]);
    polyline->setClosed(true);
    AcDbObjectId id;
    EXPECT_EQ(M_Append(polyline, id), 1);
    polyline->close();
    return id;
  }

  TestDrawing drawing;
};

TEST_F(PolygonUnion, OverlappingApartAndNestedOutlines) {
  struct Case {
    const char* name;
    std::vector<std::array<double, 3>> squares;
    // Areas are listed in ascending order to match the sorted results. The overlapping squares
    // share a 5 by 5 corner, so their union is 100 + 100 - 25 = 175. A nested square adds nothing
    // and leaves no loop of its own.
    std::vector<double> areas;
  } cases[] = {
      {"overlapping", {{0, 0, 10}, {5, 5, 10}}, {175}},
      {"apart", {{0, 0, 10}, {20, 0, 10}}, {100, 100}},
      {"nested", {{0, 0, 10}, {2, 2, 3}}, {100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObjectIdArray ids;
    for (const auto& s : c.squares) ids.append(square(s[0], s[1], s[2]));
    AcGePoint2dArray points;
    AcGeIntArray ranges;
    ASSERT_EQ(M_PolygonUnion(ids, points, ranges), 1);
    std::vector<double> areas = loopAreas(points, ranges);
    std::sort(areas.begin(), areas.end());
    ASSERT_EQ(areas.size(), c.areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.areas[i], 1e-6);
    // The cases share the fixture's drawing, so each one removes its squares before the next adds
    // more.
    for (AcDbObjectId id : ids) {
      AcDbEntity* entity = nullptr;
      if (acdbOpenObject(entity, id, AcDb::kForWrite) == Acad::eOk) {
        entity->erase();
        entity->close();
      }
    }
  }
}

TEST_F(PolygonUnion, RangesOutsideThePointsAreSkippedAndTooFewPointsTraceNothing) {
  const AcGePoint2dArray points{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  AcGePoint2dArray out;
  AcGeIntArray outRanges;
  // With five points, -3 to 2 starts too low and 3 to 99 ends too high. Only 0 to 5 remains, the
  // square of area 100.
  EXPECT_EQ(M_PolygonTriangle(points, AcGeIntArray{-3, 2, 3, 99, 0, 5}, out, outRanges), 1);
  EXPECT_EQ(loopAreas(out, outRanges), std::vector<double>{100});
  const int before = out.length();
  EXPECT_EQ(M_PolygonTriangle(points, AcGeIntArray{-3, 2, 3, 99}, out, outRanges), 0);
  EXPECT_EQ(M_PolygonTriangle(AcGePoint2dArray{{0, 0}, {0.1, 0.1}, {5, 5}}, AcGeIntArray{0, 3}, out,
                              outRanges),
            0);
  // Neither failing call may add to the loop already in out.
  EXPECT_EQ(out.length(), before);
  AcGePoint3dArray crossings;
  EXPECT_EQ(M_GetInterPolygonPt(points, AcGeIntArray{7, 9, 0, 50}, crossings), 0);
}

TEST_F(PolygonUnion, CrossingPointsLieWhereTriangleEdgesCrossTheOutlines) {
  // A square and a long thin outline across it: the triangulation's edges cross the outlines.
  const AcGePoint2dArray points{{0, 0},  {10, 0}, {10, 10}, {0, 10}, {0, 0},
                                {-5, 4}, {15, 4}, {15, 6},  {-5, 6}, {-5, 4}};
  AcGePoint3dArray crossings;
  ASSERT_EQ(M_GetInterPolygonPt(points, AcGeIntArray{0, 5, 5, 10}, crossings), 1);
  for (const AcGePoint3d& p : crossings) {
    // Tests against the lines that carry the edges, not the edges' extent. The tolerance allows
    // for rounding in the computed crossings.
    const bool onSquare = std::fabs(p.x) < 1e-9 || std::fabs(p.x - 10) < 1e-9 ||
                          std::fabs(p.y) < 1e-9 || std::fabs(p.y - 10) < 1e-9;
    const bool onStrip = std::fabs(p.y - 4) < 1e-9 || std::fabs(p.y - 6) < 1e-9 ||
                         std::fabs(p.x + 5) < 1e-9 || std::fabs(p.x - 15) < 1e-9;
    EXPECT_TRUE(onSquare || onStrip) << p.x << ',' << p.y;
  }
}

}  // namespace
