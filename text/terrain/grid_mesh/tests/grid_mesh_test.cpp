// The grid terrain mesh: cells and blocks, meshes at the exaggerated heights, the vertical scale
// changed afterwards, and spacings refused.
#include "text/terrain/grid_mesh/grid_mesh.h"

#include <memory>
#include <vector>

#include "host/db/objectiterator.h"
#include "host/db/polygonmesh.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "text/terrain/common/tests/terrain_fixture.h"
#include "text/terrain/grid_mesh/grid_mesh_commands.h"

namespace {

using terraintest::TerrainTest;

// A length of 2500 at spacing 10 makes 250 cells, trunc(250 ÷ 100 + 1) = 3 blocks and 250 div 3 =
// 83 cells a block, the last taking 84. Exactly 100 cells already split in two, while 99 stay
// whole. A length of zero keeps one block of no cells, so block loops still run once.
TEST(GridSides, CellsAndBlocksOfASide) {
  struct Case {
    double length, spacing;
    int cells, blocks;
    std::vector<int> sizes;
  };
  for (const Case& c :
       {Case{100, 20, 5, 1, {5}}, Case{60, 20, 3, 1, {3}}, Case{2500, 10, 250, 3, {83, 83, 84}},
        Case{1000, 10, 100, 2, {50, 50}}, Case{990, 10, 99, 1, {99}}, Case{95, 20, 5, 1, {5}},
        Case{0, 20, 0, 1, {0}}}) {
    const text::GridSide side = text::LayGridSide(c.length, c.spacing);
    EXPECT_EQ(side.cells, c.cells) << c.length;
    ASSERT_EQ(side.blocks, c.blocks) << c.length;
    for (int b = 0; b < side.blocks; ++b) EXPECT_EQ(side.cellsOf(b), c.sizes[b]) << c.length;
  }
}

TEST(GridSides, BlocksShareTheirBorderNodes) {
  // The corners come right one first; the nodes still start at the lower left. The side of 30
  // gives 3 cells, hence 4 rows in every block.
  const text::TerrainGrid grid = text::LayTerrainGrid({2500, 30, 0}, {0, 0, 0}, 10);
  std::vector<text::GridBlock> blocks;
  const AcGePoint3dArray nodes = text::GridNodes(grid, blocks);
  ASSERT_EQ(blocks.size(), 3u);
  // Block 0 holds 4 rows of 84 nodes (83 cells and one more), so block 1 begins at 336.
  EXPECT_EQ(blocks[1].first, 4 * 84);
  EXPECT_EQ(nodes[blocks[1].first], AcGePoint3d(830, 0, 0));
  // The last node of block 0's lowest row and the first node of block 1 both stand at 83 · 10 =
  // 830: border nodes are listed twice, once for each block.
  EXPECT_EQ(nodes[blocks[0].first + 83], AcGePoint3d(830, 0, 0));
  EXPECT_EQ(nodes[nodes.length() - 1], AcGePoint3d(2500, 30, 0));
}

class GridMesh : public TerrainTest {
 protected:
  void SetUp() override {
    plandb::registerClassesOnce();
    TerrainTest::SetUp();
  }
  // Markers over 0 … 100 by 0 … 60 at heights near 100: 100 + x / 100.
  void terrain() {
    // The heights depend on x alone and lie on one plane, so the height expected between markers
    // is the same whichever way the points are joined.
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 3; ++j) addMarker(AcGePoint3d(25 * i, 20 * j, 100 + 0.25 * i));
  }
  struct Mesh {
    int m = 0, n = 0;
    std::vector<AcGePoint3d> vertices;
  };
  Mesh mesh(AcDbObjectId id) {
    Mesh found;
    Opened<AcDbPolygonMesh> opened(id, AcDb::kForRead);
    found.m = opened->mSize();
    found.n = opened->nSize();
    std::unique_ptr<AcDbObjectIterator> it(opened->vertexIterator());
    for (; !it->done(); it->step()) {
      AcDbPolygonMeshVertex* vertex = nullptr;
      opened->openVertex(vertex, it->objectId(), AcDb::kForRead);
      found.vertices.push_back(vertex->position());
      // openVertex leaves the vertex open, so each is closed before the iterator steps on.
      vertex->close();
    }
    return found;
  }
};

TEST_F(GridMesh, ARectangleOfFiveByThreeCellsIsOneMeshAtFiveTimesTheHeights) {
  terrain();
  // The two empty answers take the defaults, spacing 20 and factor 5. That gives 100 ÷ 20 = 5 by
  // 60 ÷ 20 = 3 cells, so 4 rows of 6 nodes, 24 in all.
  answer({L"0,60", L"100,0", L"", L""});
  text::mkDX3D();
  const auto meshes = all<AcDbPolygonMesh>();
  ASSERT_EQ(meshes.size(), 1u);
  const Mesh made = mesh(meshes[0]);
  EXPECT_EQ(made.m, 4);
  EXPECT_EQ(made.n, 6);
  ASSERT_EQ(made.vertices.size(), 24u);
  EXPECT_EQ(made.vertices[0].x, 0);
  // With 6 nodes to a row, index 7 is the second node of the second row, one spacing up.
  EXPECT_EQ(made.vertices[7].y, 20);
  // Vertex 5 stands at x 100, where the terrain is 101 high; vertex 2 stands at x 40, where it is
  // 100.4.
  EXPECT_NEAR(made.vertices[5].z, 5 * 101, 1e-9);
  EXPECT_NEAR(made.vertices[2].z, 5 * 100.4, 1e-9);
  EXPECT_NE(printed.text().find(L"\n请用\"轴侧观察(VIEW3D)\"命令调整三维观察角度!"),
            std::wstring::npos);
  Opened<AcDbPolygonMesh> opened(meshes[0], AcDb::kForRead);
  EXPECT_EQ(M_GetEntLayer(opened.get()), M_GetLayerText(L"DX-3DM", 0));
  EXPECT_FALSE(opened->isMClosed());
}

TEST_F(GridMesh, NodesPastTheTerrainSitAtTheLowestHeight) {
  terrain();
  // 95 ÷ 20 = 4.75 rounds up to 5 cells, so the last column stands at x 100.
  answer({L"0,0", L"95,60", L"20", L"2"});
  text::CreateGridDx();
  const Mesh made = mesh(all<AcDbPolygonMesh>()[0]);
  EXPECT_EQ(made.n, 6);
  EXPECT_EQ(made.vertices[5].x, 100) << "the grid reaches 5 past the right edge";
  // Empty answers now repeat the 20 and 2 of the run before. The grid has 120 ÷ 20 = 6 cells, and
  // its last column at x 120 lies beyond the markers, which end at x 100.
  answer({L"0,0", L"120,60", L"", L""});
  text::CreateGridDx();
  const Mesh wider = mesh(all<AcDbPolygonMesh>()[1]);
  EXPECT_EQ(wider.vertices[6].x, 120);
  EXPECT_NEAR(wider.vertices[6].z, 2 * 100, 1e-9) << "the remembered factor 2; the lowest height";
}

TEST_F(GridMesh, ZeroSpacingIsRefusedAndAFlatRectangleMakesNoMesh) {
  terrain();
  answer({L"0,0", L"100,60", L"0"});
  text::mkDX3D();
  EXPECT_NE(printed.text().find(L"\n数值须大于零!"), std::wstring::npos);
  // Both corners share y 0, so this side has no cells and there is nothing to mesh; the view hint
  // must then stay away too.
  answer({L"0,0", L"100,0", L"", L""});
  text::mkDX3D();
  answer({L"0,0", L"100,60", L"-5"});
  text::mkDX3D();
  EXPECT_TRUE(all<AcDbPolygonMesh>().empty());
  EXPECT_EQ(printed.text().find(L"VIEW3D"), std::wstring::npos);
}

TEST_F(GridMesh, RescalingMultipliesMeshesAndSetsTheScaleOfModels) {
  terrain();
  answer({L"0,0", L"100,60", L"", L""});
  text::mkDX3D();
  auto* model = new AcdbPxaxgDixin;
  AcGePoint3dArray points;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 1), AcGePoint3d(10, 0, 2), AcGePoint3d(0, 10, 3)})
    points.append(p);
  model->setData(points);
  // A scale of 7 tells setting from multiplying: after the factor 2 the model must read 2, not 14.
  model->setScale(7);
  const AcDbObjectId modelId = add(model);
  const AcDbObjectId meshId = all<AcDbPolygonMesh>()[0];
  const double before = mesh(meshId).vertices[5].z;
  const auto scale = [&] {
    Opened<AcdbPxaxgDixin> opened(modelId, AcDb::kForRead);
    double value = 0;
    opened->scale(value);
    return value;
  };
  answer({L"all", L"", L"2"});
  text::ChgDX3DScale();
  EXPECT_NEAR(mesh(meshId).vertices[5].z, 2 * before, 1e-9);
  EXPECT_EQ(scale(), 2);
  // With −3 the mesh keeps its heights, while the model's scale reads 1 afterwards. The prompt
  // offers <2.00>, the factor remembered from the first run.
  answer({L"all", L"", L"-3"});
  text::ChgDX3DScale();
  EXPECT_NEAR(mesh(meshId).vertices[5].z, 2 * before, 1e-9);
  EXPECT_EQ(scale(), 1);
  EXPECT_NE(printed.text().find(L"\n输入纵向缩放比例<2.00>:"), std::wstring::npos);
}

}  // namespace
