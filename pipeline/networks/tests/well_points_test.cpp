// Wells on long segments and the diameter chosen from the material's list.
#include <gtest/gtest.h>

#include "pipeline/networks/pipe_builders.h"

namespace {

// Only x is taken, as the routes of the table lie along the x axis.
std::vector<double> xs(const AcGePoint3dArray& points) {
  std::vector<double> out;
  for (int i = 0; i < points.length(); ++i) out.push_back(points[i].x);
  return out;
}

TEST(WellPoints, LongSegmentsAreCutIntoEqualPiecesShorterThanTheMaximum) {
  struct Case {
    const char* what;
    std::vector<double> route;  // x of points on the x axis
    double maxLength;
    bool insert;
    std::vector<double> wells;
  };
  // A segment is cut only when it is longer than the maximum, and then into the fewest equal
  // pieces strictly shorter than it. So 60 at 30 gives three pieces of 20, not two of 30, while a
  // segment of exactly 30 stays whole. With 20 as the maximum, 45 becomes three of 15 and the
  // following 5 is left alone.
  const Case cases[] = {
      {"100 long at most 30: four pieces", {0, 100}, 30, true, {0, 25, 50, 75, 100}},
      {"60 at most 30: three pieces", {0, 60}, 30, true, {0, 20, 40, 60}},
      {"exactly the maximum: none", {0, 30}, 30, true, {0, 30}},
      {"shorter than the maximum: none", {0, 29}, 30, true, {0, 29}},
      {"no maximum: none", {0, 100}, 0, true, {0, 100}},
      {"a supply run: none", {0, 500}, 30, false, {0, 500}},
      {"each segment on its own", {0, 45, 50}, 20, true, {0, 15, 30, 45, 50}},
      {"one point: one well", {7}, 30, true, {7}},
      {"no point: no well", {}, 30, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcGePoint3dArray route;
    // Every route point has height 2, so the check below shows that inserted wells take their
    // height from the segment.
    for (double x : c.route) route.append(AcGePoint3d(x, 0, 2));
    const AcGePoint3dArray wells = pipeline::wellPointsOfRoute(route, c.maxLength, c.insert);
    EXPECT_EQ(xs(wells), c.wells);
    for (int i = 0; i < wells.length(); ++i) EXPECT_EQ(wells[i].z, 2);
  }
}

// The pieces follow the 3D distance, so a sloping segment is cut by its length in space.
TEST(WellPoints, TheLengthIsTakenInSpace) {
  AcGePoint3dArray route;
  route.append(AcGePoint3d(0, 0, 0));
  // The square root of 24² + 18² is 30; at most 20 makes two pieces of 15, so the one new well is
  // the midpoint (12, 0, 9).
  route.append(AcGePoint3d(24, 0, 18));  // 30 long
  const AcGePoint3dArray wells = pipeline::wellPointsOfRoute(route, 20, true);
  ASSERT_EQ(wells.length(), 3);
  EXPECT_EQ(wells[1], AcGePoint3d(12, 0, 9));
}

TEST(ChosenDiameter, AnIndexOutsideTheListGivesTheKindsDefault) {
  pipeline::PipeDrawParms parms;
  parms.dialist = {{300, 360, 30}, {400, 470, 35}};
  // The result is the first number of the row, 300 or 400. Index 2 is one past the end and -1 is
  // before the start, so both give the default passed in.
  for (const auto& [index, want] :
       std::initializer_list<std::pair<int, double>>{{0, 300}, {1, 400}, {2, 100}, {-1, 100}}) {
    parms.diaIndex = index;
    EXPECT_EQ(pipeline::chosenDiameter(parms, 100), want) << index;
  }
  // With no rows even index 0 is outside the list.
  parms.dialist.clear();
  parms.diaIndex = 0;
  EXPECT_EQ(pipeline::chosenDiameter(parms, 300), 300);
}

}  // namespace
