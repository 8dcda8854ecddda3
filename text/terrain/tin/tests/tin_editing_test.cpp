// A point inserted into the triangulated terrain in view, spikes of a polygon mesh flattened and
// faces taken out of a terrain model.
#include "text/terrain/tin/tin_editing.h"

#include <algorithm>
#include <memory>

#include "host/db/line.h"
#include "host/db/objectiterator.h"
#include "host/db/polygonmesh.h"
#include "host/db/polyline3d.h"
#include "host/ed/view.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "text/terrain/common/tests/terrain_fixture.h"
#include "text/terrain/common/tin_triangles.h"
#include "text/terrain/tin/tin_commands.h"

namespace {

using terraintest::TerrainTest;

class TinEditing : public TerrainTest {
 protected:
  // Taken when the fixture is constructed, before SetUp changes the view, and put back in TearDown
  // because the current view is shared with other tests.
  PxaView saved = pxaCurrentView();
  AcDbObjectId first, second, offScreen;

  void SetUp() override {
    TerrainTest::SetUp();
    pxaCurrentView() = PxaView(10, 10, 30, 300, 300);  // x and y from −5 to 25
    makeTin();
  }
  // Two triangles sharing the edge from (10, 0) to (0, 10) in view, one far out of it.
  void makeTin() {
    const CString layer = M_GetLayerText(L"DX-3DM", 1);
    text::AddTinTriangle(layer, {0, 0, 1}, {10, 0, 1}, {0, 10, 1});
    text::AddTinTriangle(layer, {10, 0, 1}, {10, 10, 1}, {0, 10, 1});
    text::AddTinTriangle(layer, {100, 100, 1}, {110, 100, 1}, {100, 110, 1});
    // The ids are matched to the triangles by the order in which they were made.
    const auto made = all<AcDb3dPolyline>();
    first = made[0];
    second = made[1];
    offScreen = made[2];
  }
  void TearDown() override {
    pxaCurrentView() = saved;
    TerrainTest::TearDown();
  }
  std::vector<std::vector<AcGePoint3d>> triangles() {
    std::vector<std::vector<AcGePoint3d>> found;
    for (AcDbObjectId id : all<AcDb3dPolyline>()) {
      AcGePoint3dArray corners;
      text::GetTriangleVertices(id, corners);
      found.emplace_back(corners.begin(), corners.end());
    }
    return found;
  }
};

TEST_F(TinEditing, APointInsideGivesThreeTrianglesAndOnAnEdgeTwoLeavingTheNeighbour) {
  struct Case {
    const wchar_t* point;
    size_t made;
  };
  // (2, 2) lies inside the first triangle, (5, 0) on its free edge and (5, 5) on the edge it
  // shares with the second. A point on an edge leaves no area on that side, so two triangles are
  // made instead of three.
  for (const Case& c : {Case{L"2,2", 3}, Case{L"5,0", 2}, Case{L"5,5", 2}}) {
    // SetUp made the triangles of the first pass; later passes start from an emptied drawing and
    // get new ids in first and second.
    if (all<AcDb3dPolyline>().empty()) makeTin();
    answer({c.point, L"7"});
    text::InstDinPt();
    const auto now = all<AcDb3dPolyline>();
    // The split triangle is gone, the neighbour and the one out of view remain, hence 2 besides
    // those made.
    ASSERT_EQ(now.size(), 2 + c.made) << c.point;
    EXPECT_EQ(std::count(now.begin(), now.end(), first), 0) << c.point;
    EXPECT_EQ(std::count(now.begin(), now.end(), second), 1) << c.point;
    int withNewPoint = 0;
    for (const auto& corners : triangles())
      for (const AcGePoint3d& p : corners) withNewPoint += p.z == 7;
    // Only the inserted point has height 7, and each new triangle has it as a corner once.
    EXPECT_EQ(size_t(withNewPoint), c.made) << c.point;
    for (AcDbObjectId id : now) {
      Opened<AcDbEntity> entity(id, AcDb::kForWrite);
      entity->erase();
    }
  }
  // All corners are at height 1, so the height found at the point, offered as default, is 1.00.
  EXPECT_NE(printed.text().find(L"\n输入高程值<1.00>:"), std::wstring::npos);
}

TEST_F(TinEditing, APointOnACornerOutsideOrOffScreenChangesNothing) {
  const auto before = all<AcDb3dPolyline>();
  // A corner, a point within a hair of a corner, a point in view but in no triangle, and one
  // inside the triangle that is out of view and therefore not selected.
  for (const wchar_t* point : {L"0,0", L"10,0.00001", L"20,20", L"101,101"}) {
    answer({point, L"7"});
    text::InstDinPt();
    EXPECT_EQ(all<AcDb3dPolyline>(), before) << point;
  }
  answer({L"*cancel*"});
  text::InstDinPt();
  EXPECT_EQ(all<AcDb3dPolyline>(), before);
  // The point shares only x and y with the corner, its height is 9 and not 1, and still no
  // triangle comes back: the plan position decides.
  EXPECT_TRUE(text::SplitTinTriangle({0, 0, 1}, {10, 0, 1}, {0, 10, 1}, {0, 0, 9}).isEmpty());
}

class MeshSpikes : public TerrainTest {
 protected:
  void SetUp() override {
    plandb::registerClassesOnce();
    TerrainTest::SetUp();
  }
  // The heights are given row by row: the column becomes x and the row y, so there must be m × n
  // of them.
  AcDbObjectId mesh(int m, int n, std::initializer_list<double> heights) {
    AcGePoint3dArray vertices;
    int i = 0;
    for (double z : heights) {
      vertices.append(AcGePoint3d(i % n, i / n, z));
      ++i;
    }
    return add(new AcDbPolygonMesh(AcDb::kSimpleMesh, Adesk::Int16(m), Adesk::Int16(n), vertices,
                                   false, false));
  }
  std::vector<double> heights(AcDbObjectId id) {
    std::vector<double> found;
    Opened<AcDbPolygonMesh> opened(id, AcDb::kForRead);
    std::unique_ptr<AcDbObjectIterator> it(opened->vertexIterator());
    for (; !it->done(); it->step()) {
      AcDbPolygonMeshVertex* vertex = nullptr;
      opened->openVertex(vertex, it->objectId(), AcDb::kForRead);
      found.push_back(vertex->position().z);
      vertex->close();
    }
    return found;
  }
  static std::wstring handle(AcDbObjectId id) {
    Opened<AcDbObject> object(id, AcDb::kForRead);
    return object->handle().text();
  }
};

TEST_F(MeshSpikes, ASpikeTakesTheElevationBeforeItAcrossRowEndsButNotAfterZero) {
  const AcDbObjectId id = mesh(2, 3, {10, 90, 11, 70, 0, 100});
  answer({handle(id)});
  text::DelMeshErrPt();
  // 90 takes the 10 before it. 70 opens the second row and takes the 11 that ends the first. 0
  // stays, and 100 stays because the elevation before it is 0.
  EXPECT_EQ(heights(id), (std::vector<double>{10, 10, 11, 11, 0, 100}));
  const AcDbObjectId high = mesh(1, 3, {500, 20, 21});
  answer({handle(high)});
  text::DelMeshErrPt();
  // 21 is close to 20 but becomes 500 too, so each vertex is compared with the one before it after
  // that was changed.
  EXPECT_EQ(heights(high), (std::vector<double>{500, 500, 500})) << "the first vertex stays";
  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
  answer({handle(line)});
  // A line is no mesh, so the command must simply return.
  text::DelMeshErrPt();
}

TEST_F(MeshSpikes, EachPickRemovesAtMostOneFace) {
  auto* model = new AcdbPxaxgDixin;
  AcGePoint3dArray points;
  // Four corners of a square, which the model splits into two faces along a diagonal.
  for (const AcGePoint3d& p :
       {AcGePoint3d(0, 0, 1), AcGePoint3d(10, 0, 2), AcGePoint3d(10, 10, 3), AcGePoint3d(0, 10, 4)})
    points.append(p);
  model->setData(points);
  const AcDbObjectId id = add(model);
  // The model is opened and closed within each call, so that it is free when the command opens it
  // for write.
  const auto faces = [&] {
    Opened<AcdbPxaxgDixin> opened(id, AcDb::kForRead);
    AcGePoint3dArray vertices;
    AcArray<int> list;
    opened->getData(vertices, list);
    // The face list takes four integers for each face.
    return list.length() / 4;
  };
  ASSERT_EQ(faces(), 2);
  // (50, 50) hits no face. (5, 5) lies on the diagonal both faces share, yet only one of them
  // goes. The empty answer ends the picking.
  answer({handle(id), L"50,50", L"5,5", L""});
  text::DelLongTriangle();
  EXPECT_EQ(faces(), 1);
  // The first pick takes the remaining face; the second finds none left and must do no harm.
  answer({handle(id), L"5,5", L"5,5", L""});
  text::DelLongTriangle();
  EXPECT_EQ(faces(), 0);
}

}  // namespace
