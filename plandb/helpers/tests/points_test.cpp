/*
 * Checks point and line geometry and the conversions between world, UCS and display coordinates.
 * The first tests are pure: they feed tables of points to a function and compare the result within
 * a small tolerance. The later ones depend on shared state, the system variables that hold the
 * current UCS and view, so they run under a fixture that resets these, and they call setUcs before
 * converting anything. Where a function can fail or do nothing, its output is preset to a
 * recognisable value, so that an unwanted write shows up.
 */
#include "plandb/helpers/points.h"

#include <gtest/gtest.h>
#include <numbers>
#include <vector>

#include "host/ed/sysvars.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The angle runs counterclockwise from the X axis. A direction a hair below that axis, (1,
// -1e-12), has to wrap to just under 2 pi; a small negative result would fail by a whole turn. Two
// points differing only in z have no direction in the plane and give 0.
TEST(Points, AngleIsInZeroToTwoPiAndIgnoresZ) {
  struct Case {
    AcGePoint3d a, b;
    double angle;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{0, 0, 0}, {0, -1, 0}, 3 * kPi / 2},
           {{0, 0, 0}, {1, 1, 100}, kPi / 4},
           {{5, 5, 0}, {4, 5, 0}, kPi},
           {{0, 0, 0}, {1, -1e-12, 0}, 2 * kPi - 1e-12},
           {{2, 2, 0}, {2, 2, 9}, 0},
       }) {
    EXPECT_NEAR(M_Angle(c.a, c.b), c.angle, 1e-12);
    EXPECT_NEAR(M_Angle(c.a.convert2d(), c.b.convert2d()), c.angle, 1e-12);
  }
}

TEST(Points, PolarKeepsTheOriginsHeight) {
  AcGePoint3d p;
  // Going 3 units at 90 degrees from (1, 2) ends at (1, 5). The height 5 is compared exactly,
  // because it is carried over and not computed.
  M_Polar(AcGePoint3d(1, 2, 5), kPi / 2, 3, p);
  EXPECT_NEAR(p.x, 1, 1e-12);
  EXPECT_NEAR(p.y, 5, 1e-12);
  EXPECT_EQ(p.z, 5);
  AcGePoint2d q;
  M_Polar(AcGePoint2d(1, 1), kPi, 2, q);
  EXPECT_NEAR(q.x, -1, 1e-12);
  EXPECT_NEAR(q.y, 1, 1e-12);
}

TEST(Points, IntersectionOfLinesAndSegments) {
  const AcGePoint3d untouched(7, 7, 7);
  struct Case {
    AcGePoint3d a, b, c, d;
    int segments, found;
    AcGePoint3d at;
  };
  // The first two rows use the same points: the lines cross at (2, 0), but the first segment ends
  // at x = 1. With segments set to 1 nothing is found, with 0 the crossing is. The spatial result
  // has z 0 whatever the inputs' heights.
  for (const Case& c : std::initializer_list<Case>{
           {{0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, 1, 0, untouched},
           {{0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, 0, 1, {2, 0, 0}},
           {{0, 0, 3}, {2, 2, 3}, {0, 2, -4}, {2, 0, -4}, 1, 1, {1, 1, 0}},  // heights dropped
           {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, 1, 1, {1, 0, 0}},    // meeting at an end
           {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 0, 0, untouched},    // parallel
           {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0, 0, untouched},    // collinear
       }) {
    // Both results start at 7, so the rows expecting nothing also prove that the output is left as
    // it was. The plane overload is held to the same x and y.
    AcGePoint3d r = untouched;
    EXPECT_EQ(M_Inters(c.a, c.b, c.c, c.d, c.segments, r), c.found);
    EXPECT_TRUE(r.isEqualTo(c.at, AcGeTol(1e-9, 1e-9))) << r.x << ',' << r.y << ',' << r.z;
    AcGePoint2d r2(7, 7);
    EXPECT_EQ(M_Inters(c.a.convert2d(), c.b.convert2d(), c.c.convert2d(), c.d.convert2d(),
                       c.segments, r2),
              c.found);
    EXPECT_NEAR(r2.x, c.at.x, 1e-9);
    EXPECT_NEAR(r2.y, c.at.y, 1e-9);
  }
}

TEST(Points, PiecesJoinAtTheCrossingsOfTheirLines) {
  using Points = std::vector<AcGePoint3d>;
  struct Case {
    const char* name;
    Points pieces;
    int result;
    Points joined;
  };
  // Points are taken in pairs, one pair to a piece, and neighbouring pieces share one joined
  // point. Four points therefore give three: the start, the crossing and the end. In the odd row
  // the fifth point takes the place of (10, 9) as the end.
  for (const Case& c : std::initializer_list<Case>{
           {"no whole piece", {{1, 1, 1}}, 0, {}},
           {"one piece", {{0, 0, 1}, {5, 0, 2}}, 1, {{0, 0, 1}, {5, 0, 2}}},
           // A corner short of its crossing: the lines meet at (10,0), at the later piece's z.
           {"a corner",
            {{0, 0, 1}, {8, 0, 1}, {10, 2, 3}, {10, 9, 4}},
            1,
            {{0, 0, 1}, {10, 0, 3}, {10, 9, 4}}},
           // Parallel pieces keep the earlier piece's end.
           {"parallel",
            {{0, 0, 0}, {4, 0, 5}, {6, 0, 7}, {9, 0, 8}},
            1,
            {{0, 0, 0}, {4, 0, 5}, {9, 0, 8}}},
           // An odd point at the end is the list's last point.
           {"odd count",
            {{0, 0, 0}, {8, 0, 0}, {10, 2, 0}, {10, 9, 0}, {3, 3, 3}},
            1,
            {{0, 0, 0}, {10, 0, 0}, {3, 3, 3}}},
       }) {
    AcGePoint3dArray pieces, joined;
    for (const AcGePoint3d& p : c.pieces) pieces.append(p);
    joined.append(AcGePoint3d(-1, -1, -1));  // appended to, not emptied
    EXPECT_EQ(M_GetExtendPts(pieces, joined), c.result) << c.name;
    // The marker point sits at index 0, hence the extra one in the length and the shift by one
    // below. A wrong length has to stop the test here, since the loop indexes joined.
    ASSERT_EQ(joined.length(), static_cast<int>(c.joined.size()) + 1) << c.name;
    for (size_t i = 0; i < c.joined.size(); ++i)
      EXPECT_TRUE(joined[static_cast<int>(i) + 1].isEqualTo(c.joined[i], AcGeTol(1e-9, 1e-9)))
          << c.name << " point " << i;
  }
}

TEST(Points, PointAtADistanceTowardsAnother) {
  struct Case {
    AcGePoint3d a, b;
    double distance;
    AcGePoint3d at;
  };
  // The distance is measured from a and not limited by b. From (0, 0) to (3, 4) is 5, so a
  // distance of 10 doubles the vector to (6, 8). A negative distance goes away from b: z = 1 - 2 =
  // -1.
  for (const Case& c : std::initializer_list<Case>{
           {{0, 0, 0}, {3, 4, 0}, 10, {6, 8, 0}},
           {{1, 1, 1}, {1, 1, 5}, -2, {1, 1, -1}},
           {{2, 2, 2}, {2, 2, 2}, 5, {2, 2, 2}},  // no direction: the point itself
       }) {
    AcGePoint3d p(9, 9, 9);
    M_GetLinePtbyDist(c.a, c.b, c.distance, p);
    EXPECT_TRUE(p.isEqualTo(c.at, AcGeTol(1e-12, 1e-12))) << p.x << ',' << p.y << ',' << p.z;
  }
}

TEST(Points, SideOfALine) {
  const AcGePoint3d a(0, 0, 0), b(1, 0, 0);
  // The result is positive for a point to the left of the direction from a to b, negative to the
  // right and 0 on the line, with z ignored.
  EXPECT_EQ(M_IsPtRightLine(a, b, {0, 1, 0}), 1);
  EXPECT_EQ(M_IsPtRightLine(a, b, {0, -1, 5}), -1);
  EXPECT_EQ(M_IsPtRightLine(a, b, {3, 0, 0}), 0);
  // The value is not scaled to 1: with b = (2, 0) and the point (1, 3) it is 2 * 3 - 0 * 1 = 6.
  // Callers should test its sign.
  EXPECT_EQ(M_IsPtRightLine(a, {2, 0, 0}, {1, 3, 0}), 6);  // twice the triangle's area
}

TEST(Points, NormalFollowsTheRightHandRule) {
  struct Case {
    AcGePoint3d a, b, c;
    AcGeVector3d n;
  };
  // The third row tells a unit normal from a raw cross product, which would be (25, 0, 0).
  // Collinear or coincident points span no plane and must give the zero vector, not a division by
  // zero length.
  for (const Case& c : std::initializer_list<Case>{
           {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}},
           {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, -1}},
           {{0, 0, 0}, {0, 5, 0}, {0, 5, 5}, {1, 0, 0}},
           {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0}},
           {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}},
       }) {
    const AcGeVector3d n = M_GetNormal(c.a, c.b, c.c);
    EXPECT_NEAR(n.x, c.n.x, 1e-12);
    EXPECT_NEAR(n.y, c.n.y, 1e-12);
    EXPECT_NEAR(n.z, c.n.z, 1e-12);
  }
}

TEST(Points, OgreToWorldTurnsYUpIntoZUp) {
  AcGeMatrix3d m;
  M_Ogre2World(1, m);
  AcGePoint3d p(0, 1, 0);
  p.transformBy(m);
  EXPECT_TRUE(p.isEqualTo({0, 0, 1}, AcGeTol(1e-12, 1e-12)));
  // Code 0 gives the opposite turn. It is applied to the point the first matrix produced, so p has
  // to return to (0, 1, 0).
  M_Ogre2World(0, m);
  p.transformBy(m);
  EXPECT_TRUE(p.isEqualTo({0, 1, 0}, AcGeTol(1e-12, 1e-12)));
}

// Sets the origin and both axis directions of the current UCS. A failed ASSERT leaves only this
// function, not the calling test, which then carries on with a UCS that is partly set.
void setUcs(const ads_point origin, const ads_point xDir, const ads_point yDir) {
  for (auto [name, p] : {std::pair{L"UCSORG", origin}, {L"UCSXDIR", xDir}, {L"UCSYDIR", yDir}}) {
    resbuf rb{};
    rb.restype = RT3DPOINT;
    for (int i = 0; i < 3; ++i) rb.resval.rpoint[i] = p[i];
    ASSERT_EQ(pxaSetSysVarInternal(name, &rb), RTNORM) << name;
  }
}

// Resetting on both sides keeps a test from seeing an earlier UCS and from leaving its own to
// tests outside the fixture.
class RotatedUcs : public ::testing::Test {
 protected:
  void SetUp() override { pxaResetSysVars(); }
  void TearDown() override { pxaResetSysVars(); }
};

TEST_F(RotatedUcs, WorldAndCommandLinePointsConvertBothWays) {
  const ads_point origin = {0, 0, 0}, x = {0, 1, 0}, y = {-1, 0, 0};
  setUcs(origin, x, y);  // turned 90 degrees about Z
  ads_point ucs;
  // The UCS X axis is the world's +Y and its Y axis the world's -X. World (1, 0, 0) thus has no
  // part along UCS X and -1 along UCS Y.
  M_pt_ads(AcGePoint3d(1, 0, 0), ucs);
  EXPECT_NEAR(ucs[0], 0, 1e-12);
  EXPECT_NEAR(ucs[1], -1, 1e-12);
  EXPECT_NEAR(ucs[2], 0, 1e-12);
  AcGePoint3d world;
  M_ads_pt(ucs, world);
  EXPECT_TRUE(world.isEqualTo({1, 0, 0}, AcGeTol(1e-12, 1e-12)));

  // Angles are taken between world points: a UCS direction of 0 is the world's 90 degrees.
  const ads_point a = {0, 0, 0}, b = {5, 0, 0};
  AcGePoint2d wa, wb;
  M_ads_pt(a, wa);
  M_ads_pt(b, wb);
  EXPECT_NEAR(M_Angle(wa, wb), kPi / 2, 1e-12);
  AcGePoint2d p;
  // UCS (5, 0) is world (0, 5), so going 5 along the world angle reaches that point, and
  // converting back gives (5, 0) again.
  M_Polar(wa, M_Angle(wa, wb), 5, p);
  ads_point back;
  M_pt_ads(p, back);
  EXPECT_NEAR(back[0], 5, 1e-12);
  EXPECT_NEAR(back[1], 0, 1e-12);
}

// The UCS taken once gives what each point's own conversion gives, and keeps it after a change.
TEST_F(RotatedUcs, ManyPointsThroughTheUcsTakenOnce) {
  const ads_point origin = {100, 200, 10}, x = {0, 1, 0}, y = {-1, 0, 0};
  setUcs(origin, x, y);
  const UcsToWorld toWorld;
  const ads_point points[] = {{1, 2, 3}, {0, 0, 0}, {-640.5, 480, 0}};
  for (const ads_point& p : points) {
    AcGePoint3d each;
    M_ads_pt(p, each);
    EXPECT_TRUE(toWorld(p).isEqualTo(each, AcGeTol(1e-9, 1e-9))) << p[0];
  }
  const ads_point world = {0, 0, 0}, wx = {1, 0, 0}, wy = {0, 1, 0};
  setUcs(world, wx, wy);
  const ads_point p = {1, 2, 3};
  // Under the first UCS, (1, 2, 3) is the origin (100, 200, 10) plus 1 along world +Y, 2 along
  // world -X and 3 up: (98, 201, 13). Reading the present UCS instead would give (1, 2, 3).
  EXPECT_TRUE(toWorld(p).isEqualTo({98, 201, 13}, AcGeTol(1e-9, 1e-9)));
}

TEST_F(RotatedUcs, AMovedAndTurnedUcs) {
  const ads_point origin = {100, 200, 10}, x = {0, 1, 0}, y = {-1, 0, 0};
  setUcs(origin, x, y);
  struct Case {
    int from, to;
    ads_point in, out;
  };
  // Code 0 is the world and 1 the UCS. Equal codes hand the point through unchanged, even with
  // this UCS set.
  for (const Case& c : std::initializer_list<Case>{
           {1, 0, {1, 2, 3}, {98, 201, 13}},
           {0, 1, {98, 201, 13}, {1, 2, 3}},
           {0, 0, {4, 5, 6}, {4, 5, 6}},
           {1, 1, {4, 5, 6}, {4, 5, 6}},
       }) {
    ads_point r = {0, 0, 0};
    M_Trans(c.in, c.from, c.to, r);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[i], c.out[i], 1e-9) << c.from << c.to << i;
  }
  // The display of a side view, looking along -X; an unknown code leaves the result alone.
  const ads_point side = {1, 0, 0};
  resbuf dir{};
  dir.restype = RT3DPOINT;
  for (int i = 0; i < 3; ++i) dir.resval.rpoint[i] = side[i];
  ASSERT_EQ(pxaSetSysVarInternal(L"VIEWDIR", &dir), RTNORM);
  const ads_point worldPoint = {1, 2, 3};
  ads_point display = {0, 0, 0};
  // Seen from +X, world Y runs to the right, world Z up and world X towards the viewer, so (1, 2,
  // 3) becomes (2, 3, 1). The moved UCS is still set but plays no part.
  M_Trans(worldPoint, 0, 2, display);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(display[i], (ads_point{2, 3, 1})[i], 1e-9) << i;
  ads_point left = {7, 7, 7};
  M_Trans(worldPoint, 0, 9, left);
  EXPECT_EQ(left[0], 7);

  ads_point w, u;
  const ads_point p = {1, 2, 3};
  M_ToWcs(p, w);
  M_ToUcs(w, u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(u[i], p[i], 1e-9);
  ads_point copy;
  M_ads_ads(p, copy);
  EXPECT_EQ(copy[2], 3);
}

}  // namespace
