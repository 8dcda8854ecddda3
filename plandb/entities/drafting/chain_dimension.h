// AcdbPxaDim: a chain of aligned dimensions in one entity: measured points in any order and one
// point of the common dimension line; each drawing sorts the points into a chain and builds one
// host aligned dimension per link.
#pragma once

#include "host/ge/gearrays.h"
#include "plandb/entities/drafting/drafting_entity.h"

class AcDbAlignedDimension;

class PLANDB_API AcdbPxaDim : public plandb::DraftingEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaDim);

  AcdbPxaDim();
  ~AcdbPxaDim() override;

  // Empties the argument and appends every measured point.
  Acad::ErrorStatus getVertexs(AcGePoint3dArray& points) const;
  Acad::ErrorStatus setVertexs(AcGePoint3dArray points) { return writeField(m_vertexs, points); }
  Acad::ErrorStatus lnpt(AcGePoint3d& p) const { return getField(m_lnPt, p); }
  Acad::ErrorStatus setLnPt(AcGePoint3d p) { return writeField(m_lnPt, p); }
  Acad::ErrorStatus hgt(double& v) const { return getField(m_hgt, v); }
  Acad::ErrorStatus setHgt(double v) { return writeField(m_hgt, v); }
  // Decimals, held to 0..16.
  Acad::ErrorStatus setUnit(int decimals);
  // An erased block or style is stored as null.
  Acad::ErrorStatus setBlkId(AcDbObjectId id) { return writeField(m_blkId, liveOrNull(id)); }
  Acad::ErrorStatus setStyId(AcDbObjectId id) { return writeField(m_styId, liveOrNull(id)); }

  // The chain: one dimension per link, from the point farthest from the base inwards; 1.
  int M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const override;
  // One dimension from p1 to p2 through the line point, drawn with the index as its selection
  // marker or handed out on the entity's layer.
  Acad::ErrorStatus MyDim(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcGePoint3d p1,
                          AcGePoint3d p2, AcGePoint3d linePt, int index) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 401; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     const AcGePlane& projPlane, AcGePoint3dArray& points,
                                     std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;

 private:
  // The line point, then the measured points in their stored order.
  AcGePoint3dArray allPoints() const;

  AcGePoint3dArray m_vertexs;
  double m_hgt = 3.5;
  AcGePoint3d m_lnPt;
  AcDbObjectId m_blkId;
  AcDbObjectId m_styId;
  int m_unit = 2;
};
