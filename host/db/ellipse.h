// AcDbEllipse: an ellipse or elliptical arc: centre, major axis (its length the major radius),
// radius ratio and normal. Its parameter t gives center + major cos t + minor sin t, from the
// start parameter up to the end parameter (a full turn for a whole ellipse).
#pragma once

#include "host/db/curve.h"
#include "host/ge/ellipse3d.h"

class AcDbEllipse : public AcDbCurve {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbEllipse);
  AcDbEllipse() = default;
  // Angles here are the ellipse's parameters.
  AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
              const AcGeVector3d& majorAxis, double radiusRatio, double startAngle = 0.0,
              double endAngle = 6.28318530717958647692);

  AcGePoint3d center() const { return readField(center_); }
  Acad::ErrorStatus setCenter(const AcGePoint3d& p) { return writeField(center_, p); }
  AcGeVector3d normal() const { return readField(normal_, AcGeVector3d(0, 0, 1)); }
  AcGeVector3d majorAxis() const { return readField(majorAxis_); }
  // The minor axis: normal x major axis, scaled by the radius ratio.
  AcGeVector3d minorAxis() const;
  double radiusRatio() const { return readField(ratio_); }
  // eInvalidInput outside (0, 1].
  Acad::ErrorStatus setRadiusRatio(double ratio);
  double majorRadius() const { return majorAxis().length(); }
  double minorRadius() const { return majorRadius() * radiusRatio(); }
  // eInvalidInput for a major axis of no length or not perpendicular to the normal, or a bad ratio.
  Acad::ErrorStatus set(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                        const AcGeVector3d& majorAxis, double radiusRatio, double startAngle = 0.0,
                        double endAngle = 6.28318530717958647692);
  void get(AcGePoint3d& center, AcGeVector3d& unitNormal, AcGeVector3d& majorAxis,
           double& radiusRatio, double& startAngle, double& endAngle) const;

  // The range as parameters and as angles from the major axis (they differ unless circular).
  double startParam() const { return readField(start_); }
  double endParam() const { return readField(end_); }
  Acad::ErrorStatus setStartParam(double param);
  Acad::ErrorStatus setEndParam(double param);
  double startAngle() const { return angleAtParam(startParam()); }
  double endAngle() const { return angleAtParam(endParam()); }
  Acad::ErrorStatus setStartAngle(double angle) { return setStartParam(paramAtAngle(angle)); }
  Acad::ErrorStatus setEndAngle(double angle) { return setEndParam(paramAtAngle(angle)); }
  double paramAtAngle(double angle) const;
  double angleAtParam(double param) const;
  bool isNull() const { return majorRadius() == 0; }

  bool isClosed() const override;
  bool isPeriodic() const override { return isClosed(); }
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
  // Approximate: lightweight polylines within the offset approximation tolerance.
  Acad::ErrorStatus getOffsetCurves(double offsetDist,
                                    AcDbVoidPtrArray& offsetCurves) const override;
  void getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces, bool extended) const override;
  // The ellipse as the geometry library's elliptical arc.
  AcGeEllipArc3d geEllipse() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The centre and the four ends of the axes.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  AcDbCurve* makePiece(double fromParam, double toParam) const override;

 private:
  bool inRange(double param) const;
  // Takes the geometry of an elliptical arc (after a transform or a grip edit).
  void takeGeometry(const AcGeEllipArc3d& arc);
  // Start in [0, 2 pi), end after it by at most a full turn.
  void normalizeRange();

  AcGePoint3d center_;
  AcGeVector3d normal_{0, 0, 1};
  AcGeVector3d majorAxis_{1, 0, 0};
  double ratio_ = 1.0;
  double start_ = 0, end_ = 6.28318530717958647692;
};
