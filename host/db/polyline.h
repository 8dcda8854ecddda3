// AcDbPolyline: the lightweight polyline: 2D vertices in its own plane with bulges (arcs) and
// widths, constant width, elevation, thickness, linetype generation. Its parameter is the
// vertex index: segment i runs from i to i + 1.
#pragma once

#include <vector>

#include "host/db/curve.h"
#include "host/db/polyline_vertices.h"
#include "host/ge/circarc3d.h"
#include "host/ge/line3d.h"
#include "host/ge/point2d.h"
#include "host/gi/polyline.h"

class AcDbPolyline : public AcDbCurve, public AcGiPolyline {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbPolyline);
  enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };

  AcDbPolyline() = default;
  explicit AcDbPolyline(unsigned int reserve) { vertices_.reserve(reserve); }

  unsigned int numVerts() const {
    return assertReadEnabled() == Acad::eOk ? static_cast<unsigned>(vertices_.size()) : 0;
  }
  // Widths below 0 take the constant width.
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0.0,
                                double startWidth = -1.0, double endWidth = -1.0);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  Acad::ErrorStatus reset(bool reuse, unsigned int numVerts);
  // Takes the shape and properties of a simple or curve-fit 2D polyline (eNotApplicable for a
  // spline-fit one). Taking over its id (transferId) is not offered: eNotImplemented.
  Acad::ErrorStatus convertFrom(AcDbEntity*& polyline, bool transferId = true);
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;
  // The vertex in world coordinates (with the elevation).
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& point);
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
  // eNotApplicable when the vertices' widths differ.
  Acad::ErrorStatus getConstantWidth(double& width) const;
  Acad::ErrorStatus setConstantWidth(double width);
  bool isOnlyLines() const;
  bool isClosed() const override { return readField(closed_); }
  Acad::ErrorStatus setClosed(bool closed) { return writeField(closed_, closed); }
  double elevation() const { return readField(elevation_); }
  Acad::ErrorStatus setElevation(double z) { return writeField(elevation_, z); }
  double thickness() const { return readField(storedThickness()); }
  Acad::ErrorStatus setThickness(double t) { return writeThickness(t); }
  AcGeVector3d normal() const { return readField(storedNormal(), AcGeVector3d(0, 0, 1)); }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  bool hasPlinegen() const { return readField(plinegen_); }
  Acad::ErrorStatus setPlinegen(bool on) { return writeField(plinegen_, on); }
  // Number of segments: vertices less one, or as many as vertices when closed.
  unsigned int numSegments() const;
  SegType segType(unsigned int index) const;
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& segment) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;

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
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist,
                                    AcDbVoidPtrArray& offsetCurves) const override;
  void getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces, bool extended) const override;

  // The vertices with bulges and widths, as the pline primitive draws them.
  void getPlineData(AcGiPolylineData& data) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  using Vertex = AcDbPolylineVertex;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  AcDbCurve* makePiece(double fromParam, double toParam) const override;

 private:
  struct Segment;
  Segment segmentAt(unsigned int index) const;
  AcGePoint3d toWorld(const AcGePoint2d& p) const;
  AcGePoint2d toPlane(const AcGePoint3d& p) const;
  // Splits a parameter into segment index and fraction; false outside the range.
  bool locate(double param, unsigned int& index, double& fraction) const;

  AcDbPolylineVertices vertices_;
  bool closed_ = false, plinegen_ = false;
  double constantWidth_ = 0, elevation_ = 0;
};
