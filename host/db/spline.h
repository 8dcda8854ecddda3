// AcDbSpline: a NURBS curve (degree, control points, knots, weights, rational, periodic), made
// from its definition or through fit points with end tangents, which it then keeps as well.
// Its parameter is the curve's own, from the first to the last knot of its range.
#pragma once

#include "host/db/curve.h"
#include "host/ge/nurbcurve3d.h"

class AcDbSpline : public AcDbCurve {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbSpline);
  AcDbSpline() = default;
  // Through the fit points (cubic for order 4); zero tangents are left free.
  AcDbSpline(const AcGePoint3dArray& fitPoints, int order = 4, double fitTolerance = 0.0);
  AcDbSpline(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent,
             const AcGeVector3d& endTangent, int order = 4, double fitTolerance = 0.0);
  AcDbSpline(int degree, bool rational, bool closed, bool periodic,
             const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& knots,
             const AcGeDoubleArray& weights, double controlPtTol = 0.0, double knotTol = 0.0);

  // Definition data. eInvalidInput when the counts or values do not make a curve; a closed
  // curve whose ends differ is closed with one more span.
  Acad::ErrorStatus getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                                 AcGePoint3dArray& controlPoints, AcGeDoubleArray& knots,
                                 AcGeDoubleArray& weights, double& controlPtTol,
                                 double& knotTol) const;
  Acad::ErrorStatus setNurbsData(int degree, bool rational, bool closed, bool periodic,
                                 const AcGePoint3dArray& controlPoints,
                                 const AcGeDoubleArray& knots, const AcGeDoubleArray& weights,
                                 double controlPtTol = 0.0, double knotTol = 0.0);
  // Fit data: eNotApplicable when the spline has none. Zero tangents are free ends.
  Acad::ErrorStatus getFitData(AcGePoint3dArray& fitPoints, int& degree, double& fitTolerance,
                               bool& tangentsExist, AcGeVector3d& startTangent,
                               AcGeVector3d& endTangent) const;
  Acad::ErrorStatus setFitData(const AcGePoint3dArray& fitPoints, int degree, double fitTolerance,
                               const AcGeVector3d& startTangent, const AcGeVector3d& endTangent);
  bool hasFitData() const { return readField(hasFit_); }
  Acad::ErrorStatus purgeFitData();

  int degree() const;
  bool isRational() const;
  bool isNull() const;
  int numControlPoints() const;
  Acad::ErrorStatus getControlPointAt(int index, AcGePoint3d& point) const;
  // Moving a control point drops the fit data.
  Acad::ErrorStatus setControlPointAt(int index, const AcGePoint3d& point);
  double weightAt(int index) const;
  Acad::ErrorStatus setWeightAt(int index, double weight);
  int numFitPoints() const { return hasFitData() ? fit_.length() : 0; }
  Acad::ErrorStatus getFitPointAt(int index, AcGePoint3d& point) const;
  Acad::ErrorStatus setFitPointAt(int index, const AcGePoint3d& point);
  // Inserts a fit point before the index (at the end for the count); a spline without a curve
  // starts its fit data with it. eInvalidIndex outside 0 to the count.
  Acad::ErrorStatus insertFitPointAt(int index, const AcGePoint3d& point);
  // Removes that fit point; fewer than two leave no curve until more are added.
  Acad::ErrorStatus removeFitPointAt(int index);
  // Zero tangents are free ends.
  Acad::ErrorStatus setFitTangents(const AcGeVector3d& startTangent,
                                   const AcGeVector3d& endTangent);
  double fitTolerance() const { return readField(fitTol_); }
  // The curve as the geometry library's NURBS curve (with its fit data when it has some).
  const AcGeNurbCurve3d& geCurve() const { return curve_; }

  bool isClosed() const override;
  bool isPeriodic() const override;
  bool isPlanar() const;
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
  // Area in the spline's plane; eNotApplicable for a spline that is not planar.
  Acad::ErrorStatus getArea(double& area) const override;
  // Approximate, for a planar spline: lightweight polylines within the offset approximation
  // tolerance.
  Acad::ErrorStatus getOffsetCurves(double offsetDist,
                                    AcDbVoidPtrArray& offsetCurves) const override;
  void getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces, bool extended) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The fit points when the spline has them, else the control points.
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
  // Builds the curve through the fit data.
  void interpolate();
  bool inRange(double param) const;
  // The curve between two parameters inside its range, as a clamped NURBS curve.
  AcGeNurbCurve3d pieceOf(double from, double to) const;

  AcGeNurbCurve3d curve_;
  double controlPtTol_ = 0, knotTol_ = 1e-10;
  bool hasFit_ = false;
  AcGePoint3dArray fit_;
  AcGeVector3d startTangent_, endTangent_;
  double fitTol_ = 0;
  int fitDegree_ = 3;
};
