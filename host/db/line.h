// AcDbLine: a straight segment; its parameter is the distance from the start point.
#pragma once

#include "host/db/curve.h"

// A curve defined by two points, with thickness and normal kept through stored values that it
// reaches by storedThickness() and storedNormal(). Length, direction and parameters are derived
// from the points at each call, so there is nothing to refresh after an edit. The public setters
// go through the write functions, while the sub... overrides change the points directly.
class AcDbLine : public AcDbCurve {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbLine);
  // Both points start out equal, so a new line has no length until they are set; the curve methods
  // take that case into account.
  AcDbLine() = default;
  // The points are taken as given, so equal ones are accepted.
  AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}

  AcGePoint3d startPoint() const { return readField(start_); }
  Acad::ErrorStatus setStartPoint(const AcGePoint3d& p) { return writeField(start_, p); }
  AcGePoint3d endPoint() const { return readField(end_); }
  // Moving one end changes the end parameter, so a parameter obtained earlier may fall out of
  // range.
  Acad::ErrorStatus setEndPoint(const AcGePoint3d& p) { return writeField(end_, p); }
  double thickness() const { return readField(storedThickness()); }
  Acad::ErrorStatus setThickness(double t) { return writeThickness(t); }
  AcGeVector3d normal() const { return readField(storedNormal(), AcGeVector3d(0, 0, 1)); }
  // The vector is brought to unit length first, because the extents multiply the normal by the
  // thickness to get the extruded side.
  Acad::ErrorStatus setNormal(const AcGeVector3d& n) { return writeNormal(n.normal()); }

  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  // A parameter outside 0 to the length, beyond a small tolerance, gives eInvalidInput and leaves
  // the point unset.
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  // Only a point on the segment within tolerance has a parameter; use getClosestPointTo() first
  // for one that is off it.
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  // It gives back the distance itself, after the same range check as getDistAtParam().
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& deriv) const override;
  using AcDbCurve::getFirstDeriv;
  // With extend the line is treated as endless in both directions; otherwise the answer lies
  // between the two ends.
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve,
                                      bool extend = false) const override;
  // A line encloses nothing, so the area is 0 and the call succeeds.
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist,
                                    AcDbVoidPtrArray& offsetCurves) const override;
  // The curves are appended to the list: a segment, or an endless line when extended, and none for
  // a line of no length.
  void getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces, bool extended) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  std::uint32_t setAttributes(AcGiDrawableTraits* traits) override;  // with the thickness
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  // Indices are 0 for the start, 1 for the whole line and 2 for the end; others give
  // eInvalidIndex.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  // Indices are 0 for the start and 1 for the end, a different numbering from the grips.
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // Returns a new line that the caller must take over, or null when a parameter is off the line.
  AcDbCurve* makePiece(double fromParam, double toParam) const override;

 private:
  // The start is where the parameter is 0, so swapping the points would turn each parameter p into
  // length minus p.
  AcGePoint3d start_, end_;
};
