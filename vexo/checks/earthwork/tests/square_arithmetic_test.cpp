// The arithmetic of one square: its formula, its polygons cut at the zero line, its zero lines.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "vexo/checks/earthwork/difference_polygon.h"
#include "vexo/checks/earthwork/square_formula.h"
#include "vexo/checks/earthwork/zero_lines.h"

namespace {

using vexo::TfCorners;
using vexo::TfSquareResult;

void expectResult(const TfSquareResult& got, const TfSquareResult& want, const std::string& what) {
  EXPECT_NEAR(got.fillVolume, want.fillVolume, 1e-3) << what;
  EXPECT_NEAR(got.cutVolume, want.cutVolume, 1e-3) << what;
  EXPECT_NEAR(got.fillArea, want.fillArea, 1e-3) << what;
  EXPECT_NEAR(got.cutArea, want.cutArea, 1e-3) << what;
}

std::string named(const TfCorners& c) {
  return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) +
         ", " + std::to_string(c[3]) + ")";
}

TEST(SquareFormula, EveryClassOfCornersOnATwentySquare) {
  struct Case {
    TfCorners corners;
    TfSquareResult result;  // fill volume, cut volume, fill area, cut area
  };
  for (const Case& c : std::initializer_list<Case>{
           {{1, 1, 1, 1}, {400, 0, 400, 0}},                 // all fill
           {{1, 0, 1, 1}, {300, 0, 400, 0}},                 // a zero with the larger fill side
           {{2, 0, 2, 0}, {400, 0, 400, 0}},                 // two zeros, two fill: all fill
           {{-1, -1, -1, -1}, {0, -400, 0, -400}},           // all cut
           {{-1, 0, -1, -1}, {0, -300, 0, -400}},            // a zero with the cut side
           {{0, 0, 0, 0}, {0, 0, 0, -400}},                  // no difference counts as cut area
           {{-1, 1, 1, 1}, {210, -50.0 / 3, 350, -50}},      // lone cut corner, divisor 5
           {{1, 1, 0, -1}, {150, -100.0 / 3, 300, -100}},    // lone cut corner, divisor 4
           {{3, -1, -1, -1}, {112.5, -172.5, 112.5, -287.5}},  // lone fill corner, divisor 5
           {{1, 0, -1, -1}, {100.0 / 3, -150, 100, -300}},   // lone fill corner, divisor 4
           {{-1, -1, 0, 1}, {100.0 / 3, -150, 100, -300}},   // a zero on the cut side
           {{1, 0, -1, 0}, {200.0 / 3, -200.0 / 3, 200, -200}},  // one of each: fill lone, divisor 3
           {{2, 2, -1, -1}, {800.0 / 3, -200.0 / 3, 800.0 / 3, -400.0 / 3}},  // upper pair
           {{-1, -1, 2, 2}, {800.0 / 3, -200.0 / 3, 800.0 / 3, -400.0 / 3}},  // lower pair
           {{1, -1, -1, 1}, {100, -100, 200, -200}},         // left pair
           {{1, -1, 1, -1}, {100, -100, 200, -200}},         // saddle, split left and right
       })
    expectResult(vexo::TfCalcSquare(20, c.corners), c.result, named(c.corners));
}

TEST(SquareFormula, VolumesAndAreasKeepTheirSignsForAnySide) {
  for (const TfCorners& c : std::initializer_list<TfCorners>{
           {0.3, -2, 5, -0.1}, {-7, 0.2, 0.2, 3}, {1e-9, -1e-9, 4, 4}, {0, 0, -2, 6}}) {
    const TfSquareResult r = vexo::TfCalcSquare(7.5, c);
    EXPECT_GE(r.fillVolume, 0) << named(c);
    EXPECT_LE(r.cutVolume, 0) << named(c);
    EXPECT_GE(r.fillArea, 0) << named(c);
    EXPECT_LE(r.cutArea, 0) << named(c);
    EXPECT_NEAR(r.fillArea - r.cutArea, 7.5 * 7.5, 1e-9) << named(c);
  }
}

vexo::TfSquareCorners tenSquare(const TfCorners& c) {
  return vexo::TfCornersOfSquare(AcGePoint2d(0, 10), 10, c);
}

TEST(DifferencePolygon, InterpolationIsBilinearBetweenTheCorners) {
  const vexo::TfSquareCorners square = tenSquare({4, 8, 2, 0});
  struct Case {
    double x, y, z;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, 10, 4}, {10, 10, 8}, {10, 0, 2}, {0, 0, 0}, {5, 5, 3.5}, {5, 10, 6}, {0, 5, 2}}) {
    EXPECT_NEAR(vexo::TfInterpolateInSquare(AcGePoint2d(c.x, c.y), square), c.z, 1e-12)
        << c.x << "," << c.y;
  }
  const vexo::TfSquareCorners flat = vexo::TfCornersOfSquare(AcGePoint2d(3, 3), 0, {1, 2, 3, 4});
  EXPECT_EQ(vexo::TfInterpolateInSquare(AcGePoint2d(3, 3), flat), 0);
}

TEST(DifferencePolygon, LiftingDropsTheClosingAndRepeatedVerticesButKeepsTheFirst) {
  const vexo::TfSquareCorners square = tenSquare({1, 1, 1, 1});
  vexo::TfPolygon polygon;
  ASSERT_TRUE(vexo::TfLiftOutline({{0, 0}, {10, 0}, {10, 0.00005}, {10, 10}, {0, 0.00002}}, square,
                                  polygon));
  ASSERT_EQ(polygon.size(), 3u);
  EXPECT_EQ(polygon[0], AcGePoint3d(0, 0, 1));  // the first vertex at the origin stays
  EXPECT_EQ(polygon[2], AcGePoint3d(10, 10, 1));
  EXPECT_FALSE(vexo::TfLiftOutline({}, square, polygon));
}

TEST(DifferencePolygon, AreaAndVolumeTakeTheSignOfTheDifferences) {
  double area = 0, volume = 0;
  ASSERT_TRUE(vexo::TfPolygonAreaVolume({{0, 0, -1}, {10, 0, -2}, {10, 10, 0}, {0, 10, -1}}, area,
                                        volume));
  EXPECT_DOUBLE_EQ(area, -100);
  EXPECT_DOUBLE_EQ(volume, -100);
  EXPECT_FALSE(vexo::TfPolygonAreaVolume({{0, 0, 1}, {1, 0, 1}}, area, volume));
}

TEST(DifferencePolygon, SplitAtTheZeroLineWithAndWithoutARest) {
  struct Case {
    const char* what;
    vexo::TfPolygon polygon;
    TfSquareResult result;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"upper half fill",
            {{0, 10, 1}, {10, 10, 1}, {10, 0, -1}, {0, 0, -1}},
            {25, -25, 50, -50}},
           // A saddle: four corner triangles, the middle counted as fill area without volume.
           {"saddle",
            {{0, 10, 1}, {10, 10, -1}, {10, 0, 1}, {0, 0, -1}},
            {25.0 / 3, -25.0 / 3, 75, -25}},
       })
    expectResult(vexo::TfSplitAtZeroLine(c.polygon), c.result, c.what);
}

TEST(DifferencePolygon, APolygonOnOneSideTakesTheGivenArea) {
  expectResult(vexo::TfCalcPolygon({{0, 0, 1}, {4, 0, 2}, {4, 4, 3}}, 50), {100, 0, 50, 0}, "fill");
  expectResult(vexo::TfCalcPolygon({{0, 0, -1}, {4, 0, -2}, {4, 4, -3}}, 50), {0, -100, 0, -50},
               "cut");
  expectResult(vexo::TfCalcPolygon({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, 8), {0, 0, 8, 0}, "zero");
  expectResult(vexo::TfCalcPolygon({{0, 10, 1}, {10, 10, 1}, {10, 0, -1}, {0, 0, -1}}, 1),
               {25, -25, 50, -50}, "both sides");
}

TEST(ZeroLines, PairsOfEdgesAndTheSaddleChoice) {
  using Segments = std::vector<vexo::TfSegment>;
  struct Case {
    TfCorners corners;
    Segments lines;
  };
  const auto P = [](double x, double y) { return AcGePoint2d(x, y); };
  for (const Case& c : std::initializer_list<Case>{
           {{1, 1, 1, 1}, {}},
           {{1, 1, -1, -1}, {{P(20, 10), P(0, 10)}}},  // right to left
           {{1, 0, 1, 1}, {{P(20, 20), P(20, 20)}}},   // a zero corner: top and right meet there
           {{1, -1, 1, -1}, {{P(10, 20), P(0, 10)}, {P(10, 0), P(20, 10)}}},  // equal totals
           {{3, -1, 1, -1}, {{P(15, 20), P(20, 10)}, {P(10, 0), P(0, 5)}}},   // larger 0 and 2
           // Zero corners divide by nothing: the offset is 0.
           {{0, 0, 1, 1}, {{P(0, 20), P(20, 20)}, {P(0, 20), P(0, 20)}, {P(20, 20), P(0, 20)}}},
       }) {
    const Segments got = vexo::TfZeroLineSegments(c.corners, AcGePoint2d(0, 20), 20);
    ASSERT_EQ(got.size(), c.lines.size()) << named(c.corners);
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].first, c.lines[i].first) << named(c.corners) << " line " << i;
      EXPECT_EQ(got[i].second, c.lines[i].second) << named(c.corners) << " line " << i;
    }
  }
}

}  // namespace
