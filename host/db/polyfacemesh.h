// AcDbPolyFaceMesh: a mesh of vertex objects and face records of up to four vertices each, the
// edges of a face each visible or not. The vertices come first, then the face records.
#pragma once

#include "host/db/entity.h"
#include "host/db/vertexlist.h"

class AcDbPolyFaceMeshVertex : public AcDbVertex {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbPolyFaceMeshVertex);
  AcDbPolyFaceMeshVertex() = default;
  explicit AcDbPolyFaceMeshVertex(const AcGePoint3d& position) : position_(position) {}

  AcGePoint3d position() const { return readField(position_); }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p) { return writeField(position_, p); }

  Acad::ErrorStatus outVertexData(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus inVertexData(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  friend class AcDbPolyFaceMesh;
  AcGePoint3d position_;
};

// A face of a polyface mesh: the numbers of up to four of its vertices, counted from 1 (0 ends
// a face of fewer vertices).
class AcDbFaceRecord : public AcDbVertex {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbFaceRecord);
  AcDbFaceRecord() = default;
  AcDbFaceRecord(Adesk::Int16 vtx0, Adesk::Int16 vtx1, Adesk::Int16 vtx2, Adesk::Int16 vtx3,
                 bool e0visible = true, bool e1visible = true, bool e2visible = true,
                 bool e3visible = true);

  // faceIndex 0 to 3; eInvalidIndex for another, eInvalidInput for a negative vertex number.
  Acad::ErrorStatus getVertexAt(Adesk::UInt16 faceIndex, Adesk::Int16& vertexIndex) const;
  Acad::ErrorStatus setVertexAt(Adesk::UInt16 faceIndex, Adesk::Int16 vertexIndex);
  // Edge i runs from the face's vertex i to the next.
  Acad::ErrorStatus isEdgeVisibleAt(Adesk::UInt16 edgeIndex, Adesk::Boolean& visible) const;
  Acad::ErrorStatus makeEdgeVisibleAt(Adesk::UInt16 edgeIndex);
  Acad::ErrorStatus makeEdgeInvisibleAt(Adesk::UInt16 edgeIndex);

  Acad::ErrorStatus outVertexData(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus inVertexData(AcDbDwgFiler* filer) override;
  // DXF gives an invisible edge as the negative number of its first vertex.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  friend class AcDbPolyFaceMesh;
  Acad::ErrorStatus setEdgeVisible(Adesk::UInt16 edgeIndex, bool visible);

  Adesk::Int16 vertices_[4] = {0, 0, 0, 0};
  Adesk::UInt8 invisible_ = 0;  // bit i: edge i is invisible
};

class AcDbPolyFaceMesh : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbPolyFaceMesh);
  AcDbPolyFaceMesh() = default;
  ~AcDbPolyFaceMesh() override;

  Adesk::Int16 numVertices() const;
  Adesk::Int16 numFaces() const;

  // A new vertex or face record becomes the mesh's, in its database when the mesh is in one
  // (it stays open for write then). Vertices go before the face records.
  Acad::ErrorStatus appendVertex(AcDbPolyFaceMeshVertex* vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDbPolyFaceMeshVertex* vertex);
  Acad::ErrorStatus appendFaceRecord(AcDbFaceRecord* face);
  Acad::ErrorStatus appendFaceRecord(AcDbObjectId& id, AcDbFaceRecord* face);
  Acad::ErrorStatus openSequenceEnd(AcDbSequenceEnd*& end, AcDb::OpenMode mode) const;
  // A new iterator over the vertices, then the face records (the caller deletes it).
  AcDbObjectIterator* vertexIterator() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // The POLYLINE record's own groups; its VERTEX and SEQEND records are separate objects.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  // One shell of the faces, with the invisible edges hidden.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // A 3D face for each face record.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subErase(bool erasing) override;
  void subClose() override;

 private:
  std::vector<AcDbPolyFaceMeshVertex*> meshVertices() const;
  std::vector<AcDbFaceRecord*> faceRecords() const;
  // A face's corners (numbers in range only) and which of its edges show.
  struct Face {
    std::vector<int> corners;  // 0-based
    std::vector<bool> visible;
  };
  std::vector<Face> faces(std::size_t vertexCount) const;

  AcDbVertexList vertices_;
};
