// AcDbXline and AcDbRay: construction lines through a base point along a unit direction,
// endless both ways (xline) or from the base point on (ray).
#pragma once

#include "host/db/curve.h"

// What the two share; not a class of its own in the class tree.
class AcDbUnboundedLine : public AcDbCurve {
 public:
  AcGePoint3d basePoint() const { return readField(base_); }
  Acad::ErrorStatus setBasePoint(const AcGePoint3d& point) { return writeField(base_, point); }
  AcGeVector3d unitDir() const { return readField(direction_, AcGeVector3d(1, 0, 0)); }
  // A zero direction is refused; others are made unit.
  Acad::ErrorStatus setUnitDir(const AcGeVector3d& direction);
  // The point one unit along the direction.
  AcGePoint3d secondPoint() const { return basePoint() + unitDir(); }
  Acad::ErrorStatus setSecondPoint(const AcGePoint3d& point) {
    return setUnitDir(point - basePoint());
  }

  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& deriv) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve,
                                      bool extend = false) const override;
  void getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces, bool extended) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  explicit AcDbUnboundedLine(bool bothWays) : bothWays_(bothWays) {}
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // Endless lines have no extents.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  AcDbCurve* makePiece(double fromParam, double toParam) const override;

 private:
  bool bothWays_;
  AcGePoint3d base_;
  AcGeVector3d direction_{1, 0, 0};
};

class AcDbXline : public AcDbUnboundedLine {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbXline);
  AcDbXline() : AcDbUnboundedLine(true) {}
};

class AcDbRay : public AcDbUnboundedLine {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbRay);
  AcDbRay() : AcDbUnboundedLine(false) {}
};
