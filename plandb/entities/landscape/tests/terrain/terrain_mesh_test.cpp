// The terrain mesh: triangulation of the points, normals, scale, coordinates, long and picked
// triangles, heights at points, drawing, explode, extents, snaps and listing.
#include <cmath>

#include "host/db/extents.h"
#include "host/db/polyline3d.h"
#include "host/gi/mapper.h"
#include "plandb/entities/landscape/terrain_triangles.h"
#include "plandb/entities/landscape/tests/terrain/terrain_fixture.h"

namespace {

using namespace terrain_test;
using TerrainMesh = TerrainTest;

// The corners are given out of order on purpose: a mesh that returns them sorted has sorted them
// itself. All four share the elevation z, so tests of scale can work out one expected value for
// the whole square.
AcGePoint3dArray squareCorners(double z = 0) {
  return points3d({{10, 10, z}, {0, 0, z}, {0, 10, z}, {10, 0, z}});
}

// The arrays filled by getData. The faces are one flat list, each triangle as the count 3 followed
// by three indices into the points, so a triangle takes 4 entries and a list of 8 holds two.
struct MeshData {
  AcGePoint3dArray points;
  AcArray<int> faces;
};

MeshData dataOf(const AcdbPxaxgDixin& mesh) {
  MeshData d;
  mesh.getData(d.points, d.faces);
  return d;
}

// The vertices come back ordered by x and then by y, whatever the order of input, and the faces
// index that sorted list. Other tests rely on this order for vertex coordinates.
TEST_F(TerrainMesh, ASquareGivesTwoCounterClockwiseTrianglesOverSortedVertices) {
  auto mesh = meshOf(squareCorners());
  const MeshData d = dataOf(*mesh);
  EXPECT_EQ(d.points, points3d({{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}}));
  ASSERT_EQ(d.faces.length(), 8);
  // Steps from one count to the next, so f + 1 to f + 3 are the corners of one triangle. A
  // positive plan orientation means counter-clockwise, which goes with the upward normals checked
  // below.
  for (int f = 0; f < 8; f += 4) {
    EXPECT_EQ(d.faces[f], 3);
    EXPECT_GT(plandb::terrain::planOrientation(d.points[d.faces[f + 1]], d.points[d.faces[f + 2]],
                                               d.points[d.faces[f + 3]]),
              0);
  }
  AcGeVector3dArray normals;
  mesh->getNormals(normals);
  for (const AcGeVector3d& n : normals) EXPECT_TRUE(n.isEqualTo(AcGeVector3d(0, 0, 1)));
}

// A fifth point is put close to the corner (0, 0). Shifted by 0.00005 on both axes it merges and 4
// vertices remain; shifted by 0.0002 on just one axis it stays as a fifth. Its elevation 7 plays
// no part, since the comparison is in plan.
TEST_F(TerrainMesh, RepeatsWithinATenThousandthAreOne) {
  struct Case {
    double dx, dy;
    int vertices;
  };
  for (const Case& c : {Case{0.00005, 0.00005, 4}, Case{0.0002, 0, 5}, Case{0, 0.0002, 5}}) {
    AcGePoint3dArray points = squareCorners();
    points.append(AcGePoint3d(c.dx, c.dy, 7));  // a repeat of (0, 0) at another elevation
    EXPECT_EQ(dataOf(*meshOf(points)).points.length(), c.vertices) << c.dx << " " << c.dy;
  }
}

TEST_F(TerrainMesh, ScaleCoordinatesAndNormals) {
  auto mesh = meshOf(squareCorners());
  AcGeVector3dArray none;
  mesh->setNormals(none);
  // Zero and a negative scale both end up as 1. The normals were emptied above, so the 4 found
  // here, one for each vertex, can only come from a new calculation.
  for (double bad : {0.0, -2.0}) {
    mesh->setScale(bad);
    double scale = 0;
    mesh->scale(scale);
    EXPECT_EQ(scale, 1) << bad;
    AcGeVector3dArray normals;
    mesh->getNormals(normals);
    EXPECT_EQ(normals.length(), 4) << bad;  // computed again
  }
  AcGePoint3dArray coords;
  // Three coordinates do not fit four vertices. The call still returns eOk, so only the empty list
  // read back shows that they were not taken.
  EXPECT_EQ(mesh->setCoords(points3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})), Acad::eOk);  // one short
  mesh->getCoords(coords);
  EXPECT_TRUE(coords.isEmpty());
  mesh->M_CalCoords(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0.0005, 0));  // too narrow
  mesh->getCoords(coords);
  EXPECT_TRUE(coords.isEmpty());
  // The corners may come in any order: they span x 5 to 10 and y 0 to 10. Vertices (10, 0) and
  // (10, 10) map to (1, 0) and (1, 1). Those at x = 0 lie outside and get (0, 0) outright;
  // clamping would have given (0, 1) for (0, 10).
  mesh->M_CalCoords(AcGePoint3d(5, 10, 0), AcGePoint3d(10, 0, 0));
  mesh->getCoords(coords);
  EXPECT_EQ(coords, points3d({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
}

TEST(TerrainTriangles, LongTriangles) {
  struct Case {
    const char* what;
    AcGePoint3d a, b, c;
    bool isLong;
  };
  const double ratio = 5, minAngle = 0.2;
  // The coincident corners differ only in elevation, so in plan their sides have length 0. The
  // check must answer false for them instead of failing on the missing lengths.
  const Case cases[] = {
      {"equilateral", {0, 0, 0}, {2, 0, 0}, {1, std::sqrt(3.0), 0}, false},
      {"longest side over the ratio", {0, 0, 0}, {10, 0, 0}, {9.5, 1, 0}, true},
      {"a small angle within the ratio", {0, 0, 0}, {4, 0, 0}, {4, 0.4, 0}, true},
      {"three coincident corners", {1, 1, 0}, {1, 1, 5}, {1, 1, 9}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plandb::terrain::isLongTriangle(ratio, minAngle, c.a, c.b, c.c), c.isLong) << c.what;
}

TEST_F(TerrainMesh, DeletingByAPointTakesTheFirstTriangleHoldingIt) {
  struct Case {
    const char* what;
    AcGePoint3d at;
    int faceEntries;
  };
  // The point (5, 5) is the middle of both diagonals, so it lies on the shared side whichever way
  // the square was split. The point (1, 8) is on neither diagonal and has one triangle only.
  const Case cases[] = {{"outside every triangle", {20, 20, 0}, 8},
                        {"inside one", {1, 8, 0}, 4},
                        {"on the shared side", {5, 5, 0}, 4}};
  for (const Case& c : cases) {
    auto mesh = meshOf(squareCorners());
    const MeshData before = dataOf(*mesh);
    mesh->M_DelTrianglebyPt(c.at);
    const MeshData after = dataOf(*mesh);
    EXPECT_EQ(after.faces.length(), c.faceEntries) << c.what;
    // Both triangles hold this point. The 4 entries left must equal the former entries 4 to 7,
    // which shows that the first triangle in the list went and the second was kept unchanged.
    if (c.faceEntries == 4 && std::string(c.what) == "on the shared side")
      for (int k = 0; k < 4; ++k) EXPECT_EQ(after.faces[k], before.faces[4 + k]) << k;
  }
}

// Heights come from a fresh triangulation: a removed triangle still answers; off the hull -1.
TEST_F(TerrainMesh, HeightsAtPoints) {
  // The elevations equal x, so the points lie in one plane and the expected heights, 2.5 at x =
  // 2.5 and 9 at x = 9, hold for either diagonal.
  auto mesh = meshOf(points3d({{0, 0, 0}, {10, 0, 10}, {0, 10, 0}, {10, 10, 10}}));
  mesh->M_DelTrianglebyPt(AcGePoint3d(9, 1, 0));
  AcGePoint3dArray queries = points3d({{2.5, 7.5, 0}, {9, 1, 0}, {30, 30, 0}, {10, 10, 0}});
  EXPECT_EQ(mesh->M_GetHeightByPts(queries), 1);
  EXPECT_NEAR(queries[0].z, 2.5, 1e-9);
  EXPECT_NEAR(queries[1].z, 9, 1e-9);
  EXPECT_EQ(queries[2].z, -1.0);
  EXPECT_EQ(queries[3].z, 10);
  // The value 42 shows whether the output is touched. Off the hull the single query returns 0 and
  // leaves it alone, whereas the list query writes -1 into the point and still returns 1.
  double height = 42;
  EXPECT_EQ(mesh->M_GetHeightByPt(AcGePoint3d(-5, 0, 0), height), 0);
  EXPECT_EQ(height, 42);
  EXPECT_EQ(mesh->M_GetHeightByPt(AcGePoint3d(5, 5, 0), height), 1);
  EXPECT_NEAR(height, 5, 1e-9);
}

// Elevations times the scale for the display, extents and snaps; explode at the true ones.
TEST_F(TerrainMesh, ScaleShowsInExtentsAndSnapsButNotInExplode) {
  // The scale is not set here and starts at 5, so elevation 2 shows as 2 × 5 = 10 in the extents
  // and the end snaps.
  auto mesh = meshOf(squareCorners(2));
  AcDbExtents box;
  mesh->getGeomExtents(box);
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(10, 10, 10));
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  mesh->getOsnapPoints(AcDb::kOsModeEnd, 0, {}, {}, AcGeMatrix3d(), snaps, ids);
  ASSERT_EQ(snaps.length(), 4);
  EXPECT_EQ(snaps[0].z, 10);
  // Emptied so that the check after it proves that the middle mode gives no snaps of its own.
  snaps.setLogicalLength(0);
  mesh->getOsnapPoints(AcDb::kOsModeMid, 0, {}, {}, AcGeMatrix3d(), snaps, ids);
  EXPECT_TRUE(snaps.isEmpty());
  // Two triangles give two parts. The outline has its lowest and highest z at 2, the stored
  // elevation without the factor 5.
  drafting_test::Exploded parts(*mesh);
  ASSERT_EQ(parts.items.size(), 2u);
  auto* outline = AcDb3dPolyline::cast(parts.items[0].get());
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->isClosed());
  AcDbExtents around;
  outline->getGeomExtents(around);
  EXPECT_EQ(around.minPoint().z, 2);
  EXPECT_EQ(around.maxPoint().z, 2);
}

TEST_F(TerrainMesh, DrawsFlatInPlanAndScaledWithItsDataIn3D) {
  auto mesh = meshOf(squareCorners(1));
  // Coordinates are needed before drawing, or the count of 4 expected below for colour flag 0
  // would have nothing to come from.
  mesh->M_CalCoords(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0));
  const AcGiDisplayList plan = drawn(*mesh);
  auto shells = shapes<AcGiShellPrimitive>(plan);
  ASSERT_EQ(shells.size(), 1u);
  for (const AcGePoint3d& v : shells[0].first->vertices) EXPECT_EQ(v.z, 0);
  EXPECT_TRUE(shells[0].first->edgeVisibility.empty());
  // In 3D, elevation 1 is drawn at 1 × 5 = 5, and all 6 edges, three for each of two triangles,
  // are hidden. The coordinates go along only while the colour flag is 0.
  for (int colour : {1, 0}) {
    mesh->setViewcolorflg(colour);
    const AcGiDisplayList view = drawn(*mesh, kAcGiHideOrShadeCommand);
    shells = shapes<AcGiShellPrimitive>(view);
    ASSERT_EQ(shells.size(), 1u);
    const AcGiShellPrimitive& s = *shells[0].first;
    EXPECT_EQ(shells[0].second, 1);
    for (const AcGePoint3d& v : s.vertices) EXPECT_EQ(v.z, 5);
    EXPECT_EQ(s.edgeVisibility, std::vector<std::uint8_t>(6, 0));
    EXPECT_EQ(s.mappingCoords.size(), colour ? 0u : 4u) << colour;
  }
}

TEST_F(TerrainMesh, RenderMappersByColourFlag) {
  auto mesh = meshOf(points3d({{0, 0, 2}, {10, 0, 4}, {0, 10, 6}, {10, 10, 8}}));
  mesh->setViewcolorflg(0);
  AcGiDisplayList list;
  {
    // The inner block ends this capture before the second one is opened on the same list.
    AcGiCapture capture(list, kAcGiShadedDisplay);
    EXPECT_FALSE(mesh->worldDraw(&capture.worldDraw()));
    const AcGiMapper* planar = capture.worldDraw().subEntityTraits().mapper();
    ASSERT_NE(planar, nullptr);
    EXPECT_EQ(planar->projection(), AcGiMapper::kPlanar);
    EXPECT_EQ(planar->uTiling(), AcGiMapper::kMirror);
    EXPECT_EQ(planar->vTiling(), AcGiMapper::kMirror);
  }
  mesh->setViewcolorflg(1);
  AcGiCapture capture(list, kAcGiShadedDisplay);
  mesh->worldDraw(&capture.worldDraw());
  const AcGiMapper* byHeight = capture.worldDraw().subEntityTraits().mapper();
  ASSERT_NE(byHeight, nullptr);
  EXPECT_EQ(byHeight->projection(), AcGiMapper::kCylinder);
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  byHeight->transform().getCoordSystem(origin, x, y, z);
  // The origin is the middle of the plan, (5, 5), at the lowest elevation after scaling, 2 × 5 =
  // 10.
  EXPECT_EQ(origin, AcGePoint3d(5, 5, 10));
  EXPECT_EQ(z, AcGeVector3d(0, 0, 3.2));
  // A cylindrical mapper already on the traits keeps its own transform.
  AcGiMapper held;
  held.setProjection(AcGiMapper::kCylinder);
  held.setTransform(AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3)));
  capture.worldDraw().subEntityTraits().setMapper(&held);
  mesh->worldDraw(&capture.worldDraw());
  EXPECT_EQ(capture.worldDraw().subEntityTraits().mapper()->transform(), held.transform());
}

TEST_F(TerrainMesh, ListsThreeRows) {
  auto mesh = meshOf(squareCorners());
  mesh->setViewnurbsflg(0);
  const std::wstring pad(19, L' ');
  // Builds a row as the listing prints it: the left pair followed by 19 spaces, cut at 40
  // characters, then the right pair. With values of one or two characters the left part has at
  // most 13 + 2 + 19 = 34, so the cut does not take effect here.
  auto row = [&](const wchar_t* l, const wchar_t* lv, const wchar_t* r, const wchar_t* rv) {
    CString left, right;
    left.Format(L"%10s:  %s%s", l, lv, pad.c_str());
    right.Format(L"%10s:  %s", r, rv);
    return L"\n" + std::wstring(left.GetString()).substr(0, 40) + L" " + right.GetString();
  };
  // The scale 5.00 and the last flag are defaults, as the test sets only the surface flag.
  drafting_test::expectListingEndsWith(*mesh, row(L"贴图材质", L"\"\"", L"纵向比例", L"5.00") +
                                                  row(L"点个数", L"4", L"面个数", L"2") +
                                                  row(L"曲面显示", L"否", L"不同色彩显示", L"是") +
                                                  L"\n");
}

}  // namespace
