// 3D faces and polyface meshes: edges shown and hidden, explode, filing; the classes of POLYLINE
// and VERTEX records.
#include "host/db/face.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/opened.h"
#include "host/db/polyfacemesh.h"
#include "host/db/polygonmesh.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "host/db/polyline_dxf.h"
#include "host/db/tests/roundtrip.h"
#include "host/gi/capture.h"

namespace {

// Checks how single faces and polyface meshes are drawn, exploded and filed, and which classes
// POLYLINE and VERTEX records turn into. Drawing tests capture an entity into a display list and
// compare the one shell found there; the shell pointer reaches into the caller's list, so that
// list has to outlive it. Mesh tests share a fixture that files a small mesh, whose face records
// number vertices from 1 while the drawn shell counts from 0. Whole drawings also go through DXF
// text into a second database and are checked there.
const AcGiShellPrimitive* drawnShell(AcDbEntity& entity, AcGiDisplayList& list) {
  AcGiCapture capture(list);
  capture.draw(&entity);
  if (list.primitives.size() != 1) return nullptr;
  return acgiShapeIf<AcGiShellPrimitive>(list.primitives[0].shape);
}

TEST(Face, DrawsOneFaceWithItsInvisibleEdgesHidden) {
  AcDbFace quad({0, 0, 0}, {4, 0, 0}, {4, 3, 1}, {0, 3, 1}, true, false, true, false);
  // Three corners still come with four edge flags. The third edge shrinks to nothing because the
  // last corner is repeated, so the closing edge takes the fourth flag and the drawn edges are 1,
  // 1, 0.
  AcDbFace triangle({0, 0, 0}, {4, 0, 0}, {4, 3, 1}, true, true, true, false);
  struct Case {
    AcDbFace* face;
    std::vector<std::int32_t> faceList;
    std::vector<std::uint8_t> edges;
  };
  for (const Case& c :
       {Case{&quad, {4, 0, 1, 2, 3}, {1, 0, 1, 0}}, Case{&triangle, {3, 0, 1, 2}, {1, 1, 0}}}) {
    AcGiDisplayList list;
    const AcGiShellPrimitive* shell = drawnShell(*c.face, list);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->faceList, c.faceList);
    EXPECT_EQ(shell->edgeVisibility, c.edges);
  }
  Adesk::Boolean visible = true;
  ASSERT_EQ(quad.makeEdgeVisibleAt(1), Acad::eOk);
  quad.isEdgeVisibleAt(1, visible);
  EXPECT_TRUE(visible);
  // Edges are numbered 0 to 3, so 4 is the first index refused.
  EXPECT_EQ(quad.makeEdgeInvisibleAt(4), Acad::eInvalidIndex);
}

TEST(Face, DxfKeepsCornersAndInvisibleEdges) {
  // The corners differ in z, so two swapped corners would show, and the large x and y must come
  // back equal through the text.
  AcDbFace face({500000, 3500000, 1}, {500004, 3500000, 2}, {500004, 3500003, 3},
                {500000, 3500003, 4}, false, true, true, false);
  std::string text;
  AcDbFace back;
  ASSERT_EQ(dxfRoundTrip(&face, &back, nullptr, text), Acad::eOk);
  EXPECT_NE(text.find("AcDbFace"), std::string::npos);
  for (Adesk::UInt16 i = 0; i < 4; ++i) {
    AcGePoint3d a, b;
    Adesk::Boolean va = false, vb = false;
    face.getVertexAt(i, a);
    back.getVertexAt(i, b);
    EXPECT_EQ(a, b);
    face.isEdgeVisibleAt(i, va);
    back.isEdgeVisibleAt(i, vb);
    EXPECT_EQ(va, vb) << i;
  }
}

// A unit cube's top and one side as a polyface mesh: 6 vertices, a quadrilateral and a triangle.
class PolyFace : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* mesh = new AcDbPolyFaceMesh;
    for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 1), AcGePoint3d(1, 0, 1), AcGePoint3d(1, 1, 1),
                                 AcGePoint3d(0, 1, 1), AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)})
      mesh->appendVertex(new AcDbPolyFaceMeshVertex(p));
    // The third edge, from vertex 3 to vertex 4, is hidden.
    mesh->appendFaceRecord(new AcDbFaceRecord(1, 2, 3, 4, true, true, false, true));
    // The fourth corner is never set, which makes this record a triangle. Its hidden edge 2 runs
    // from vertex 2 back to vertex 5.
    auto* side = new AcDbFaceRecord;
    side->setVertexAt(0, 5);
    side->setVertexAt(1, 6);
    side->setVertexAt(2, 2);
    side->makeEdgeInvisibleAt(2);
    mesh->appendFaceRecord(side);
    // A vertex appended after the faces still goes before them.
    mesh->appendVertex(new AcDbPolyFaceMeshVertex({9, 9, 9}));
    meshId = appendToModelSpace(db, mesh);
  }
  AcDbDatabase db;
  AcDbObjectId meshId;
};

TEST_F(PolyFace, DrawsOneShellAndExplodesIntoFaces) {
  Opened<AcDbPolyFaceMesh> mesh(meshId, AcDb::kForRead);
  EXPECT_EQ(mesh->numVertices(), 7);
  EXPECT_EQ(mesh->numFaces(), 2);
  AcGiDisplayList list;
  const AcGiShellPrimitive* shell = drawnShell(*mesh.get(), list);
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->vertices.size(), 7u);
  // Each face is its corner count followed by its corners: the triangle's 5, 6, 2 become 4, 5, 1.
  // The edge flags below run on without counts, four for the first face and three for the second.
  EXPECT_EQ(shell->faceList, (std::vector<std::int32_t>{4, 0, 1, 2, 3, 3, 4, 5, 1}));
  EXPECT_EQ(shell->edgeVisibility, (std::vector<std::uint8_t>{1, 1, 0, 1, 1, 1, 0}));

  AcDbVoidPtrArray parts;
  ASSERT_EQ(mesh->explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 2);
  // The exploded faces belong to the caller; they come in the order of the face records.
  std::unique_ptr<AcDbFace> top(AcDbFace::cast(static_cast<AcDbEntity*>(parts[0])));
  std::unique_ptr<AcDbFace> side(AcDbFace::cast(static_cast<AcDbEntity*>(parts[1])));
  ASSERT_TRUE(top && side);
  AcGePoint3d corner;
  side->getVertexAt(3, corner);
  EXPECT_EQ(corner, AcGePoint3d(1, 0, 1));  // a triangle repeats its third corner
  Adesk::Boolean visible = true;
  // The record hid its third edge. In the four-cornered face that edge is the fourth, since the
  // third lies between the repeated corners.
  side->isEdgeVisibleAt(3, visible);  // the closing edge
  EXPECT_FALSE(visible);
  top->isEdgeVisibleAt(2, visible);
  EXPECT_FALSE(visible);

  AcDbExtents ext;
  ASSERT_EQ(mesh->getGeomExtents(ext), Acad::eOk);
  // The vertex at (9, 9, 9) is used by no face, yet it counts towards the box.
  EXPECT_EQ(ext.maxPoint(), AcGePoint3d(9, 9, 9));
}

TEST_F(PolyFace, FilesItsVerticesAndFaceRecords) {
  auto loaded = std::make_unique<AcDbDatabase>(false);
  ASSERT_EQ(drawingRoundTrip(db, *loaded), Acad::eOk);
  // Writing the loaded drawing again must give the same bytes, which covers fields not compared
  // one by one here.
  EXPECT_EQ(drawingBytes(*loaded), drawingBytes(db));
  Opened<AcDbBlockTableRecord> model(loaded->modelSpaceId(), AcDb::kForRead);
  Opened<AcDbPolyFaceMesh> back(model->entityIds()[0], AcDb::kForRead);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->numVertices(), 7);
  EXPECT_EQ(back->numFaces(), 2);

  // DXF: the face record's invisible edge is its negative vertex number.
  Opened<AcDbPolyFaceMesh> mesh(meshId, AcDb::kForRead);
  std::unique_ptr<AcDbObjectIterator> it(mesh->vertexIterator());
  // Passing true starts from the end, where the face records stand, so this reaches the triangle.
  // Its hidden third corner, vertex 2, is the -2 looked for below.
  it->start(true);
  Opened<AcDbFaceRecord> face(it->objectId(), AcDb::kForRead);
  ASSERT_TRUE(face);
  std::string text;
  AcDbFaceRecord read;
  ASSERT_EQ(dxfRoundTrip(face.get(), &read, &db, text), Acad::eOk);
  EXPECT_NE(text.find("-2"), std::string::npos) << text;
  for (Adesk::UInt16 i = 0; i < 4; ++i) {
    Adesk::Int16 a = 0, b = 0;
    Adesk::Boolean va = false, vb = false;
    face->getVertexAt(i, a);
    read.getVertexAt(i, b);
    EXPECT_EQ(a, b);
    face->isEdgeVisibleAt(i, va);
    read.isEdgeVisibleAt(i, vb);
    EXPECT_EQ(va, vb);
  }
  AcDbPolyFaceMesh header;
  ASSERT_EQ(dxfRoundTrip(mesh.get(), &header, &db, text), Acad::eOk);
  EXPECT_NE(text.find("AcDbPolyFaceMesh"), std::string::npos);
}

}  // namespace

namespace {

// POLYLINE and VERTEX records become the classes their flags name and join each other.
TEST(PolylineDxf, FlagsChooseTheClassesAndVerticesJoinTheirPolyline) {
  struct Case {
    int polylineFlags, vertexFlags;
    AcRxClass* polyline;
    AcRxClass* vertex;
  };
  // The polyline's 8, 16 and 64 pick the class, and the added 1 and 4 do not change it. A vertex
  // needs both flags: 64 is a mesh vertex under 16, while under 64 the pair 64 | 128 is a vertex
  // and 128 alone a face record.
  for (const Case& c : std::initializer_list<Case>{
           {0, 0, AcDb2dPolyline::desc(), AcDb2dVertex::desc()},
           {1 | 4, 16, AcDb2dPolyline::desc(), AcDb2dVertex::desc()},
           {8 | 1, 32, AcDb3dPolyline::desc(), AcDb3dPolylineVertex::desc()},
           {64, 64 | 128, AcDbPolyFaceMesh::desc(), AcDbPolyFaceMeshVertex::desc()},
           {64, 128, AcDbPolyFaceMesh::desc(), AcDbFaceRecord::desc()},
           {16 | 1, 64, AcDbPolygonMesh::desc(), AcDbPolygonMeshVertex::desc()}}) {
    EXPECT_EQ(acdbPolylineClassOfDxfFlags(c.polylineFlags), c.polyline) << c.polylineFlags;
    EXPECT_EQ(acdbVertexClassOfDxfFlags(c.polylineFlags, c.vertexFlags), c.vertex) << c.vertexFlags;
  }
  AcDbPolyFaceMesh mesh;
  AcDb3dPolyline pl;
  // An accepted vertex passes to its polyline, so it is not deleted here.
  EXPECT_EQ(acdbAppendDxfVertex(&mesh, new AcDbPolyFaceMeshVertex({1, 2, 3})), Acad::eOk);
  EXPECT_EQ(acdbAppendDxfVertex(&mesh, new AcDbFaceRecord(1, 1, 1, 0)), Acad::eOk);
  EXPECT_EQ(mesh.numVertices(), 1);
  EXPECT_EQ(mesh.numFaces(), 1);
  // A refused vertex stays with the caller, hence the owning pointer.
  auto stray = std::make_unique<AcDb2dVertex>();
  EXPECT_EQ(acdbAppendDxfVertex(&pl, stray.get()), Acad::eWrongObjectType);
  EXPECT_EQ(acdbAppendDxfVertex(&pl, new AcDb3dPolylineVertex({1, 2, 3})), Acad::eOk);
}

}  // namespace

namespace {

// The entities of a drawing's model space after writing it to DXF and reading that back.
std::vector<AcDbObjectId> throughDxf(AcDbDatabase& db, AcDbDatabase& back) {
  std::string text;
  DxfWriteReport written;
  EXPECT_EQ(acdbWriteDxf(&db, text, written), Acad::eOk);
  DxfReadReport read;
  EXPECT_EQ(acdbReadDxf(&back, text, read), Acad::eOk);
  // Anything the reader skipped or refused fails the test here, even if the entities that did
  // arrive look right.
  EXPECT_TRUE(read.skipped.empty() && read.refused.empty());
  Opened<AcDbBlockTableRecord> space(back.modelSpaceId(), AcDb::kForRead);
  // If model space cannot be opened the list is empty, and the caller's size check fails before an
  // id is used.
  return space ? space->entityIds() : std::vector<AcDbObjectId>();
}

TEST_F(PolyFace, MeshesAnd3dPolylinesComeBackFromDxfWithTheirVertices) {
  AcGePoint3dArray corners;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 5), AcGePoint3d(10, 10, 9)})
    corners.append(p);
  appendToModelSpace(db, new AcDb3dPolyline(AcDb::k3dSimplePoly, corners, true));
  AcDbDatabase back;
  // The fixture filed its mesh before this polyline, so the mesh is ids[0].
  const std::vector<AcDbObjectId> ids = throughDxf(db, back);
  ASSERT_EQ(ids.size(), 2u);
  Opened<AcDbPolyFaceMesh> mesh(ids[0], AcDb::kForRead);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->numVertices(), 7);
  EXPECT_EQ(mesh->numFaces(), 2);
  Opened<AcDb3dPolyline> pline(ids[1], AcDb::kForRead);
  ASSERT_TRUE(pline);
  EXPECT_TRUE(pline->isClosed());
  double length = 0, end = 0;
  pline->getEndParam(end);
  pline->getDistAtParam(end, length);
  // The third term is the closing segment from (10, 10, 9) back to the origin, 100 + 100 + 81 =
  // 281, so the end parameter must include it.
  EXPECT_NEAR(length, std::sqrt(125.0) + std::sqrt(116.0) + std::sqrt(281.0), 1e-9);
}

}  // namespace
