// AcDbPolygonMesh and AcDbPolygonMeshVertex: a grid of M by N vertex objects, M rows of N
// vertices in order, each direction open or closed, with the type of surface it is smoothed to.
#pragma once

#include "host/db/entity.h"
#include "host/db/vertex3d.h"
#include "host/db/vertexlist.h"

namespace AcDb {
enum PolyMeshType {
  kSimpleMesh = 0,
  kQuadSurfaceMesh = 5,
  kCubicSurfaceMesh = 6,
  kBezierSurfaceMesh = 8
};
}  // namespace AcDb

class AcDbPolygonMeshVertex : public AcDbVertex {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbPolygonMeshVertex);
  AcDbPolygonMeshVertex() = default;
  explicit AcDbPolygonMeshVertex(const AcGePoint3d& position) : position_(position) {}

  // Simple, a control vertex of a smoothed mesh, or a vertex of its surface.
  AcDb::Vertex3dType vertexType() const { return readField(type_); }
  AcGePoint3d position() const { return readField(position_); }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p) { return writeField(position_, p); }

  Acad::ErrorStatus outVertexData(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus inVertexData(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  friend class AcDbPolygonMesh;
  AcGePoint3d position_;
  AcDb::Vertex3dType type_ = AcDb::k3dSimpleVertex;
};

class AcDbPolygonMesh : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbPolygonMesh);
  AcDbPolygonMesh() = default;
  // A mesh of mSize rows of nSize vertices at the points (row after row).
  AcDbPolygonMesh(AcDb::PolyMeshType type, Adesk::Int16 mSize, Adesk::Int16 nSize,
                  const AcGePoint3dArray& vertices, bool mClosed = true, bool nClosed = true);
  ~AcDbPolygonMesh() override;

  AcDb::PolyMeshType polyMeshType() const { return readField(type_); }
  // eInvalidInput for a value that is none of the types.
  Acad::ErrorStatus setPolyMeshType(AcDb::PolyMeshType type);
  // The grid: M rows of N vertices. Sizes below 2 are refused (eInvalidInput).
  Adesk::Int16 mSize() const { return readField(mSize_); }
  Acad::ErrorStatus setMSize(Adesk::Int16 size);
  Adesk::Int16 nSize() const { return readField(nSize_); }
  Acad::ErrorStatus setNSize(Adesk::Int16 size);
  bool isMClosed() const { return readField(mClosed_); }
  Acad::ErrorStatus makeMClosed() { return writeField(mClosed_, true); }
  Acad::ErrorStatus makeMOpen() { return writeField(mClosed_, false); }
  bool isNClosed() const { return readField(nClosed_); }
  Acad::ErrorStatus makeNClosed() { return writeField(nClosed_, true); }
  Acad::ErrorStatus makeNOpen() { return writeField(nClosed_, false); }
  // Vertices of the smoothed surface in each direction. Sizes below 2 or above 200 are refused.
  Adesk::Int16 mSurfaceDensity() const { return readField(mDensity_); }
  Acad::ErrorStatus setMSurfaceDensity(Adesk::Int16 density);
  Adesk::Int16 nSurfaceDensity() const { return readField(nDensity_); }
  Acad::ErrorStatus setNSurfaceDensity(Adesk::Int16 density);

  // A new vertex becomes the mesh's, in its database when the mesh is in one (the vertex stays
  // open for write then).
  Acad::ErrorStatus appendVertex(AcDbPolygonMeshVertex* vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDbPolygonMeshVertex* vertex);
  Acad::ErrorStatus openVertex(AcDbPolygonMeshVertex*& vertex, AcDbObjectId id, AcDb::OpenMode mode,
                               bool openErased = false) const;
  Acad::ErrorStatus openSequenceEnd(AcDbSequenceEnd*& end, AcDb::OpenMode mode) const;
  // A new iterator over the vertices in order (the caller deletes it).
  AcDbObjectIterator* vertexIterator() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // The POLYLINE record's own groups; its VERTEX and SEQEND records are separate objects.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  // The grid as a mesh primitive, the first row or column again at the end of a closed direction.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // A 3D face for each cell of the grid.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subErase(bool erasing) override;
  void subClose() override;

 private:
  // The drawn grid: the surface vertices of a smoothed mesh that has them all, else the others;
  // false when the vertices do not fill the grid.
  struct Grid {
    int rows = 0, columns = 0;
    bool rowsClosed = false, columnsClosed = false;
    std::vector<AcGePoint3d> points;  // row after row
    const AcGePoint3d& at(int row, int column) const { return points[row * columns + column]; }
  };
  bool grid(Grid& shown) const;
  std::vector<AcDbPolygonMeshVertex*> verticesOf(bool surface) const;

  AcDbVertexList vertices_;
  AcDb::PolyMeshType type_ = AcDb::kSimpleMesh;
  Adesk::Int16 mSize_ = 0, nSize_ = 0, mDensity_ = 6, nDensity_ = 6;
  bool mClosed_ = false, nClosed_ = false;
};
