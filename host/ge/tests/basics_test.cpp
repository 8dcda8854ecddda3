/*
 * Checks vectors, 3D and 2D matrices, planes, arrays and bounding boxes through small cases with
 * results that can be worked out by hand. Several cases use coordinates in the millions, where
 * rounding is coarser, so their tolerances are wider or the comparison shows that the tolerance is
 * absolute. Each test builds its own values, so the tests can run in any order.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "host/ge/boundblock3d.h"
#include "host/ge/gearrays.h"
#include "host/ge/matrix2d.h"
#include "host/ge/matrix3d.h"
#include "host/ge/plane.h"
#include "host/ge/tests/ge_checks.h"

namespace {

using ge_checks::expectNear;

TEST(GeVector, AnglesAndDirectionTests) {
  struct Case {
    AcGeVector3d a, b;
    double angle;
    bool parallel, perpendicular, codirectional;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{1, 0, 0}, {0, 2, 0}, M_PI / 2, false, true, false},
           {{1, 0, 0}, {-3, 0, 0}, M_PI, true, false, false},
           {{2, 2, 0}, {1, 1, 0}, 0, true, false, true},
           {{1, 0, 0}, {1, 1, 0}, M_PI / 4, false, false, false},
           {{1, 0, 0}, {0, 0, 0}, M_PI / 2, false, false, false},  // atan2(0, 0) is 0: zero vector
       }) {
    // The zero vector has no direction, so its row checks only the three predicates, all of which
    // must be false.
    if (!c.b.isZeroLength()) { EXPECT_NEAR(c.a.angleTo(c.b), c.angle, 1e-12); }
    EXPECT_EQ(c.a.isParallelTo(c.b), c.parallel);
    EXPECT_EQ(c.a.isPerpendicularTo(c.b), c.perpendicular);
    EXPECT_EQ(c.a.isCodirectionalTo(c.b), c.codirectional);
  }
}

TEST(GeVector, SignedAngleAboutReferenceRunsCounterClockwise) {
  AcGeVector3d x = AcGeVector3d::kXAxis;
  EXPECT_NEAR(x.angleTo({0, 1, 0}, AcGeVector3d::kZAxis), M_PI / 2, 1e-12);
  EXPECT_NEAR(x.angleTo({0, -1, 0}, AcGeVector3d::kZAxis), 3 * M_PI / 2, 1e-12);
  // Turning the reference axis over reverses the sense of rotation, so 270 degrees becomes 90.
  EXPECT_NEAR(x.angleTo({0, -1, 0}, -AcGeVector3d::kZAxis), M_PI / 2, 1e-12);
  EXPECT_NEAR(AcGeVector2d(0, -1).angle(), 3 * M_PI / 2, 1e-12);
  EXPECT_NEAR(AcGeVector2d(-1, 0).angle(), M_PI, 1e-12);
}

// Under this rule a normal close to world Z takes world Y x normal as its axis, and any other
// takes world Z x normal. Hence (0, 0, -1) gives -X, and (1, 0, 0) gives +Y.
TEST(GeVector, PerpVectorFollowsTheArbitraryAxisRule) {
  struct Case {
    AcGeVector3d normal, axis;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{0, 0, 1}, {1, 0, 0}},
           {{0, 0, -1}, {-1, 0, 0}},
           {{1, 0, 0}, {0, 1, 0}},
           {{0, 1, 0}, {-1, 0, 0}},
       }) {
    AcGeVector3d p = c.normal.perpVector();
    EXPECT_TRUE(p.isEqualTo(c.axis)) << p.x << "," << p.y << "," << p.z;
  }
}

TEST(GeVector, NormalOfZeroVectorStaysZeroAndToleranceApplies) {
  EXPECT_TRUE(AcGeVector3d().normal().isZeroLength());
  EXPECT_TRUE(AcGeVector3d(0, 0, 5e-11).isZeroLength());
  // The length 5e-11 lies between the two tolerances given, so this passes only if vectors are
  // judged by the second one.
  EXPECT_FALSE(AcGeVector3d(0, 0, 5e-11).isZeroLength(AcGeTol(1e-10, 1e-12)));
  EXPECT_TRUE(AcGePoint3d(1, 1, 1).isEqualTo(AcGePoint3d(1, 1, 1 + 5e-11)));
  EXPECT_FALSE(AcGePoint3d(1, 1, 1).isEqualTo(AcGePoint3d(1, 1, 1 + 5e-10)));
}

// About c = (10, 20, 0), scaling by 3 takes the offset (1, 1, 1) to (3, 3, 3), hence (13, 23, 3).
// Mirroring in the plane x = 10 takes x = 12 to 8. Mirrors still count as uniformly scaled and
// orthogonal, with a scale of +1.
TEST(GeMatrix3d, RotationScalingAndMirroringMovePointsAsExpected) {
  struct Case {
    AcGeMatrix3d m;
    AcGePoint3d in, out;
    bool uniScaledOrtho;
    double scale;
  };
  AcGePoint3d c(10, 20, 0);
  for (const Case& k : std::initializer_list<Case>{
           {AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, c),
            {11, 20, 5},
            {10, 21, 5},
            true,
            1},
           {AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kXAxis), {0, 1, 0}, {0, 0, 1}, true, 1},
           {AcGeMatrix3d::rotation(-M_PI / 2, AcGeVector3d::kXAxis), {0, 0, 1}, {0, 1, 0}, true, 1},
           {AcGeMatrix3d::scaling(3, c), {11, 21, 1}, {13, 23, 3}, true, 3},
           {AcGeMatrix3d::mirroring(AcGePlane(c, AcGeVector3d::kXAxis)),
            {12, 5, 7},
            {8, 5, 7},
            true,
            1},
           {AcGeMatrix3d::mirroring(c), {11, 22, 3}, {9, 18, -3}, true, 1},
           {AcGeMatrix3d::translation({1, 2, 3}), {1, 1, 1}, {2, 3, 4}, true, 1},
       }) {
    expectNear(AcGePoint3d(k.in).transformBy(k.m), k.out);
    EXPECT_EQ(k.m.isUniScaledOrtho(), k.uniScaledOrtho);
    EXPECT_NEAR(k.m.scale(), k.scale, 1e-12);
  }
}

TEST(GeMatrix3d, VectorsIgnoreTranslation) {
  // The right-hand factor applies first. Only the scaling by 2 may reach a vector, while the
  // offset of 5 must drop out.
  AcGeMatrix3d m = AcGeMatrix3d::translation({5, 5, 5}) * AcGeMatrix3d::scaling(2);
  EXPECT_TRUE(AcGeVector3d(1, 0, 0).transformBy(m).isEqualTo({2, 0, 0}));
}

TEST(GeMatrix3d, InverseUndoesAndDeterminantMatches) {
  AcGeMatrix3d m = AcGeMatrix3d::translation({500000, 3500000, 12}) *
                   AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3)) * AcGeMatrix3d::scaling(2.5);
  // Rotation and translation leave volume unchanged, so the determinant is the cube of the scale,
  // 15.625.
  EXPECT_NEAR(m.det(), 2.5 * 2.5 * 2.5, 1e-9);
  EXPECT_TRUE((m * m.inverse()).isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol(1e-9, 1e-9)));
  AcGePoint3d p(500123.25, 3500456.5, 7);
  expectNear(AcGePoint3d(p).transformBy(m).transformBy(m.inverse()), p, 1e-8);

  AcGeMatrix3d flat = AcGeMatrix3d::scaling(1);
  // Zeroing the Z scale collapses space onto a plane, which cannot be undone; inverse must report
  // this by returning false, and the determinant must be exactly 0.
  flat.entry[2][2] = 0;
  AcGeMatrix3d out;
  EXPECT_FALSE(flat.inverse(out));
  EXPECT_TRUE(flat.isSingular());
  EXPECT_EQ(flat.det(), 0);
}

// The target frame is turned a quarter about Z. Mapping the origin and one unit step along each
// axis fixes the whole affine matrix, so these four points are enough.
TEST(GeMatrix3d, AlignCoordSysMapsOriginAndAxes) {
  AcGePoint3d from(1, 2, 3), to(100, 200, 0);
  AcGeVector3d x(0, 1, 0), y(-1, 0, 0), z(0, 0, 1);
  AcGeMatrix3d m = AcGeMatrix3d::alignCoordSys(from, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                               AcGeVector3d::kZAxis, to, x, y, z);
  expectNear(AcGePoint3d(from).transformBy(m), to);
  expectNear(AcGePoint3d(2, 2, 3).transformBy(m), to + x);
  expectNear(AcGePoint3d(1, 3, 3).transformBy(m), to + y);
  expectNear(AcGePoint3d(1, 2, 4).transformBy(m), to + z);

  AcGePoint3d o;
  AcGeVector3d ax, ay, az;
  AcGeMatrix3d().setCoordSystem(to, x, y, z).getCoordSystem(o, ax, ay, az);
  expectNear(o, to);
  EXPECT_TRUE(ax.isEqualTo(x) && ay.isEqualTo(y) && az.isEqualTo(z));
}

TEST(GeMatrix3d, WorldToPlaneFlattensOntoThePlaneAxes) {
  AcGeVector3d n(0, -1, 0);
  AcGeMatrix3d w2p = AcGeMatrix3d::worldToPlane(n);
  AcGePoint3d p = AcGePoint3d(3, -4, 5).transformBy(w2p);
  EXPECT_NEAR(p.z, 4, 1e-12);  // height along the normal
  // The round trip holds whichever axes are chosen within the plane, so the test does not depend
  // on that choice.
  expectNear(AcGePoint3d(p).transformBy(AcGeMatrix3d::planeToWorld(n)), {3, -4, 5});
}

TEST(GeMatrix2d, AlignRotationInverseAndOrthoTests) {
  AcGeMatrix2d r = AcGeMatrix2d::rotation(M_PI / 2, {1, 1});
  AcGePoint2d p = AcGePoint2d(2, 1).transformBy(r);
  EXPECT_NEAR(p.x, 1, 1e-12);
  EXPECT_NEAR(p.y, 2, 1e-12);
  EXPECT_TRUE(r.isUniScaledOrtho());

  // X maps to (0, 2) and Y to (-2, 0), so (1, 1) lands on (10 - 2, 10 + 2) = (8, 12). Both axes
  // have length 2, which gives determinant 4 and scale 2.
  AcGeMatrix2d a = AcGeMatrix2d::alignCoordSys({0, 0}, {1, 0}, {0, 1}, {10, 10}, {0, 2}, {-2, 0});
  AcGePoint2d q = AcGePoint2d(1, 1).transformBy(a);
  EXPECT_NEAR(q.x, 8, 1e-12);
  EXPECT_NEAR(q.y, 12, 1e-12);
  EXPECT_NEAR(a.det(), 4, 1e-12);
  EXPECT_NEAR(a.scale(), 2, 1e-12);
  EXPECT_TRUE((a * a.inverse()).isEqualTo(AcGeMatrix2d::kIdentity));

  AcGeMatrix2d shear;
  // The columns become (1, 0) and (1, 1), which are no longer perpendicular.
  shear.entry[0][1] = 1;
  EXPECT_FALSE(shear.isScaledOrtho());
}

TEST(GePlane, ProjectionDistanceAndIntersection) {
  // The normal is given with length 2, yet the distance from z = 8 must be 3 and not 6, so it has
  // to be normalised.
  AcGePlane plane(AcGePoint3d(0, 0, 5), AcGeVector3d(0, 0, 2));
  EXPECT_NEAR(plane.signedDistanceTo({1, 1, 8}), 3, 1e-12);
  expectNear(AcGePoint3d(1, 2, 8).orthoProject(plane), {1, 2, 5});
  AcGePoint3d hit;
  // This projects along a given direction, not at right angles: (1, 0, 1) from the origin reaches
  // z = 5 at (5, 0, 5). A direction parallel to the plane never reaches it and gives false.
  ASSERT_TRUE(plane.project({0, 0, 0}, {1, 0, 1}, hit));
  expectNear(hit, {5, 0, 5});
  EXPECT_FALSE(plane.project({0, 0, 0}, {1, 0, 0}, hit));

  AcGePlane other(AcGePoint3d(3, 0, 0), AcGeVector3d::kXAxis);
  AcGePoint3d lp;
  AcGeVector3d ld;
  ASSERT_TRUE(plane.intersectWith(other, lp, ld));
  EXPECT_TRUE(plane.isOn(lp) && other.isOn(lp));
  // The planes z = 5 and x = 3 meet in a line along Y; either sense of its direction is accepted.
  EXPECT_TRUE(ld.isParallelTo(AcGeVector3d::kYAxis));

  // The middle point acts as the corner: the normal is (first - middle) x (third - middle), here X
  // x Y = Z.
  AcGePlane three(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
  EXPECT_TRUE(three.normal().isEqualTo(AcGeVector3d::kZAxis));
  AcGePoint3d m(3, 4, 7);
  expectNear(AcGePoint3d(m).mirror(three), {3, 4, -7});
}

TEST(GeArray, HostArrayOperations) {
  AcGeIntArray a{1, 2, 3};
  // append returns the index of the new element, not the new length.
  EXPECT_EQ(a.append(4), 3);
  a.insertAt(0, 0).removeAt(2);  // 0 1 3 4
  EXPECT_EQ(a.length(), 4);
  EXPECT_EQ(a.find(3), 2);
  EXPECT_EQ(a.find(9), -1);
  int at = -1;
  // The search starts at index 2, past the 1 at index 1, so it fails and leaves the index argument
  // alone.
  EXPECT_FALSE(a.find(1, at, 2));
  EXPECT_EQ(at, -1);
  a.reverse();  // 4 3 1 0
  EXPECT_EQ(a.first(), 4);
  EXPECT_EQ(a.last(), 0);
  a.removeLast();
  a.setLogicalLength(5);  // 4 3 1 0 0
  EXPECT_EQ(a[4], 0);
  a.setAll(7);
  EXPECT_TRUE(a.contains(7) && !a.contains(4));
  a.setLogicalLength(0);
  EXPECT_TRUE(a.isEmpty());
}

TEST(GeArray, PointFindUsesTheGlobalTolerance) {
  AcGePoint3dArray pts;
  pts.append({1, 2, 3});
  pts.append({500000, 3500000, 0});
  EXPECT_EQ(pts.find(AcGePoint3d(500000, 3500000, 1e-11)), 1);
  // The tolerance does not grow with the coordinates: a difference of 1e-6 is too much even beside
  // values in the millions.
  EXPECT_EQ(pts.find(AcGePoint3d(500000, 3500000, 1e-6)), -1);
}

TEST(GeBoundBlock3d, ExtendsAndTestsDisjoint) {
  AcGeBoundBlock3d box;
  EXPECT_TRUE(box.isEmpty());
  box.extend({3, 1, 0}).extend({-1, 4, 2});
  expectNear(box.minPoint(), {-1, 1, 0});
  expectNear(box.maxPoint(), {3, 4, 2});
  EXPECT_TRUE(box.contains({0, 2, 1}));
  EXPECT_FALSE(box.contains({0, 5, 1}));
  EXPECT_TRUE(box.isDisjoint(AcGeBoundBlock3d({4, 0, 0}, {5, 5, 5})));
  // Boxes that share just the corner (3, 4, 2) count as touching, not disjoint.
  EXPECT_FALSE(box.isDisjoint(AcGeBoundBlock3d({3, 4, 2}, {5, 5, 5})));
  box.transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis));
  // The quarter turn takes (x, y) to (-y, x), so y from 1 to 4 becomes x from -4 to -1, and x from
  // -1 to 3 becomes y. The new minimum combines different corners of the old box.
  expectNear(box.minPoint(), {-4, -1, 0});
}

}  // namespace
