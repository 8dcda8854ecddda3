// AcDbRegion: a planar area bounded by closed loops, with Boolean operations, made from closed
// curves or closed chains of curves.
#pragma once

#include <vector>

#include "host/db/curve_outline.h"
#include "host/db/entity.h"
#include "host/ge/region.h"

class AcGePlane;

namespace AcDb {
// The Boolean operations on regions.
enum BoolOperType { kBoolUnite = 0, kBoolIntersect = 1, kBoolSubtract = 2 };
}  // namespace AcDb

class AcDbRegion : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbRegion);
  AcDbRegion() = default;

  // One new region (the caller owns it) per closed curve, then one per closed chain of the other
  // curves; the curves must lie in one plane. eInvalidInput, and no regions, when a curve belongs
  // to no closed loop or leaves the plane.
  static Acad::ErrorStatus createFromCurves(const AcDbVoidPtrArray& curveSegments,
                                            AcDbVoidPtrArray& regions);

  // This region becomes this region united with, intersected with, or less the other one; the
  // other region is left empty. eInvalidInput when the two do not lie in one plane.
  Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDbRegion* otherRegion);
  Acad::ErrorStatus getArea(double& area) const;
  Acad::ErrorStatus getPerimeter(double& perimeter) const;
  // The plane of the region; eNotApplicable for an empty one.
  Acad::ErrorStatus getPlane(AcGePlane& plane) const;
  AcGeVector3d normal() const { return readField(plane_).normal; }
  bool isNull() const { return readField(area_).isEmpty(); }

  // The faces in the region's plane, outer loops counter-clockwise about the normal.
  const Region& geometry() const { return area_; }
  const CurvePlane& plane() const { return plane_; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // The loops as proxy graphics at the end of the common groups, then the modeler-geometry
  // marker with its version and no modeler data; read back from the same graphics.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Lines, arcs and circles along every loop.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

 private:
  Acad::ErrorStatus dxfInCommonGroups(AcDbDxfFiler* filer, std::vector<unsigned char>& graphics);

  Region area_;
  CurvePlane plane_;
};
