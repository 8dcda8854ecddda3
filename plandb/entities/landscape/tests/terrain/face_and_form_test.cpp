// The 3D face (ring, plan area, edge snaps, intersections, drawing) and the extruded form (prism
// faces, tilt, outline, listing).
#include <cmath>

#include "host/db/line.h"
#include "plandb/entities/landscape/prism_faces.h"
#include "plandb/entities/landscape/tests/terrain/terrain_fixture.h"
#include "plandb/helpers/drawing_settings.h"

namespace {

using namespace terrain_test;
using FaceAndForm = TerrainTest;

constexpr double kPi = 3.14159265358979323846;

std::unique_ptr<AcdbPxaxgFace> faceThrough(const AcGePoint3dArray& points) {
  auto face = std::make_unique<AcdbPxaxgFace>();
  face->setVertexs(points);
  return face;
}

std::unique_ptr<AcdbPxaxgForm> formOver(const AcGePoint2dArray& points, double height) {
  auto form = std::make_unique<AcdbPxaxgForm>();
  AcGeDoubleArray bulges;
  // One bulge goes with each point, and a bulge of 0 keeps that side straight.
  for (int k = 0; k < points.length(); ++k) bulges.append(0);
  form->setPline(points, bulges);
  form->setHeight(height);
  return form;
}

// An open square of four points is stored as five, with a closing copy; a ring given closed stays
// at five. A lone point returns 0 and yet reads back as one vertex without a copy.
TEST_F(FaceAndForm, FaceRingsCloseOnce) {
  struct Case {
    AcGePoint3dArray given;
    int vertices, result;
  };
  const Case cases[] = {
      {points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}), 5, 1},
      {points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}), 5, 1},
      {points3d({{3, 3, 3}}), 1, 0},
  };
  for (const Case& c : cases) {
    AcdbPxaxgFace face;
    EXPECT_EQ(face.setVertexs(c.given), c.result);
    AcGePoint3dArray ring;
    face.getVertexs(ring);
    EXPECT_EQ(ring.length(), c.vertices);
    EXPECT_EQ(ring.last(), c.given.first());
  }
}

// The heights 0, 7, -3 and 50 of the first ring count for nothing, so its area is 10 × 10 = 100.
// The second stands upright at y = 0 and projects to a line, which gives 0.
TEST_F(FaceAndForm, FaceAreaIsThePlanProjection) {
  struct Case {
    AcGePoint3dArray ring;
    double area;
  };
  const Case cases[] = {{points3d({{0, 0, 0}, {10, 0, 7}, {10, 10, -3}, {0, 10, 50}}), 100},
                        {points3d({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}), 0}};
  for (const Case& c : cases) {
    double area = -1;
    EXPECT_EQ(faceThrough(c.ring)->getArea(area), 1);
    EXPECT_NEAR(area, c.area, 1e-9);
  }
}

TEST_F(FaceAndForm, FaceGripMovesOneVertexNotItsClosingCopy) {
  auto face = faceThrough(points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
  AcDbIntArray indices;
  // The three points are stored as four, so index 0 and its closing copy at 3 are separate entries
  // and only the first moves. Index 9 lies past the ring and must not stop index 0 from moving.
  indices.append(0), indices.append(9);
  face->moveGripPointsAt(indices, AcGeVector3d(1, 1, 1));
  AcGePoint3dArray ring;
  face->getVertexs(ring);
  EXPECT_EQ(ring.first(), AcGePoint3d(1, 1, 1));
  EXPECT_EQ(ring.last(), AcGePoint3d(0, 0, 0));
}

// The plan outline names each edge by its end vertex; the snap answers for that edge.
TEST_F(FaceAndForm, FaceEdgeSnapsFollowThePickedEdge) {
  auto face = faceThrough(points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 4}}));
  const AcGiDisplayList list = drawn(*face);
  const auto lines = shapes<AcGiPolylinePrimitive>(list);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first->baseMarker, 1);
  EXPECT_EQ(lines[0].first->points.size(), 4u);
  struct Case {
    AcDb::OsnapMode mode;
    std::intptr_t marker;
    std::vector<AcGePoint3d> points;
  };
  // Near measures in plan: pick has y = 5, halfway along edge 2, so z is 2, while the closest
  // point in space would have y near 4.3. Perp drops from last, not pick, and runs past the edge's
  // end at x = 10 to (20, 0, 0). Marker 10000 (the shell's), marker 4 (past the three edges) and
  // the centre mode give no points but still eOk.
  const AcGePoint3d pick(12, 5, 0), last(20, 6, 2);
  const Case cases[] = {
      {AcDb::kOsModeEnd, 2, {{10, 0, 0}, {10, 10, 4}}},
      {AcDb::kOsModeNode, 1, {{0, 0, 0}, {10, 0, 0}}},
      {AcDb::kOsModeMid, 2, {{10, 5, 2}}},
      {AcDb::kOsModePerp, 1, {{20, 0, 0}}},
      {AcDb::kOsModeNear, 2, {{10, 5, 2}}},
      {AcDb::kOsModeEnd, 10000, {}},
      {AcDb::kOsModeEnd, 4, {}},
      {AcDb::kOsModeCen, 1, {}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    ASSERT_EQ(face->getOsnapPoints(c.mode, c.marker, pick, last, AcGeMatrix3d(), snaps, ids),
              Acad::eOk);
    ASSERT_EQ(static_cast<std::size_t>(snaps.length()), c.points.size())
        << c.mode << " " << c.marker;
    for (std::size_t k = 0; k < c.points.size(); ++k)
      EXPECT_TRUE(snaps[static_cast<int>(k)].isEqualTo(c.points[k])) << c.mode << " " << k;
  }
}

TEST_F(FaceAndForm, FaceIntersectsEdgeByEdge) {
  auto face = faceThrough(points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
  AcDbLine across(AcGePoint3d(-5, 5, 0), AcGePoint3d(15, 5, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(face->intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  // Hits come in ring order, not along the line: the edge at x = 10 is the ring's second and the
  // one at x = 0 its fourth, though the line meets x = 0 first.
  EXPECT_EQ(points[0], AcGePoint3d(10, 5, 0));
  EXPECT_EQ(points[1], AcGePoint3d(0, 5, 0));
  EXPECT_EQ(face->intersectWith(nullptr, AcDb::kOnBothOperands, points), Acad::eNullEntityPointer);
}

TEST_F(FaceAndForm, FaceDrawsOneShellIn3DAndListsItsArea) {
  auto face = faceThrough(points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 5}}));
  const AcGiDisplayList view = drawn(*face, kAcGiHideOrShadeCommand);
  const auto shells = shapes<AcGiShellPrimitive>(view);
  ASSERT_EQ(shells.size(), 1u);
  EXPECT_EQ(shells[0].second, 10000);
  // The list leads with the count 4 and then the indices, so the closing copy at 3 is part of the
  // face.
  EXPECT_EQ(shells[0].first->faceList, (std::vector<std::int32_t>{4, 0, 1, 2, 3}));
  CString left, right;
  left.Format(L"%10s:  %s%s", L"贴图材质", L"\"\"", L"                   ");
  right.Format(L"%10s:  %s", L"平面投影面积", L"50.00");
  drafting_test::expectListingEndsWith(*face, L"\n" + std::wstring(left.GetString()).substr(0, 40) +
                                                  L" " + right.GetString() + L"\n");
}

// The prism of a square: walls as two triangles each, then bottom and top over the closed list.
TEST_F(FaceAndForm, FormPrismFaces) {
  auto form = formOver(points2d({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 3);
  AcGePoint3dArray points;
  AcGeIntArray faces;
  form->M_GetFaces(points, faces);
  // Walls take 4 × 2 triangles × 3 points = 24 and each cap five. In the face list a triangle is a
  // count and three indices, 8 × 4 = 32 entries, so entry 32 is the bottom cap's count. Points 24
  // to 28 are the bottom, 29 to 33 the top.
  ASSERT_EQ(points.length(), 24 + 5 + 5);
  ASSERT_EQ(faces.length(), 8 * 4 + 2 * 6);
  EXPECT_EQ(points[0], AcGePoint3d(0, 0, 0));
  EXPECT_EQ(points[2], AcGePoint3d(10, 0, 3));
  EXPECT_EQ(faces[32], 5);
  for (int k = 29; k < 34; ++k) EXPECT_EQ(points[k].z, 3) << k;
  const AcGiDisplayList view = drawn(*form, kAcGiHideOrShadeCommand);
  const auto shells = shapes<AcGiShellPrimitive>(view);
  ASSERT_EQ(shells.size(), 1u);
  EXPECT_EQ(shells[0].second, 102);
  // There is one flag per edge, 8 × 3 for the triangles and 5 for each cap, and 0 hides the edge.
  EXPECT_EQ(shells[0].first->edgeVisibility, std::vector<std::uint8_t>(34, 0));

  // The same outline run clockwise gives the same faces.
  auto clockwise = formOver(points2d({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), 3);
  AcGePoint3dArray again;
  AcGeIntArray againFaces;
  clockwise->M_GetFaces(again, againFaces);
  EXPECT_EQ(againFaces, faces);
  // Equal index lists say nothing about where the points lie, so the normals of the first
  // triangles are compared too: a positive dot product means they face the same side.
  const AcGeVector3d n = (points[1] - points[0]).crossProduct(points[2] - points[1]);
  const AcGeVector3d m = (again[1] - again[0]).crossProduct(again[2] - again[1]);
  EXPECT_GT(n.dotProduct(m), 0);
}

TEST_F(FaceAndForm, FormTiltsAboutThePivot) {
  const AcGePoint3d pivot(5, 5, 2);
  const AcGeMatrix3d tilt = plandb::prism::tiltMatrix(pivot, kPi / 2, 0);
  AcGePoint3dArray points;
  AcGeIntArray faces;
  // The height of 5 puts the ring 3 above the pivot, and the quarter turn about X carries that 3
  // to -y, hence y = 5 - 3 = 2. The first corner, (-5, -5, 3) from the pivot, turns to (-5, -3,
  // -5), which is (0, 2, -3).
  plandb::prism::addCap(points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}), 5, tilt, points,
                        faces);
  for (const AcGePoint3d& p : points) EXPECT_NEAR(p.y, 2, 1e-9);  // the top stands vertical
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(0, 2, -3)));
  // About Y first, then about X.
  const AcGeMatrix3d both = plandb::prism::tiltMatrix(AcGePoint3d(0, 0, 0), kPi / 2, kPi / 2);
  // The point turns about Y to (0, 0, -1) and then about X to (0, 1, 0); in the other order it
  // would end at (0, 0, -1).
  AcGePoint3d p(1, 0, 0);
  p.transformBy(both);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(0, 1, 0)));
}

TEST_F(FaceAndForm, FormOutlineInPlanAndWhileBlockViewsAreOn) {
  auto form = formOver(points2d({{0, 0}, {10, 0}, {0, 10}}), 3);
  form->setAngx(0.5);
  EXPECT_EQ(shapes<AcGiPlinePrimitive>(drawn(*form)).size(), 1u);
  // The switch outlives the form, so the drawing is taken between the two calls and the switch is
  // off again before the checks. While it is on, shading gives the outline instead of the shell.
  M_LoadOrSaveBlockView(1, 1);
  const AcGiDisplayList view = drawn(*form, kAcGiHideOrShadeCommand);
  M_LoadOrSaveBlockView(1, 0);
  EXPECT_EQ(shapes<AcGiPlinePrimitive>(view).size(), 1u);
  EXPECT_TRUE(shapes<AcGiShellPrimitive>(view).empty());
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  EXPECT_EQ(form->getPline(points, bulges), 1);
  // The outline comes back with a closing copy of its first point, whose bulge is 0, so three
  // points read as four.
  EXPECT_EQ(points.length(), 4);
  EXPECT_EQ(points.last(), points.first());
  EXPECT_EQ(bulges.last(), 0);
  form->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 5)));
  double elev = -1, angx = 0;
  form->elev(elev), form->angx(angx);
  EXPECT_EQ(elev, 0);
  EXPECT_EQ(angx, 0.5);
}

// The angle is set in radians and listed in degrees: 0.5 × 180 / π = 28.65.
TEST_F(FaceAndForm, FormListsThreeRowsInDegrees) {
  auto form = formOver(points2d({{0, 0}, {10, 0}, {0, 10}}), 3);
  form->setAngx(0.5), form->setElev(1.5);
  auto row = [](const wchar_t* l, const wchar_t* lv, const wchar_t* r, const wchar_t* rv) {
    CString left, right;
    left.Format(L"%10s:  %s%s", l, lv, L"                   ");
    if (*r) right.Format(L"%10s:  %s", r, rv);
    return L"\n" + std::wstring(left.GetString()).substr(0, 40) + L" " + right.GetString();
  };
  drafting_test::expectListingEndsWith(*form,
                                       row(L"高度", L"3.000", L"标高", L"1.50") +
                                           row(L"沿X轴角度", L"28.65", L"沿Y轴角度", L"0.00") +
                                           row(L"材质", L"\"\"", L"", L""));
}

}  // namespace
