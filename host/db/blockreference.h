// AcDbBlockReference: an insertion of a block definition: position, scale, rotation, normal.
#pragma once

#include "host/db/entity.h"
#include "host/db/filer/dwgfiler.h"

class AcDbBlockReference : public AcDbEntity {
public:
  PXA_RX_DECLARE_MEMBERS(AcDbBlockReference);
  AcDbBlockReference() = default;
  AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
      : block_(blockTableRecord), position_(position) {}

  AcDbObjectId blockTableRecord() const { return readField(block_); }
  Acad::ErrorStatus setBlockTableRecord(AcDbObjectId block) { return writeField(block_, block); }
  AcGePoint3d position() const { return readField(position_); }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p) { return writeField(position_, p); }
  AcGeScale3d scaleFactors() const { return readField(scale_); }
  // Zero scale factors are refused.
  Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
  double rotation() const { return readField(rotation_); }
  Acad::ErrorStatus setRotation(double angle) { return writeField(rotation_, angle); }
  AcGeVector3d normal() const { return readField(normal_, AcGeVector3d(0, 0, 1)); }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n) { return writeField(normal_, n.normal()); }
  // From the block's coordinates (about its origin) to the world.
  AcGeMatrix3d blockTransform() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Copies of the block's entities placed as the reference shows them.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

private:
  AcDbObjectId block_;
  AcGePoint3d position_;
  AcGeScale3d scale_;
  double rotation_ = 0;
  AcGeVector3d normal_{0, 0, 1};
};
