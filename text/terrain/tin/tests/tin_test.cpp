// The triangulated terrain from its three sources, the replace question, and the boundary ring
// that keeps the triangles inside.
#include <cmath>
#include <fstream>
#include <numbers>

#include "host/base/paths.h"
#include "host/db/polyline3d.h"
#include "text/terrain/common/tests/terrain_fixture.h"
#include "text/terrain/common/tin_triangles.h"
#include "text/terrain/tin/boundary_ring.h"
#include "text/terrain/tin/tin_build.h"
#include "text/terrain/tin/tin_commands.h"

namespace {

using terraintest::TerrainTest;

class Tin : public TerrainTest {
 protected:
  TemporaryFolder folder{L"tin"};

  // Markers on a 3 by 3 grid 10 apart, the height x + y.
  void grid() {
    // The height x + y makes the surface one plane, so a height interpolated anywhere on it is
    // again x + y and the tests can check it without knowing which triangle was used.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) addMarker(AcGePoint3d(10 * i, 10 * j, 10 * i + 10 * j));
  }
  std::vector<std::vector<AcGePoint3d>> triangles() {
    std::vector<std::vector<AcGePoint3d>> found;
    // The terrain is read back from the drawing, each 3D polyline taken as one triangle.
    for (AcDbObjectId id : all<AcDb3dPolyline>()) {
      AcGePoint3dArray corners;
      text::GetTriangleVertices(id, corners);
      found.emplace_back(corners.begin(), corners.end());
    }
    return found;
  }
  AcDbObjectId boundary(const std::vector<AcGePoint2d>& corners) {
    auto* polyline = new AcDbPolyline;
    for (unsigned i = 0; i < corners.size(); ++i) polyline->addVertexAt(i, corners[i]);
    polyline->setClosed(true);
    return add(polyline);
  }
  CString file(const std::string& bytes) {
    const CString path = folder.path() + L"/points.csv";
    std::ofstream(nativePath(path.GetString()), std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(Tin, AllPointsGiveTrianglesWithTheirCornersInAscendingXThenY) {
  grid();
  answer({L""});
  text::Delaunay();
  const auto made = triangles();
  // The nine markers bound four squares, and each square splits into two triangles.
  ASSERT_EQ(made.size(), 8u);
  for (const auto& corners : made) {
    ASSERT_EQ(corners.size(), 3u);
    for (int k = 0; k < 2; ++k)
      EXPECT_TRUE(corners[k].x < corners[k + 1].x ||
                  (corners[k].x == corners[k + 1].x && corners[k].y < corners[k + 1].y));
    // The corners are the markers themselves, not interpolated points, so the heights compare
    // exactly.
    for (const AcGePoint3d& c : corners) EXPECT_EQ(c.z, c.x + c.y);
  }
}

TEST_F(Tin, TheReplaceQuestionKeepsTheOldTerrainUnlessYes) {
  grid();
  answer({L"1"});
  text::Delaunay();
  const auto first = all<AcDb3dPolyline>();
  // No, an empty answer and a cancel must each leave the terrain. The comparison is by object id,
  // so a rebuild with the same geometry would fail it too.
  for (const wchar_t* keep : {L"N", L"", L"*cancel*"}) {
    answer({L"", keep});
    text::Delaunay();
    EXPECT_EQ(all<AcDb3dPolyline>(), first) << keep;
  }
  EXPECT_NE(printed.text().find(L"\n已存在三角网格，重新生成吗[是(Y)/否(N)]?"), std::wstring::npos);
  answer({L"", L"Y"});
  text::Delaunay();
  const auto second = all<AcDb3dPolyline>();
  EXPECT_EQ(second.size(), first.size());
  // After yes the count is the same but no old id may survive, which shows that the triangles were
  // replaced and not kept.
  for (AcDbObjectId id : second) EXPECT_EQ(std::count(first.begin(), first.end(), id), 0);
}

TEST_F(Tin, AnEarlyEndAfterYesLeavesTheOldTerrain) {
  grid();
  answer({L"1"});
  text::Delaunay();
  const auto old = all<AcDb3dPolyline>();
  // Yes is answered before the boundary is asked for, so the old triangles must not be erased at
  // the answer itself.
  answer({L"0", L"Y", L"*cancel*"});  // the boundary selection cancelled
  text::Delaunay();
  EXPECT_EQ(all<AcDb3dPolyline>(), old);
  // The grid ends at 20, so the window polygon selects nothing and the build returns before it
  // draws.
  boundary({{100, 100}, {140, 100}, {140, 140}});  // no marker inside it
  answer({L"0", L"Y", L"L", L""});
  text::Delaunay();
  EXPECT_EQ(all<AcDb3dPolyline>(), old);
}

TEST_F(Tin, TheBoundaryKeepsTheMarkersWhollyInsideAndItsRingPointsAtTheirHeights) {
  grid();
  // Its height also fits x + y, so the terrain of the whole drawing stays one plane and the ring
  // heights can be checked below.
  addMarker({50, 50, 100});  // outside the boundary
  // Of the grid only the marker at (10, 10) lies inside. The boundary is added last because the
  // answer L selects the last entity.
  boundary({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
  // No triangles exist yet, so the replace question is not asked and needs no answer here.
  answer({L"0", L"L", L""});
  text::Delaunay();
  const auto made = triangles();
  ASSERT_FALSE(made.empty());
  for (const auto& corners : made)
    for (const AcGePoint3d& c : corners) {
      EXPECT_TRUE(c.x >= 5 && c.x <= 15 && c.y >= 5 && c.y <= 15) << c.x << "," << c.y;
      EXPECT_NEAR(c.z, c.x + c.y, 1e-9);
    }
}

TEST_F(Tin, RingPointsOutsideTheTerrainTakeMinus1) {
  AcGePoint3dArray terrain, ring;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 10), AcGePoint3d(10, 0, 20), AcGePoint3d(0, 10, 30)})
    terrain.append(p);
  ring.append(AcGePoint3d(2, 2, 0));
  ring.append(AcGePoint3d(50, 50, 0));
  EXPECT_TRUE(text::ringHeights(terrain, ring));
  // The three points span the plane 10 + x + 2y, which gives 10 + 2 + 4 = 16 at (2, 2).
  EXPECT_NEAR(ring[0].z, 16, 1e-9);
  EXPECT_EQ(ring[1].z, -1);
  // With no ring point over the terrain the result is false; above, one point with a height was
  // enough for true.
  AcGePoint3dArray far;
  far.append(AcGePoint3d(50, 50, 0));
  EXPECT_FALSE(text::ringHeights(terrain, far));
}

TEST_F(Tin, TheRingSamplesEvery20UnitsThenListsTheVerticesAndWindsTwiceRound) {
  struct Case {
    double side;
    int samples;
  };
  // A side of 100 has a perimeter of 400 and gives 20 samples, 24 points with the corners. A side
  // of 4 has a perimeter of 16, shorter than one step, so only the corners remain.
  for (const Case& c : {Case{100, 20}, Case{4, 0}}) {
    TestDrawing fresh;
    const AcDbObjectId id = boundary({{0, 0}, {c.side, 0}, {c.side, c.side}, {0, c.side}});
    Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
    const AcGePoint3dArray ring = text::boundaryRing(polyline.get());
    ASSERT_EQ(ring.length(), c.samples + 4) << c.side;
    EXPECT_TRUE(ring[c.samples].isEqualTo({0, 0, 0}));
    if (c.samples) {
      EXPECT_TRUE(ring[1].isEqualTo({20, 0, 0}));
    }
    const double inside = text::windingSum({c.side / 2, c.side / 3, 0}, ring);
    // The samples go round once and the vertices once more, which makes 4 pi; without samples it
    // is 2 pi. The absolute value leaves the sign of the direction out.
    EXPECT_NEAR(std::fabs(inside), (c.samples ? 4 : 2) * std::numbers::pi, 1e-9) << c.side;
    EXPECT_NEAR(text::windingSum({3 * c.side, c.side / 2, 0}, ring), 0, 1e-9);
  }
  AcGePoint3d centroid;
  EXPECT_TRUE(text::triangleCentroid({0, 0, 0}, {3, 0, 0}, {0, 3, 0}, centroid));
  EXPECT_TRUE(centroid.isEqualTo({1, 1, 0}));
  // The corners are collinear and the ring is empty, so the true result cannot come from a winding
  // sum.
  AcGePoint3dArray ring;
  EXPECT_TRUE(text::triangleInsideRing({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, ring));  // degenerate
}

TEST_F(Tin, APointFileDrawsItsTrianglesScaledInZOrNothingForTooFewPoints) {
  const CString many = file("0,,0,0,1\r\n1,,10,0,2\r\n2,,0,10,3\r\n3,,10,10,4\r\n");
  play({(L"file " + std::wstring(many.GetString())).c_str()});
  // The first 2 chooses the point file, the second is the scale in Z.
  answer({L"2", L"2"});
  text::Delaunay();
  EXPECT_NE(printed.text().find(L"\n成功生成!"), std::wstring::npos);
  const auto made = triangles();
  ASSERT_EQ(made.size(), 2u);
  // The file's heights follow 1 + x/10 + y/5, so (10, 0) has 2 and (0, 10) has 3. Swapped columns
  // would fail this; the factor 2 is the scale.
  for (const auto& corners : made)
    for (const AcGePoint3d& c : corners)
      EXPECT_EQ(c.z, 2 * (1 + c.x / 10 + c.y / 5)) << c.x << "," << c.y;

  TestDrawing fresh;
  printed.clear();
  // All three points lie on y = 0 and the last two are 0.00001 apart, so no triangle can come of
  // them.
  const CString few = file("0,,0,0,1\r\n1,,10,0,2\r\n2,,10.00001,0,3\r\n");
  play({(L"file " + std::wstring(few.GetString())).c_str()});
  answer({L"", L""});
  text::Delaunay();
  EXPECT_TRUE(all<AcDb3dPolyline>().empty());
  EXPECT_EQ(printed.text().find(L"成功"), std::wstring::npos);
}

TEST_F(Tin, AModeAbove2BuildsFromAllPoints) {
  grid();
  // The answer 7 gives the same eight triangles as mode 1.
  answer({L"7"});
  text::Delaunay();
  EXPECT_EQ(all<AcDb3dPolyline>().size(), 8u);
}

}  // namespace
