// The design plane (LeastSqu) and the earthwork meshes (MakeTFMesh).
#include <string>
#include <vector>

#include "host/db/polygonmesh.h"
#include "host/db/tests/mesh_entities.h"
#include "host/db/undo_history.h"
#include "vexo/checks/earthwork/design_surface.h"
#include "vexo/checks/earthwork/elevations.h"
#include "vexo/checks/earthwork/grid_record.h"
#include "vexo/checks/earthwork/tests/earthwork_fixture.h"

namespace {

using earthworktest::Earthwork;
using vexo::EarthworkLayer;
using vexo::TfLayer;

AcGePoint3dArray points3d(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray array;
  for (const AcGePoint3d& p : list) array.append(p);
  return array;
}

TEST(FitPlane, ReproducesAPlaneAndGivesTheMeanOnALine) {
  struct Case {
    const char* what;
    AcGePoint3dArray points;
    double a, b, c;
  };
  const std::vector<Case> cases = {
      {"a plane", points3d({{0, 0, 1}, {10, 0, 2}, {0, 10, 3}, {10, 10, 4}, {5, 20, 5.5}}), 0.1,
       0.2, 1},
      // By hand: the mean rise along x is 2, along y 1; the deviations 0.5, -0.5, -0.5, 0.5.
      {"four points off a plane", points3d({{0, 0, 0}, {1, 0, 1}, {0, 1, 0}, {1, 1, 3}}), 2, 1,
       -0.5},
      {"collinear points: the mean", points3d({{0, 0, 1}, {10, 10, 2}, {20, 20, 6}}), 0, 0, 3},
      {"one repeated point", points3d({{3, 4, 7}, {3, 4, 7}, {3, 4, 7}}), 0, 0, 7},
      {"a line along x", points3d({{0, 5, 1}, {10, 5, 3}, {30, 5, 8}}), 0, 0, 4},
  };
  for (const Case& c : cases) {
    const vexo::TfPlane plane = vexo::TfFitPlane(c.points);
    EXPECT_NEAR(plane.a, c.a, 1e-12) << c.what;
    EXPECT_NEAR(plane.b, c.b, 1e-12) << c.what;
    EXPECT_NEAR(plane.c, c.c, 1e-12) << c.what;
  }
}

TEST(FitPlane, TheMeterStepsEveryKthPoint) {
  for (auto [n, step] : std::initializer_list<std::pair<int, int>>{
           {0, 2}, {3, 2}, {599, 2}, {600, 3}, {40000, 200}})
    EXPECT_EQ(vexo::TfMeterStep(n), step) << n;
}

TEST(NearText, TheFirstWithinAFifthOfASpacing) {
  AcDbObjectIdArray ids;
  ids.append(AcDbObjectId());
  ids.append(AcDbObjectId());
  const AcGePoint3dArray at = points3d({{10, 0, 0}, {2, 1, 0}});
  // 2.2 from the point: too far at spacing 10, near at spacing 12 (2.4).
  EXPECT_FALSE(vexo::TfReplaceNearText(at, ids, {0, 0, 0}, 10, L"1"));
  EXPECT_TRUE(vexo::TfReplaceNearText(at, ids, {0, 0, 5}, 12, L"1"));
  ids.removeLast();
  EXPECT_FALSE(vexo::TfReplaceNearText(at, ids, {2, 1, 0}, 10, L"1"));  // lists of two lengths
}

// A grid of 4 x 4 squares of 10, upper-left corner (0, 40), current elevations on the plane
// z = 20 + 0.1 x - 0.05 y at every node.
class Surface : public Earthwork {
 protected:
  static constexpr double kSpacing = 10;
  void SetUp() override {
    Earthwork::SetUp();
    ASSERT_EQ(vexo::TfSaveGrid(AcGePoint3d(0, 40, 0), kSpacing, 4, 4), 1);
  }
  static double plane(double x, double y) { return 20 + 0.1 * x - 0.05 * y; }
  void currentOnPlane() {
    for (int r = 0; r <= 4; ++r)
      for (int c = 0; c <= 4; ++c) {
        const double x = c * kSpacing, y = 40 - r * kSpacing;
        CString text;
        text.Format(L"%.2f", plane(x, y));
        vexo::TfMakeElevationText(text, x, y, kSpacing, 0);
      }
  }
  std::vector<Text> design() const { return texts(TfLayer(EarthworkLayer::kDesign)); }
};

TEST_F(Surface, GenerateModeReproducesCurrentElevationsOnAPlane) {
  currentOnPlane();
  ASSERT_TRUE(run(L"LeastSqu", {L"0"}));
  const auto written = design();
  ASSERT_EQ(written.size(), 16u);  // the right and bottom edge nodes are no fit points
  for (const Text& t : written) {
    const double x = t.x - 0.21 * kSpacing, y = t.y - 0.05 * kSpacing;
    CString expected;
    expected.Format(L"%.2f", plane(x, y));
    EXPECT_EQ(t.string, expected.GetString()) << x << "," << y;
    EXPECT_NEAR(t.height, 0.09 * kSpacing, 1e-12);
  }
}

// A mound: the nodes are at 10 but the four round the middle of the 4 x 4 fit nodes at 12. The
// plane through the 16 fit points is level at 10.5, so the deviations (-1.5 four times, 0.5
// twelve times) sum to zero; but the four inner squares, by hand with the square formula (s = 10):
// all cut, 100 x -1.5; two halves 75 x 3 / 4 cut against 25 x 1 / 4 fill; and a lone cut corner,
// the triangle 2.25 x 100 / (2 x 2 x 2) = 28.125 with 28.125 x 1.5 / 3 cut against 71.875 x 1.5 / 5
// fill: 276.56 of cut against 34.06 of fill. The command says that its plane need not balance
// them.
TEST_F(Surface, APlaneThatBalancesTheHeightsNeedNotBalanceTheVolumes) {
  for (int r = 0; r <= 4; ++r)
    for (int c = 0; c <= 4; ++c) {
      const bool mound = (c == 1 || c == 2) && (r == 1 || r == 2);
      vexo::TfMakeElevationText(mound ? L"12.00" : L"10.00", c * kSpacing, 40 - r * kSpacing,
                                kSpacing, 0);
    }
  ASSERT_TRUE(run(L"LeastSqu", {L"0"}));
  EXPECT_TRUE(printed(L"\n设计平面按最小二乘法拟合16个网格点的现状标高：各点设计与现状标高之差的和为零，"
                      L"但填方量与挖方量不一定相等。"));
  for (const Text& t : design()) EXPECT_EQ(t.string, L"10.50");
  ASSERT_TRUE(run(L"tfcal", {L"0"}));
  std::vector<std::wstring> volumes;
  for (const Text& t : texts(TfLayer(EarthworkLayer::kVolume))) volumes.push_back(t.string);
  EXPECT_EQ(volumes, (std::vector<std::wstring>{L"+0.00", L"-150.00", L"+6.25", L"-56.25",
                                                L"+6.25", L"-56.25", L"+21.56", L"-14.06"}));
}

TEST_F(Surface, ThreeCollinearFitPointsGiveTheirMeanAndTwoGiveNothing) {
  for (auto [x, text] : std::initializer_list<std::pair<double, const wchar_t*>>{
           {10, L"1.00"}, {20, L"2.00"}, {30, L"6.00"}})
    vexo::TfMakeElevationText(text, x, 20, kSpacing, 0);
  ASSERT_TRUE(run(L"LeastSqu", {L"0"}));
  const auto written = design();
  ASSERT_EQ(written.size(), 3u);
  for (const Text& t : written) EXPECT_EQ(t.string, L"3.00");

  // Two fit points: nothing, and no message.
  Opened<AcDbText>(entities<AcDbText>(TfLayer(EarthworkLayer::kCurrent))[0], AcDb::kForWrite)
      ->erase();
  for (AcDbObjectId id : entities<AcDbText>(TfLayer(EarthworkLayer::kDesign)))
    Opened<AcDbText>(id, AcDb::kForWrite)->erase();
  out.clear();
  ASSERT_TRUE(run(L"LeastSqu", {L"0"}));
  EXPECT_TRUE(design().empty());
  EXPECT_EQ(out.text().find(L"内存"), std::wstring::npos);
}

TEST_F(Surface, ChangeModeReplacesNearTextsAndAddsWhereNoneLies) {
  currentOnPlane();
  // Design texts at node (1, 1) in place and at node (2, 1) moved 0.3 spacings away.
  vexo::TfMakeElevationText(L"0.00", 10, 30, kSpacing, 1);
  vexo::TfMakeElevationText(L"0.00", 20 + 3, 30, kSpacing, 1);
  ASSERT_TRUE(run(L"LeastSqu", {L"0", L"N"}));
  EXPECT_TRUE(printed(L"\n修改现有设计标高数据吗[是(Y)/否(N)]?"));
  EXPECT_EQ(design().size(), 2u);  // anything but Y changes nothing

  ASSERT_TRUE(run(L"LeastSqu", {L"0", L"Y"}));
  const auto written = design();
  ASSERT_EQ(written.size(), 2u + 15);  // one replaced, fifteen new
  CString at11, at21;
  at11.Format(L"%.2f", plane(10, 30));
  at21.Format(L"%.2f", plane(20, 30));
  EXPECT_EQ(written[0].string, at11.GetString());
  EXPECT_EQ(written[1].string, L"0.00");  // too far from its node
  int atNode21 = 0;
  for (const Text& t : written)
    if (std::abs(t.x - (20 + 0.21 * kSpacing)) < 1e-9 && std::abs(t.y - (30 + 0.05 * kSpacing)) < 1e-9) {
      EXPECT_EQ(t.string, at21.GetString());
      ++atNode21;
    }
  EXPECT_EQ(atNode21, 1);
}

// A grid of 4 x 3 squares: meshes of 4 rows of 5 vertices.
class Mesh : public Earthwork {
 protected:
  static constexpr double kSpacing = 10;
  struct Built {
    int rows, columns, colour;
    std::wstring layer;
    std::vector<AcGePoint3d> vertices;
  };
  std::vector<Built> meshes() const {
    std::vector<Built> found;
    for (AcDbObjectId id : entities<AcDbPolygonMesh>()) {
      Opened<AcDbPolygonMesh> mesh(id, AcDb::kForRead);
      Built b{mesh->mSize(), mesh->nSize(), mesh->colorIndex(), M_GetEntLayer(mesh.get()).GetString(), {}};
      EXPECT_FALSE(mesh->isMClosed());
      EXPECT_FALSE(mesh->isNClosed());
      AcDbObjectIterator* raw = mesh->vertexIterator();
      std::unique_ptr<AcDbObjectIterator> it(raw);
      for (; !it->done(); it->step()) {
        AcDbPolygonMeshVertex* vertex = nullptr;
        if (mesh->openVertex(vertex, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
        b.vertices.push_back(vertex->position());
        vertex->close();
      }
      found.push_back(b);
    }
    return found;
  }
};

TEST_F(Mesh, TwoMeshesWithTheOuterRingRepeatingTheInnerOne) {
  ASSERT_EQ(vexo::TfSaveGrid(AcGePoint3d(0, 30, 0), kSpacing, 4, 3), 1);
  // Current c + 10 r + 1 at every node; design 100 at node (1, 1), none at (2, 1), and an
  // explicit 0 at (3, 2) taking the current value.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      CString text;
      text.Format(L"%d.00", c + 10 * r + 1);
      vexo::TfMakeElevationText(text, c * kSpacing, 30 - r * kSpacing, kSpacing, 0);
    }
  vexo::TfMakeElevationText(L"100.00", 10, 20, kSpacing, 1);
  vexo::TfMakeElevationText(L"0.00", 30, 10, kSpacing, 1);
  ASSERT_TRUE(run(L"MakeTFMesh", {L"2"}));
  EXPECT_TRUE(printed(L"输入Z方向缩放比例<5"));
  const auto built = meshes();
  ASSERT_EQ(built.size(), 2u);
  for (const Built& b : built) {
    EXPECT_EQ(b.rows, 4);
    EXPECT_EQ(b.columns, 5);
    EXPECT_EQ(b.layer, M_GetLayerText(L"DX-3DM", 0).GetString());
    ASSERT_EQ(b.vertices.size(), 20u);
    EXPECT_EQ(b.vertices[0].x, 0);
    EXPECT_EQ(b.vertices[19].x, 40);
    EXPECT_EQ(b.vertices[19].y, 0);
  }
  EXPECT_EQ(built[0].colour, 1);
  EXPECT_EQ(built[1].colour, 5);
  // The corner vertex (0, 0) takes node (1, 1): 12 x 2; (4, 3) takes node (3, 2): 24 x 2.
  EXPECT_DOUBLE_EQ(built[0].vertices[0].z, 24);
  EXPECT_DOUBLE_EQ(built[0].vertices[19].z, 48);
  EXPECT_DOUBLE_EQ(built[1].vertices[0].z, 200);   // the design at node (1, 1)
  EXPECT_DOUBLE_EQ(built[1].vertices[7].z, 26);    // vertex (2, 1): no design, the current
  EXPECT_DOUBLE_EQ(built[1].vertices[19].z, 48);   // design 0: the current
  // The scale is remembered.
  ASSERT_TRUE(run(L"MakeTFMesh", {L"0"}));
  EXPECT_TRUE(printed(L"输入Z方向缩放比例<2"));
  EXPECT_EQ(meshes().size(), 2u);  // a scale not above 0 builds nothing
}

TEST_F(Mesh, AGridOfOneSquareInADirectionBuildsNoMesh) {
  for (auto [columns, rows] : std::initializer_list<std::pair<int, int>>{{1, 3}, {4, 1}}) {
    ASSERT_EQ(vexo::TfSaveGrid(AcGePoint3d(0, 30, 0), kSpacing, columns, rows), 1);
    out.clear();
    ASSERT_TRUE(run(L"MakeTFMesh", {L"1"}));
    EXPECT_TRUE(printed(vexo::kGridError)) << columns << "x" << rows;
    EXPECT_TRUE(meshes().empty());
  }
}

// UNDO and REDO of MakeTFMesh, compared entity by entity: each mesh and each of its vertex
// objects comes back with its own layer, colour and place.
TEST_F(Mesh, RedoBringsEveryMeshAndVertexBackAsItWas) {
  ASSERT_EQ(vexo::TfSaveGrid(AcGePoint3d(0, 30, 0), kSpacing, 3, 2), 1);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      CString text;
      text.Format(L"%d.00", c + 10 * r + 1);
      vexo::TfMakeElevationText(text, c * kSpacing, 30 - r * kSpacing, kSpacing, 0);
    }
  ASSERT_TRUE(run(L"MakeTFMesh", {L"1"}));
  auto asItIs = [this] {
    std::vector<meshtest::Seen> seen;
    for (AcDbObjectId id : entities<AcDbPolygonMesh>()) {
      const std::vector<meshtest::Seen> mesh = meshtest::meshEntities(id);
      seen.insert(seen.end(), mesh.begin(), mesh.end());
    }
    return seen;
  };
  const std::vector<meshtest::Seen> made = asItIs();
  ASSERT_EQ(made.size(), 2u * (1 + 3 * 4));
  AcDbUndoHistory* history = acdbUndoHistory(&drawing.db);
  EXPECT_EQ(history->undo(1), std::vector<std::wstring>{L"MAKETFMESH"});
  EXPECT_TRUE(meshes().empty());
  EXPECT_EQ(history->redo(), std::vector<std::wstring>{L"MAKETFMESH"});
  EXPECT_EQ(asItIs(), made);
}

}  // namespace
