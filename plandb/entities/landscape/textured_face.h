// The 3D face: a closed ring of 3D vertices drawn as its outline in plan and as one face with its
// material in 3D, with the area of its plan projection.
#pragma once

#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "plandb/entities/site/site_entity.h"

class PLANDB_API AcdbPxaxgFace : public plandb::SiteEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgFace);
  AcdbPxaxgFace();

  // The ring, closed with the first point again when it does not end there; 0 (the points kept)
  // for fewer than two.
  int setVertexs(AcGePoint3dArray points);
  int getVertexs(AcGePoint3dArray& points) const;
  virtual AcDbHardPointerId materialId() const;
  virtual Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);
  // The area of the plan projection: 1, or 0 with area 0 for fewer than two vertices.
  int getArea(double& area) const;
  Acad::ErrorStatus getData(int, double&, unsigned long&, CString&) const { return Acad::eOk; }
  Acad::ErrorStatus setData(int, double, unsigned long, CString) { return Acad::eOk; }

  // The outline; edge i (from vertex i − 1 to vertex i) carries the selection marker i.
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& out) const override;
  void ShowOuterLine(AcGiWorldDraw* draw) const;
  // The face with its material, marker 10000.
  void M_DrawHatch(AcGiViewportDraw* draw) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 1; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  void subViewportDraw(AcGiViewportDraw* mode) override;
  void M_ViewportDraw(AcGiViewportDraw* draw) const override { M_DrawHatch(draw); }
  void setRenderMapper(AcGiWorldDraw*) const override {}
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
  // Moves the vertices of the indices given that lie among them.
  void moveVertices(const AcDbIntArray& indices, const AcGeVector3d& offset);
  // Asks `intersect(line)` for each edge as a temporary line.
  template <class Intersect>
  Acad::ErrorStatus eachEdge(const AcDbEntity* other, Intersect intersect) const;

  AcGePoint3dArray m_vertices;
  AcDbObjectId m_materialId;
};
