// AcDb2dPolyline and AcDb2dVertex: the polyline of vertex objects in a plane, with bulges and
// widths, fitted by arcs or smoothed by a quadratic or cubic spline. Its parameter is the index
// of the drawn vertex: the fit vertices of a fitted polyline, else every vertex.
#pragma once

#include <memory>

#include "host/db/curve.h"
#include "host/db/vertexlist.h"
#include "host/ge/point2d.h"

class AcDbPolyline;

namespace AcDb {
enum Poly2dType {
  k2dSimplePoly = 0,
  k2dFitCurvePoly = 1,
  k2dQuadSplinePoly = 2,
  k2dCubicSplinePoly = 3
};
enum Vertex2dType {
  k2dVertex = 0,
  k2dSplineCtlVertex = 1,
  k2dSplineFitVertex = 2,
  k2dCurveFitVertex = 3
};
}  // namespace AcDb

class AcDb2dVertex : public AcDbVertex {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDb2dVertex);
  AcDb2dVertex() = default;
  // The position in the polyline's own coordinates; its z is not used (the polyline's elevation
  // is).
  explicit AcDb2dVertex(const AcGePoint3d& position, double bulge = 0, double startWidth = 0,
                        double endWidth = 0, double tangent = 0);

  AcDb::Vertex2dType vertexType() const { return readField(type_); }
  AcGePoint3d position() const { return readField(position_); }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p) { return writeField(position_, p); }
  double startWidth() const { return readField(startWidth_); }
  Acad::ErrorStatus setStartWidth(double w);
  double endWidth() const { return readField(endWidth_); }
  Acad::ErrorStatus setEndWidth(double w);
  double bulge() const { return readField(bulge_); }
  Acad::ErrorStatus setBulge(double b) { return writeField(bulge_, b); }
  // The curve-fit tangent direction (radians in the polyline's plane), when used.
  bool isTangentUsed() const { return readField(tangentUsed_); }
  Acad::ErrorStatus useTangent() { return writeField(tangentUsed_, true); }
  Acad::ErrorStatus ignoreTangent() { return writeField(tangentUsed_, false); }
  double tangent() const { return readField(tangent_); }
  Acad::ErrorStatus setTangent(double angle);

  Acad::ErrorStatus outVertexData(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus inVertexData(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  friend class AcDb2dPolyline;
  AcGePoint3d position_;
  double bulge_ = 0, startWidth_ = 0, endWidth_ = 0, tangent_ = 0;
  bool tangentUsed_ = false;
  AcDb::Vertex2dType type_ = AcDb::k2dVertex;
};

class AcDb2dPolyline : public AcDbCurve {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDb2dPolyline);
  AcDb2dPolyline() = default;
  // A polyline of simple vertices at the positions (bulges when given, one per vertex), then
  // fitted as the type says.
  AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray& vertices, double elevation = 0,
                 bool closed = false, double defaultStartWidth = 0, double defaultEndWidth = 0,
                 const AcGeDoubleArray* bulges = nullptr);
  ~AcDb2dPolyline() override;

  AcDb::Poly2dType polyType() const { return readField(polyType_); }
  // Fits, smooths or straightens the polyline to become of that type.
  Acad::ErrorStatus setPolyType(AcDb::Poly2dType type);
  Acad::ErrorStatus convertToPolyType(AcDb::Poly2dType type) { return setPolyType(type); }
  bool isClosed() const override { return readField(closed_); }
  Acad::ErrorStatus makeClosed();
  Acad::ErrorStatus makeOpen();
  double defaultStartWidth() const { return readField(defaultStartWidth_); }
  Acad::ErrorStatus setDefaultStartWidth(double w);
  double defaultEndWidth() const { return readField(defaultEndWidth_); }
  Acad::ErrorStatus setDefaultEndWidth(double w);
  double elevation() const { return readField(elevation_); }
  Acad::ErrorStatus setElevation(double z) { return writeField(elevation_, z); }
  double thickness() const { return readField(thickness_); }
  Acad::ErrorStatus setThickness(double t) { return writeField(thickness_, t); }
  AcGeVector3d normal() const { return readField(normal_, AcGeVector3d(0, 0, 1)); }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  bool isLinetypeGenerationOn() const { return readField(plinegen_); }
  Acad::ErrorStatus setLinetypeGenerationOn() { return writeField(plinegen_, true); }
  Acad::ErrorStatus setLinetypeGenerationOff() { return writeField(plinegen_, false); }

  // Vertices. Appending or inserting a new vertex makes it the polyline's (in its database when
  // the polyline is in one; the vertex stays open for write then). Vertices keep their type:
  // fitting or smoothing is done by the calls below.
  Acad::ErrorStatus appendVertex(AcDb2dVertex* vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDb2dVertex* vertex);
  // After the vertex of indexVertexId (at the start when the id is null).
  Acad::ErrorStatus insertVertexAt(AcDbObjectId& newId, AcDbObjectId indexVertexId,
                                   AcDb2dVertex* vertex);
  Acad::ErrorStatus insertVertexAt(const AcDb2dVertex* indexVertex, AcDb2dVertex* vertex);
  Acad::ErrorStatus openVertex(AcDb2dVertex*& vertex, AcDbObjectId id, AcDb::OpenMode mode,
                               bool openErased = false) const;
  Acad::ErrorStatus openSequenceEnd(AcDbSequenceEnd*& end, AcDb::OpenMode mode) const;
  // A new iterator over the vertices (the caller deletes it).
  AcDbObjectIterator* vertexIterator() const;
  // A vertex's position in world coordinates.
  AcGePoint3d vertexPosition(const AcDb2dVertex& vertex) const;

  // Arcs through the vertices (one more vertex between each two).
  Acad::ErrorStatus curveFit();
  // A spline with the vertices as control points, of the current spline type (cubic when none).
  Acad::ErrorStatus splineFit();
  Acad::ErrorStatus splineFit(AcDb::Poly2dType splineType, Adesk::Int16 splineSegs);
  // Back to straight segments through the defining vertices.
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
  // Pieces are simple 2D polylines through the drawn vertices.
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params,
                                   AcDbVoidPtrArray& curves) const override;
  using AcDbCurve::getSplitCurves;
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

 private:
  friend class AcDbPolyline;  // convertFrom
  // The drawn shape as a lightweight polyline in the same plane.
  std::unique_ptr<AcDbPolyline> plan() const;
  // The vertices that define the shape: all but the generated fit vertices.
  std::vector<AcDb2dVertex*> definingVertices() const;
  std::vector<AcDb2dVertex*> verticesOf(bool (*keep)(AcDb::Vertex2dType)) const;
  // Removes the generated vertices and gives the defining ones the type.
  Acad::ErrorStatus removeFitVertices(AcDb::Vertex2dType definingType);
  // The points of the spline through the control vertices, segs to a span.
  std::vector<AcGePoint2d> splinePoints(int degree, int segs) const;
  Acad::ErrorStatus addFitVertices(const std::vector<AcGePoint2d>& points);

  AcDbVertexList vertices_;
  AcDb::Poly2dType polyType_ = AcDb::k2dSimplePoly;
  bool closed_ = false, plinegen_ = false;
  double defaultStartWidth_ = 0, defaultEndWidth_ = 0, elevation_ = 0, thickness_ = 0;
  Adesk::Int16 splineSegs_ = 8;
  AcGeVector3d normal_{0, 0, 1};
};
