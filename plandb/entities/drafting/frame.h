// AcdbPxaTukuan: the border of a drawing sheet: an outer and an inner closed frame line with the
// band between them filled solid.
#pragma once

#include "host/db/polyline.h"
#include "host/ge/gearrays.h"
#include "plandb/entities/drafting/drafting_entity.h"

class PLANDB_API AcdbPxaTukuan : public plandb::DraftingEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaTukuan);

  AcdbPxaTukuan();
  ~AcdbPxaTukuan() override;

  // Copies the vertices, bulges and constant width of each source (null: none) and closes both.
  virtual void setVertex(AcDbPolyline* outerSource, AcDbPolyline* innerSource);
  // The outer vertices and the first again, then the inner vertices and the first again (Z 0).
  virtual Acad::ErrorStatus GetAllPoints(AcGePoint3dArray& points) const;

  // The frame lines, for reading.
  const AcDbPolyline& outer() const;
  const AcDbPolyline& inner() const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 401; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void clearRecord() override;
  void writeDxfRecord(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus readDxfRecord(AcDbDxfFiler* filer) override;
  void listFields() const override;

  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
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
  AcDbPolyline m_outer;
  AcDbPolyline m_inner;
};
