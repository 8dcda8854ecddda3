// The tree's values: defaults and floors, the switches' side effects, the crown outline and face
// models (and the lists its record cannot hold), outline polylines from curves, grips, transforms,
// elevation, extents and the picture fitted to the crown.
#include "host/db/circularcurve.h"
#include "host/db/extents.h"
#include "host/db/line.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/entities/landscape/tree.h"

namespace {

using namespace areas_test;
using TreeValues = AreasTest;

// A tree at (10, 20, 2) of radius 3 and height 6 with a crown outline of two points and a main
// and a secondary face model of one triangle each.
std::unique_ptr<AcdbPxaxgTree> modelledTree() {
  auto tree = std::make_unique<AcdbPxaxgTree>();
  tree->setBasePoint({10, 20, 2});
  tree->setTreeRad(3), tree->setHeight(6);
  // Two points with bulges of 1 close into a circle of radius 2 about (10, 20), kept smaller than
  // the tree's radius of 3 so that tests can tell the outline from the plain crown circle.
  tree->setPline(points2d({{8, 20}, {12, 20}}), doubles({1, 1}));
  tree->setMeshData1(points3d({{10, 20, 2}, {11, 20, 2}, {10, 21, 8}}),
                     points3d({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), ints({3, 0, 1, 2}));
  tree->setMeshData2(points3d({{9, 20, 3}, {10, 19, 3}, {10, 20, 7}}),
                     points3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), ints({3, 0, 1, 2}));
  return tree;
}

struct TreeModel {
  AcGePoint3dArray vertices, coords;
  AcGeIntArray faces;
};
TreeModel mainModel(const AcdbPxaxgTree& tree) {
  TreeModel m;
  tree.getMeshData1(m.vertices, m.coords, m.faces);
  return m;
}
TreeModel secondaryModel(const AcdbPxaxgTree& tree) {
  TreeModel m;
  tree.getMeshData2(m.vertices, m.coords, m.faces);
  return m;
}

AcGePoint3d baseOf(const AcdbPxaxgTree& tree) {
  AcGePoint3d p;
  tree.basePoint(p);
  return p;
}

TEST_F(TreeValues, DefaultsFloorsAndSideEffects) {
  AcdbPxaxgTree tree;
  int gradient = 0, flag = 0;
  unsigned char billboards = 0;
  tree.gradientnm(gradient), tree.billbdnum(billboards);
  EXPECT_EQ(gradient, 3);
  EXPECT_EQ(billboards, 2);
  for (auto get : {&AcdbPxaxgTree::showsoildflg, &AcdbPxaxgTree::showlineflg,
                   &AcdbPxaxgTree::showShadowFlg, &AcdbPxaxgTree::viewimageflg}) {
    (tree.*get)(flag);
    EXPECT_EQ(flag, 1);
  }

  struct Case {
    Acad::ErrorStatus (AcdbPxaxgTree::*set)(double);
    Acad::ErrorStatus (AcdbPxaxgTree::*get)(double&) const;
    double given, stored;
  };
  // The radius and the height are held at 0.0001 or more, the cost and the shadow's length at 0 or
  // more, and the angle is stored as given, even when negative. A value below its floor is raised
  // and not refused, so each call returns eOk.
  const Case cases[] = {
      {&AcdbPxaxgTree::setTreeRad, &AcdbPxaxgTree::treeRad, 0, 0.0001},
      {&AcdbPxaxgTree::setHeight, &AcdbPxaxgTree::height, -5, 0.0001},
      {&AcdbPxaxgTree::setCost, &AcdbPxaxgTree::cost, -1, 0},
      {&AcdbPxaxgTree::setShdwdist, &AcdbPxaxgTree::shdwdist, -1, 0},
      {&AcdbPxaxgTree::setShdwdist, &AcdbPxaxgTree::shdwdist, 1.5, 1.5},
      {&AcdbPxaxgTree::setShdwang, &AcdbPxaxgTree::shdwang, -2, -2},
  };
  for (const Case& c : cases) {
    double value = 99;
    EXPECT_EQ((tree.*c.set)(c.given), Acad::eOk);
    (tree.*c.get)(value);
    EXPECT_EQ(value, c.stored) << c.given;
  }
  tree.setGradientnm(259);
  tree.gradientnm(gradient);
  EXPECT_EQ(gradient, 3);

  // No fill takes the shadow off; a shadow puts the fill back on.
  tree.setShowsoildflg(0);
  tree.showShadowFlg(flag);
  EXPECT_EQ(flag, 0);
  tree.setShowShadowFlg(1);
  tree.showsoildflg(flag);
  EXPECT_EQ(flag, 1);
}

TEST_F(TreeValues, CrownFromTwoOutlinePointsOrElseTheCircle) {
  struct Case {
    const char* what;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    unsigned int crownVertices;
    AcGePoint2d first;
  };
  // A first point of (7, 20) means the circle was used: centre x 10 less radius 3. Lists of
  // unequal length are stored as no outline at all, though setPline returns eOk. A single point is
  // stored and returned, but the crown needs two and takes the circle too.
  const Case cases[] = {
      {"three points, two bulges", points2d({{0, 0}, {1, 0}, {1, 1}}), doubles({0, 0}), 2, {7, 20}},
      {"one point", points2d({{0, 0}}), doubles({0}), 2, {7, 20}},
      {"two points", points2d({{0, 0}, {4, 0}}), doubles({1, 1}), 2, {0, 0}},
      {"a square", square(0, 0, 4), zeros(4), 4, {0, 0}},
  };
  for (const Case& c : cases) {
    AcdbPxaxgTree tree;
    tree.setBasePoint({10, 20, 5});
    tree.setTreeRad(3);
    ASSERT_EQ(tree.setPline(c.points, c.bulges), Acad::eOk) << c.what;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    tree.getPline(points, bulges);
    EXPECT_EQ(points.length(), c.points.length() == c.bulges.length() ? c.points.length() : 0)
        << c.what;
    const auto crown = tree.M_GetPline();
    EXPECT_TRUE(crown->isClosed()) << c.what;
    // The crown is a plan figure at elevation 0, although the base point is at z = 5.
    EXPECT_EQ(crown->elevation(), 0) << c.what;
    ASSERT_EQ(crown->numVerts(), c.crownVertices) << c.what;
    AcGePoint2d first;
    double bulge = 0;
    crown->getPointAt(0, first);
    EXPECT_EQ(first, c.first) << c.what;
    if (c.first == AcGePoint2d(7, 20)) {  // the circle: two clockwise half circles
      crown->getBulgeAt(0, bulge);
      // A bulge is the tangent of a quarter of the arc's angle, so a half circle has tan 45° = 1;
      // the minus sign makes it run clockwise.
      EXPECT_DOUBLE_EQ(bulge, -1) << c.what;
    }
  }
}

// A list the record's 16-bit counts and entries cannot hold is refused, nothing changed.
TEST_F(TreeValues, ListsTheRecordCannotHoldAreRefused) {
  auto many = [](int n) {
    AcGePoint3dArray out;
    for (int i = 0; i < n; ++i) out.append(AcGePoint3d(i, 0, 0));
    return out;
  };
  // One entry more than a signed 16-bit count can hold, 32767. The entries themselves are zeros
  // and fit, so the length alone causes the refusal.
  AcGeIntArray longFaces;
  for (int i = 0; i < 32768; ++i) longFaces.append(0);
  struct Case {
    const char* what;
    AcGePoint3dArray vertices, coords;
    AcGeIntArray faces;
    Acad::ErrorStatus status;
  };
  const Case cases[] = {
      {"32767 vertices fit", many(32767), many(32767), ints({3, 0, 1, 2}), Acad::eOk},
      {"32768 vertices", many(32768), many(32768), ints({3, 0, 1, 2}), Acad::eInvalidInput},
      {"32768 face-list entries", many(3), many(3), longFaces, Acad::eInvalidInput},
      {"an entry past 16 bits", many(3), many(3), ints({3, 0, 1, 40000}), Acad::eInvalidInput},
      {"an entry below 16 bits", many(3), many(3), ints({-40000, 0, 1, 2}), Acad::eInvalidInput},
      {"fewer mapping coordinates", many(3), many(2), ints({3, 0, 1, 2}), Acad::eInvalidInput},
  };
  for (const Case& c : cases) {
    for (bool secondary : {false, true}) {
      auto tree = modelledTree();
      const Acad::ErrorStatus status = secondary
                                           ? tree->setMeshData2(c.vertices, c.coords, c.faces)
                                           : tree->setMeshData1(c.vertices, c.coords, c.faces);
      EXPECT_EQ(status, c.status) << c.what;
      const TreeModel m = secondary ? secondaryModel(*tree) : mainModel(*tree);
      // After a refusal the fixture's own triangle must still be there, with its 3 vertices and 4
      // face-list entries, in whichever model was addressed.
      EXPECT_EQ(m.vertices.length(), c.status == Acad::eOk ? c.vertices.length() : 3) << c.what;
      EXPECT_EQ(m.faces.length(), c.status == Acad::eOk ? c.faces.length() : 4) << c.what;
    }
  }
  // Extra mapping coordinates are left out: one per vertex is kept.
  auto tree = modelledTree();
  ASSERT_EQ(tree->setMeshData1(many(3), many(5), ints({3, 0, 1, 2})), Acad::eOk);
  EXPECT_EQ(mainModel(*tree).coords.length(), 3);

  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  for (int i = 0; i < 32768; ++i) points.append(AcGePoint2d(i, 0)), bulges.append(0);
  EXPECT_EQ(tree->setPline(points, bulges), Acad::eInvalidInput);
  // The same arrays that held the refused 32768 points are passed in, so the getter has to replace
  // their contents. Two points come back, the outline from before.
  tree->getPline(points, bulges);
  EXPECT_EQ(points.length(), 2);
}

TEST_F(TreeValues, OutlinePolylinesFromCurves) {
  AcdbPxaxgTree tree;
  auto closed = std::make_unique<AcDbPolyline>();
  for (unsigned int i = 0; i < 4; ++i)
    closed->addVertexAt(i, square(0, 0, 4)[static_cast<int>(i)], 0, -1, -1);
  closed->setClosed(true);
  AcDbLine line({0, 0, 0}, {5, 0, 0});
  AcDbArc arc({0, 0, 0}, 2, 0, M_PI / 2);
  AcDbVoidPtrArray curves;
  // The curves stay the test's own: one belongs to a unique_ptr and two are on the stack, so the
  // tree must neither delete them nor keep them.
  curves.append(closed.get()), curves.append(&line), curves.append(&arc);
  tree.setXTPlines(curves);
  ASSERT_EQ(tree.plineCount(), 3);
  EXPECT_FALSE(tree.pline(0)->isClosed());
  // A closed source becomes an open polyline that repeats its first point, so the square's four
  // corners turn into five vertices ending at (0, 0).
  EXPECT_EQ(tree.pline(0)->numVerts(), 5u);
  AcGePoint2d last;
  tree.pline(0)->getPointAt(4, last);
  EXPECT_EQ(last, AcGePoint2d(0, 0));
  for (int i : {1, 2}) {
    double width = 1;
    tree.pline(i)->getConstantWidth(width);
    EXPECT_EQ(width, 0) << i;
  }
  tree.M_RemoveXtPlines();
  EXPECT_EQ(tree.plineCount(), 0);
}

TEST_F(TreeValues, GripMovesEverythingButTheMappingCoordinates) {
  auto tree = modelledTree();
  AcDbLine line({0, 0, 0}, {5, 0, 0});
  AcDbVoidPtrArray curves;
  curves.append(&line);
  tree->setXTPlines(curves);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  tree->getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 1);
  EXPECT_EQ(grips[0], AcGePoint3d(10, 20, 2));

  AcDbIntArray two;
  two.append(0), two.append(0);
  tree->moveGripPointsAt(two, {10, 0, 2});  // not one index: nothing moves
  EXPECT_EQ(baseOf(*tree), AcGePoint3d(10, 20, 2));
  AcDbIntArray one;
  one.append(0);
  tree->moveGripPointsAt(one, {10, 0, 2});
  // The offset (10, 0, 2) is added in full to the base point and to both models, so the vertex
  // (10, 21, 8) goes to (20, 21, 10). The outline is flat and takes the x and y of the offset.
  EXPECT_EQ(baseOf(*tree), AcGePoint3d(20, 20, 4));
  EXPECT_EQ(mainModel(*tree).vertices[2], AcGePoint3d(20, 21, 10));
  EXPECT_EQ(secondaryModel(*tree).vertices[0], AcGePoint3d(19, 20, 5));
  EXPECT_EQ(mainModel(*tree).coords[1], AcGePoint3d(1, 0, 0));
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  tree->getPline(points, bulges);
  EXPECT_EQ(points[0], AcGePoint2d(18, 20));
  AcGePoint2d start;
  tree->pline(0)->getPointAt(0, start);
  EXPECT_EQ(start, AcGePoint2d(10, 0));
}

TEST_F(TreeValues, ScaleElevationAndModelScale) {
  auto tree = modelledTree();
  tree->setShdwdist(1.5);
  tree->transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d(10, 20, 0)));
  double value = 0;
  tree->height(value);
  EXPECT_DOUBLE_EQ(value, 12);
  tree->treeRad(value);
  EXPECT_DOUBLE_EQ(value, 6);
  tree->shdwdist(value);
  // The shadow's length is a multiple of the height, so it stays 1.5 while the height doubles;
  // scaling it too would lengthen the shadow fourfold.
  EXPECT_DOUBLE_EQ(value, 1.5);
  EXPECT_EQ(baseOf(*tree), AcGePoint3d(10, 20, 4));
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  tree->getPline(points, bulges);
  // The scaling is about (10, 20, 0), so only distances from there double: the outline's x goes
  // from 12 to 10 + 2 × 2 = 14, and the base point's z from 2 to 4.
  EXPECT_EQ(points[1], AcGePoint2d(14, 20));
  EXPECT_EQ(mainModel(*tree).vertices[1], AcGePoint3d(12, 20, 4));

  // Up from elevation 4 to 7: the base point and every vertex rise by 3, the outline stays.
  tree->setElev(7);
  tree->elev(value);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(mainModel(*tree).vertices[1], AcGePoint3d(12, 20, 7));
  // The secondary model's first vertex began at z = 3, was scaled to 6 and is then raised by 3.
  EXPECT_EQ(secondaryModel(*tree).vertices[0].z, 9);
  tree->getPline(points, bulges);
  EXPECT_EQ(points[1], AcGePoint2d(14, 20));

  // The face models scaled about the base point into coordinates about the origin.
  tree->chg3dScale(0.5);
  // The base point is subtracted and the rest scaled: ((12, 20, 7) - (10, 20, 7)) × 0.5 = (1, 0,
  // 0). The base point itself does not move.
  EXPECT_EQ(mainModel(*tree).vertices[1], AcGePoint3d(1, 0, 0));
  EXPECT_EQ(baseOf(*tree), AcGePoint3d(10, 20, 7));
}

TEST_F(TreeValues, ExtentsSnapsAndIntersections) {
  AcdbPxaxgTree bare;
  bare.setTreeRad(5);
  AcDbExtents none;
  EXPECT_EQ(bare.getGeomExtents(none), Acad::eOk);
  EXPECT_TRUE(none.isEmpty());  // the base point is not taken in

  auto tree = modelledTree();
  AcDbExtents box;
  ASSERT_EQ(tree->getGeomExtents(box), Acad::eOk);
  // The outline's points give x from 8 to 12 and the models give y from 19 to 21 and z from 2 to
  // 8. The outline counts by its points alone, since its arcs would reach y = 18 and 22, and the
  // crown's radius of 3 is not used either.
  EXPECT_EQ(box.minPoint(), AcGePoint3d(8, 19, 2));
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(12, 21, 8));

  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  tree->getOsnapPoints(AcDb::kOsModeEnd, 0, {0, 0, 0}, {0, 0, 0}, AcGeMatrix3d(), snaps, ids);
  ASSERT_EQ(snaps.length(), 1);
  EXPECT_EQ(snaps[0], AcGePoint3d(10, 20, 2));
  AcDbLine across({0, 20, 2}, {20, 20, 2});
  // The line runs through the base point and across the outline at the tree's own elevation, yet
  // the call succeeds without adding a point.
  AcGePoint3dArray hits;
  EXPECT_EQ(tree->intersectWith(&across, AcDb::kOnBothOperands, hits), Acad::eOk);
  EXPECT_TRUE(hits.isEmpty());
}

TEST_F(TreeValues, PictureCoversTheCrownInItsProportionsAndIsClippedToIt) {
  AcdbPxaxgTree tree;
  tree.setBasePoint({10, 10, 0});
  tree.setTreeRad(5);
  tree.setImageDefId(definePicture(L"crown", 16, 8));
  tree.M_SetImageClip();
  AcGePoint3d origin;
  AcGeVector3d u, v;
  tree.getOrientation(origin, u, v);
  EXPECT_TRUE(origin.isEqualTo({5, 5, 0}, AcGeTol(1e-6, 1e-6)));
  // The crown is a 10 by 10 box from (5, 5). The picture keeps its 16:8 shape and fills the
  // height, so it is 20 wide and 16 / 20 = 0.8 pixel covers one unit. The clip then keeps the part
  // over the crown.
  EXPECT_NEAR(u.x, 20, 1e-6);  // widened to the picture's 2:1
  EXPECT_NEAR(v.y, 10, 1e-6);
  ASSERT_EQ(tree.clipBoundaryType(), AcDbRasterImage::kPoly);
  const AcGePoint2dArray& clip = tree.clipBoundary();
  ASSERT_GT(clip.length(), 8);
  EXPECT_EQ(clip.first(), clip.last());
  // Every clip point is a crown point in pixels: 0.8 pixel a unit, the centre at (4, 4).
  for (const AcGePoint2d& p : clip)
    EXPECT_NEAR(std::hypot((p.x - 4) / 0.8, (p.y - 4) / 0.8), 5, 0.05) << p.x << "," << p.y;

  // A grip drag refits it.
  AcDbIntArray one;
  one.append(0);
  // No M_SetImageClip call follows the drag, so the move itself has to bring the picture along:
  // its origin goes from x = 5 to 8.
  tree.moveGripPointsAt(one, {3, 0, 0});
  tree.getOrientation(origin, u, v);
  EXPECT_TRUE(origin.isEqualTo({8, 5, 0}, AcGeTol(1e-6, 1e-6)));
}

}  // namespace
