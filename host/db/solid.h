// AcDbSolid: the 2D solid: a filled triangle or quadrilateral in a plane, with a thickness.
// Its corners run 0, 1, 3, 2 round the outline (the order of the corners as picked).
#pragma once

#include "host/db/entity.h"

class AcDbSolid : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbSolid);
  AcDbSolid() = default;
  // Three corners make a triangle: the fourth repeats the third.
  AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2);
  AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2,
            const AcGePoint3d& pt3);

  // Corners 0 to 3 in world coordinates; eInvalidIndex for another index.
  Acad::ErrorStatus getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const;
  Acad::ErrorStatus setPointAt(Adesk::UInt16 index, const AcGePoint3d& point);
  double thickness() const { return readField(thickness_); }
  Acad::ErrorStatus setThickness(double t) { return writeField(thickness_, t); }
  AcGeVector3d normal() const { return readField(normal_, AcGeVector3d(0, 0, 1)); }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

 private:
  // The corners in outline order (three when the last two coincide).
  int outline(AcGePoint3d points[4]) const;

  AcGePoint3d corners_[4];
  double thickness_ = 0;
  AcGeVector3d normal_{0, 0, 1};
};
