// The shrub area's values and their side effects, its outlines, its stored mesh and its
// transformation.
#include "plandb/entities/landscape/shrub.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"

namespace {

using namespace areas_test;
using ShrubValues = AreasTest;

TEST_F(ShrubValues, SettersKeepTheirRangesAndTheShadowNeedsTheFill) {
  struct Case {
    int given, stored;
  };
  // The gradient number runs from 0 to 8. Anything outside becomes 8, negative numbers included:
  // -1 is stored as 8 and not as 0.
  for (const Case& c :
       {Case{5, 5}, Case{8, 8}, Case{9, 8}, Case{300, 8}, Case{-1, 8}, Case{0, 0}}) {
    AcdbPxaxgShrub shrub;
    shrub.setGradientnm(c.given);
    int value = -7;
    shrub.gradientnm(value);
    EXPECT_EQ(value, c.stored) << c.given;
  }
  struct Real {
    Acad::ErrorStatus (AcdbPxaxgShrub::*set)(double);
    Acad::ErrorStatus (AcdbPxaxgShrub::*get)(double&) const;
    double given, stored;
  };
  // A pattern scale of zero or less falls back to 1, not to a small floor. The shadow length stops
  // at 0, while the height is stored even when negative.
  const Real reals[] = {
      {&AcdbPxaxgShrub::setPatscale, &AcdbPxaxgShrub::patscale, 0, 1.0},
      {&AcdbPxaxgShrub::setPatscale, &AcdbPxaxgShrub::patscale, -2, 1.0},
      {&AcdbPxaxgShrub::setPatscale, &AcdbPxaxgShrub::patscale, 0.5, 0.5},
      {&AcdbPxaxgShrub::setShdwdist, &AcdbPxaxgShrub::shdwdist, -3, 0},
      {&AcdbPxaxgShrub::setShdwdist, &AcdbPxaxgShrub::shdwdist, 3, 3},
      {&AcdbPxaxgShrub::setHeight, &AcdbPxaxgShrub::height, -4, -4},
  };
  for (const Real& r : reals) {
    AcdbPxaxgShrub shrub;
    (shrub.*r.set)(r.given);
    double value = 99;
    (shrub.*r.get)(value);
    EXPECT_EQ(value, r.stored) << r.given;
  }

  AcdbPxaxgShrub shrub;
  int fill = -1, shadow = -1;
  // These steps share one object and each starts from the flags the step before left, so their
  // order matters.
  shrub.setViewsoildflg(0);  // the shadow goes with the fill
  shrub.viewsoildflg(fill), shrub.viewshadowflg(shadow);
  EXPECT_EQ(fill, 0);
  EXPECT_EQ(shadow, 0);
  shrub.setViewshadowflg(1);  // and brings it back
  shrub.viewsoildflg(fill), shrub.viewshadowflg(shadow);
  EXPECT_EQ(fill, 1);
  EXPECT_EQ(shadow, 1);
  shrub.setViewshadowflg(0);  // the fill stays
  shrub.viewsoildflg(fill), shrub.viewshadowflg(shadow);
  EXPECT_EQ(fill, 1);
  EXPECT_EQ(shadow, 0);

  // An erased material is stored as none.
  AcDbHardPointerId erased = drawing.add(new AcDbPolyline);
  {
    // The block ends the opening for write before the id is used below.
    Opened<AcDbEntity> e(erased, AcDb::kForWrite);
    e->erase();
  }
  shrub.setMaterialId(erased);
  EXPECT_TRUE(shrub.materialId().isNull());
}

TEST_F(ShrubValues, OutlinesAreAddedAndOnlyHolesReplaced) {
  AcdbPxaxgShrub shrub;
  // A last point 0.00005 from the first is dropped; a repeated point is removed.
  AcGePoint2dArray outer = points2d({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0.00005, 0}});
  ASSERT_EQ(shrub.addPline(outer, zeros(6)), 1);
  EXPECT_EQ(shrub.pline(0)->numVerts(), 4u);
  EXPECT_TRUE(shrub.pline(0)->isClosed());
  EXPECT_EQ(shrub.addPline(square(2, 2, 2), zeros(3)), 0);  // unequal lists
  EXPECT_EQ(shrub.addPline(points2d({{1, 1}}), zeros(1)), 0);
  ASSERT_EQ(shrub.addPline(points2d({{2, 2}, {4, 2}}), zeros(2)), 1);  // two points will do
  ASSERT_EQ(shrub.plineCount(), 2);

  // Index 0 is the outer boundary, and the call returns 0 although the lists are valid. The first
  // corner is checked afterwards to show that the outline did not change.
  EXPECT_EQ(shrub.setPline(0, square(-5, -5, 30), zeros(4)), 0);  // never the outer boundary
  EXPECT_EQ(shrub.pline(0)->numVerts(), 4u);
  AcGePoint2d first;
  shrub.pline(0)->getPointAt(0, first);
  EXPECT_EQ(first, AcGePoint2d(0, 0));
  // There are two outlines, so index 2 is past the end. The next call is refused for its three
  // bulges to four points.
  EXPECT_EQ(shrub.setPline(2, square(3, 3, 1), zeros(4)), 0);
  EXPECT_EQ(shrub.setPline(1, square(3, 3, 1), zeros(3)), 0);
  ASSERT_EQ(shrub.setPline(1, square(3, 3, 1), zeros(4)), 1);
  EXPECT_EQ(shrub.pline(1)->numVerts(), 4u);
  EXPECT_TRUE(shrub.pline(1)->isClosed());

  double area = 0, total = 0;
  ASSERT_EQ(shrub.getArea(area), 1);
  // The hole is taken off the outer area: 10 * 10 - 1 * 1 = 99. The cost uses the same net area,
  // 35 * 99 = 3465.
  EXPECT_NEAR(area, 99, 1e-9);
  shrub.setCost(35);
  shrub.totalCost(total);
  EXPECT_NEAR(total, 35 * 99, 1e-6);
}

TEST_F(ShrubValues, TheMeshIsTakenAndGivenOnlyWithAMappingCoordinatePerVertex) {
  AcdbPxaxgShrub shrub;
  const AcGePoint3dArray vertices = points3d({{0, 0, 0}, {1, 0, 1}, {0, 1, 1}});
  AcGeIntArray faces;
  // Only the lengths of the vertex and mapping lists are compared. The indices are not checked
  // here, so 7 is stored although there are three vertices.
  for (int v : {3, 0, 1, 7}) faces.append(v);  // an index past the vertices is kept
  shrub.setMeshData(vertices, points3d({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), faces);
  AcGePoint3dArray outV, outC;
  AcGeIntArray outF;
  shrub.getMeshData(outV, outC, outF);
  EXPECT_EQ(outV, vertices);
  EXPECT_EQ(outC.length(), 3);
  EXPECT_EQ(outF, faces);

  // One mapping coordinate short: nothing changes.
  shrub.setMeshData(points3d({{7, 7, 7}}), AcGePoint3dArray(), AcGeIntArray());
  shrub.getMeshData(outV, outC, outF);
  EXPECT_EQ(outV, vertices);

  // The indices of a face are turned around while its count stays in front: 3 0 1 7 becomes 3 7 1
  // 0.
  shrub.M_Reverse3dFace();
  shrub.getMeshData(outV, outC, outF);
  AcGeIntArray reversed;
  for (int v : {3, 7, 1, 0}) reversed.append(v);
  EXPECT_EQ(outF, reversed);
}

TEST_F(ShrubValues, TransformationMovesOutlinesAndMeshButKeepsTheMeshFlags) {
  AcdbPxaxgShrub shrub;
  shrub.addPline(square(0, 0, 10), zeros(4));
  AcGeIntArray faces;
  for (int v : {3, 0, 1, 2}) faces.append(v);
  // The z values 1, 0 and 1 mark top and base vertices. They must survive each transformation
  // unchanged, or the mesh would lose track of which vertices to raise.
  shrub.setMeshData(points3d({{0, 0, 1}, {10, 0, 0}, {0, 10, 1}}),
                    points3d({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), faces);
  shrub.setElev(1), shrub.setHeight(2), shrub.setShdwdist(3), shrub.setPatscale(0.5);

  // The move of 3 goes into the elevation, 1 + 3 = 4, and not into the z of the mesh vertices.
  ASSERT_EQ(shrub.transformBy(AcGeMatrix3d::translation({0, 0, 3})), Acad::eOk);
  double elev = 0;
  shrub.elev(elev);
  EXPECT_DOUBLE_EQ(elev, 4);
  AcGePoint3dArray v, c;
  AcGeIntArray f;
  shrub.getMeshData(v, c, f);
  EXPECT_EQ(v[0], AcGePoint3d(0, 0, 1));
  EXPECT_EQ(v[1], AcGePoint3d(10, 0, 0));

  // Scaling by 2 takes the pattern scale from 0.5 to 1 and doubles the outlines and the x and y of
  // the mesh. Height, shadow length and elevation keep their values of 2, 3 and 4.
  ASSERT_EQ(shrub.transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d::kOrigin)), Acad::eOk);
  double scale = 0, height = 0, dist = 0;
  shrub.patscale(scale), shrub.height(height), shrub.shdwdist(dist), shrub.elev(elev);
  EXPECT_DOUBLE_EQ(scale, 1.0);
  EXPECT_DOUBLE_EQ(height, 2);
  EXPECT_DOUBLE_EQ(dist, 3);
  EXPECT_DOUBLE_EQ(elev, 4);
  shrub.getMeshData(v, c, f);
  EXPECT_EQ(v[1], AcGePoint3d(20, 0, 0));
  EXPECT_EQ(c[1], AcGePoint3d(1, 0, 0));  // mapping coordinates stay
  AcGePoint2d corner;
  // Corner 2 is the one opposite the origin, so it shows the scaling in both directions: (10, 10)
  // becomes (20, 20).
  shrub.pline(0)->getPointAt(2, corner);
  EXPECT_EQ(corner, AcGePoint2d(20, 20));
}

}  // namespace
