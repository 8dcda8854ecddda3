// The work of the landscape entities that draws nothing: picture fit, polyline sampling and the
// pergola's layout.
#include <cmath>

#include "plandb/entities/landscape/pergola_layout.h"
#include "plandb/entities/landscape/picture_fit.h"
#include "plandb/entities/landscape/polyline_sampling.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"

namespace {

using namespace areas_test;
using namespace plandb::landscape;

TEST(PictureFit, NaturalSizeIsAQuarterMillimetreAPixelInPoints) {
  // One factor, about 0.088196 per pixel, serves both directions, so half the pixels give half the
  // size.
  const AcGeVector2d size = naturalPictureSize(AcGeVector2d(1134, 567));
  EXPECT_NEAR(size.x, 100.0141, 1e-4);
  EXPECT_NEAR(size.y, 50.0071, 1e-4);
}

TEST(PictureFit, PictureCoversTheBoxInItsOwnProportions) {
  struct Case {
    const char* what;
    AcGePoint3d low, high;
    AcGeVector2d natural;
    double u, v;
  };
  // The expected sizes follow from one scale: the largest of box width over natural width, box
  // height over natural height, and 1. The tall box gives max(0.5, 20, 1) = 20 and so 40 by 20;
  // the wide one gives max(50, 10, 1) = 50 and so 100 by 50. The 1 keeps a small outline from
  // shrinking the picture below its natural size.
  const Case cases[] = {
      {"tall outline", {0, 0, 0}, {1, 20, 0}, {2, 1}, 40, 20},
      {"wide outline", {5, 5, 0}, {105, 15, 0}, {2, 1}, 100, 50},
      {"outline smaller than the picture", {0, 0, 0}, {1, 1, 0}, {10, 5}, 10, 5},
      {"square under a wide picture", {0, 0, 0}, {10, 10, 0}, {100, 50}, 100, 50},
  };
  for (const Case& c : cases) {
    const PicturePlacement placed = fitPicture(c.low, c.high, c.natural);
    // The picture is anchored at the low corner of the box, so any surplus lies to the right and
    // above.
    EXPECT_TRUE(placed.origin.isEqualTo(c.low)) << c.what;
    EXPECT_TRUE(placed.u.isEqualTo({c.u, 0, 0})) << c.what;
    EXPECT_TRUE(placed.v.isEqualTo({0, c.v, 0})) << c.what;
  }
}

TEST(PictureFit, ClipPolygonIsInPixelsAndClosedOnItsFirstVertex) {
  AcGeMatrix3d toPixels = AcGeMatrix3d::scaling(2);
  // The vertices' z of 5 is dropped and the rest doubled, so (3, 1, 5) becomes (6, 2). Three
  // vertices give four points because the first is repeated.
  const AcGePoint2dArray clip = pixelClip(points3d({{1, 1, 5}, {3, 1, 5}, {3, 2, 5}}), toPixels);
  ASSERT_EQ(clip.length(), 4);
  EXPECT_TRUE(clip[1].isEqualTo({6, 2}));
  EXPECT_TRUE(clip[3].isEqualTo(clip[0]));
  // An empty outline has no first vertex to repeat and must stay empty.
  EXPECT_TRUE(pixelClip(AcGePoint3dArray(), toPixels).isEmpty());
}

// A half circle of that arc length from the origin, open.
std::unique_ptr<AcDbPolyline> halfCircle(double length) {
  // A bulge of 1 is a half circle, whose arc is π times the radius and whose chord is twice the
  // radius. An arc of 30 therefore needs a chord of about 19.1.
  const double chord = 2 * length / M_PI;
  return drafting_test::path({{0, 0}, {chord, 0}}, {1.0});
}

TEST(PolylineSampling, ArcsAreCutByTheStepWithinTheirLimits) {
  struct Case {
    double length, step;
    int pieces;
  };
  const Case cases[] = {
      {5, 1, 10},     // shorter than ten steps: tenths
      {1000, 1, 50},  // at most 50
      {30, 2, 15},    // the step
      {30, 0.1, 50},  // raised to 0.2, then capped
      {3, 0.1, 15},   // raised to 0.2
  };
  for (const Case& c : cases) {
    AcGePoint3dArray points;
    ASSERT_EQ(samplePolyline(halfCircle(c.length).get(), c.step, points, Samples::kReplace), 1);
    // n pieces have n + 1 end points.
    EXPECT_EQ(points.length(), c.pieces + 1) << c.length << " at " << c.step;
    // The last point has to land on the arc's end, whatever step was used.
    EXPECT_NEAR(points[points.length() - 1].x, 2 * c.length / M_PI, 1e-9);
  }
}

// A damaged outline's arc may be vast or not a number: the vast one takes the most pieces, the
// other none, and neither overflows the count.
TEST(PolylineSampling, ArcsOfDamagedOutlinesStayWithinTheLimits) {
  AcGePoint3dArray points;
  ASSERT_EQ(samplePolyline(halfCircle(1e12).get(), 1, points, Samples::kReplace), 1);
  EXPECT_EQ(points.length(), 51);
  auto notANumber = drafting_test::path({{0, 0}, {NAN, 0}}, {1.0});
  EXPECT_EQ(samplePolyline(notANumber.get(), 1, points, Samples::kReplace), 0);
}

TEST(PolylineSampling, ClosedOutlinesEndOnTheirStartAndTheOutputIsReplacedOrAppended) {
  auto closed = drafting_test::path({{0, 0}, {4, 0}, {4, 3}});
  closed->setClosed(true);
  // The seeded point tells appending from replacing: it stays first under kAppend and is gone
  // under kReplace.
  AcGePoint3dArray points = points3d({{9, 9, 9}});
  ASSERT_EQ(samplePolyline(closed.get(), 1, points, Samples::kAppend), 1);
  // The seed, three corners and the start again make 5. The straight sides are 4, 3 and 5 long,
  // yet a step of 1 does not cut them; only arcs are divided.
  ASSERT_EQ(points.length(), 5);
  EXPECT_TRUE(points[4].isEqualTo({0, 0, 0}));
  ASSERT_EQ(samplePolyline(closed.get(), 1, points, Samples::kReplace), 1);
  EXPECT_EQ(points.length(), 4);
  AcDbPolyline single;
  single.addVertexAt(0, AcGePoint2d(1, 1));
  // One vertex makes no outline: the call reports 0 and, even under kReplace, keeps the earlier
  // points.
  EXPECT_EQ(samplePolyline(&single, 1, points, Samples::kReplace), 0);
  EXPECT_EQ(points.length(), 4);  // untouched
}

TEST(PergolaLayout, CrossbarsStandEvenlyOverhangInFromBothEnds) {
  struct Case {
    const char* what;
    double length, overhang, spacing;
    std::vector<double> stations;
  };
  // Stations run from the overhang to the length less the overhang. In the last row that span is
  // 10, which holds three spacings of 3, so the spacing is stretched to 10 / 3. The second-to-last
  // row is only slightly too short and still gets one crossbar; the row a whole spacing short gets
  // none.
  const Case cases[] = {
      {"spacing 0: one crossbar", 10, 0.2, 0, {0.2}},
      {"exactly twice the overhang", 0.4, 0.2, 0.5, {0.2}},
      {"short by the spacing", 0.4 - 0.5, 0.2, 0.5, {}},
      {"shorter than twice the overhang", 0.3, 0.2, 0.5, {0.2}},
      {"stretched spacing", 10.4, 0.2, 3, {0.2, 3.5333333333, 6.8666666667, 10.2}},
  };
  for (const Case& c : cases) {
    const CrossbarLayout layout = crossbarLayout(c.length, c.overhang, c.spacing);
    // Stops the test on a differing count, since the loop below indexes both lists.
    ASSERT_EQ(layout.stations.size(), c.stations.size()) << c.what;
    for (std::size_t i = 0; i < c.stations.size(); ++i)
      EXPECT_NEAR(layout.stations[i], c.stations[i], 1e-9) << c.what << " " << i;
  }
}

TEST(PergolaLayout, PillarsStandEveryFewCrossbarsSpreadEvenly) {
  struct Case {
    int intervals;
    unsigned short pillarNum;
    std::vector<int> crossbars;
  };
  // The results are crossbar indices, with the last equal to the number of intervals. For 22
  // intervals and 5, four bays of 5.5 give 0, 5.5, 11, 16.5 and 22, with halves rounded up. Fewer
  // intervals than one bay leave only the first pillar, and -1 intervals, meaning no crossbar at
  // all, leave none.
  const Case cases[] = {
      {20, 5, {0, 5, 10, 15, 20}},
      {22, 5, {0, 6, 11, 17, 22}},
      {3, 5, {0}},
      {0, 5, {0}},
      {4, 1, {0, 1, 2, 3, 4}},
      {-1, 5, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pillarCrossbars(c.intervals, c.pillarNum), c.crossbars) << c.intervals;
}

TEST(PergolaLayout, CrossbarEndsLieHalfTheWidthLeftAndRight) {
  struct Case {
    double direction;
    AcGePoint3d left, right;
  };
  // Left is a quarter turn counter-clockwise from the direction: for direction 0 it is +y, for π/2
  // it is -x. The width of 2 puts each end 1 away from the centre at (5, 0).
  const Case cases[] = {
      {0, {5, 1, 0}, {5, -1, 0}},
      {M_PI / 2, {4, 0, 0}, {6, 0, 0}},
  };
  for (const Case& c : cases) {
    AcGePoint3d left, right;
    crossbarEnds({5, 0, 0}, c.direction, 2, left, right);
    EXPECT_TRUE(left.isEqualTo(c.left)) << c.direction;
    EXPECT_TRUE(right.isEqualTo(c.right)) << c.direction;
  }
}

}  // namespace
