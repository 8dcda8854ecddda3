// The parcel's setback line: edges moved inward by their distances, corners on the boundary
// dropped, arcs sampled or replaced by their chords, crossing loops cut away.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/polyline.h"
#include "plandb/entities/land/tests/land_draw_fixture.h"

namespace {

using namespace landtest;

AcGeDoubleArray values(std::initializer_list<double> list) {
  AcGeDoubleArray out;
  for (double d : list) out.append(d);
  return out;
}

// The vertices of the exploded setback line, sorted; empty when there is none.
std::vector<std::pair<double, double>> setbackOf(const AcdbPxaLand& land) {
  Pieces pieces;
  if (!land.M_DrawBackLine(nullptr, pieces.items)) return {};
  const auto* line = AcDbPolyline::cast(pieces.at(0));
  std::vector<std::pair<double, double>> corners;
  for (unsigned i = 0; i < line->numVerts(); ++i) {
    AcGePoint2d p;
    line->getPointAt(i, p);
    corners.emplace_back(std::round(p.x * 1e6) / 1e6, std::round(p.y * 1e6) / 1e6);
  }
  std::sort(corners.begin(), corners.end());
  return corners;
}

using Corners = std::vector<std::pair<double, double>>;

TEST_F(LandDrawing, SetbackOfARectangleEitherWayRound) {
  struct Case {
    std::initializer_list<double> dists;  // bottom, right, top, left
    Corners corners;
  };
  const Case cases[] = {
      {{5, 10, 5, 10}, {{10, 5}, {10, 55}, {90, 5}, {90, 55}}},
      {{5, 10, 5, 0}, {{90, 5}, {90, 55}}},
      {{5, 0, 5, 0}, {}},
      {{0, 0, 0, 0}, {}},
      {{0.0002, 0.0002, 0.0002, 0.0002}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<double> d(c.dists);
    land.setOutpts(rectangle(0, 0, 100, 60), zeros(4));
    land.setOffdists(values({d[0], d[1], d[2], d[3]}));
    EXPECT_EQ(setbackOf(land), c.corners) << d[0] << d[1] << d[2] << d[3];
    // Clockwise: left, top, right, bottom edges in turn.
    land.setOutpts(points({{0, 0}, {0, 60}, {100, 60}, {100, 0}}), zeros(4));
    land.setOffdists(values({d[3], d[2], d[1], d[0]}));
    EXPECT_EQ(setbackOf(land), c.corners) << "clockwise";
  }
}

TEST_F(LandDrawing, ArcEdgesAreSampledUnlessTooTightOrShort) {
  struct Case {
    double bulge, distance;
    int samples;  // of the arc edge from (0, 0) to (10, 0)
  };
  const Case cases[] = {
      {1, 4, 31},     // half circle of radius 5: 15.7 long, 31 steps of 0.5
      {1, 5, 1},      // radius not above the distance: the chord
      {0.02, 1, 20},  // nearly straight: 10.001 long
      {0.0, 1, 1},    // straight
  };
  for (const Case& c : cases) {
    AcGeDoubleArray bulges = zeros(3);
    bulges[0] = c.bulge;
    land.setOutpts(points({{0, 0}, {10, 0}, {5, -20}}), bulges);
    land.setOffdists(values({c.distance, 1, 1}));
    AcGePoint3dArray samples;
    ASSERT_EQ(land.M_GetPlinePts(samples), 1);
    EXPECT_EQ(samples.length(), c.samples + 2) << c.bulge << " " << c.distance;
    EXPECT_EQ(samples[0].z, c.distance);
  }
  // An arc shorter than 0.5 loses its start vertex.
  AcGeDoubleArray bulges = zeros(3);
  bulges[0] = 0.1;
  land.setOutpts(points({{0, 0}, {0.3, 0}, {0.1, -1}}), bulges);
  land.setOffdists(values({0.01, 0.01, 0.01}));
  AcGePoint3dArray samples;
  land.M_GetPlinePts(samples);
  EXPECT_EQ(samples.length(), 2);
  land.setOffdists(values({1, 1}));
  EXPECT_EQ(land.M_GetPlinePts(samples), 0);
}

TEST_F(LandDrawing, CrossingLoopsAreCutKeepingTheLongerOne) {
  // A bow: the closing segment crosses the second at (5/3, 10/3).
  AcGePoint2dArray ring = points({{0, 0}, {10, 0}, {0, 4}, {2, 4}});
  land.M_DelInterPts(ring);
  ASSERT_EQ(ring.length(), 3);
  EXPECT_TRUE(ring[0].isEqualTo(AcGePoint2d(0, 0)));
  EXPECT_TRUE(ring[1].isEqualTo(AcGePoint2d(10, 0)));
  EXPECT_TRUE(ring[2].isEqualTo(AcGePoint2d(5.0 / 3, 10.0 / 3), AcGeTol(1e-9, 1e-9)));
  // Too few points stay as they are.
  AcGePoint2dArray pair = points({{0, 0}, {1, 1}, {0, 0}});
  land.M_DelInterPts(pair);
  EXPECT_EQ(pair.length(), 3);
}

TEST_F(LandDrawing, SetbackIsDrawnThinAndExplodedWide) {
  AcDbVoidPtrArray none;
  const AcGiDisplayList list =
      drawnBy([&](AcGiWorldDraw* draw) { land.M_DrawBackLine(draw, none); });
  EXPECT_EQ(describe(list), "pline 4 closed width 0 | aci 7 | marker 0\n");
  Pieces pieces;
  land.M_DrawBackLine(nullptr, pieces.items);
  EXPECT_EQ(describe(pieces.items), "AcDbPolyline | layer HX-BACK | bylayer | width 1.2\n");
}

}  // namespace
