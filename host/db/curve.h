// AcDbCurve: the protocol of every curve entity: parameters, distances and points at each
// other, derivatives, closest points, splitting, area and intersections.
#pragma once

#include <memory>
#include <vector>

#include "host/db/entity.h"
#include "host/ge/curve3d.h"

class AcDbCurve : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbCurve);

  virtual bool isClosed() const { return false; }
  virtual bool isPeriodic() const { return false; }
  virtual Acad::ErrorStatus getStartParam(double& param) const;
  virtual Acad::ErrorStatus getEndParam(double& param) const;
  virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
  // eInvalidInput for a parameter outside the curve's range.
  virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
  // eInvalidInput for a point that is not on the curve.
  virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
  virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
  virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
  virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
  virtual Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& deriv) const;
  virtual Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& deriv) const;
  // The curve's point nearest to a point; with extend, on the curve extended beyond its ends.
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve,
                                              bool extend = false) const;
  // New curves (the caller owns them) between the sorted parameters inside the range; a closed
  // curve is also cut at its start when a parameter lies there. Parameters only at the ends give
  // one piece, the whole curve; none on the curve, eInvalidInput.
  virtual Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params,
                                           AcDbVoidPtrArray& curves) const;
  virtual Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points,
                                           AcDbVoidPtrArray& curves) const;
  // Area enclosed by the curve closed by its chord (always positive).
  virtual Acad::ErrorStatus getArea(double& area) const;
  // New curves (the caller owns them) offset by a distance: positive to the right of the
  // direction of travel seen from the normal, so outward for circles and counter-clockwise arcs.
  virtual Acad::ErrorStatus getOffsetCurves(double offsetDist,
                                            AcDbVoidPtrArray& offsetCurves) const;

  // The curve as geometry pieces; with extended, lines and arcs without their ends (the
  // unbounded line, the full circle). Used for intersections.
  virtual void getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces, bool extended) const;

 protected:
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     const AcGePlane& projPlane, AcGePoint3dArray& points,
                                     std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;
  // A new curve between two parameters (a piece of a split; for a closed curve `toParam` may
  // lie beyond the end and runs over the start); null when the kind cannot make one.
  virtual AcDbCurve* makePiece(double fromParam, double toParam) const;
};

// The x axis of an entity's own coordinate system for a normal (the arbitrary-axis rule).
AcGeVector3d acdbOcsXAxis(const AcGeVector3d& normal);
