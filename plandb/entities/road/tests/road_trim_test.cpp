// Cutting a road down to its stretch between two points: all five lines or none.
#include "plandb/entities/road/tests/road_fixture.h"

namespace {

using namespace roadtest;

// A straight road from x 5 to 45 with heights, every junction arc shown.
std::unique_ptr<TestRoad> shownRoad() {
  auto road = std::make_unique<TestRoad>();
  straightLines(*road, 3, 40);
  D& d = road->fields();
  for (AcGePoint3dArray* line : {&d.lhxpts, &d.lbxpts, &d.cenpts, &d.rbxpts, &d.rhxpts})
    for (AcGePoint3d& p : *line) p.z = 10 + p.x / 10;
  d.arcshow = 0xFF;
  for (size_t i = 0; i < d.arcpts.size(); ++i) d.arcpts[i] = AcGePoint3d(i, 1, 2);
  return road;
}

TEST(RoadTrim, EveryLineKeepsItsStretchWithoutHeights) {
  for (bool reversed : {false, true}) {
    auto road = shownRoad();
    AcGePoint3d a(12, 0, 3), b(30, 0, 7);
    if (reversed) std::swap(a, b);
    ASSERT_EQ(road->M_TrimbyTwoPt(a, b, 0), 1);
    const D& d = road->data();
    // The centre line cut at exactly A and B; the others at their points closest to them.
    EXPECT_EQ(d.cenpts, points({{12, 0, 0}, {25, 0, 0}, {30, 0, 0}})) << reversed;
    EXPECT_EQ(d.lhxpts, points({{12, 10, 0}, {25, 10, 0}, {30, 10, 0}})) << reversed;
    EXPECT_EQ(d.rbxpts, points({{12, -7, 0}, {25, -7, 0}, {30, -7, 0}})) << reversed;
    for (const AcGeDoubleArray* bulges :
         {&d.lhxbugs, &d.lbxbugs, &d.cenbugs, &d.rbxbugs, &d.rhxbugs})
      EXPECT_EQ(*bulges, zeros(3));
    EXPECT_EQ(d.arcshow, 0);
  }
}

TEST(RoadTrim, TheModeDecidesWhichArcsStayShown) {
  struct Case {
    int mode;
    Adesk::UInt16 shown;
  };
  for (const Case& c : {Case{1, 0x55}, Case{2, 0xAA}, Case{0, 0}, Case{7, 0}}) {
    auto road = shownRoad();
    ASSERT_EQ(road->M_TrimbyTwoPt(AcGePoint3d(10, 0, 0), AcGePoint3d(40, 0, 0), c.mode), 1);
    EXPECT_EQ(road->data().arcshow, c.shown) << c.mode;
  }
}

TEST(RoadTrim, AFailureAtAnyLineLeavesTheRoadAsItWas) {
  struct Case {
    const char* what;
    AcGePoint3d a, b;
    int shortLine;  // line index made a single point, or -1
  };
  const Case cases[] = {
      {"A and B off the centre line", {12, 1, 0}, {30, 1, 0}, -1},
      {"A on it, B off", {12, 0, 0}, {30, 3, 0}, -1},
      {"a right kerb line of one point", {12, 0, 0}, {30, 0, 0}, 3},
      {"a right red line of one point", {12, 0, 0}, {30, 0, 0}, 4},
  };
  for (const Case& c : cases) {
    auto road = shownRoad();
    if (c.shortLine == 3) road->fields().rbxpts = points({{5, -7, 0}});
    if (c.shortLine == 4) road->fields().rhxpts = points({{5, -10, 0}});
    const D before = road->data();
    EXPECT_EQ(road->M_TrimbyTwoPt(c.a, c.b, 0), 0) << c.what;
    expectSameFields(road->data(), before);
  }
}

TEST(RoadTrim, OneLineIsReplacedByThePieceBetweenThePoints) {
  AcdbPxaxgRoad road;
  // An arc in the middle keeps its bulge in the piece.
  AcGePoint3dArray line = points({{0, 0, 5}, {10, 0, 5}, {20, 0, 5}, {30, 0, 5}});
  AcGeDoubleArray bulges = doubles({0, 1, 0, 0});
  ASSERT_EQ(road.M_TrimPlinebyTwoPt(line, bulges, AcGePoint3d(25, 0, 0), AcGePoint3d(5, 0, 0), 0),
            1);
  EXPECT_EQ(line, points({{5, 0, 0}, {10, 0, 0}, {20, 0, 0}, {25, 0, 0}}));
  ASSERT_EQ(bulges.length(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(bulges[i], i == 1 ? 1 : 0) << i;
  // With snap the points move onto the line; without it they must lie on it.
  AcGePoint3dArray again = points({{0, 0, 5}, {30, 0, 5}});
  AcGeDoubleArray straight = zeros(2);
  EXPECT_EQ(
      road.M_TrimPlinebyTwoPt(again, straight, AcGePoint3d(5, 2, 0), AcGePoint3d(9, -2, 0), 0), 0);
  EXPECT_EQ(
      road.M_TrimPlinebyTwoPt(again, straight, AcGePoint3d(5, 2, 0), AcGePoint3d(9, -2, 0), 1), 1);
  EXPECT_EQ(again, points({{5, 0, 0}, {9, 0, 0}}));
  EXPECT_EQ(road.M_isOnSeg(nullptr, AcGePoint3d(), AcGePoint3d()), 0);
}

}  // namespace
