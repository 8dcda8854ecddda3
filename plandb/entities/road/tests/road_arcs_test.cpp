// Junction arcs attached to the ends of the side lines, half arcs completed, and the groups that
// are dropped.
#include <cmath>
#include <map>

#include "plandb/entities/road/tests/road_fixture.h"

namespace {

using namespace roadtest;

// The offset of an arc's middle point at radius 5. The quarter arc from (5, 10) to (0, 15) has its
// centre at (5, 15), so its middle is (5 - k, 15 - k), about (1.46, 11.46).
const double k = 5 / std::sqrt(2.0);

// Offers the groups to a straight road (left red line from (5, 10) to (45, 10), right red line
// at y -10, kerb lines at 7 and -7) and checks the shown bits and the stored entries.
TEST(RoadArcs, GroupsGoToTheLineEndTheyTouch) {
  struct Case {
    const char* what;
    AcGePoint3dArray groups;
    // With 0 a group attaches to the red lines only; the kerb-line cases show that 1 is needed for
    // an end at y 7.
    int flag;
    bool singleRightKerb;
    // Bit p stands for the arc stored in entries 3p to 3p + 2, so 0x40 is arc 6 in entries 18 to
    // 20.
    Adesk::UInt16 shown;
    // Entries not named here are expected at the origin. The point touching the side line comes
    // last in an even arc and first in an odd one, whatever the order in which the group gave it.
    std::map<int, AcGePoint3d> entries;
  };
  // A whole arc is stored with z 0, even when given at z 3. A half arc has z -1 on its first
  // point. Its far point becomes the middle and a mirrored end is added: (0, 15) to (5, 10) grows
  // to (5, 20), (0, 15), (5, 10), all stored with z 1.
  const Case cases[] = {
      {"a group starting on the left red line's first vertex",
       points({{5, 10, 0}, {5 - k, 15 - k, 0}, {0, 15, 0}}),
       0,
       false,
       0x01,
       {{2, {5, 10, 0}}, {1, {5 - k, 15 - k, 0}}, {0, {0, 15, 0}}}},
      {"the same group at the line's last vertex",
       points({{45, 10, 0}, {45 + k, 15 - k, 0}, {50, 15, 0}}),
       0,
       false,
       0x02,
       {{3, {45, 10, 0}}, {4, {45 + k, 15 - k, 0}}, {5, {50, 15, 0}}}},
      {"a group ending on the right red line's first vertex",
       points({{0, -15, 3}, {5 - k, -15 + k, 3}, {5, -10, 3}}),
       0,
       false,
       0x40,
       {{18, {0, -15, 0}}, {19, {5 - k, -15 + k, 0}}, {20, {5, -10, 0}}}},
      {"a group touching both red lines' first vertices goes to position 0 only",
       points({{5, 10, 0}, {-5, 0, 0}, {5, -10, 0}}),
       0,
       false,
       0x01,
       {{2, {5, 10, 0}}, {1, {-5, 0, 0}}, {0, {5, -10, 0}}}},
      {"collinear points", points({{5, 10, 0}, {3, 12, 0}, {1, 14, 0}}), 0, false, 0, {}},
      {"two coincident points", points({{5, 10, 0}, {5, 10, 0}, {0, 15, 0}}), 0, false, 0, {}},
      {"seven points make two groups",
       points({{5, 10, 0},
               {5 - k, 15 - k, 0},
               {0, 15, 0},
               {45, -10, 0},
               {45 + k, -15 + k, 0},
               {50, -15, 0},
               {45, 10, 0}}),
       0,
       false,
       0x81,
       {{2, {5, 10, 0}},
        {1, {5 - k, 15 - k, 0}},
        {0, {0, 15, 0}},
        {21, {45, -10, 0}},
        {22, {45 + k, -15 + k, 0}},
        {23, {50, -15, 0}}}},
      {"two points make none", points({{5, 10, 0}, {0, 15, 0}}), 0, false, 0, {}},
      {"a kerb-line end with flag 0",
       points({{5, 7, 0}, {5 - k, 12 - k, 0}, {0, 12, 0}}),
       0,
       false,
       0,
       {}},
      {"a kerb-line end with flag 1",
       points({{5, 7, 0}, {5 - k, 12 - k, 0}, {0, 12, 0}}),
       1,
       false,
       0x04,
       {{8, {5, 7, 0}}, {7, {5 - k, 12 - k, 0}}, {6, {0, 12, 0}}}},
      {"a right kerb line of one vertex",
       points({{5, 10, 0}, {5 - k, 15 - k, 0}, {0, 15, 0}}),
       0,
       true,
       0,
       {}},
      {"a half arc turning clockwise is completed beyond its far point",
       points({{0, 15, -1}, {5 - k, 15 - k, 0}, {5, 10, 0}}),
       0,
       false,
       0x01,
       {{0, {5, 20, 1}}, {1, {0, 15, 1}}, {2, {5, 10, 1}}}},
      {"a half arc turning counter-clockwise",
       points({{0, -15, -1}, {5 - k, -15 + k, 0}, {5, -10, 0}}),
       0,
       false,
       0x40,
       {{18, {5, -20, 1}}, {19, {0, -15, 1}}, {20, {5, -10, 1}}}},
      {"a collinear half arc", points({{0, 15, -1}, {2.5, 12.5, 0}, {5, 10, 0}}), 0, false, 0, {}},
  };
  for (const Case& c : cases) {
    // A new road for each case, since arcs stay on a road from one call to the next.
    AcdbPxaxgRoad road;
    straightLines(road);
    if (c.singleRightKerb) road.setRbxpts(points({{5, -7, 0}}));
    // Dropped groups are no error: the result is eOk even when nothing was attached, so only the
    // shown bits tell.
    EXPECT_EQ(road.setArcpts(c.groups, c.flag), Acad::eOk);
    EXPECT_EQ(road.data().arcshow, c.shown) << c.what;
    for (int p = 0; p < 8; ++p) EXPECT_EQ(road.M_GetArcShow(p), (c.shown >> p) & 1) << c.what;
    // All 24 entries are compared, so a group written to a wrong position fails as well as a
    // missing one.
    for (int i = 0; i < 24; ++i) {
      const auto want = c.entries.find(i);
      const AcGePoint3d expected = want != c.entries.end() ? want->second : AcGePoint3d::kOrigin;
      EXPECT_TRUE(
          road.data().arcpts[static_cast<size_t>(i)].isEqualTo(expected, AcGeTol(1e-9, 1e-9)))
          << c.what << ": entry " << i;
    }
  }
}

TEST(RoadArcs, ANewArcAtAnEndReplacesTheOldAndArcsElsewhereStay) {
  AcdbPxaxgRoad road;
  straightLines(road);
  road.setArcpts(points({{5, 10, 0}, {5 - k, 15 - k, 0}, {0, 15, 0}}), 0);
  road.setArcpts(points({{5, 7, 0}, {5 - k, 12 - k, 0}, {0, 12, 0}}), 1);
  // Touches the same line end as the first group but curves the other way, so it must overwrite
  // entries 0 to 2 and leave the kerb arc in 6 to 8.
  road.setArcpts(points({{5, 10, 0}, {5 + k, 15 - k, 0}, {10, 15, 0}}), 0);
  EXPECT_EQ(road.data().arcshow, 0x05);
  // Entry 0 holds the far end of arc 0, the point that differs between the old arc and the new.
  EXPECT_EQ(road.data().arcpts[0], AcGePoint3d(10, 15, 0));
  EXPECT_EQ(road.data().arcpts[6], AcGePoint3d(0, 12, 0));
  road.M_SetArcShow(0, 0);
  road.M_SetArcShow(7, 1);
  // Clearing bit 0 takes 0x05 to 0x04, and setting bit 7 gives 0x84; bit 2 is left as it was.
  EXPECT_EQ(road.data().arcshow, 0x84);
}

}  // namespace
