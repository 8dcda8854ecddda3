// What circles and arcs share: a centre, radius and normal, the angle as parameter.
#pragma once

#include <cmath>

#include "host/db/curve.h"

// Does the geometry once for both shapes: its methods ask startAngleOf and endAngleOf for the
// range, and isClosed where a full circle needs other handling. A subclass must give a range whose
// end lies above its start, because lengths, areas and parameter tests subtract or compare the two
// directly.
class AcDbCircularCurve : public AcDbCurve {
 public:
  AcGePoint3d center() const { return readField(center_); }
  Acad::ErrorStatus setCenter(const AcGePoint3d& p) { return writeField(center_, p); }
  double radius() const { return readField(radius_); }
  Acad::ErrorStatus setRadius(double r);
  AcGeVector3d normal() const { return readField(storedNormal(), AcGeVector3d(0, 0, 1)); }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  double thickness() const { return readField(storedThickness()); }
  Acad::ErrorStatus setThickness(double t) { return writeThickness(t); }

  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  // The parameter is an angle in radians and may pass 2 pi on an arc that crosses the x axis of
  // its plane. A value outside the range by more than the tolerance gives eInvalidInput.
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& deriv) const override;
  using AcDbCurve::getFirstDeriv;
  // With extend set, an arc answers as its full circle, so the point found may lie off the arc.
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve,
                                      bool extend = false) const override;
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist,
                                    AcDbVoidPtrArray& offsetCurves) const override;
  // Appends one circular arc to the vector and leaves what it already holds.
  void getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces, bool extended) const override;

 protected:
  AcDbCircularCurve() = default;
  // The angular range: 0..2 pi for a circle, start..end for an arc (end above start).
  virtual double startAngleOf() const = 0;
  // Can exceed 2 pi, so it is not the same as the stored end angle of an arc.
  virtual double endAngleOf() const = 0;
  // Sets the range after a transform moved the ends to new angles.
  virtual void setAnglesAfterTransform(double start, double end) = 0;

  std::uint32_t setAttributes(AcGiDrawableTraits* traits) override;  // with the thickness
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus outCircle(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus inCircle(AcDbDwgFiler* filer);

  // In world coordinates, not those of the plane: subTransformBy applies its matrix to it
  // directly.
  AcGePoint3d center_;
  double radius_ = 1.0;
};

// Stores nothing beyond the shared fields, which is why its filing is just inCircle and outCircle.
class AcDbCircle : public AcDbCircularCurve {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbCircle);
  AcDbCircle() = default;
  AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);

  bool isClosed() const override { return true; }
  bool isPeriodic() const override { return true; }
  double circumference() const { return 2 * M_PI * radius(); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override { return inCircle(filer); }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override { return outCircle(filer); }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  double startAngleOf() const override { return 0; }
  double endAngleOf() const override { return 2 * M_PI; }
  // A circle covers the same range after a turn or a mirror, so there is nothing to keep.
  void setAnglesAfterTransform(double, double) override {}
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  AcDbCurve* makePiece(double fromParam, double toParam) const override;
};

// Adds two angles to the shared fields. They are stored reduced to one turn, and endAngleOf makes
// a rising range from them, so geometry should work with startAngleOf and endAngleOf and not with
// the stored pair.
class AcDbArc : public AcDbCircularCurve {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbArc);
  // Half of a circle of radius 1, from the defaults of the fields.
  AcDbArc() = default;
  // Angles in radians, counter-clockwise about the normal from the x axis of its plane.
  AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
  AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
          double endAngle);

  double startAngle() const { return readField(start_); }
  Acad::ErrorStatus setStartAngle(double angle);
  // The stored value, which may be below startAngle(): an arc from 6 to 1 radians gives 1 here,
  // while endAngleOf gives about 7.283.
  double endAngle() const { return readField(end_); }
  Acad::ErrorStatus setEndAngle(double angle);
  // Above zero and at most 2 pi, with equal stored angles giving the full turn. From 6 to 1
  // radians it is about 1.283.
  double totalAngle() const { return endAngleOf() - startAngleOf(); }
  double length() const { return radius() * totalAngle(); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  double startAngleOf() const override { return start_; }
  double endAngleOf() const override;
  void setAnglesAfterTransform(double start, double end) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  // Moving index 3, the centre, shifts the arc unchanged; indices 0 to 2 fit a new arc through
  // start, middle and end, which can change centre, radius and both angles.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  AcDbCurve* makePiece(double fromParam, double toParam) const override;

 private:
  double start_ = 0, end_ = M_PI;  // both in [0, 2 pi)
};
