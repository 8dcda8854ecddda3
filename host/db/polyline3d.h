// AcDb3dPolyline and AcDb3dPolylineVertex: straight segments through vertex objects in space,
// or a quadratic or cubic spline on them. Its parameter is the index of the drawn vertex: the
// fit vertices of a spline, else every vertex.
#pragma once

#include "host/db/curve.h"
#include "host/db/vertex3d.h"
#include "host/db/vertexlist.h"

class AcGePolyline3d;

namespace AcDb {
enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly = 1, k3dCubicSplinePoly = 2 };
}  // namespace AcDb

class AcDb3dPolylineVertex : public AcDbVertex {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDb3dPolylineVertex);
  AcDb3dPolylineVertex() = default;
  explicit AcDb3dPolylineVertex(const AcGePoint3d& position) : position_(position) {}

  AcDb::Vertex3dType vertexType() const { return readField(type_); }
  AcGePoint3d position() const { return readField(position_); }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p) { return writeField(position_, p); }

  Acad::ErrorStatus outVertexData(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus inVertexData(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  friend class AcDb3dPolyline;
  AcGePoint3d position_;
  AcDb::Vertex3dType type_ = AcDb::k3dSimpleVertex;
};

class AcDb3dPolyline : public AcDbCurve {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDb3dPolyline);
  AcDb3dPolyline() = default;
  // Simple vertices at the points, then fitted as the type says.
  AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, bool closed = false);
  ~AcDb3dPolyline() override;

  AcDb::Poly3dType polyType() const { return readField(polyType_); }
  // Fits or straightens the polyline to become of that type.
  Acad::ErrorStatus setPolyType(AcDb::Poly3dType type);
  Acad::ErrorStatus convertToPolyType(AcDb::Poly3dType type) { return setPolyType(type); }
  bool isClosed() const override { return readField(closed_); }
  Acad::ErrorStatus makeClosed();
  Acad::ErrorStatus makeOpen();

  // Vertices, as for the 2D polyline: a new vertex becomes the polyline's, in its database when
  // the polyline is in one (the vertex stays open for write then).
  Acad::ErrorStatus appendVertex(AcDb3dPolylineVertex* vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDb3dPolylineVertex* vertex);
  // After the vertex of indexVertexId (at the start when the id is null).
  Acad::ErrorStatus insertVertexAt(AcDbObjectId& newId, AcDbObjectId indexVertexId,
                                   AcDb3dPolylineVertex* vertex);
  Acad::ErrorStatus insertVertexAt(const AcDb3dPolylineVertex* indexVertex,
                                   AcDb3dPolylineVertex* vertex);
  Acad::ErrorStatus openVertex(AcDb3dPolylineVertex*& vertex, AcDbObjectId id, AcDb::OpenMode mode,
                               bool openErased = false) const;
  Acad::ErrorStatus openSequenceEnd(AcDbSequenceEnd*& end, AcDb::OpenMode mode) const;
  // A new iterator over the vertices (the caller deletes it).
  AcDbObjectIterator* vertexIterator() const;

  // A spline with the vertices as control points, of the current spline type (cubic when none).
  Acad::ErrorStatus splineFit();
  Acad::ErrorStatus splineFit(AcDb::Poly3dType splineType, Adesk::Int16 splineSegs);
  // Back to straight segments through the control vertices.
  Acad::ErrorStatus straighten();

  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& deriv) const override;
  using AcDbCurve::getFirstDeriv;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve,
                                      bool extend = false) const override;
  // The area the outline (closed by its chord) encloses in its best-fitting plane.
  Acad::ErrorStatus getArea(double& area) const override;
  void getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces, bool extended) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // The POLYLINE record's own groups; its VERTEX and SEQEND records are separate objects.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  // Grips and stretch points are the defining vertices (the control points of a spline).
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
  AcDbCurve* makePiece(double fromParam, double toParam) const override;

 private:
  std::vector<AcDb3dPolylineVertex*> verticesOf(bool fit) const;
  // The drawn points in order, the first again at the end when closed.
  AcGePoint3dArray drawnPoints() const;
  AcGePolyline3d shape() const;
  bool inRange(double param) const;

  AcDbVertexList vertices_;
  AcDb::Poly3dType polyType_ = AcDb::k3dSimplePoly;
  bool closed_ = false;
  Adesk::Int16 splineSegs_ = 8;
};
