// AcDbPoint: a point entity.
#pragma once

#include "host/db/entity.h"

// The fields are reached from outside through readField and writeField, while the entity overrides
// use them directly. The position is the point's one grip and snap point; thickness extends it
// along the normal, and the rotation turns its symbol about that same normal.
class AcDbPoint : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbPoint);
  AcDbPoint() = default;
  explicit AcDbPoint(const AcGePoint3d& position) : position_(position) {}

  AcGePoint3d position() const { return readField(position_); }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p) { return writeField(position_, p); }
  double thickness() const { return readField(thickness_); }
  Acad::ErrorStatus setThickness(double t) { return writeField(thickness_, t); }
  AcGeVector3d normal() const { return readField(normal_, AcGeVector3d(0, 0, 1)); }
  // The length of n is dropped: (0, 0, 5) is stored as (0, 0, 1). The extents multiply the normal
  // by the thickness, so a longer vector would stretch them.
  Acad::ErrorStatus setNormal(const AcGeVector3d& n) { return writeField(normal_, n.normal()); }
  // Rotation of the point's symbol about the normal.
  double ecsRotation() const { return readField(rotation_); }
  Acad::ErrorStatus setEcsRotation(double angle) { return writeField(rotation_, angle); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // Covers the segment from the position to the position plus normal times thickness; with
  // thickness 0 that is the position alone.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  // Any non-empty index list moves the position by the offset; an empty one changes nothing.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

 private:
  AcGePoint3d position_;
  double thickness_ = 0, rotation_ = 0;
  // The default is the Z axis, so a new point's thickness rises along Z.
  AcGeVector3d normal_{0, 0, 1};
};
