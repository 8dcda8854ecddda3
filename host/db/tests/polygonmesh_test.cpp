// Polygon meshes: a grid of M by N vertex objects, drawn as a mesh, exploded into faces, filed
// with its vertices in drawing files and DXF.
#include "host/db/polygonmesh.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/face.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/opened.h"
#include "host/db/tests/roundtrip.h"
#include "host/gi/capture.h"
#include "host/rx/print.h"

namespace {

// 3 rows of 2 vertices over survey coordinates, z rising with the row.
AcGePoint3dArray gridPoints(int rows, int columns) {
  // Points are stored row by row with the column running fastest, so vertex (r, c) is at r *
  // columns + c. In a 3 by 2 grid, row 2 column 1 is index 5, at (500010, 3400020, 2).
  AcGePoint3dArray points;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      points.append({500000.0 + 10 * c, 3400000.0 + 10 * r, 1.0 * r});
  return points;
}

// Reads the positions in iterator order, closing each vertex before the next. A vertex that cannot
// be opened is skipped, so it shows up as a shorter list when the callers compare with the
// expected points.
std::vector<AcGePoint3d> positionsOf(const AcDbPolygonMesh& mesh) {
  std::vector<AcGePoint3d> points;
  std::unique_ptr<AcDbObjectIterator> it(mesh.vertexIterator());
  for (it->start(); !it->done(); it->step()) {
    AcDbPolygonMeshVertex* vertex = nullptr;
    if (mesh.openVertex(vertex, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
    points.push_back(vertex->position());
    vertex->close();
  }
  return points;
}

// Draws the entity into the caller's list and returns its only primitive if that is a mesh,
// otherwise null. The pointer refers into the list, so it is good only while the list lives and is
// not changed.
const AcGiMeshPrimitive* drawnMesh(AcDbEntity& entity, AcGiDisplayList& list) {
  AcGiCapture capture(list);
  capture.draw(&entity);
  if (list.primitives.size() != 1) return nullptr;
  return acgiShapeIf<AcGiMeshPrimitive>(list.primitives[0].shape);
}

class PolygonMesh : public ::testing::Test {
 protected:
  // Each test gets a new database holding one open mesh of 3 rows by 2 columns, with meshId as the
  // way back to it.
  void SetUp() override {
    meshId = appendToModelSpace(
        db, new AcDbPolygonMesh(AcDb::kSimpleMesh, 3, 2, gridPoints(3, 2), false, false));
  }
  AcDbDatabase db;
  AcDbObjectId meshId;
};

TEST_F(PolygonMesh, DrawsItsGridAndRepeatsTheFirstRowOfAClosedDirection) {
  struct Case {
    bool mClosed, nClosed;
    // The drawn size counts the repeated row or column: closing M turns 3 rows into 4, and closing
    // N does the same for the columns.
    std::uint32_t rows, columns;
  };
  AcGePoint3dArray points = gridPoints(3, 3);
  for (const Case& c :
       std::initializer_list<Case>{{false, false, 3, 3}, {true, false, 4, 3}, {true, true, 4, 4}}) {
    AcDbPolygonMesh mesh(AcDb::kSimpleMesh, 3, 3, points, c.mClosed, c.nClosed);
    AcGiDisplayList list;
    const AcGiMeshPrimitive* drawn = drawnMesh(mesh, list);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->rows, c.rows);
    EXPECT_EQ(drawn->columns, c.columns);
    ASSERT_EQ(drawn->vertices.size(), std::size_t{c.rows} * c.columns);
    // The last drawn vertex shows which row and column were repeated. Open, it is the last point,
    // index 8; with M closed it is row 0, column 2, index 2; with both closed it is the very first
    // point, index 0.
    EXPECT_EQ(drawn->vertices.back(), points[c.mClosed ? (c.nClosed ? 0 : 2) : 8]);
  }
  // Vertices that do not fill the grid draw nothing rather than a wrong grid.
  AcDbPolygonMesh shortOne(AcDb::kSimpleMesh, 3, 3, gridPoints(2, 3), false, false);
  AcGiDisplayList list;
  AcGiCapture capture(list);
  // The mesh claims 3 by 3, nine vertices, but was given only 2 * 3 = 6 points.
  capture.draw(&shortOne);
  EXPECT_TRUE(list.primitives.empty());
}

TEST_F(PolygonMesh, ExplodesIntoAFaceForEachCellAndTransformsItsVertices) {
  // Exploding leaves the mesh in place, but the transform and makeNClosed further down change it,
  // hence the open for write.
  Opened<AcDbPolygonMesh> mesh(meshId, AcDb::kForWrite);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(mesh->explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 2);  // 2 by 1 cells
  // These pointers take over the first batch of faces; parts still lists them but no longer owns
  // them.
  std::vector<std::unique_ptr<AcDbFace>> faces;
  for (int i = 0; i < parts.length(); ++i)
    faces.emplace_back(AcDbFace::cast(static_cast<AcDbEntity*>(parts[i])));
  AcGePoint3d corner;
  // Face 1 is the cell between rows 1 and 2. Its corner 2 lies diagonally across from corner 0, at
  // row 2, column 1.
  faces[1]->getVertexAt(2, corner);
  EXPECT_EQ(corner, AcGePoint3d(500010, 3400020, 2));

  // Moving the grid to the origin makes the expected extents small whole numbers, so they can be
  // compared exactly.
  ASSERT_EQ(mesh->transformBy(AcGeMatrix3d::translation({-500000, -3400000, 0})), Acad::eOk);
  AcDbExtents ext;
  ASSERT_EQ(mesh->getGeomExtents(ext), Acad::eOk);
  EXPECT_EQ(ext.minPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(ext.maxPoint(), AcGePoint3d(10, 20, 2));
  mesh->makeNClosed();
  // Only empties the list: the first faces belong to the unique_ptrs, so the loop at the end
  // deletes just the second batch.
  parts.setLogicalLength(0);
  ASSERT_EQ(mesh->explode(parts), Acad::eOk);
  EXPECT_EQ(parts.length(), 2);  // two columns close onto each other: no extra cell
  for (int i = 0; i < parts.length(); ++i) delete static_cast<AcDbEntity*>(parts[i]);
}

TEST_F(PolygonMesh, FilesItsFieldsAndVerticesInTheDrawingFile) {
  {
    // The braces end the open for write before the drawing is filed.
    Opened<AcDbPolygonMesh> mesh(meshId, AcDb::kForWrite);
    mesh->makeMClosed();
    ASSERT_EQ(mesh->setPolyMeshType(AcDb::kCubicSurfaceMesh), Acad::eOk);
    ASSERT_EQ(mesh->setMSurfaceDensity(12), Acad::eOk);
    EXPECT_EQ(mesh->setNSurfaceDensity(1), Acad::eInvalidInput);
    // The refusal must also leave the type alone: the cubic type set above is expected back after
    // the round trip.
    EXPECT_EQ(mesh->setPolyMeshType(static_cast<AcDb::PolyMeshType>(3)), Acad::eInvalidInput);
  }
  auto loaded = std::make_unique<AcDbDatabase>(false);
  ASSERT_EQ(drawingRoundTrip(db, *loaded), Acad::eOk);
  // Filing the loaded drawing again must give the same bytes, which also covers data that none of
  // the getters below look at.
  EXPECT_EQ(drawingBytes(*loaded), drawingBytes(db));
  Opened<AcDbBlockTableRecord> model(loaded->modelSpaceId(), AcDb::kForRead);
  Opened<AcDbPolygonMesh> back(model->entityIds()[0], AcDb::kForRead);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->polyMeshType(), AcDb::kCubicSurfaceMesh);
  EXPECT_EQ(back->mSize(), 3);
  EXPECT_EQ(back->nSize(), 2);
  EXPECT_EQ(back->mSurfaceDensity(), 12);
  EXPECT_TRUE(back->isMClosed());
  EXPECT_FALSE(back->isNClosed());
  // Positions are compared exactly and in order, so a lost, added or swapped vertex fails as well
  // as a moved one.
  const AcGePoint3dArray expected = gridPoints(3, 2);
  EXPECT_EQ(positionsOf(*back.get()), std::vector<AcGePoint3d>(expected.begin(), expected.end()));
}

TEST_F(PolygonMesh, ComesBackFromDxfAsAPolygonMesh) {
  {
    Opened<AcDbPolygonMesh> mesh(meshId, AcDb::kForWrite);
    mesh->makeMClosed();
  }
  std::string text;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&db, text, written), Acad::eOk);
  EXPECT_NE(text.find("AcDbPolygonMesh"), std::string::npos);
  AcDbDatabase back;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&back, text, read), Acad::eOk);
  // The reader lists what it could not take in, so an entity dropped along the way fails here even
  // if the rest reads well.
  EXPECT_TRUE(read.skipped.empty() && read.refused.empty());
  Opened<AcDbBlockTableRecord> space(back.modelSpaceId(), AcDb::kForRead);
  // One entity only: the vertices and the sequence end must come back inside the mesh, not as
  // entities of model space.
  ASSERT_EQ(space->entityIds().size(), 1u);
  Opened<AcDbPolygonMesh> mesh(space->entityIds()[0], AcDb::kForRead);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->mSize(), 3);
  EXPECT_EQ(mesh->nSize(), 2);
  EXPECT_TRUE(mesh->isMClosed());
  EXPECT_FALSE(mesh->isNClosed());
  const AcGePoint3dArray expected = gridPoints(3, 2);
  EXPECT_EQ(positionsOf(*mesh.get()), std::vector<AcGePoint3d>(expected.begin(), expected.end()));
}

TEST_F(PolygonMesh, VerticesAreTheMeshsOwnAndFollowItsOpenState) {
  // Open for read on purpose: the refusal of appendVertex below depends on it.
  Opened<AcDbPolygonMesh> mesh(meshId, AcDb::kForRead);
  std::unique_ptr<AcDbObjectIterator> it(mesh->vertexIterator());
  it->start();
  Opened<AcDbPolygonMeshVertex> vertex(it->objectId(), AcDb::kForRead);
  ASSERT_TRUE(vertex);
  EXPECT_EQ(vertex->ownerId(), meshId);
  auto stray = std::make_unique<AcDbPolygonMeshVertex>();
  // Since the append is refused, the stray vertex still belongs to its unique_ptr.
  EXPECT_EQ(mesh->appendVertex(stray.get()), Acad::eNotOpenForWrite);
  AcDbSequenceEnd* end = nullptr;
  // A successful open has to be paired with a close, as for any object of the database.
  ASSERT_EQ(mesh->openSequenceEnd(end, AcDb::kForRead), Acad::eOk);
  end->close();
  CapturedOutput out;
  mesh->list();
  EXPECT_NE(out.text().find(L"M size: 3"), std::wstring::npos) << out.text();
  // X=500010 is the second column, so the listing must go on past the first vertex.
  EXPECT_NE(out.text().find(L"VERTEX at point X=500010.0000"), std::wstring::npos) << out.text();
}

}  // namespace
