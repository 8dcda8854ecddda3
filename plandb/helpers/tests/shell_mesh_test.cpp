/*
 * Turns shell face lists into faces of at most four corners and then into polyface meshes. A list
 * is a run of counts, each followed by that many zero-based vertex indices; a negative count adds
 * a hole to the face before it. The ShellFaces tests call the splitting alone, while the ShellMesh
 * tests send a list through M_ShellToMesh and read the meshes back from model space. There the
 * indices are one-based, and layer, material and mapper are checked as well.
 */
#include "plandb/helpers/shell_mesh.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/material.h"
#include "host/db/opened.h"
#include "host/db/polyfacemesh.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

using Faces = std::vector<std::vector<int>>;

Faces facesOf(const std::vector<AcGePoint3d>& vertices, const std::vector<int>& list) {
  return plandb::ShellMeshFaces(static_cast<int>(vertices.size()), vertices.data(),
                                static_cast<int>(list.size()), list.data());
}

// Twice the signed area of the triangle in plan.
double turn(const std::vector<AcGePoint3d>& v, const std::vector<int>& f) {
  // Positive when the corners run anticlockwise. Only the first three indices are read, so it is
  // meant for triangles.
  return (v[f[1]].x - v[f[0]].x) * (v[f[2]].y - v[f[0]].y) -
         (v[f[1]].y - v[f[0]].y) * (v[f[2]].x - v[f[0]].x);
}

// The mapper every mesh from a shell carries: box projection, mirrored, untransformed.
AcGiMapper boxMapper() {
  // The transform is left at its default, because the whole mapper is compared and not just its
  // projection and tiling.
  AcGiMapper mapper;
  mapper.setProjection(AcGiMapper::kBox);
  mapper.setUTiling(AcGiMapper::kMirror);
  mapper.setVTiling(AcGiMapper::kMirror);
  return mapper;
}

// A unit square and a fifth vertex at (2,0), so that the triangle 1, 4, 2 can share the side from
// 1 to 2 with it.
const std::vector<AcGePoint3d> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}};

TEST(ShellFaces, TrianglesAndQuadsStayInOrderAndRepeatsDrop) {
  EXPECT_EQ(facesOf(kSquare, {4, 0, 1, 2, 3, 3, 1, 4, 2}), (Faces{{0, 1, 2, 3}, {1, 4, 2}}));
  // Dropping the second 1 leaves two corners, and the face is still kept.
  EXPECT_EQ(facesOf(kSquare, {3, 0, 1, 1}), (Faces{{0, 1}}));
}

TEST(ShellFaces, APentagonIsCutIntoThreeEarsAndAConcaveFaceStaysInside) {
  const std::vector<AcGePoint3d> pentagon = {
      {0, 0, 0}, {2, 0, 0}, {3, 2, 0}, {1, 3, 0}, {-1, 2, 0}};
  const Faces ears = facesOf(pentagon, {5, 0, 1, 2, 3, 4});
  // Cutting off ears turns n corners into n - 2 triangles: three here, four for the six corners
  // below.
  ASSERT_EQ(ears.size(), 3u);
  // An L: the ear at the inner corner would lie outside.
  const std::vector<AcGePoint3d> ell = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0},
                                        {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
  const Faces cut = facesOf(ell, {6, 0, 1, 2, 3, 4, 5});
  ASSERT_EQ(cut.size(), 4u);
  double area = 0;
  for (const auto& f : cut) {
    // The centre of each triangle tells where it lies. Cutting off (2,1), (1,1), (1,2) would put
    // it at (4/3, 4/3), in the notch where x and y both exceed 1.
    const double x = (ell[f[0]].x + ell[f[1]].x + ell[f[2]].x) / 3,
                 y = (ell[f[0]].y + ell[f[1]].y + ell[f[2]].y) / 3;
    EXPECT_FALSE(x > 1 && y > 1) << "a triangle outside the L";
    area += std::fabs(turn(ell, f)) / 2;
  }
  // The L covers 2 x 1 plus 1 x 1. As absolute areas are summed, a gap or an overlap would shift
  // the total.
  EXPECT_NEAR(area, 3, 1e-9);
}

TEST(ShellFaces, ASquareWithAHoleGivesTrianglesBetweenTheLoopsOnly) {
  const std::vector<AcGePoint3d> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0},
                                      {1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}};
  // The -4 marks the inner square as a hole of the outer one.
  const Faces faces = facesOf(v, {4, 0, 1, 2, 3, -4, 4, 5, 6, 7});
  double area = 0;
  for (const auto& f : faces) {
    ASSERT_EQ(f.size(), 3u);
    // Zero is allowed, so a triangle without area passes; the total below still has to be right.
    EXPECT_GE(turn(v, f), 0) << "clockwise in the face's own axes, whose y runs down here";
    area += std::fabs(turn(v, f)) / 2;
  }
  EXPECT_NEAR(area, 16 - 4, 1e-9);
}

// A face with an index of 9 or -1 is dropped whole, and reading goes on at the next count. A count
// of 4 with two indices left ends the list without harming the faces already read.
TEST(ShellFaces, IndicesOutsideTheVerticesAndCountsPastTheListAreSkipped) {
  EXPECT_EQ(facesOf(kSquare, {3, 0, 1, 9, 3, 0, 1, 2}), (Faces{{0, 1, 2}}));
  EXPECT_EQ(facesOf(kSquare, {3, 0, 1, -1, 3, 1, 4, 2}), (Faces{{1, 4, 2}}));
  EXPECT_EQ(facesOf(kSquare, {3, 0, 1, 2, 4, 0, 1}), (Faces{{0, 1, 2}}));
}

class ShellMesh : public ::testing::Test {
 protected:
  // The meshes of model space: their layer, material, mapper, vertex count and face records
  // (1-based).
  struct Mesh {
    std::wstring layer;
    AcDbObjectId material;
    AcGiMapper mapper;
    Acad::ErrorStatus mapperStatus = Acad::eOk;
    int vertices = 0;
    // Each face has four entries as stored in its record, with 0 in the last for a triangle.
    std::vector<std::vector<int>> faces;
    bool anyVisibleEdge = false;
  };
  std::vector<Mesh> meshes() {
    std::vector<Mesh> out;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* raw = nullptr;
    space->newIterator(raw);
    // The caller owns the new iterator, so it goes straight into a pointer that deletes it.
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      it->getEntityId(id);
      Opened<AcDbPolyFaceMesh> mesh(id, AcDb::kForRead);
      // Entities of other kinds in model space do not open as a mesh and are passed over.
      if (!mesh) continue;
      Mesh m;
      m.layer = mesh->layerName();
      m.material = mesh->materialId();
      m.mapperStatus = mesh->materialMapper(m.mapper);
      std::unique_ptr<AcDbObjectIterator> vertices(mesh->vertexIterator());
      // The iterator yields the mesh's vertices and its face records alike, so each object is cast
      // to tell which it is.
      for (; !vertices->done(); vertices->step()) {
        Opened<AcDbObject> vertex(vertices->objectId(), AcDb::kForRead);
        if (AcDbPolyFaceMeshVertex::cast(vertex.get())) ++m.vertices;
        if (auto* face = AcDbFaceRecord::cast(vertex.get())) {
          std::vector<int> indices;
          for (Adesk::UInt16 k = 0; k < 4; ++k) {
            Adesk::Int16 index = 0;
            face->getVertexAt(k, index);
            indices.push_back(index);
            Adesk::Boolean visible = false;
            face->isEdgeVisibleAt(k, visible);
            // An unused slot has index 0 and no edge of its own, so its visibility does not count.
            m.anyVisibleEdge = m.anyVisibleEdge || (visible && index != 0);
          }
          m.faces.push_back(indices);
        }
      }
      out.push_back(m);
    }
    return out;
  }

  TestDrawing drawing;
};

// The triangle 1, 4, 2 is stored as 2, 5, 3 with 0 for the missing fourth corner. The material's
// name wins over the layer passed in: OWN is ignored, and a layer Brick is made with colour 7.
TEST_F(ShellMesh, FacesBecomeOneBasedRecordsWithInvisibleEdgesOnTheMaterialsLayer) {
  AcDbHardPointerId brick;
  ASSERT_EQ(M_AddNonMat(L"Brick", 255, brick), 1);
  const std::vector<int> list = {4, 0, 1, 2, 3, 3, 1, 4, 2};
  M_ShellToMesh(5, kSquare.data(), 9, list.data(), nullptr, brick, L"OWN", 0, nullptr);
  const std::vector<Mesh> made = meshes();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].layer, L"Brick");
  EXPECT_EQ(made[0].vertices, 5);
  EXPECT_EQ(made[0].faces, (std::vector<std::vector<int>>{{1, 2, 3, 4}, {2, 5, 3, 0}}));
  EXPECT_FALSE(made[0].anyVisibleEdge);
  EXPECT_EQ(made[0].material, AcDbObjectId(brick));
  ASSERT_EQ(made[0].mapperStatus, Acad::eOk);
  EXPECT_EQ(made[0].mapper, boxMapper());
  Opened<AcDbLayerTable> layers(drawing.db.layerTableId(), AcDb::kForRead);
  AcDbObjectId layerId;
  ASSERT_EQ(layers->getAt(L"Brick", layerId), Acad::eOk);
  Opened<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
  EXPECT_EQ(layer->color().colorIndex(), 7);
}

TEST_F(ShellMesh, WithoutAMaterialTheEntitysLayerAndWithAnExplodeTargetNothing) {
  const std::vector<int> list = {3, 0, 1, 2};
  // The number itself does not matter: passing its address instead of null is what keeps the mesh
  // out of model space.
  int target = 0;
  M_ShellToMesh(5, kSquare.data(), 4, list.data(), nullptr, AcDbObjectId::kNull, L"OWN", 0,
                &target);
  EXPECT_TRUE(meshes().empty());
  M_ShellToMesh(5, kSquare.data(), 4, list.data(), nullptr, AcDbObjectId::kNull, L"OWN", 0,
                nullptr);
  ASSERT_EQ(meshes().size(), 1u);
  EXPECT_EQ(meshes()[0].layer, L"OWN");
}

TEST_F(ShellMesh, MoreVerticesThanAFaceRecordHoldsMakeSeveralMeshes) {
  // A strip of 20000 triangles over 40000 vertices.
  std::vector<AcGePoint3d> vertices;
  std::vector<int> list;
  for (int i = 0; i < 20000; ++i) {
    vertices.push_back({i * 2.0, 0, 0});
    vertices.push_back({i * 2.0 + 1, 0, 0});
    // Each face names its second vertex twice, so after the repeat is dropped it has two corners
    // and shares no vertex with another face.
    list.insert(list.end(), {3, 2 * i, 2 * i + 1, 2 * i + 1});
  }
  // Here the repeat is the first corner coming back at the end, not two equal neighbours.
  list[3] = 0;  // the first face: 0, 1, 0 with its repeat dropped
  // A material without a name: its meshes keep the entity's layer but carry the material.
  auto* unnamed = new AcDbMaterial;
  AcDbObjectId brick;
  ASSERT_EQ(drawing.db.addAcDbObject(brick, unnamed), Acad::eOk);
  // The drawing owns the material once it is added, but it has to be closed before other code
  // opens it by id.
  unnamed->close();
  M_ShellToMesh(static_cast<int>(vertices.size()), vertices.data(), static_cast<int>(list.size()),
                list.data(), nullptr, brick, L"OWN", 0, nullptr);
  const std::vector<Mesh> made = meshes();
  ASSERT_EQ(made.size(), 2u);
  // A face record holds a signed 16-bit index, so 40000 vertices cannot go into one mesh. As no
  // two faces share a vertex, the split must neither lose nor double one, and the counts add up
  // exactly.
  EXPECT_EQ(made[0].vertices + made[1].vertices, 40000);
  EXPECT_LE(made[0].vertices, 32767);
  EXPECT_EQ(made[0].faces.size() + made[1].faces.size(), 20000u);
  // Indices start again at 1 in each mesh, so none may exceed that mesh's own vertex count.
  for (const Mesh& m : made)
    for (const auto& f : m.faces)
      for (int index : f) EXPECT_LE(index, m.vertices);
  EXPECT_EQ(made[1].layer, L"OWN");
  for (const Mesh& m : made) {
    EXPECT_EQ(m.material, brick);
    ASSERT_EQ(m.mapperStatus, Acad::eOk);
    EXPECT_EQ(m.mapper, boxMapper());
  }
}

}  // namespace
