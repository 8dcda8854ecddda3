#include "plandb/helpers/points.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Points, AngleIsInZeroToTwoPiAndIgnoresZ) {
  struct Case { AcGePoint3d a, b; double angle; };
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
  struct Case { AcGePoint3d a, b, c, d; int segments, found; AcGePoint3d at; };
  for (const Case& c : std::initializer_list<Case>{
         {{0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, 1, 0, untouched},
         {{0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, 0, 1, {2, 0, 0}},
         {{0, 0, 3}, {2, 2, 3}, {0, 2, -4}, {2, 0, -4}, 1, 1, {1, 1, 0}},  // heights dropped
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, 1, 1, {1, 0, 0}},     // meeting at an end
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 0, 0, untouched},     // parallel
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0, 0, untouched},     // collinear
       }) {
    AcGePoint3d r = untouched;
    EXPECT_EQ(M_Inters(c.a, c.b, c.c, c.d, c.segments, r), c.found);
    EXPECT_TRUE(r.isEqualTo(c.at, AcGeTol(1e-9, 1e-9))) << r.x << ',' << r.y << ',' << r.z;
    AcGePoint2d r2(7, 7);
    EXPECT_EQ(M_Inters(c.a.convert2d(), c.b.convert2d(), c.c.convert2d(), c.d.convert2d(),
                       c.segments, r2), c.found);
    EXPECT_NEAR(r2.x, c.at.x, 1e-9);
    EXPECT_NEAR(r2.y, c.at.y, 1e-9);
  }
}

TEST(Points, SideOfALine) {
  const AcGePoint3d a(0, 0, 0), b(1, 0, 0);
  EXPECT_EQ(M_IsPtRightLine(a, b, {0, 1, 0}), 1);
  EXPECT_EQ(M_IsPtRightLine(a, b, {0, -1, 5}), -1);
  EXPECT_EQ(M_IsPtRightLine(a, b, {3, 0, 0}), 0);
  EXPECT_EQ(M_IsPtRightLine(a, {2, 0, 0}, {1, 3, 0}), 6);  // twice the triangle's area
}

TEST(Points, NormalFollowsTheRightHandRule) {
  struct Case { AcGePoint3d a, b, c; AcGeVector3d n; };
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
  M_Ogre2World(0, m);
  p.transformBy(m);
  EXPECT_TRUE(p.isEqualTo({0, 1, 0}, AcGeTol(1e-12, 1e-12)));
}

}  // namespace
